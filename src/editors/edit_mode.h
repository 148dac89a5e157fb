#pragma once
// The input mode shared by both editors, the current column, wall and room
// types, and the status-bar texts that go with them.
//
// Edit_Mode values: -1 none, 0 column, 1 wall, 2 outer zone by hand,
// 3 module insert, 4 module divide, 5 module delete, 6 storey transfer,
// 7 module change, 8 module merge, 9 module coordinates, 10 background move,
// 20 opening (automatic), 21 opening (two points), 22 general wall
// (automatic), 23 general wall (two points), 24 room.

#include <string>

#include "model/project.h"
#include "model/status_panels.h"
#include "draw/surface.h"

namespace tarvelo {

// Switches Edit_Mode: shows the module-coordinate palette exactly in mode 9,
// clears the hover marks and redraws the plan when the mode left shows them,
// and writes the mode's name where it has one.
void Set_Edit_Mode(Project& p, int new_mode);

// Column input with column menu index 0 "管 柱" or 1 "通し柱".
void Set_Hashira_Input(Project& p, int index);
// Wall input with wall-list row index + 1.
void Set_Kabe_Input(Project& p, int index);
// Room input with floor-list row index + 1.
void Set_Yuka_Input(Project& p, int index);
// The elevation editor has no input while the plan runs a plan-only mode.
void Clear_Jiku_Status(Project& p);

// The outer-zone extent of storey fl in status panel 3, and its four 1/4-zone
// lines on the plan surface while "伏図表示" is ticked (plan units, y flipped).
void Disp_Gaiku_Status(Project& p, int fl, Surface& bord);

}  // namespace tarvelo
