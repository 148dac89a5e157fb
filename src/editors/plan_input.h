#pragma once
// The plan editor's mouse-down on its drawing surface, without the window:
// remember the point, ignore clicks far outside the grid, turn the input mode,
// the button and the Shift key into an effective mode, snap to the nearest
// grid point or span, and run that mode's action (one undo snapshot before
// the first model write of a click). The window then runs the common refresh
// when the answer says so.
//
// Columns (mode 0), walls (1), openings and general walls (20..23) are
// handled here, the module grid edits (3, 4, 5, 7, 8, 9) in module_edit; a
// middle click, or a click with Shift alone, is wall input in every mode and
// flips the brace side of the run under the pointer.

#include "model/project.h"

namespace tarvelo {

// Mouse buttons held (a bit set; several buttons give the sum).
enum : Integer { Button_Left = 1, Button_Right = 2, Button_Middle = 4 };
// Keys held with the click (a bit set).
enum : Integer { Key_Shift = 1, Key_Ctrl = 2, Key_Alt = 4 };

// One click on the plan: x in model mm as Grid_X, y as the drawing surface
// gives it (growing downwards; the model y is Flip_Y(y)).
struct Plan_Click {
    Integer button = Button_Left;
    Integer shift = 0;
    Single x = 0;
    Single y = 0;
};

// Whether the click counts: within 500 mm of the grid lines in use, x against
// Grid_X and y (as the surface gives it) against Grid_Y.
bool In_Click_Window(const Project& p, Single x, Single y);

// The mode a click acts in: wall input (1) for the middle button or Shift
// alone, whatever Edit_Mode is; then the right button turns the opening and
// general-wall modes 20..22 into wall input too (23 stays).
int Effective_Mode(int edit_mode, Integer button, Integer shift);

// The mouse-down on the plan. Returns true when the common refresh follows
// (a click inside the click window, unless its action ended early without
// one); false for a click outside, which changes nothing. An action that
// fails part-way keeps what it wrote before the failure and still asks for
// the refresh.
bool Plan_Mouse_Down(Project& p, const Plan_Click& c);

}  // namespace tarvelo
