#pragma once
// What the elevation redraw asks of the elevation editor's window, and the
// layout it gives the window's parts. Sizes are window units (twips, 15 to a
// pixel), as the window reports them; the client area starts below the menu
// bar.

#include "draw/surface.h"
#include "editors/plan_window.h"

namespace tarvelo {

// The window as it stands before a redraw.
struct Elevation_Frame {
    float inner_width = 0, inner_height = 0;  // client area, status bar included
    float status_top = 0;                     // top of the status bar
    float frame1_height = 450;                // the line-choice frame keeps its height
    float pic_xy_height = 420;                // the label strip keeps its height
};

// The line-choice frame directly above the status bar, the label strip
// Pic_XY directly above the frame, and the drawing bord over the rest; all
// three as wide as the window.
struct Elevation_Layout {
    Plan_Rect bord, pic_xy, frame1;
};

Elevation_Layout Layout_Elevation(const Elevation_Frame& f);

class Elevation_Window {
public:
    virtual ~Elevation_Window() = default;
    virtual Elevation_Frame frame() const = 0;
    // Automatic sizing: the window's outer width. The window may apply it
    // later; a change of size comes back as a refresh.
    virtual void set_window_width(float twips) = 0;
    // Places the parts; each surface's device then has its new size.
    virtual void place(const Elevation_Layout& layout) = 0;
    virtual Surface& bord() = 0;
    virtual Surface& pic_xy() = 0;
    // A redraw finished drawing: show what the surfaces hold.
    virtual void drawn() {}
    // The line-choice controls (option, number box, scroll bar, 連動) changed
    // from the core: show them as the editor holds them.
    virtual void show_controls() {}
};

}  // namespace tarvelo
