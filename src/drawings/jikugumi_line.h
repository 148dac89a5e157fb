#pragma once
// One storey of the framing elevation of one grid line, as the elevation
// pages draw it: wall runs with their panels, braces and row symbols, the
// columns by their codes with their hardware letters, the top beams and (on
// the lower storey) the sill of every span inside the outer zone, and under
// the lower storey the labels of the crossing lines and the title
// ("Y3通り軸組図 S=1/100").
//
// Positions are paper mm with y downwards: crossing line g at
// Bx + (G(g) - G(0)) * Sc, a height h above the storey's base line at
// By - h * Sc.

#include <memory>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "framing/elevation_line.h"
#include "model/project.h"

namespace tarvelo {

// The model as the elevations draw it: the grid lines, the outer-zone areas
// and the joint hardware computed afresh from the building, on a copy, so the
// project itself is left as it is.
struct Elevation_Model {
    std::unique_ptr<Project> p;
    Single area0 = 0, area1 = 0;  // absolute outer-zone areas, m2
    bool letters_1f = false;      // lower-storey hardware letters shown
    bool colour = true;           // "カラー印刷"
};
Elevation_Model Prepare_Elevation_Model(const Project& p, bool colour);

// Storey K (0 lower, 1 upper) of the elevation of line Tn: Txy 0 a Y grid
// line (its X walls), otherwise an X grid line.
void Draw_Elevation_Storey(Surface& s, const Page_Profile& pp, Elevation_Model& m, int K, int Txy, int Tn,
                           float Bx, float By, float Sc, float Sz);

// Whether span g + 1 of the line carries a top beam (and, on the lower
// storey, a sill): its midpoint is not outside storey fl's outer zone.
bool Span_Has_Beam(const Elevation_Model& m, const Elevation_Line& line, int fl, int g);

// How far the lower storey's top beam reaches past crossing line g, in model
// mm: 50, or -50 (stopping short) at a through column.
float Beam_Overhang(const Project& p, const Elevation_Line& line, int g);

// Whether grid line tn (txy 0 a Y grid line, 1 an X grid line) carries a
// wall on either storey: the lines that get an elevation.
bool Line_Has_Wall(const Project& p, int txy, int tn);

// The title of an elevation: "Y3通り軸組図 S=1/100".
std::string Elevation_Title(int Txy, int Tn, float Sc);

}  // namespace tarvelo
