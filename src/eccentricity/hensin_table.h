#pragma once
// The eccentricity table "◆ 偏心率の検討  ※Re≦0.3でOK": per storey the
// centres of gravity and rigidity, eccentric distance, torsional rigidity,
// elastic radius, eccentricity ratio and verdict, in X and Y, as the last
// plan redraw left them. It closes the eccentricity page and the
// brace-check page.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Draws the table below `top` (the page's running y) and returns the y of
// its bottom edge. The profile gives the left edge, the box's distance
// below `top`, the heading's offset and the colour of "NG".
float Draw_Hensin_Table(const Project& p, Surface& s, const Page_Profile& pp, float top);

// How far the table's bottom edge lies below `top`.
float Hensin_Table_Depth(const Project& p, const Page_Profile& pp);

// The verdict of an eccentricity ratio: "---" when not computed (negative),
// "OK" up to 0.3, "NG" above.
const char* Hensin_Verdict(Single re);

}  // namespace tarvelo
