#pragma once
// The centre-of-rigidity section "◆ 剛心計算" of the eccentricity page: the
// centre of rigidity of each storey with its sums, then per storey the walls
// grid line by grid line, "X方向" beside "Y方向", each closed by a Σ row.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Draws the section from the page's running y `top`; returns the y at the end
// of the last storey's tables.
float Draw_Gousin_Tables(const Project& p, Surface& s, const Page_Profile& pp, float top);

}  // namespace tarvelo
