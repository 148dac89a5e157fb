#pragma once
// What the plan redraw asks of the plan editor's window, and the layout it
// gives the window's drawing surfaces. Sizes are window units (twips, 15 to a
// pixel), as the window reports them.

#include "draw/surface.h"

namespace tarvelo {

struct Plan_Rect {
    float left = 0, top = 0, width = 0, height = 0;
};

// The window as it stands before a redraw.
struct Plan_Frame {
    float window_width = 0;               // outer width of the window
    float inner_width = 0, inner_height = 0;  // client area, status bar included
    float status_top = 0, status_width = 0, status_height = 0;
    float pic_y_width = 615;              // the left ruler keeps its width
    float pic_y_height = 0;               // the left ruler's height in the last layout
    float pic_x_height = 555;             // the bottom ruler keeps its height
};

// Where the redraw puts the drawing surface Bord, the rulers Pic_X (bottom)
// and Pic_Y (left) and the storey button.
struct Plan_Layout {
    Plan_Rect bord, pic_x, pic_y;
    float command1_top = 0;
};

Plan_Layout Layout_Plan(const Plan_Frame& f);

class Plan_Window {
public:
    virtual ~Plan_Window() = default;
    virtual Plan_Frame frame() const = 0;
    // Automatic sizing: the window's outer width. The window may apply it
    // later; a change of size comes back as a common refresh.
    virtual void set_window_width(float twips) = 0;
    // Places the surfaces; each surface's device then has its new size.
    virtual void place(const Plan_Layout& layout) = 0;
    virtual Surface& bord() = 0;
    virtual Surface& pic_x() = 0;
    virtual Surface& pic_y() = 0;
    // Pops up the wall-input menu at the mouse position.
    virtual void popup_wall_menu() {}
    // A redraw or command finished drawing: show what the surfaces hold.
    virtual void drawn() {}
};

}  // namespace tarvelo
