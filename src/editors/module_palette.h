#pragma once
// The module-coordinate palette without its window: the measuring origin,
// the readout of the grid point under the pointer and the division distances
// DX and DY of input mode 9, kept in Project::Moju_Ctl. Every change tells the
// window, which shows the controls again.

#include <string>

#include "model/project.h"

namespace tarvelo {

// The origin line of axis 0 (X, HScroll1) or 1 (Y, VScroll1) set to value as
// its scroll bar takes it: Label1(axis) shows "X" or "Y" & value. A value
// outside 0..40 is refused with Index_Error and changes nothing, so a click
// that sets it ends there.
void Set_Moju_Origin(Project& p, int axis, int value);

// Text1(index) changed to text (typed, or written by the program): the
// distance of that direction is ticked. The text it already holds changes
// nothing.
void Set_Moju_Text(Project& p, int index, const std::string& text);

// A double click on Text1(index) turns the sign of its distance: the text of
// -Val(text), so "455" and "-455" swap, and "0" (or no number) gives "0".
void Negate_Moju_Text(Project& p, int index);

// A Double as the program writes it into a text box: up to 15 significant
// digits, no blanks, and never "-0".
std::string Double_Text(double v);

// "DX" (index 0) or "DY" (1) ticked or unticked by the user.
void Set_Moju_Check(Project& p, int index, bool ticked);

// The pointer moved over the plan (x in mm, y as the surface gives it): in
// input mode 9 the palette shows the nearest grid point and its distances in
// mm from the origin lines ("###,##0", negative left of or below them).
void Moju_Readout(Project& p, Single x, Single y);

}  // namespace tarvelo
