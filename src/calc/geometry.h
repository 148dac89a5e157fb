#pragma once
// Plan geometry shared by the editors, the calculations and the drawings:
// the outer zone's area and vertex order, tests on and outside the zone,
// point-to-segment distance, angles and rotation, and the three picks that
// turn a position on the plan into a grid point, a wall span or a grid cell.
//
// Angles are radians counter-clockwise from +X with y up, in [0, 6.28318),
// and every routine takes pi as 3.14159. Outer-zone areas are signed:
// positive when the vertices run clockwise on the plan (y up).
//
// An outer zone keeps vertices 0..N-1 (N = Gaiku_N); the area and on-zone
// routines write closing copies of vertices 0 and 1 into slots N and N+1,
// so a zone holds at most 49 vertices. A zone with more, or a vertex index
// outside the grid tables, raises Index_Error into the caller.

#include "base/numbers.h"
#include "model/project.h"

namespace tarvelo {

inline constexpr Single Pi_1 = 3.14159f;
inline constexpr Single Pi_Half = 1.570795f;
inline constexpr Single Pi_3_Half = 4.712385f;
inline constexpr Single Pi_2 = 6.28318f;

// Signed area in m2 of the polygon whose vertices 0..n-1 in mm are x(k),
// y(k), with closing copies of vertices 0 and 1 already at n and n+1:
// the sum over i = 1..n of (y(i-1) - y(i+1)) * x(i) / 1,000,000 in Single,
// halved and rounded to 2 decimals, a tie going to the even digit.
template <typename FX, typename FY>
Single Polygon_Menseki(int n, FX x, FY y) {
    Single s = 0.0f;
    for (int i = 1; i <= n; ++i) s += (y(i - 1) - y(i + 1)) * x(i) / 1000000.0f;
    return Round_Half_Even(s / 2.0f, 2);
}

// Signed area in m2 of storey fl's outer zone, rounded to 2 decimals (a tie
// to the even digit); 0 without a zone. Writes the closing copies.
Single Calc_Gaiku_Menseki(Project& p, int fl);

// Puts the zone of storey fl into clockwise order (vertex 0 stays first) and
// returns its absolute area in m2.
Single Normalize_Gaiku(Project& p, int fl);

// Whether grid point (px, py) lies on the segment (x1, y1)-(x2, y2), ends
// included, and the segment runs in direction dir (1 vertical, 0 horizontal).
bool Is_On_Segment(int px, int py, int x1, int y1, int x2, int y2, int dir);

// Whether grid point (ix, iy) lies on an edge of storey fl's outer zone that
// runs in direction dir. Writes the closing copy of vertex 0 into slot N.
bool Is_On_Gaiku(Project& p, int fl, int ix, int iy, int dir);

// Angle of the vector from (x1, y1) to (x2, y2); 0 for two equal points.
Single Calc_Angle(Single x1, Single y1, Single x2, Single y2);

// Brings an angle into [0, 6.28318). A value that is not a finite number
// becomes 0.
void Normalize_Angle(Single& a);

// Rotates (x2, y2) counter-clockwise about (x1, y1) by angle. Quarter and
// half turns (within 0.0001) are exact.
void Rotate_Point(Single x1, Single y1, Single& x2, Single& y2, Single angle);

// Distance from (px, py) to the segment (x1, y1)-(x2, y2); a segment of
// length 0 is the distance to its point.
Single Dist_Point_Segment(Single x1, Single y1, Single x2, Single y2, Single px, Single py);

// 1 when the model point (x, y) in mm lies outside storey fl's outer zone of
// the given area (m2), else 0 (also on the outline). The zone is not changed;
// it may hold at most 49 vertices.
Integer Is_Outside_Gaiku(const Project& p, int fl, Single area, Single x, Single y);

// Nearest grid point to the plan drawing position (x, y): X lines 0..Grid_NX,
// Y lines 0..Grid_NY; a tie keeps the lower index.
void Pick_Grid_Point(const Project& p, Single x, Single y, Integer& ix, Integer& iy);

// Wall span nearest to the plan drawing position (x, y): dir 1 (a Y span on
// X line `line`) when the nearest X line is closer than the nearest Y line,
// else dir 0 (an X span on Y line `line`); span is the span on the pointer's
// side of the nearest crossing line (span s lies between lines s-1 and s).
void Pick_Kabe(const Project& p, Single x, Single y, Integer& dir, Integer& line, Integer& span);

// Grid cell of the model position (x, y) in mm: ix and iy become the last
// line 0..49 at or below the coordinate plus offset, and stay as passed in
// when no line qualifies.
void Pick_Grid_Cell(const Project& p, Single x, Single y, Integer& ix, Integer& iy, int offset);

}  // namespace tarvelo
