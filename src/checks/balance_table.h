#pragma once
// The balance table: the 1/4-zone check of the wall arrangement per storey
// and direction, with the wall-ratio ratio and the verdict.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

inline const char* const Balance_Heading =
    "◆ 軸組のバランスの検討(面積=㎡ 壁量=cm)※壁率比≧0.5又は両充足率＞1.0でOK";

// The verdict of one direction: the wall-ratio ratio at least 0.5, or both
// side zones' sufficiency ratios above 1.0.
bool Balance_Ok(float heki_ritu_hi, float juusoku_1, float juusoku_2);

// Draws the table with its frame from top y T and returns T + 5 + 20 x storeys.
float Draw_Balance_Table(const Project& p, Surface& s, const Page_Profile& pp, float T);

}  // namespace tarvelo
