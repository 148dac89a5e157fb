#pragma once
// Following the virtual desktops: every tick of the main window's timer asks
// whether the main window is on the current desktop, hides the tool windows
// when it has left and shows them again when it is back.
//
// Hide_State: 0 tool windows shown, 1 hidden because the main window is on
// another desktop (set and cleared here), 2 hidden with the minimised main
// window (left alone here in both directions).

#include <optional>

#include "model/project.h"

namespace tarvelo {

// Where the main window is.
class Desktop_Probe {
public:
    virtual ~Desktop_Probe() = default;
    // Whether the main window is on the current virtual desktop; nullopt
    // when the question could not be asked or failed.
    virtual std::optional<bool> main_window_on_current_desktop() = 0;
};

// What the following does to the windows.
class Following_Windows {
public:
    virtual ~Following_Windows() = default;
    // Hides the backdrop, the storey-transfer settings, the module palette,
    // the elevation editor, the plan editor, the command palette, the preview
    // and the brace-check window, in this order.
    virtual void hide_tool_windows() = 0;
    // Shows the backdrop when in use, the elevation editor, the plan editor,
    // the command palette, and last the main window, which comes to the front.
    virtual void show_tool_windows(bool backdrop) = 0;
};

// Following runs only from this Windows version on.
inline constexpr float Following_Version = 6.2f;

// One tick of the timer. Below the version nothing happens. A failed question
// counts as being off the current desktop.
void Timer1_Tick(Project& p, Desktop_Probe& probe, Following_Windows& windows);

}  // namespace tarvelo
