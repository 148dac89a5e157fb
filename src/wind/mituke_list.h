#pragma once
// The working list of the wind-facing area window: the fifty rows of the
// direction shown, eight cells each, and everything done to them: loading
// from and storing into Mituke_Row, the areas and storey totals, the row
// operations (insert, delete, move, copy, paste) and the movement of the
// current cell by the editing keys.
//
// Cells never hold "," or a line break: a row is stored as one line of the
// project file with its cells joined by ",".

#include <array>
#include <string>
#include <string_view>

#include "model/project.h"

namespace tarvelo {

constexpr int Mituke_Rows = 50;
constexpr int Mituke_Cols = 8;

using Mituke_Cells = std::array<std::string, Mituke_Cols>;

struct Mituke_List {
    // Rows 1..50, cells 1..8; anything else throws Index_Error.
    std::string& cell(int r, int c);
    const std::string& cell(int r, int c) const;
    Mituke_Cells& row(int r);
    const Mituke_Cells& row(int r) const;
    // The row's eight cells joined with "," (cell 8 as shown).
    std::string joined(int r) const;
    // Every cell of the row is empty.
    bool empty_row(int r) const;

    std::array<Mituke_Cells, Mituke_Rows> rows;  // every cell starts empty
};

// A text as a cell may hold it: "," and line breaks removed.
std::string Clean_Cell(std::string_view text);

// The rows of direction d: rows 1..Mituke_N(d) split at ",", every row
// emptied first so that a short stored row keeps nothing of an earlier one.
Mituke_List Load_Mituke_List(const Project& p, int d);

// Stores the list as direction d: Mituke_N(d) = the last row with any text,
// rows 1..count as their cells joined with "," (the area without its
// thousands separators). Rows above the count stay as they were.
void Store_Mituke_List(Project& p, int d, const Mituke_List& list);

// Recomputes cell 8 of every row and the storey sums of direction d;
// returns how many rows count for storey 2.
int Calc_Mituke_List(Project& p, int d, Mituke_List& list);

// The status panels of the window after Calc_Mituke_List (1 to 3): the
// direction and the two totals as the transfer writes them. In a one-storey
// building panel 3 also says how many storey-2 rows were left out.
std::string Mituke_Panel(const Project& p, int d, int panel, int upper_rows);

// --- row operations (c is the current row, 1..50) ----------------------------
// "挿入": rows c..49 move down one; row c becomes empty; row 50's text is lost.
void Insert_Mituke_Row(Mituke_List& list, int c);
// An insert would lose the text of row 50 (at row 50 it empties it).
bool Insert_Loses_Last(const Mituke_List& list);
// "削除": rows c+1..50 move up one; row 50 becomes empty.
void Delete_Mituke_Row(Mituke_List& list, int c);
// "▲" (step -1) and "▼" (step +1): swaps row c with its neighbour; the new
// current row, or c when there is no neighbour.
int Move_Mituke_Row(Mituke_List& list, int c, int step);
// "コピー": the row's cells joined with ",".
std::string Copy_Mituke_Row(const Mituke_List& list, int c);
// "貼付": the first line of the text split at ","; cell i takes part i, a
// missing part leaves its cell, parts beyond the eighth are ignored; an
// empty first line pastes nothing.
void Paste_Mituke_Row(Mituke_List& list, int c, std::string_view clip);

// --- the editing keys ----------------------------------------------------------
enum class Mituke_Key { Enter, Up, Down };
struct Mituke_Cell_Pos {
    int row = 1;
    int col = 1;
    bool operator==(const Mituke_Cell_Pos&) const = default;
};
// The current cell after the key.
Mituke_Cell_Pos Mituke_Key_Move(Mituke_Cell_Pos at, Mituke_Key key);

}  // namespace tarvelo
