#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/geometry.h"

using namespace tarvelo;

namespace {

using Vertices = std::vector<std::pair<int, int>>;

// A project with a grid of 910 mm modules, nx by ny spans.
std::unique_ptr<Project> Grid_Project(int nx = 20, int ny = 15) {
    auto p = Make_Project();
    p->Grid_NX = static_cast<Integer>(nx);
    p->Grid_NY = static_cast<Integer>(ny);
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910.0f;
    Calc_Grid_Lines(*p);
    return p;
}

void Set_Zone(Project& p, int fl, const Vertices& v) {
    p.Gaiku_N(fl) = static_cast<Integer>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        p.Gaiku_X(fl, static_cast<int>(k)) = static_cast<Integer>(v[k].first);
        p.Gaiku_Y(fl, static_cast<int>(k)) = static_cast<Integer>(v[k].second);
    }
}

Vertices Zone_Of(const Project& p, int fl) {
    Vertices v;
    for (int k = 0; k < p.Gaiku_N(fl); ++k) v.emplace_back(p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k));
    return v;
}

}  // namespace

TEST(Geometry, SignedAreaAndNormalize) {
    struct Case {
        const char* name;
        Vertices zone;
        float area;        // signed, as Calc_Gaiku_Menseki gives it
        Vertices normal;   // order after Normalize_Gaiku
    };
    const Vertices cw = {{0, 0}, {0, 1}, {2, 1}, {2, 0}};
    const Vertices ccw = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    // An L of 7 vertices (one collinear) entered anticlockwise.
    const Vertices l7 = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 3}, {1, 3}, {0, 3}};
    const Vertices l7_cw = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {4, 2}, {4, 0}};
    const Case cases[] = {
        {"clockwise rectangle 1.6562 m2", cw, 1.66f, cw},
        {"anticlockwise rectangle", ccw, -1.66f, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
        // 3640*1820 + 1820*910 = 8,281,000 mm2
        {"anticlockwise L of 7 vertices", l7, -8.28f, l7_cw},
        {"clockwise L stays", l7_cw, 8.28f, l7_cw},
        // 910*910/2 = 414,050 mm2 = 0.414050 -> 0.41
        {"triangle", {{0, 0}, {0, 1}, {1, 0}}, 0.41f, {{0, 0}, {0, 1}, {1, 0}}},
        {"no zone", {}, 0.0f, {}},
    };
    for (const auto& c : cases) {
        auto p = Grid_Project();
        Set_Zone(*p, 1, c.zone);
        EXPECT_EQ(Calc_Gaiku_Menseki(*p, 1), c.area) << c.name;
        EXPECT_EQ(Normalize_Gaiku(*p, 1), std::fabs(c.area)) << c.name;
        EXPECT_EQ(Zone_Of(*p, 1), c.normal) << c.name;
        EXPECT_EQ(Calc_Gaiku_Menseki(*p, 1), std::fabs(c.area)) << c.name;
    }
}

TEST(Geometry, AreaWritesClosingCopiesAndRoundsTiesToEven) {
    auto p = Grid_Project();
    Set_Zone(*p, 0, {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
    Calc_Gaiku_Menseki(*p, 0);
    EXPECT_EQ(std::make_pair(p->Gaiku_X(0, 4), p->Gaiku_Y(0, 4)), std::make_pair(Integer{0}, Integer{0}));
    EXPECT_EQ(std::make_pair(p->Gaiku_X(0, 5), p->Gaiku_Y(0, 5)), std::make_pair(Integer{0}, Integer{1}));
    // 500 mm by 250 mm = 0.125 m2, a tie that goes to 0.12.
    p->Moju_X(1) = 500.0f;
    p->Moju_Y(1) = 250.0f;
    Calc_Grid_Lines(*p);
    Set_Zone(*p, 0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(Calc_Gaiku_Menseki(*p, 0), 0.12f);
}

TEST(Geometry, ZoneOfFiftyVerticesIsRefused) {
    auto p = Grid_Project();
    Vertices v;
    for (int k = 0; k < 50; ++k) v.emplace_back(k % 2, k / 2);
    Set_Zone(*p, 0, v);
    EXPECT_THROW(Calc_Gaiku_Menseki(*p, 0), Index_Error);
    v.pop_back();
    Set_Zone(*p, 0, v);
    EXPECT_NO_THROW(Calc_Gaiku_Menseki(*p, 0));
}

TEST(Geometry, OnSegmentAndOnZone) {
    struct Case { int px, py, x1, y1, x2, y2, dir; bool want; };
    const Case cases[] = {
        {2, 3, 2, 1, 2, 5, 1, true},   // inside a vertical segment
        {2, 5, 2, 5, 2, 1, 1, true},   // at its end, ends in either order
        {2, 6, 2, 1, 2, 5, 1, false},  // beyond it
        {2, 3, 2, 1, 2, 5, 0, false},  // asked for the other direction
        {3, 1, 1, 1, 4, 1, 0, true},
        {3, 1, 4, 1, 1, 1, 0, true},
        {3, 2, 1, 1, 4, 1, 0, false},
        {1, 1, 0, 0, 2, 2, 0, false},  // a diagonal is never held
        {1, 1, 0, 0, 2, 2, 1, false},
        {2, 2, 2, 2, 2, 2, 1, true},   // a segment of one point
        {2, 2, 2, 2, 2, 2, 2, false},  // an unknown direction
    };
    for (const auto& c : cases)
        EXPECT_EQ(Is_On_Segment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.dir), c.want)
            << c.px << "," << c.py << " dir " << c.dir;

    auto p = Grid_Project();
    Set_Zone(*p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    EXPECT_TRUE(Is_On_Gaiku(*p, 0, 0, 2, 1));
    EXPECT_FALSE(Is_On_Gaiku(*p, 0, 0, 2, 0));
    EXPECT_TRUE(Is_On_Gaiku(*p, 0, 2, 0, 0));  // on the closing edge (4,0)-(0,0)
    EXPECT_TRUE(Is_On_Gaiku(*p, 0, 4, 0, 1));  // a corner lies on both directions
    EXPECT_TRUE(Is_On_Gaiku(*p, 0, 4, 0, 0));
    EXPECT_FALSE(Is_On_Gaiku(*p, 0, 2, 2, 0));
    EXPECT_EQ(p->Gaiku_X(0, 4), 0);
    EXPECT_FALSE(Is_On_Gaiku(*p, 1, 0, 0, 0));  // no zone
}

TEST(Geometry, Angles) {
    struct Case { float x2, y2, want; };
    const Case cases[] = {
        {1, 0, 0.0f}, {0, 1, 1.570795f}, {-1, 0, 3.14159f}, {0, -1, 4.712385f}, {0, 0, 0.0f},
        {1, 1, 0.7853982f}, {-1, 1, 3.14159f - 0.7853982f}, {-1, -1, 3.14159f + 0.7853982f},
        {1, -1, 6.28318f - 0.7853982f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Calc_Angle(0, 0, c.x2, c.y2), c.want) << c.x2 << "," << c.y2;
    // The axes come out exactly as the program's own multiples of pi.
    EXPECT_EQ(Calc_Angle(5, 5, 5, 9), 1.570795f);
    EXPECT_EQ(Calc_Angle(5, 5, 1, 5), 3.14159f);
    EXPECT_EQ(Calc_Angle(5, 5, 5, 1), 4.712385f);

    struct Norm { float in, want; };
    const Norm norms[] = {
        {0.0f, 0.0f}, {-1.0f, 5.28318f}, {6.28318f, 0.0f}, {7.0f, 7.0f - 6.28318f},
        {-12.56636f, 0.0f}, {3.0f, 3.0f},
    };
    for (const auto& n : norms) {
        float a = n.in;
        Normalize_Angle(a);
        EXPECT_NEAR(a, n.want, 1e-5) << n.in;
        EXPECT_TRUE(a >= 0.0f && a < 6.28318f) << n.in;
    }
    for (float far : {1e10f, -3e12f, 1e38f}) {  // ends, and lands in range
        Normalize_Angle(far);
        EXPECT_TRUE(far >= 0.0f && far < 6.28318f);
    }
    float nan = std::nanf("");
    Normalize_Angle(nan);
    EXPECT_EQ(nan, 0.0f);
}

TEST(Geometry, RotatePoint) {
    struct Case { float cx, cy, x, y, angle, wx, wy; bool exact; };
    const Case cases[] = {
        {0, 0, 1, 0, 1.5708f, 0, 1, true},          // within 0.0001 of a quarter turn
        {10, 20, 13, 24, 1.570795f, 6, 23, true},
        {10, 20, 13, 24, 3.14159f, 7, 16, true},
        {10, 20, 13, 24, 4.712385f, 14, 17, true},
        {10, 20, 13, 24, 0.0f, 13, 24, true},
        {10, 20, 13, 24, 6.28318f, 13, 24, true},
        {10, 20, 10, 20, 1.0f, 10, 20, true},       // the centre itself
        {0, 0, 10, 0, 0.5f, 10 * std::cos(0.5f), 10 * std::sin(0.5f), false},
        {0, 0, 0, 10, 0.5f, -10 * std::sin(0.5f), 10 * std::cos(0.5f), false},
        {0, 0, -10, 0, 0.5f, -10 * std::cos(0.5f), -10 * std::sin(0.5f), false},
        {0, 0, 0, -10, 0.5f, 10 * std::sin(0.5f), -10 * std::cos(0.5f), false},
        {0, 0, 10, 0, -0.5f, 10 * std::cos(0.5f), -10 * std::sin(0.5f), false},
        {0, 0, 3, 4, 2.0f, 5 * std::cos(std::atan2(4.0f, 3.0f) + 2.0f),
         5 * std::sin(std::atan2(4.0f, 3.0f) + 2.0f), false},
    };
    for (const auto& c : cases) {
        float x = c.x, y = c.y;
        Rotate_Point(c.cx, c.cy, x, y, c.angle);
        if (c.exact) {
            EXPECT_EQ(x, c.wx) << c.x << "," << c.y << " by " << c.angle;
            EXPECT_EQ(y, c.wy) << c.x << "," << c.y << " by " << c.angle;
        } else {
            EXPECT_NEAR(x, c.wx, 1e-4) << c.x << "," << c.y << " by " << c.angle;
            EXPECT_NEAR(y, c.wy, 1e-4) << c.x << "," << c.y << " by " << c.angle;
        }
    }
}

TEST(Geometry, DistPointSegment) {
    struct Case { float x1, y1, x2, y2, px, py, want; };
    const Case cases[] = {
        {0, 0, 10, 0, 5, 5, 5},         // above a horizontal segment
        {0, 0, 10, 0, -3, 4, 5},        // past its left end
        {10, 0, 0, 0, 13, -4, 5},       // past its right end, ends reversed
        {0, 0, 0, 10, -2, 7, 2},        // beside a vertical segment
        {0, 10, 0, 0, 3, 14, 5},        // above it, ends reversed
        {0, 0, 0, 10, 3, -4, 5},
        {2, 3, 2, 3, 5, 7, 5},          // a segment of length 0
        {2, 3, 2, 3, 2, 3, 0},
        {0, 0, 10, 10, 0, 10, 7.0710678f},  // perpendicular to a slanted one
        {10, 10, 0, 0, 10, 0, 7.0710678f},
        {0, 0, 10, 10, -3, -4, 5},      // before its lower end
        {0, 0, 10, 10, 13, 14, 5},      // past its upper end
        {0, 10, 10, 0, 0, 0, 7.0710678f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Dist_Point_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.want, 1e-3)
            << c.px << "," << c.py << " to " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;


    // Points on a slanted edge where rounding takes Heron's product below 0:
    // the distance is 0, not NaN.
    EXPECT_EQ(Dist_Point_Segment(0, 0, 10, 10, 1.02f, 1.02f), 0.0f);
    EXPECT_EQ(Dist_Point_Segment(500, 200, 4140, 2930, 3608.55981f, 2531.41992f), 0.0f);
}

TEST(Geometry, IsOutsideZone) {
    auto p = Grid_Project();
    // A clockwise L: the notch is the top right 2 x 1 module block.
    Set_Zone(*p, 0, {{0, 0}, {0, 3}, {2, 3}, {2, 2}, {4, 2}, {4, 0}});
    const float area = Calc_Gaiku_Menseki(*p, 0);
    ASSERT_EQ(area, 8.28f);
    auto X = [&](float i) { return 500.0f + 910.0f * i; };
    auto Y = [&](float j) { return 200.0f + 910.0f * j; };
    struct Case { const char* name; float x, y; int want; };
    const Case cases[] = {
        {"inside", X(1), Y(1), 0},
        {"inside near an edge", X(3.9f), Y(1), 0},
        {"in the notch", X(3), Y(2.5f), 1},
        {"left of the zone", X(-1), Y(1), 1},
        {"below the zone", X(2), Y(-0.5f), 1},
        {"beyond a vertex on an edge's line", X(6), Y(2), 1},
        {"on an edge", X(1), Y(3), 0},
        {"on the closing edge", X(2), Y(0), 0},
        {"on a vertex", X(4), Y(2), 0},
        {"on the inner corner", X(2), Y(2), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Is_Outside_Gaiku(*p, 0, area, c.x, c.y), c.want) << c.name;
    EXPECT_EQ(Zone_Of(*p, 0).size(), 6u);  // the zone itself is untouched

    // Without a zone nothing is outside for an area of 0 or more.
    EXPECT_EQ(Is_Outside_Gaiku(*p, 1, 0.0f, X(3), Y(3)), 0);
    EXPECT_EQ(Is_Outside_Gaiku(*p, 1, 5.0f, X(3), Y(3)), 0);

    // The 49 vertices a zone may hold fit beside the inserted point; 50 do not.
    Vertices v;
    for (int k = 0; k < 24; ++k) v.emplace_back(k, 0);
    for (int k = 23; k >= 0; --k) v.emplace_back(k, 1);
    v.emplace_back(0, 1);
    Set_Zone(*p, 1, v);
    EXPECT_NO_THROW(Is_Outside_Gaiku(*p, 1, 0.0f, X(3), Y(3)));
    v.emplace_back(0, 1);
    Set_Zone(*p, 1, v);
    EXPECT_THROW(Is_Outside_Gaiku(*p, 1, 0.0f, X(3), Y(3)), Index_Error);
}

TEST(Geometry, PickGridPointAndWall) {
    auto p = Grid_Project(20, 15);
    // Plan drawing coordinates: x as Grid_X, y flipped (Y line 15 at 350).
    auto Dy = [&](float model_y) { return Flip_Y(*p, model_y); };
    const float x3 = p->Grid_X(3), x4 = p->Grid_X(4), y5 = p->Grid_Y(5), y6 = p->Grid_Y(6);
    struct Point { const char* name; float x, y; int ix, iy; };
    const Point points[] = {
        {"on a grid point", x3, Dy(y5), 3, 5},
        {"near one", x3 + 100, Dy(y5 - 100), 3, 5},
        {"half-way keeps the lower line", (x3 + x4) / 2, Dy((y5 + y6) / 2), 3, 5},
        {"just past half-way", (x3 + x4) / 2 + 1, Dy((y5 + y6) / 2 + 1), 4, 6},
        {"left of the grid", -5000, Dy(-5000), 0, 0},
    };
    for (const auto& c : points) {
        Integer ix = -7, iy = -7;
        Pick_Grid_Point(*p, c.x, c.y, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.name;
        EXPECT_EQ(iy, c.iy) << c.name;
    }

    struct Wall { const char* name; float x, y; int dir, line, span; };
    const Wall walls[] = {
        {"near Y line 5, right of X line 3", x3 + 300, Dy(y5 + 20), 0, 5, 4},
        {"near Y line 5, left of X line 3", x3 - 300, Dy(y5 - 20), 0, 5, 3},
        {"near X line 3, above Y line 5", x3 + 20, Dy(y5 + 300), 1, 3, 6},
        {"near X line 3, below Y line 5", x3 - 20, Dy(y5 - 300), 1, 3, 5},
        {"equally near both lines", x3 + 100, Dy(y5 + 100), 0, 5, 4},
        {"on the grid point itself", x3, Dy(y5), 0, 5, 3},
    };
    for (const auto& c : walls) {
        Integer dir = -7, line = -7, span = -7;
        Pick_Kabe(*p, c.x, c.y, dir, line, span);
        EXPECT_EQ(dir, c.dir) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_EQ(span, c.span) << c.name;
    }
}

TEST(Geometry, PicksStayInsideEachDirectionsGrid) {
    // 3 X spans but 10 Y spans: a click far right must not pick X line 7.
    auto p = Grid_Project(3, 10);
    const float far_x = p->Grid_X(7);
    Integer ix = 0, iy = 0;
    Pick_Grid_Point(*p, far_x, Flip_Y(*p, p->Grid_Y(2)), ix, iy);
    EXPECT_EQ(ix, 3);
    EXPECT_EQ(iy, 2);
    // And 10 X spans with 3 Y spans: a click far up must not pick Y line 7.
    auto q = Grid_Project(10, 3);
    Pick_Grid_Point(*q, q->Grid_X(2), Flip_Y(*q, q->Grid_Y(7)), ix, iy);
    EXPECT_EQ(ix, 2);
    EXPECT_EQ(iy, 3);

    // Wall picks likewise: the nearest line of each direction is the last
    // line in use; the span past it is the caller's to refuse.
    Integer dir = 0, line = 0, span = 0;
    Pick_Kabe(*p, far_x, Flip_Y(*p, p->Grid_Y(2)), dir, line, span);
    EXPECT_EQ((std::array{dir, line, span}), (std::array<Integer, 3>{0, 2, 4}));
    Pick_Kabe(*q, q->Grid_X(2), Flip_Y(*q, q->Grid_Y(7)), dir, line, span);
    EXPECT_EQ((std::array{dir, line, span}), (std::array<Integer, 3>{1, 2, 4}));
}

TEST(Geometry, PickGridCell) {
    auto p = Grid_Project();
    struct Case { const char* name; float x, y; int offset; int ix, iy; };
    const Case cases[] = {
        {"inside a cell", p->Grid_X(3) + 10, p->Grid_Y(5) + 10, 0, 3, 5},
        {"first corner takes the span after", p->Grid_X(3) + 10, p->Grid_Y(5) + 10, 1, 4, 6},
        {"on a line", p->Grid_X(3), p->Grid_Y(5), 0, 3, 5},
        {"left of and below line 0", 100, 100, 0, -9, -9},
        {"past line 49", p->Grid_X(50) + 10, p->Grid_Y(50) + 10, 0, 49, 49},
    };
    for (const auto& c : cases) {
        Integer ix = -9, iy = -9;
        Pick_Grid_Cell(*p, c.x, c.y, ix, iy, c.offset);
        EXPECT_EQ(ix, c.ix) << c.name;
        EXPECT_EQ(iy, c.iy) << c.name;
    }
}
