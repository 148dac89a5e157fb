#pragma once
// The centre-of-rigidity section "◆ 剛心計算" of the eccentricity page: the
// centre of rigidity of each storey with its sums, then per storey the walls
// grid line by grid line, "X方向" beside "Y方向", each closed by a Σ row.

#include "draw/page_profile.h"
#include "draw/report_sheets.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Draws the section from the page's running y `top` on the current sheet of
// `sheets`; rows that would pass the sheet's bottom go on the next sheets,
// under the section heading and the block's heads again. Returns the y at
// the end of the last storey's tables, on the sheet where they end.
float Draw_Gousin_Tables(const Project& p, Surface& s, const Page_Profile& pp, Report_Sheets& sheets, float top);

}  // namespace tarvelo
