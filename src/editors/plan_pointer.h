#pragma once
// The pieces of the plan editor's pointer moves that stand on their own: the
// background drag and the two rubber bands.
// The move and release handlers themselves are Plan_Editor's
// (Bord_MouseMove, Bord_MouseUp).

#include "editors/plan_overlay.h"
#include "model/project.h"

namespace tarvelo {

// One step of a background drag to the pointer at (x, y) (surface units):
// when the pointer is more than 2 units from the last drag position in either
// direction, the shown storey's background offsets take the difference and
// the drag position moves to the pointer; true then (the plan is drawn
// anew). Smaller moves change nothing and keep the drag position, so slow
// movement adds up until it passes 2 units.
bool Drag_Background(Project& p, Single x, Single y);

// The rubber box of the range transfer from the press (x1, y1) to (x2, y2),
// 3 pixels wide in RGB(0, 128, 128), and the room rectangle from the first
// corner's grid point to (x2, y2), filled in RGB(32, 128, 64).
Overlay_Figure Range_Box(Single x1, Single y1, Single x2, Single y2);
Overlay_Figure Room_Band(const Project& p, Single x2, Single y2);

}  // namespace tarvelo
