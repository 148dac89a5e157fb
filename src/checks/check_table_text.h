#pragma once
// What the check tables share: upright black texts that stand alone, the
// number format, the storey label, the verdict and the white ground of the
// brace-check page.

#include <functional>
#include <string>

#include "draw/page_profile.h"
#include "draw/report_sheets.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// A check-table text at 100 % width, angle 0, colour c (black unless given).
// A text that cannot be drawn is skipped.
void Table_Text(Surface& s, const Page_Profile& pp, const std::string& t, float x, float y, float h, int po,
                int pi, Rgb_Color c = RGB(0, 0, 0));

// A number as the tables show it: cut to d decimals, thousands separators,
// a zero shown (which prints nothing at 0 decimals).
std::string Table_Number(float v, int decimals);

// "1階", "2階".
std::string Storey_Label(int fl);

// An overview box read as a Single (the number it starts with, 0 when none).
// A number beyond the Single range fails the statement that reads it.
float Box_Single(const std::string& text);

// Whether the last wall calculation went through: only then do the tables
// judge. Otherwise a verdict cell shows Incomplete_Verdict.
inline bool Verdicts_Valid(const Project& p) { return p.Kabe_Ryou.Calc_Complete; }
inline const char* const Incomplete_Verdict = "---";
inline const char* const Incomplete_Note = "※壁量計算が完了していないため判定していません";

// A verdict cell: "OK" black, "NG" in the profile's NG colour, "---" when the
// calculation did not complete.
void Verdict_Text(Surface& s, const Page_Profile& pp, const Project& p, bool ok, float x, float y);

// The white ground of a table or box on the brace-check page; nothing elsewhere.
void Table_Ground(Surface& s, const Page_Profile& pp, float x1, float y1, float x2, float y2);

// The colour of a table's corner diagonal.
inline Rgb_Color Corner_Diagonal_Color(const Page_Profile& pp) {
    return pp.Thin_Corner_Diagonal ? pp.Thin_Line_Color : pp.Main_Line_Color;
}

// The number of entries of a wall tally that a table shows: the stored count
// held to 0 .. the tally's room (an index outside the result counts 0).
int Tally_Entries(const Project& p, int fl, int zone_or_dir, bool by_zone);

// The storey count as the tables use it: 2 for two storeys, else 1.
inline int Table_Floors(const Project& p) { return p.Floor_Count == 2 ? 2 : 1; }

}  // namespace tarvelo
