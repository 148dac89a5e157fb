#pragma once
// The upper layers of the plan: walls with their brace-foot marks, the marks
// of the centre of gravity and the centre of rigidity, columns with their
// colours and hardware letters, the pending first points, and the texts of
// status panels 4 and 6. Plan units as in plan_draw.h.

#include <string>

#include "model/project.h"
#include "draw/surface.h"

namespace tarvelo {

// Panel 6: "直下率 柱=…% 壁(X)=…% 壁(Y)=…%" from ratios 0..1 ("100" for 100 %).
std::string Chokka_Status_Text(Single rc, Single rx, Single ry);
// Panel 4: "Rex=0.000 Rey=0.000", or "偏心率<未計算>" while either ratio is negative.
std::string Hensin_Status_Text(Single rx, Single ry);

// Walls, openings and general walls of storey k; with direct_below, the
// direct-below marks of both storeys instead.
void Draw_Walls(const Project& p, Surface& bord, int k, bool direct_below);

// The brace-foot triangle at the column of grid point (px, py), tip towards
// the column; nw 4 and 6 for an X wall with the foot at its lower and higher
// end, 2 and 8 for a Y wall.
void Set_Mark(const Project& p, Surface& bord, int px, int py, int nw);

// The cross and label of the centre of gravity, and of the centre of rigidity,
// of storey k as the calculations left them. w is the width of one full-width
// character on Bord.
void Draw_Jyuusin_Mark(const Project& p, Surface& bord, int k, float w);
void Draw_Gousin_Mark(const Project& p, Surface& bord, int k, float w);

// Whether the hardware letters are shown: only when the outer zones they
// need exist.
bool Kanamono_Letters_Enabled(const Project& p, int k);

// Columns of storey k with their colours, outside-outline marks, hardware
// letters and through-column circles; with direct_below, the direct-below
// marks of both storeys instead.
void Draw_Columns(const Project& p, Surface& bord, int k, bool direct_below, bool letters);

// The circle of a pending first point of two-point input.
void Draw_Pending_Points(const Project& p, Surface& bord);

}  // namespace tarvelo
