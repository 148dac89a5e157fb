#pragma once
// Editing the wall (framing) list and the floor (room-type) list cell by cell:
// the framing-kind picker, the rules that write a typed cell into the grid
// text and the table together, the cell movement of the edit boxes and the
// "入力更新" buttons. The row operations are in list_rows.h.
//
// A write that changes what the project stores marks the project modified;
// none takes an undo snapshot or redraws: the tab's "入力更新" does that.

#include <string>
#include <string_view>

#include "model/project.h"

namespace tarvelo {

// Grid_J (wall list) or Grid_F (floor list).
enum class List_Kind { Jiku, Yuka };

// The question of the range check of the multiplier and the ceiling height.
inline const char* const Range_Question = "入力値が異常です。実行しますか？";

// --- framing-kind picker (18 entries) ------------------------------------------
inline constexpr int Jiku_Type_Entry_Count = 18;
// Text and code of picker entry 0..17; Index_Error outside.
const char* Jiku_Type_Entry_Text(int entry);
Integer Jiku_Type_Entry_Code(int entry);
// The entry shown for a code: 1..4 -> 0..3, 11..14 -> 4..7, 20 and 25..29 -> 8,
// 21..24 -> 9..12, 31..34 -> 13..16, every other code -> 17 ("その他").
int Jiku_Type_Entry_Of(int code);

// --- writing a cell --------------------------------------------------------------
enum class Cell_Write {
    Written,    // the cell and the table hold the new text and value
    Unchanged,  // they held them already
    Refused,    // the question was answered No, or the value cannot be held
};

// Whether the whole text is one number: blanks, an optional sign, digits with
// an optional point (at least one digit), an optional exponent, blanks.
bool Is_Number_Text(std::string_view text);

// The edit box of list `list` changed to text while cell (r, c) is current,
// r 1..10 and c 1..3 (Index_Error outside):
//   wall 1: name (and the editors' wall-type menus); wall 2: framing kind,
//   the text rounded to an Integer; wall 3: multiplier; floor 1: name (and
//   the room-type menu); floor 2: weight; floor 3: ceiling height.
// Multiplier and ceiling height first ask Range_Question when the text reads
// below 0 or above 5 (No refuses), then show a number with one decimal
// ("2" -> "2.0"); a text that is no number is written as it stands and reads
// as 0. A value beyond the range of a Single is refused with a message.
Cell_Write Write_List_Cell(Project& p, List_Kind list, int r, int c, const std::string& text);

// Picker entry chosen for the wall-list row r: its code, as plain text,
// written through the cell rule of column 2.
Cell_Write Choose_Jiku_Type(Project& p, int r, int entry);

// The picker is shown for row r while it shows shown_entry (-1 none): the
// entry of the row's code is returned; when it differs from shown_entry the
// change counts as a choice and its code is written back, so a code the
// picker cannot show becomes 0, and 25..29 become 20.
int Picker_Follows_Row(Project& p, int r, int shown_entry);

// --- cell movement of the edit boxes --------------------------------------------
struct Grid_Cell {
    int row = 1;
    int col = 1;
    friend bool operator==(const Grid_Cell&, const Grid_Cell&) = default;
};
enum class Nav_Key { Enter, Up, Down };

// The last row the keys reach: 9 in the wall list, 10 in the floor list.
int List_Last_Row(List_Kind list);
// Enter: next column, from column 3 to column 1 of the next row but not past
// the last row (there it goes to column 1 of the same row); Up and Down: one
// row while the list allows it.
Grid_Cell List_Key_Move(List_Kind list, Grid_Cell at, Nav_Key key);

// The remembered highlight of a list: the cell painted last and the row
// painted when the edit box last got the focus.
struct List_Highlight {
    Integer& hl_col;
    Integer& hl_row;
    Integer& focus_row;
};
List_Highlight Highlight_Of(Project& p, List_Kind list);

// The edit box under the wall list: the picker for column 2, the text box
// otherwise (decided by the remembered column).
inline bool Jiku_Uses_Picker(const Project& p) { return p.Win.Grid_J_Hl_Col == 2; }

// --- "入力更新" ----------------------------------------------------------------------
// An undo snapshot of the state as typed (which marks the project modified),
// the plan refresh (and, for the wall list, the elevation refresh), then the
// real-time check when ticked.
void Update_List_Input(Project& p, List_Kind list);

// --- colour swatches -----------------------------------------------------------------
// Swatch i (0..8) beside row i + 1 chosen: wall input of wall-list row i + 1
// (room input of floor-list row i + 1) in the plan editor.
void Choose_List_Swatch(Project& p, List_Kind list, int i);

}  // namespace tarvelo
