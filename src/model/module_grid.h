#pragma once
// The module grid tab: the widths of the X and Y spans typed into the grid,
// picked from the list of preset widths, set all at once ("一括設定") or
// replaced one width by another ("モジュール置換"). Every width goes into
// Moju_X / Moju_Y and into its cell (Grid1, column 1 X, column 2 Y) together,
// and every change ends with a refresh of the plan and then the elevation.

#include <array>
#include <string>

#include "model/lists.h"
#include "model/project.h"

namespace tarvelo {

// The preset widths of the list beside the grid, sorted as text.
inline constexpr std::array<const char*, 10> Module_Presets{"1000", "455", "475", "477.5", "492.5",
                                                            "500",  "910", "950", "955",   "985"};

// The widest span the grid takes, in mm: the plan's own width change and the
// replacement refuse anything wider, and so do the grid's cells and the
// project reader. Fifty spans of it stay far inside the range of a Single.
inline constexpr Single Max_Module_Width = 99000.0f;

// The edit box changed to text while cell (row 1..50, col 1..2) is current
// (Index_Error outside). A width must be a number above 0 and at most
// Max_Module_Width: any other text is refused and the cell keeps its
// previous text. A new width marks the project modified and refreshes both
// editors; no undo snapshot is taken.
Cell_Write Write_Module_Cell(Project& p, int row, int col, const std::string& text);

// "一括設定": asks for one width (input box); a width outside 400..2000 (a
// cancel reads as 0) says "入力エラーです" and changes nothing. Otherwise an
// undo snapshot, every span of both directions set, both editors refreshed.
// True when the widths were set.
bool Bulk_Set_Module(Project& p);

// "GO" of "モジュール置換": every span whose width equals find_text exactly is
// set to repl_text, in X when x_ticked and in Y when y_ticked, with one undo
// snapshot before the first change. A replacement outside 50..99000 says
// "置換値が適切でありません", the same width "検索と置換値が同じです"; then
// n & "個所置き換えました" (and both editors refreshed), or "置換個所はありません".
// Returns the number of spans replaced.
int Replace_Module(Project& p, const std::string& find_text, const std::string& repl_text, bool x_ticked,
                   bool y_ticked);

// Enter: from column 2 to column 1 of the next row (of the same row on row
// 50), from column 1 to column 2; Up and Down one row within 1..50.
Grid_Cell Module_Key_Move(Grid_Cell at, Nav_Key key);

// The top visible row after the current row moved to row: a row more than 14
// below top brings top to row - 14, a row above top brings top to row.
int Module_Scroll_Top(int top, int row);

}  // namespace tarvelo
