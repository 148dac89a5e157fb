#pragma once
// One grid line as the elevation shows it: txy 0 is a Y grid line (running
// along X, crossed by the X lines), txy 1 an X grid line (running along Y);
// tn is its number. Along it, G(i) is the coordinate of crossing line i
// (Grid_X or Grid_Y), N the last crossing line in use, span i lies between
// crossing lines i - 1 and i, and the column at line i stands at the crossing
// of line tn with line i. txy is also the wall direction of its spans.
//
// On the elevation surface (7000 units high, y downward) crossing line i
// stands at x = 500 + G(i) - G(0); the eaves lie at y = 500, the 2F floor at
// 3500 and the ground at 6500.

#include "framing/wall_runs.h"
#include "model/project.h"

namespace tarvelo {

struct Elevation_Line {
    int txy = 0;
    int tn = 0;

    int Last(const Project& p) const { return txy == 0 ? p.Grid_NX : p.Grid_NY; }
    Single G(const Project& p, int i) const { return txy == 0 ? p.Grid_X(i) : p.Grid_Y(i); }
    Single M(const Project& p, int i) const { return txy == 0 ? p.Moju_X(i) : p.Moju_Y(i); }
    // The distance of crossing line i from line 0.
    Single Offset(const Project& p, int i) const { return G(p, i) - G(p, 0); }
    // Where crossing line i stands on the elevation.
    Single X(const Project& p, int i) const { return 500.0f + Offset(p, i); }
    Integer Column(const Project& p, int fl, int i) const { return Line_Column(p, fl, txy, tn, i); }
    Integer Span(const Project& p, int fl, int i) const { return Line_Span(p, fl, txy, tn, i); }
    Integer& Span(Project& p, int fl, int i) const { return Line_Span(p, fl, txy, tn, i); }
    // Grid indexes (x, y) of the crossing with line i.
    int Point_X(int i) const { return txy == 0 ? i : tn; }
    int Point_Y(int i) const { return txy == 0 ? tn : i; }
};

}  // namespace tarvelo
