#pragma once
// The outer zone of the current storey drawn by hand (input mode 2), vertex
// by vertex, and closed by a click on its first vertex again.
//
// A left click adds a vertex, or moves the last one when the click lies on
// the straight line through the last two (the current edge goes on, or turns
// back along itself); any other button takes the last vertex away. The zone
// grows without undo snapshots. Closing drops a last or first vertex that
// lies on the straight line through its neighbours, takes one snapshot, puts
// the zone in clockwise order, offers its area and its 1/4-zone areas to the
// overview ("外区登録"), and leaves the input mode at -1.

#include "editors/plan_input.h"

namespace tarvelo {

// A zone holds at most this many vertices: the area routines write two
// closing copies after the last one into the 51 slots.
inline constexpr int Gaiku_Max_Vertices = 49;

// One click in mode 2. Returns true when the common refresh follows; false
// when a closing was refused (the zone stays open and unchanged).
bool Gaiku_Hand_Input(Project& p, const Plan_Click& c);

}  // namespace tarvelo
