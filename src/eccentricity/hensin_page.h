#pragma once
// The eccentricity page: the centre of gravity of each storey with the sums
// it is formed from ("◆ 重心計算"), the centre-of-rigidity section and the
// eccentricity table. Rigidity rows past the sheet's bottom go on the next
// sheets; the eccentricity table is never cut and goes whole on the next
// sheet where it would pass the bottom. With pp.Only_Sheet n only sheet n is
// drawn.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

void Draw_Hensin_Page(const Project& p, Surface& s, const Page_Profile& pp);

// The centre-of-gravity section from the page's running y `top`; returns the
// y from which the next section goes on, Jyuusin_Section_Depth below `top`.
float Draw_Jyuusin_Section(const Project& p, Surface& s, const Page_Profile& pp, float top);
inline constexpr float Jyuusin_Section_Depth = 10;

}  // namespace tarvelo
