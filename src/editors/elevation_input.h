#pragma once
// The elevation editor's mouse-down on its drawing, without the window: find
// the storey and the place along the line, turn the input mode, the button
// and the Shift key into an effective mode, and place or remove a column or
// write a run of walls (one undo snapshot before the writes). The window then
// runs the refresh of both editors, elevation first, when the answer says so.
//
// Also the number typed for the line to show.

#include <optional>
#include <string_view>

#include "framing/elevation_line.h"
#include "editors/plan_input.h"

namespace tarvelo {

// One click on the elevation, in drawing units (y downward).
struct Elevation_Click {
    Integer button = Button_Left;
    Integer shift = 0;
    Single x = 0;
    Single y = 0;
};

// Where a click lies along the line: e, the crossing line at the lower end of
// the span under it, and n, the nearest crossing line (a tie keeps the lower
// one). Left of line 0 both are 0; at or beyond the last line e is the last
// span's lower line and n the last line.
struct Elevation_Place {
    int e = 0;
    int n = 0;
};
Elevation_Place Locate_On_Line(const Project& p, Elevation_Line line, Single dx);

// The mouse-down on the elevation of `line`. Returns true when the refresh of
// both editors follows: every click that reaches a mode's action, also one
// that fails part-way (what it wrote before the failure stays). Clicks outside
// the drawing, wall clicks beside the line and modes without an action here
// return false and change nothing.
bool Elevation_Mouse_Down(Project& p, Elevation_Line line, const Elevation_Click& c);

// The line number in the number box: the whole text (blanks around it
// allowed) is a number, rounded half to even, within 0..50; nullopt for
// anything else.
std::optional<int> Line_Number_Of(std::string_view text);

}  // namespace tarvelo
