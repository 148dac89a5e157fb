#pragma once
// The wall-quantity table: required wall quantity against wind and
// earthquakes beside the existing quantity, per storey and direction, with
// the verdict.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

inline const char* const Kabe_Ryou_Heading =
    "◆ 暴風時，地震時における壁量の検討(面積=㎡ 壁量=cm)※存在壁量≧必要壁量でOK";

// Draws the table with its frame from top y T and returns the frame's bottom,
// T + 10 + 10 x storeys. When the last wall calculation did not complete the
// verdicts show "---" and a note above the heading says so.
float Draw_Kabe_Ryou_Table(const Project& p, Surface& s, const Page_Profile& pp, float T);

}  // namespace tarvelo
