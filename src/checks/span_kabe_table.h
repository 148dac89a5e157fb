#pragma once
// The existing walls by direction: each storey's direction tallies with the
// wall amount of each entry and the storey's existing quantity under them.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

inline const char* const Kabe_Sum_Heading = "◆ 存在壁量の算定 ＝ ∑(壁倍率 x 長さcm x 個所数) cm";

// Draws the table from top y T (one block per storey, side by side) and
// returns its top y on the sheet where it ends: T unless it ran past the
// bottom of a paper sheet, then it went on at Continued_Heading_Y of the
// next, under its heading and heads again (a total with its last entry
// row, never alone). Nothing follows it on the page.
float Draw_Span_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T);

}  // namespace tarvelo
