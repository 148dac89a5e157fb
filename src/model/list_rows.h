#pragma once
// Row operations of the wall list and the floor list: delete, insert, up and
// down on the current row, with the walls (wall list) or the rooms (floor
// list) that refer to the rows renumbered.
//
// Each operation that acts takes an undo snapshot first (which marks the
// project modified), then moves the rows in the tables and the cells,
// renumbers the references, shows the lists again, refreshes the plan (and,
// for the wall list, the elevation) and runs the real-time check when it is
// ticked. The operations act on the entry rows 1..9 only: the header row, the
// end row 10 and a move past row 1 or row 9 are refused silently.

#include "model/lists.h"
#include "model/project.h"

namespace tarvelo {

// The references to rows of a list: the Kabe codes of both storeys, both
// directions and the indexes 0..50 x 0..50 (the row of a code is code mod
// 10 with the sign of the code, so 0, -30 and -40 have row 0; a change by d
// adds d to the code and keeps the brace-foot offset of 10), or the
// Room_Type of the rooms 0..Room_Count-1 of both storeys.
//
// Adds d to every reference whose row lies in from..to.
void Shift_List_References(Project& p, List_Kind list, int from, int to, int d);
// Exchanges the references to rows a and b.
void Swap_List_References(Project& p, List_Kind list, int a, int b);

// "削除": asks "削除しますか？" when the name cell of row r is not empty; rows
// r+1..9 move up, row 9 is cleared, references above r are lowered by one
// (those to r itself now refer to the row that moved up). True when done.
bool Delete_List_Row(Project& p, List_Kind list, int r);

// "挿入": nothing while the name cell of row 9 is not empty; rows r..8 move
// down, row r is cleared, references to r or above are raised by one (so a
// wall of row 9 gets the code 10 or 20 and no longer names an entry row).
// True when done.
bool Insert_List_Row(Project& p, List_Kind list, int r);

// "△" (index 0) or "▽" (index 1): rows r and r-1 (r+1) are exchanged with
// their references, and the remembered cell follows to the other row. The
// row the current cell is on afterwards: the other row, or r when refused.
int Move_List_Row(Project& p, List_Kind list, int r, int index);

}  // namespace tarvelo
