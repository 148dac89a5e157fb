#pragma once
// Edits of the plan as a whole along the module grid: the optimisation that
// trims and merges unused grid lines (menu ﾓｼﾞｭｰﾙ 最適化), and the copy and
// the mirror of a strip of X lines (menu 一括: 複写, 反転). Each is one undo
// step; a refused command writes nothing and takes no snapshot.

#include <optional>
#include <string>

#include "model/project.h"

namespace tarvelo {

// --- optimisation ----------------------------------------------------------------

inline const char* const Optimize_Not_Needed = "最適化は不要です";

// Whether grid line i of axis dir (0 X, 1 Y) holds anything on either storey:
// a column, a wall across it, an outer-zone vertex or a room corner.
bool Grid_Line_Used(Project& p, int dir, int i);

// Moves both storeys so that the first used line of each axis becomes line 0,
// merges every unused line inside the building with the span beyond it (the
// widths added) and sets the module counts to the last used lines (at least
// 1; an axis with no used line keeps its count). A line is merged only when
// the walls along the spans on its two sides agree, so no wall is lost or
// stretched. Only the lines in use and the spans between them move: the spans
// beyond the last line in use keep their widths and the walls along them, and
// the spans left behind keep their widths. Returns false, writing nothing,
// when there is nothing to do.
bool Optimize_Modules(Project& p);

// --- copy and mirror of an X range --------------------------------------------

inline const char* const Range_Refused = "範囲の指定が正しくありません";

// The copy answer "a , b , d": the strip of lines a + 1..b with spans a + 1..b
// goes to the lines from d1 = d + 1 on; a = -1 takes the strip from line 0,
// d = -1 puts it at line 0. Numbers are read with Val and rounded half to
// even.
struct Copy_Range {
    int a = 0, b = 0, d1 = 0;
};
std::string Copy_Prompt_Default(const Project& p);
// nullopt when the answer has fewer than three parts.
std::optional<Copy_Range> Read_Copy_Range(const std::string& answer);
// Why the copy cannot be made (a before line -1 or past line 50, b outside
// lines 0..50, the target before line 0, a number that is no Integer), or
// nullopt.
std::optional<std::string> Copy_Refusal(const Copy_Range& r);
// Whether the target strip ends on line 50 at the latest; a copy past it
// copies nothing, without a word.
bool Copy_Fits(const Copy_Range& r);

// Copies the strip on storey fl: columns, walls, widths and module cells, as
// a whole, so a target that overlaps the source gets the source as it was.
// No span lies before line 0: a strip from line 0 leaves the span before the
// target as it is, and a target at line 0 takes no span. The X module count
// grows to the last target line first; rooms lying inside the range are
// appended shifted (up to 101 rooms; none that would start before line 0),
// every room of the storey has its corners put in order. False, writing
// nothing, when refused or when the target does not fit.
bool Copy_X_Range(Project& p, int fl, const Copy_Range& r);

// The mirror answer "L , R".
struct Mirror_Range {
    int L = 0, R = 0;
};
std::string Mirror_Prompt_Default(const Project& p);
// nullopt when the answer has no comma.
std::optional<Mirror_Range> Read_Mirror_Range(const std::string& answer);
std::optional<std::string> Mirror_Refusal(const Mirror_Range& r);

// Mirrors lines L..R and spans L + 1..R left to right on both storeys, with
// the widths; X-direction walls on the mirrored spans turn their brace side
// (1..9 <-> 11..19). Rooms inside the range are mirrored, every room has its
// corners put in order first. Outer zones stay. False, writing nothing, when
// refused.
bool Mirror_X_Range(Project& p, const Mirror_Range& r);

}  // namespace tarvelo
