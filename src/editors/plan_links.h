#pragma once
// Readers the plan editor uses of the calculation results, and the overview
// rule it runs. The editor calls the calculations and the geometry directly.

#include "model/project.h"

namespace tarvelo::links {

// --- 1/4 zones --------------------------------------------------------------------
struct Zone_Lines {
    Single x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // mm, in the frame of Grid_X and Grid_Y
};
Zone_Lines Zone_Lines_Of(const Project& p, int fl);

// --- centres and eccentricity ----------------------------------------------------
struct Centres {
    Single jyuusin_x = 0, jyuusin_y = 0;  // centre of gravity, mm from grid line 0
    Single gousin_x = 0, gousin_y = 0;    // centre of rigidity, mm from grid line 0
    Single rx = -1, ry = -1;              // eccentricity ratios, -1 = not computed
};
Centres Centres_Of(const Project& p, int fl);

// --- joint hardware ----------------------------------------------------------------
Integer Kanamono_Code(const Project& p, int fl, int x, int y);

// --- overview ----------------------------------------------------------------------
// Selects the storey option "two storeys" as a click on it would.
void Select_Two_Storeys(Project& p);

}  // namespace tarvelo::links
