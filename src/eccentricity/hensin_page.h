#pragma once
// The eccentricity page: the centre of gravity of each storey with the sums
// it is formed from ("◆ 重心計算"), the centre-of-rigidity section and the
// eccentricity table.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

void Draw_Hensin_Page(const Project& p, Surface& s, const Page_Profile& pp);

// The centre-of-gravity section from the page's running y `top`; returns the
// y from which the next section goes on.
float Draw_Jyuusin_Section(const Project& p, Surface& s, const Page_Profile& pp, float top);

}  // namespace tarvelo
