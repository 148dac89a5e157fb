#pragma once
// What a brace is and how a framed run shows its panel and braces, for the
// plan and elevation pictures, the framing sheets and the CAD export.

#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Framing kinds 1..4 (single brace) and 21..24 (panel + single brace): the
// walls that get a brace-foot mark.
bool Is_Single_Brace(Integer kind);

// The panel and braces of a framed run of framing kind `kind` with its brace
// foot at the start (foot 0) or the end (1), in colour c, from x1 to x2 on a
// storey whose base line lies at y_base, heights scaled by sc (drawing units
// per mm, y downwards): kinds 20 and above a hatched panel 3000 high, kinds
// above 0 braces in pen width 4 from 50 above the base line (fl 0) or 50
// below it (fl 1) up to 2900 — both for the double kinds 11..14 and 31..34,
// none for the bare panel 20, else the one of the foot.
void Draw_Run_Frame(Surface& s, Integer kind, int foot, Rgb_Color c, float x1, float x2, float y_base, float sc,
                    int fl);

}  // namespace tarvelo
