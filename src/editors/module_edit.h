#pragma once
// Module grid editing on the plan: insert (input mode 3), divide (4), delete
// (5), change (7) and merge (8) spans, and place lines at measured distances
// from the module-coordinate palette (9). The grid edits move columns, walls,
// widths, outer zones and rooms of both storeys through Shift_Grid_Lines and
// change the module count through the main window's scroll bar; each edit is
// one undo step. The input boxes and messages go through the window hooks.

#include <optional>
#include <string>

#include "editors/plan_input.h"
#include "model/project.h"

namespace tarvelo {

// The refusal of a grid that holds 50 modules already.
inline const char* const Grid_Full_Message = "ﾓｼﾞｭｰﾙ数は50までです";
// The refusal of a span beyond the last line when the grid holds 49 modules:
// the two halves would need a line 51.
inline const char* const Grid_End_Message = "最後の線の外側には50番目のﾓｼﾞｭｰﾙを追加できません。線の間に挿入して下さい。";

// Why span h of axis dir (0 X, 1 Y) cannot be split, in the words the user is
// shown; nullopt when it can. The count of the axis must be below 50, h must
// lie in 0..49 (span 50 would need a line 51), and no outer-zone vertex or
// room corner may lie on line 50, which the new line would push off the grid
// (the message names the storeys, the things and the line to move).
std::optional<std::string> Split_Refusal(const Project& p, int dir, int h);
inline bool Can_Split_Span(const Project& p, int dir, int h) { return !Split_Refusal(p, dir, h); }

// Puts a new line inside span h of axis dir: span h becomes two spans of
// widths U (the lower-index one) and w. Lines from h on move up by one; the
// new line h is empty, the walls along span h lie on both halves. The count
// grows by one. Refused (false, nothing written, no undo snapshot) unless
// Can_Split_Span.
bool Split_Span(Project& p, int dir, int h, Single U, Single w);

// Removes span h (1..51) of axis dir: lines h - 1 and h become one line at
// h - 1 with the walls across line h and, at each point, the larger column
// code of the two lines; the walls along span h and its width leave the grid;
// everything above moves down by one and line 50 and span 50 are left empty
// (span 50 keeps its width). The count drops by one while it is 3 or more.
// An undo snapshot first when `snapshot`.
void Delete_Span(Project& p, int dir, int h, bool snapshot);

// Joins spans L and L + 1 of axis dir into span L with the sum of their
// widths (one undo step). False, nothing written, when L is 0, the last line
// in use or 50.
bool Merge_Spans(Project& p, int dir, int L);

// Sets the width of span h of axis dir (one undo step).
void Change_Span(Project& p, int dir, int h, Single v);

// The answer of the divide prompt read as the two widths (lower span first)
// of span width v: "L" gives L and v - L, "L1,L2" gives L1 and L2. nullopt
// when the answer is empty or either width is below 50.
struct Division {
    Single U = 0, w = 0;
};
std::optional<Division> Read_Division(const std::string& answer, Single v);

// Coordinate placement: the span of the lines `grid` in which the point at
// distance d from line `from` lies, searching the lines up to 40 when d >= 0
// and down to line `lowest` when d < 0; nullopt when none holds it.
std::optional<int> Span_At_Distance(const Table<Single, Upto<50>>& grid, int from, Single d, int lowest);

// Modes 3, 4, 5, 7, 8 and 9 of the plan's mouse-down, after the dispatch.
// Returns whether the common refresh follows.
bool Module_Input(Project& p, const Plan_Click& c, int mode);

}  // namespace tarvelo
