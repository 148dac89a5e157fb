#pragma once
// What the plan editor uses of the calculations, the geometry, the undo ring
// and the overview rules, in one place: the editor calls these and nothing
// else of those areas, and reads their results only through the readers here.

#include "model/project.h"

namespace tarvelo::links {

// --- wall quantity and 1/4 zones -----------------------------------------------
// The silent wall-quantity calculation (it also writes status panel 5).
void Calc_Kabe_Ryou_Silent(Project& p);
// The real-time check: silent wall quantity, then a repaint of the brace-check page.
void Refresh_Kabe(Project& p);
void Calc_Zone_Lines(Project& p, int fl);

struct Zone_Lines {
    Single x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // mm, in the frame of Grid_X and Grid_Y
};
Zone_Lines Zone_Lines_Of(const Project& p, int fl);

// --- direct-below ratios -------------------------------------------------------
Single Calc_Chokkaritu_Hashira(Project& p);
Single Calc_Chokkaritu_Kabe(Project& p, int d);
Integer Chokka_Hashira_Mark(const Project& p, int x, int y);
Integer Chokka_Kabe_Mark(const Project& p, int d, int x, int y);

// --- centres and eccentricity ----------------------------------------------------
void Calc_Jyuusin(Project& p);
void Calc_Zusin(Project& p);
void Calc_Gousin(Project& p);
void Calc_Hensin(Project& p);

struct Centres {
    Single jyuusin_x = 0, jyuusin_y = 0;  // centre of gravity, mm from grid line 0
    Single gousin_x = 0, gousin_y = 0;    // centre of rigidity, mm from grid line 0
    Single rx = -1, ry = -1;              // eccentricity ratios, -1 = not computed
};
Centres Centres_Of(const Project& p, int fl);

// --- N values and joint hardware -------------------------------------------------
void Calc_Kanamono(Project& p);
Integer Dezumi_Flag(const Project& p, int fl, int d, int x, int y);
Single N_Zure(const Project& p, int d, int x, int y);
Integer Gaiku_Out_Flag(const Project& p, int x, int y);
Integer Kanamono_Code(const Project& p, int fl, int x, int y);

// --- geometry ----------------------------------------------------------------------
// The grid point, and the wall span, nearest to a plan position (x in mm,
// y as the drawing surface gives it), within the grid lines in use.
void Pick_Grid_Point(const Project& p, Single x, Single y, Integer& ix, Integer& iy);
void Pick_Kabe(const Project& p, Single x, Single y, Integer& dir, Integer& line, Integer& span);
// Rotates (x2, y2) about (x1, y1) counter-clockwise by angle (radians).
void Rotate_Point(Single x1, Single y1, Single& x2, Single& y2, Single angle);

// --- undo and overview -----------------------------------------------------------
// An undo snapshot before an edit (it marks the project modified).
void Save_Undo(Project& p);
// Selects the storey option "two storeys" as a click on it would.
void Select_Two_Storeys(Project& p);

}  // namespace tarvelo::links
