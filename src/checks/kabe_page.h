#pragma once
// The zone floor-area page of the 1/4-zone report: the floor and storage
// areas of each 1/4 zone as typed, then the existing walls by zone.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

inline const char* const Zone_Area_Heading =
    "◆ ゾーン別床面積の算定 (単位 ㎡)※物置面積 = 物置床面積 x 高さ／2.1とする";

// Draws the zone floor-area table from top y Y and returns the y where the
// next table starts, Y + 15 x storeys + 13.
float Draw_Zone_Area_Table(const Project& p, Surface& s, const Page_Profile& pp, float Y);

// Draws the whole page; ends without a page break.
void Draw_Kabe(const Project& p, Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
