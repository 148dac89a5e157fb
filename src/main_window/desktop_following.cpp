#include "main_window/desktop_following.h"

namespace tarvelo {

// On each tick, hides the tool windows once when the main window is no longer on the current
// virtual desktop, and shows them once when it returns. Hide_State records which of the two was
// done last.
void Timer1_Tick(Project& p, Desktop_Probe& probe, Following_Windows& windows) {
    if (p.Win_Ver < Following_Version) return;
    const std::optional<bool> here = probe.main_window_on_current_desktop();
    // An unknown answer counts as off the current desktop.
    if (!here.value_or(false)) {
        if (p.Win.Hide_State == 0) {
            p.Win.Hide_State = 1;
            windows.hide_tool_windows();
        }
        return;
    }
    if (p.Win.Hide_State == 1) {
        p.Win.Hide_State = 0;
        windows.show_tool_windows(p.Win.Back_Palet == 1);
    }
}

}  // namespace tarvelo
