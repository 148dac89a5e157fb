#pragma once
// Moving the building along the module grid: everything that is stored by
// grid-line index on one axis moves by a number of indexes, on both storeys
// at once. Every edit that adds, removes or moves grid lines goes through
// Shift_Grid_Lines or Pull_Grid_Lines (one block of lines moved down), so no
// table is left behind.
//
// On axis dir (0 X, 1 Y), line i carries the columns and the walls that run
// across it (X line i: Hashira(fl, i, q) and Kabe(fl, 1, i, q)); span s, between
// lines s - 1 and s, carries the walls along it (X span s: Kabe(fl, 0, s, q)),
// its width (Moju_X(s)) and its module cell (Grid1(s, 1)).

#include <algorithm>

#include "model/project.h"

namespace tarvelo {

// The tables of axis dir by line and span index: the column at position q
// (0..50) of line i, the wall across line i on span q (0..51) of the other
// axis, the wall along span s on line q (0..51) of the other axis, and the
// width of span s.
Integer& Grid_Column(Project& p, int fl, int dir, int i, int q);
Integer& Grid_Wall_Across(Project& p, int fl, int dir, int i, int q);
Integer& Grid_Wall_Along(Project& p, int fl, int dir, int s, int q);
Single& Grid_Width(Project& p, int dir, int s);
// Width of span s and its module cell (none for s = 0, the header row) together.
void Set_Grid_Width(Project& p, int dir, int s, Single v);

// Whether Shift_Grid_Lines(p, dir, k, by), or with `end` below 50
// Pull_Grid_Lines(p, dir, k, -by, end), keeps every outer-zone vertex and room
// corner that lies on the lines 0..50 on them.
bool Grid_Shift_Fits(const Project& p, int dir, int k, int by, int end = 50);

// Shifts every index of axis dir from line k on by `by` (up when positive,
// down when negative), on both storeys:
//   - lines k..50 with their columns and the walls across them,
//   - spans k + 1..50 with the walls along them, their widths and module cells,
//   - every outer-zone vertex and room corner whose index on this axis is k
//     or more.
// Line k - 1 and everything below it stay; span k, between the two, is the one
// stretched (by > 0) or swallowed by the spans moving down onto it (by < 0).
// What moves past line 50 (or below 0) drops out. Lines and spans that nothing
// moves into lose their columns and walls and keep their widths, so no width
// in the table ever becomes 0.
// Returns false, changing nothing, when a vertex or room corner would leave
// the lines 0..50 (see Grid_Shift_Fits); k outside 0..51 raises Index_Error.
bool Shift_Grid_Lines(Project& p, int dir, int k, int by);

// Moves the block of lines k..end of axis dir down by b, on both storeys: the
// lines with their columns and the walls across them, the spans k + 1..end
// with the walls along them, their widths and module cells, and the
// outer-zone vertices and room corners on lines k..end. Span k is swallowed
// as in Shift_Grid_Lines; what lies beyond `end` stays where it is. The lines
// and spans the block leaves lose their columns and walls and keep their
// widths. With end = 50 this is Shift_Grid_Lines(p, dir, k, -b), which also
// takes along indexes already past line 50. False, changing nothing, when a
// vertex or room corner would fall below line 0; k outside 0..51, end past 50
// or a negative b raise Index_Error.
bool Pull_Grid_Lines(Project& p, int dir, int k, int b, int end);

// Calls f(fl, vertex, index) for every outer-zone vertex (vertex true) and
// room corner index of axis dir, storey fl.
template <typename P, typename F>
void For_Each_Grid_Index_Of(P& p, int dir, F f) {
    for (int fl = 0; fl <= 1; ++fl) {
        const int n = std::min<int>(p.Gaiku_N(fl), 51);
        for (int v = 0; v < n; ++v) f(fl, true, dir == 0 ? p.Gaiku_X(fl, v) : p.Gaiku_Y(fl, v));
        const int rooms = std::min<int>(p.Room_Count(fl), 101);
        for (int r = 0; r < rooms; ++r) {
            f(fl, false, dir == 0 ? p.Room_X1(fl, r) : p.Room_Y1(fl, r));
            f(fl, false, dir == 0 ? p.Room_X2(fl, r) : p.Room_Y2(fl, r));
        }
    }
}

// Calls f(index) for every outer-zone vertex and room corner index of axis dir.
template <typename P, typename F>
void For_Each_Grid_Index(P& p, int dir, F f) {
    For_Each_Grid_Index_Of(p, dir, [&](int, bool, auto& i) { f(i); });
}

}  // namespace tarvelo
