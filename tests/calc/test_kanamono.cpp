#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "calc/calc_fixture.h"
#include "calc/kanamono.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Wall {
    int d, x, y, code;
};

// One storey on a 4 x 3 grid, outline 0..4 x 0..3 clockwise with an extra
// vertex at (2, 0) where the outline runs straight on (so it is a corner).
std::unique_ptr<Project> One_Storey() {
    auto p = Make_Calc_Project(4, 3, 1);
    Set_Outline(*p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, 0}});
    return p;
}

}  // namespace

// N-value terms of one column of the top storey. Walls: X spans end or start
// at the column (span x ends at line x, span x + 1 starts there); codes 1..9
// put the brace foot at the lower-index end of the span, 11..19 at the
// higher-index end. See the fixture for the rows' kinds and multipliers.
TEST(Kanamono, TermsOfOneColumn) {
    struct Case {
        const char* name;
        int d, x, y;
        std::vector<Wall> walls;
        Single a, alpha, b, l, n;
    } cases[] = {
        {"corner, rows 1 and 2", 0, 2, 0, {{0, 2, 0, 1}, {0, 3, 0, 2}}, 2.5f, 0.5f, 0.8f, 0.4f, 2.0f},
        {"corner at line 0, S-30 foot here", 0, 0, 0, {{0, 1, 0, 2}}, 1.5f, -0.5f, 0.8f, 0.4f, 0.4f},
        {"middle, rows 1 and 2", 0, 2, 1, {{0, 2, 1, 1}, {0, 3, 1, 2}}, 0.5f, 0.5f, 0.5f, 0.6f, -0.1f},
        {"S-45 foot away", 0, 2, 1, {{0, 3, 1, 13}}, 2.0f, 0.5f, 0.5f, 0.6f, 0.65f},
        {"S-45 foot here", 0, 2, 1, {{0, 3, 1, 3}}, 2.0f, -0.5f, 0.5f, 0.6f, 0.15f},
        {"S-45 ending here, foot here", 0, 2, 1, {{0, 2, 1, 13}}, 2.0f, -0.5f, 0.5f, 0.6f, 0.15f},
        {"S-15 alone", 0, 2, 1, {{0, 3, 1, 11}}, 1.0f, 0.0f, 0.5f, 0.6f, -0.1f},
        {"S-30 both, feet away", 0, 2, 1, {{0, 2, 1, 2}, {0, 3, 1, 12}}, 0.0f, 1.0f, 0.5f, 0.6f, -0.1f},
        {"S-30 both, feet here", 0, 2, 1, {{0, 2, 1, 12}, {0, 3, 1, 2}}, 0.0f, 0.0f, 0.5f, 0.6f, -0.6f},
        {"S-30 both, one foot here", 0, 2, 1, {{0, 2, 1, 12}, {0, 3, 1, 12}}, 0.0f, 1.0f, 0.5f, 0.6f, -0.1f},
        {"S-15 and S-45", 0, 2, 1, {{0, 2, 1, 1}, {0, 3, 1, 13}}, 1.0f, 0.5f, 0.5f, 0.6f, 0.15f},
        {"S-15 and S-90", 0, 2, 1, {{0, 2, 1, 1}, {0, 3, 1, 14}}, 2.0f, 2.0f, 0.5f, 0.6f, 1.4f},
        {"S-45 and S-90", 0, 2, 1, {{0, 2, 1, 3}, {0, 3, 1, 14}}, 1.0f, 2.5f, 0.5f, 0.6f, 1.15f},
        {"S-90 both", 0, 2, 1, {{0, 2, 1, 4}, {0, 3, 1, 14}}, 0.0f, 4.0f, 0.5f, 0.6f, 1.4f},
        {"S-90 beside W-30", 0, 2, 1, {{0, 2, 1, 4}, {0, 3, 1, 5}}, 0.0f, 2.0f, 0.5f, 0.6f, 0.4f},
        {"S-45 beside W-30", 0, 2, 1, {{0, 2, 1, 3}, {0, 3, 1, 5}}, 1.0f, 0.5f, 0.5f, 0.6f, 0.15f},
        {"S-45 foot here beside W-30", 0, 2, 1, {{0, 2, 1, 13}, {0, 3, 1, 5}}, 1.0f, 0.0f, 0.5f, 0.6f, -0.1f},
        {"W-90 alone", 0, 2, 1, {{0, 3, 1, 9}}, 5.0f, 0.0f, 0.5f, 0.6f, 1.9f},
        {"panel alone", 0, 2, 1, {{0, 3, 1, 6}}, 2.5f, 0.0f, 0.5f, 0.6f, 0.65f},
        {"panel + S-30 counts as S-30", 0, 2, 1, {{0, 3, 1, 17}}, 4.0f, 0.5f, 0.5f, 0.6f, 1.65f},
        {"opening and general wall", 0, 2, 1, {{0, 2, 1, -30}, {0, 3, 1, -40}}, 0.0f, 0.0f, 0.5f, 0.6f, -0.6f},
        {"Y: S-45 below, foot here", 1, 2, 1, {{1, 2, 1, 13}}, 2.0f, -0.5f, 0.5f, 0.6f, 0.15f},
        {"Y: S-90 above, foot away", 1, 2, 1, {{1, 2, 2, 14}}, 3.0f, 2.0f, 0.5f, 0.6f, 1.9f},
        // Walls left beyond the lines in use (kept after the grid shrank, or
        // in span 0) are no walls of this column.
        {"X line 0, stale span 0", 0, 0, 1, {{0, 1, 1, 13}, {0, 0, 1, 4}}, 2.0f, 0.5f, 0.5f, 0.6f, 0.65f},
        {"X last line, stale span beyond", 0, 4, 1, {{0, 4, 1, 13}, {0, 5, 1, 4}}, 2.0f, -0.5f, 0.5f, 0.6f, 0.15f},
        {"Y line 0, stale span 0", 1, 1, 0, {{1, 1, 1, 3}, {1, 1, 0, 4}}, 2.0f, -0.5f, 0.5f, 0.6f, 0.15f},
        {"Y last line, stale span beyond", 1, 1, 3, {{1, 1, 3, 3}, {1, 1, 4, 14}}, 2.0f, 0.5f, 0.5f, 0.6f, 0.65f},
    };
    for (const auto& c : cases) {
        auto p = One_Storey();
        p->Hashira(0, c.x, c.y) = Hashira_Kuda;
        for (const auto& w : c.walls) p->Kabe(0, w.d, w.x, w.y) = static_cast<Integer>(w.code);
        Calc_Kanamono(*p);
        const auto& r = p->Kanamono;
        EXPECT_FLOAT_EQ(r.N_A(0, c.d, c.x, c.y), c.a) << c.name;
        EXPECT_FLOAT_EQ(r.N_Alpha(0, c.d, c.x, c.y), c.alpha) << c.name;
        EXPECT_FLOAT_EQ(r.N_B(0, c.d, c.x, c.y), c.b) << c.name;
        EXPECT_FLOAT_EQ(r.N_L(0, c.d, c.x, c.y), c.l) << c.name;
        EXPECT_NEAR(r.N_Value(0, c.d, c.x, c.y), c.n, 1e-6f) << c.name;
        // The other direction has no walls, so this one governs.
        EXPECT_EQ(r.N_Max(0, c.x, c.y), std::max(r.N_Value(0, 0, c.x, c.y), r.N_Value(0, 1, c.x, c.y)))
            << c.name;
        EXPECT_EQ(r.Kanamono(0, c.x, c.y), Kanamono_Rank(r.N_Max(0, c.x, c.y))) << c.name;
    }
}

TEST(Kanamono, ComputedBoundsGiveTheirCodes) {
    // N values that land exactly on a bound take the lower code.
    struct Case {
        const char* name;
        std::vector<Wall> walls;
        Integer code;
    } cases[] = {
        {"0.65 is ろ", {{0, 3, 1, 13}}, 1},
        {"1.4 is に", {{0, 2, 1, 1}, {0, 3, 1, 14}}, 3},
        {"1.65 is へ", {{0, 3, 1, 17}}, 5},
        {"negative is い", {{0, 3, 1, 11}}, 0},
    };
    for (const auto& c : cases) {
        auto p = One_Storey();
        p->Hashira(0, 2, 1) = Hashira_Kuda;
        for (const auto& w : c.walls) p->Kabe(0, w.d, w.x, w.y) = static_cast<Integer>(w.code);
        Calc_Kanamono(*p);
        EXPECT_EQ(p->Kanamono.Kanamono(0, 2, 1), c.code) << c.name;
    }
}

TEST(Kanamono, RankAtTheBounds) {
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    struct Case {
        Single n;
        Integer code;
    } cases[] = {
        {-101.0f, 0}, {-100.0f, 0}, {-0.5f, 0}, {0.0f, 0}, {0.0001f, 1}, {0.65f, 1}, {0.66f, 2},
        {1.0f, 2},    {1.01f, 3},   {1.4f, 3},  {1.6f, 4}, {1.8f, 5},    {2.8f, 6},  {3.7f, 7},
        {4.7f, 8},    {5.6f, 9},    {5.61f, 10}, {100.0f, 10}, {100.5f, 10}, {nan, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(Kanamono_Rank(c.n), c.code) << c.n;
}

TEST(Kanamono, ForceByTableOrByFivePointThreeTimesN) {
    struct Case {
        Single n, by_table, by_product;
    } cases[] = {
        {-1.0f, 0.0f, 0.0f},    {0.0f, 0.0f, 0.0f},   {0.3f, 3.4f, 1.59f},   {0.65f, 3.4f, 3.445f},
        {0.66f, 5.1f, 3.498f},  {1.2f, 7.5f, 6.36f},  {1.6f, 8.5f, 8.48f},   {1.8f, 10.0f, 9.54f},
        {2.8f, 15.0f, 14.84f},  {3.7f, 20.0f, 19.61f}, {4.7f, 25.0f, 24.91f}, {5.6f, 30.0f, 29.68f},
        {6.0f, 31.8f, 31.8f},
    };
    auto p = Make_Calc_Project(4, 3, 1);
    for (const auto& c : cases) {
        p->Print.Opt_Tai = 0;
        EXPECT_NEAR(Calc_Kanamono_Force(*p, c.n), c.by_table, 1e-5f) << c.n;
        p->Print.Opt_Tai = 1;
        EXPECT_NEAR(Calc_Kanamono_Force(*p, c.n), c.by_product, 1e-5f) << c.n;
    }
}

// External corners of an L-shaped outline, 0..4 x 0..3 with the notch at the
// top right, stored clockwise (as the editors store it) and anticlockwise (as
// a loaded file may hold it): the flags fall on the re-entrant corner instead.
TEST(Kanamono, CornersOfAnLShapeInBothOrders) {
    const std::vector<std::pair<int, int>> clockwise = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {2, 1}, {4, 1}, {4, 0}};
    const std::vector<std::pair<int, int>> external = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {4, 1}, {4, 0}};
    for (bool reversed : {false, true}) {
        auto p = Make_Calc_Project(4, 3, 1);
        auto v = clockwise;
        if (reversed) std::reverse(v.begin() + 1, v.end());
        for (std::size_t k = 0; k < v.size(); ++k) {
            p->Gaiku_X(0, static_cast<int>(k)) = static_cast<Integer>(v[k].first);
            p->Gaiku_Y(0, static_cast<int>(k)) = static_cast<Integer>(v[k].second);
        }
        p->Gaiku_N(0) = static_cast<Integer>(v.size());
        Mark_Outer_Corners(*p);
        for (auto [x, y] : clockwise) {
            const bool is_external = std::find(external.begin(), external.end(), std::pair{x, y}) != external.end();
            // (1, 3) lies where the outline runs straight on: it keeps its flag
            // in both orders.
            const bool want = (x == 1 && y == 3) || (is_external != reversed);
            for (int d = 0; d <= 1; ++d)
                EXPECT_EQ(p->Kanamono.Dezumi_Flag(0, d, x, y), want ? 1 : 0)
                    << (reversed ? "anticlockwise " : "clockwise ") << x << "," << y;
        }
        EXPECT_EQ(p->Kanamono.Dezumi_Flag(0, 0, 1, 1), 0);  // not a vertex
    }
}

TEST(Kanamono, SlantedEdgeClearsTheCornerBeforeIt) {
    // Clockwise: up, right, then down-right at 45 degrees, then left home.
    auto p = Make_Calc_Project(4, 3, 1);
    Set_Outline(*p, 0, {{0, 0}, {0, 2}, {2, 2}, {4, 0}});
    Mark_Outer_Corners(*p);
    const auto& f = p->Kanamono.Dezumi_Flag;
    EXPECT_EQ(f(0, 0, 0, 2), 1);
    EXPECT_EQ(f(0, 0, 2, 2), 0);  // right turn into the slant: t > 0, cleared
    EXPECT_EQ(f(0, 0, 4, 0), 1);
    EXPECT_EQ(f(0, 0, 0, 0), 1);
}

TEST(Kanamono, NoOuterZoneMeansNoCorners) {
    auto p = Make_Calc_Project(4, 3, 1);
    p->Hashira(0, 0, 0) = Hashira_Kuda;
    p->Kabe(0, 0, 1, 0) = 3;  // S-45, foot here; would be a corner sum otherwise
    Calc_Kanamono(*p);
    EXPECT_FLOAT_EQ(p->Kanamono.N_A(0, 0, 0, 0), 2.0f);
    EXPECT_FLOAT_EQ(p->Kanamono.N_B(0, 0, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(p->Kanamono.N_L(0, 0, 0, 0), 0.6f);
}

// Two storeys: 1F outline 0..4 x 0..3, 2F outline 0..2 x 0..3. The 1F columns
// take L by where they stand against the 2F outline and add the N of the
// column above.
TEST(Kanamono, LowerStoreyOfTwo) {
    auto p = Make_Calc_Project(4, 3, 2);
    Set_Outline(*p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    Set_Outline(*p, 1, {{0, 0}, {0, 3}, {2, 3}, {2, 0}});
    struct Point {
        const char* name;
        int x, y;
        Integer outside;
        Single b, l;
    } points[] = {
        {"under the 2F", 1, 1, 0, 0.5f, 1.0f},
        {"on the 2F outline", 2, 1, 0, 0.5f, 1.0f},
        {"outside the 2F", 3, 1, 1, 0.5f, 0.6f},
        {"corner outside the 2F", 4, 0, 1, 0.8f, 0.4f},
        {"corner under a 2F corner", 0, 0, 0, 0.8f, 0.6f},
    };
    for (const auto& c : points) p->Hashira(0, c.x, c.y) = Hashira_Kuda;
    p->Hashira(1, 1, 1) = Hashira_Kuda;
    p->Kabe(0, 0, 1, 1) = 3;   // 1F at (1,1): S-45 ending there, foot away: A 2, alpha 0.5
    p->Kabe(1, 0, 1, 1) = 14;  // 2F at (1,1): S-90 ending there, foot here: A 3, alpha -2

    Calc_Kanamono(*p);
    const auto& r = p->Kanamono;
    for (const auto& c : points) {
        EXPECT_EQ(r.Gaiku_Out_Flag(c.x, c.y), c.outside) << c.name;
        for (int d = 0; d <= 1; ++d) {
            EXPECT_FLOAT_EQ(r.N_B(0, d, c.x, c.y), c.b) << c.name;
            EXPECT_FLOAT_EQ(r.N_L(0, d, c.x, c.y), c.l) << c.name;
        }
    }
    // (1,1): N1 = 2.5 * 0.5 - 1.0 = 0.25 and N2 = 1.0 * 0.5 - 0.6 = -0.1 in X;
    // in Y N1 = -1.0 and N2 = -0.6.
    EXPECT_NEAR(r.N_Value(0, 0, 1, 1), 0.25f, 1e-6f);
    EXPECT_NEAR(r.N_Value(1, 0, 1, 1), -0.1f, 1e-6f);
    EXPECT_NEAR(r.N_Sum(0, 1, 1), 0.15f, 1e-6f);
    EXPECT_NEAR(r.N_Sum(1, 1, 1), -1.6f, 1e-6f);
    EXPECT_NEAR(r.N_Max(0, 1, 1), 0.15f, 1e-6f);
    EXPECT_EQ(r.Kanamono(0, 1, 1), 1);
    EXPECT_NEAR(r.N_Max(1, 1, 1), -0.1f, 1e-6f);
    EXPECT_EQ(r.Kanamono(1, 1, 1), 0);
    EXPECT_EQ(r.N_Zure(0, 1, 1), 0.0f);
    // A 1F column with nothing above and nothing to borrow: its own N.
    EXPECT_FLOAT_EQ(r.N_Sum(0, 3, 1), r.N_Value(0, 0, 3, 1));

    // Without any 2F outline every 1F column counts as under it.
    p->Gaiku_N(1) = 0;
    Calc_Kanamono(*p);
    EXPECT_EQ(p->Kanamono.Gaiku_Out_Flag(3, 1), 0);
    EXPECT_FLOAT_EQ(p->Kanamono.N_L(0, 0, 3, 1), 1.0f);
}

// Column shift: a 1F column without a column above borrows the N of an upper
// ordinary column (with no 1F column under it) on its grid line within 1000 mm.
// 1F column at (2,1). Upper columns: (1,1) with S-45 ending there, foot away
// (N = 2.5 * 0.5 - 0.6 = 0.65); (3,1) with S-30 starting there, foot away
// (N = 2.0 * 0.5 - 0.6 = 0.4). No outer zones.
TEST(Kanamono, BorrowedUpperValue) {
    struct Case {
        const char* name;
        Single span2_width;     // between lines 1 and 2
        bool lower_under_left;  // a 1F ordinary column at (1,1)
        bool left_negative;     // the left upper column's N made -0.1 (S-15)
        bool right_upper;       // the upper column at (3,1) present
        Single borrowed;        // N_Zure, or -1 when nothing is borrowed
    } cases[] = {
        {"both sides: the larger", 910.0f, false, false, true, 0.65f},
        {"exactly 1000 mm still counts", 1000.0f, false, false, true, 0.65f},
        {"left too far", 1820.0f, false, false, true, 0.4f},
        {"1F column under the left one ends that side", 910.0f, true, false, true, 0.4f},
        {"left only", 910.0f, false, false, false, 0.65f},
        {"negative borrowed counts as 0", 910.0f, false, true, false, 0.0f},
        {"nothing within reach", 1820.0f, false, false, false, -1.0f},
    };
    for (const auto& c : cases) {
        auto p = Make_Calc_Project(4, 3, 2);
        p->Moju_X(2) = c.span2_width;
        Calc_Grid_Lines(*p);
        p->Hashira(0, 2, 1) = Hashira_Kuda;
        p->Kabe(0, 0, 3, 1) = 13;  // 1F (2,1): N1 = 2.5 * 0.5 - 1.0 = 0.25 in X
        p->Hashira(1, 1, 1) = Hashira_Kuda;
        p->Kabe(1, 0, 1, 1) = c.left_negative ? 1 : 3;
        if (c.lower_under_left) p->Hashira(0, 1, 1) = Hashira_Kuda;
        if (c.right_upper) {
            p->Hashira(1, 3, 1) = Hashira_Kuda;
            p->Kabe(1, 0, 4, 1) = 12;
        }
        Calc_Kanamono(*p);
        const auto& r = p->Kanamono;
        const Single n1 = r.N_Value(0, 0, 2, 1);
        EXPECT_NEAR(n1, 0.25f, 1e-6f) << c.name;
        if (c.borrowed < 0.0f) {
            EXPECT_EQ(r.N_Zure(0, 2, 1), 0.0f) << c.name;
            EXPECT_EQ(r.N_Sum(0, 2, 1), n1) << c.name;
        } else {
            EXPECT_NEAR(r.N_Zure(0, 2, 1), c.borrowed, 1e-6f) << c.name;
            EXPECT_NEAR(r.N_Sum(0, 2, 1), n1 + c.borrowed, 1e-6f) << c.name;
            EXPECT_NEAR(r.N_Max(0, 2, 1), n1 + c.borrowed, 1e-6f) << c.name;
        }
        // Along the Y line x = 2 there is nothing to borrow.
        EXPECT_EQ(r.N_Zure(1, 2, 1), 0.0f) << c.name;
    }
}

TEST(Kanamono, LineZeroAndTheLastLineAreNeverSearched) {
    auto p = Make_Calc_Project(4, 3, 2);
    p->Hashira(0, 1, 1) = p->Hashira(0, 3, 2) = Hashira_Kuda;
    p->Hashira(1, 0, 1) = p->Hashira(1, 4, 2) = Hashira_Kuda;  // 910 mm away, on lines 0 and 4
    p->Kabe(1, 0, 1, 1) = 13;
    p->Kabe(1, 0, 4, 2) = 3;
    Calc_Kanamono(*p);
    EXPECT_EQ(p->Kanamono.N_Zure(0, 1, 1), 0.0f);
    EXPECT_EQ(p->Kanamono.N_Zure(0, 3, 2), 0.0f);
    EXPECT_EQ(p->Kanamono.N_Sum(0, 1, 1), p->Kanamono.N_Value(0, 0, 1, 1));
}

TEST(Kanamono, OneStoreyLeavesTheUpperResultsEmpty) {
    auto p = One_Storey();
    p->Hashira(0, 2, 1) = p->Hashira(1, 2, 1) = Hashira_Toosi;
    p->Kabe(1, 0, 3, 1) = 14;
    p->Kabe(0, 0, 3, 1) = 13;
    p->Kanamono.N_Sum(0, 2, 1) = 9.0f;  // stale values are emptied
    p->Kanamono.Kanamono(1, 3, 3) = 4;
    Calc_Kanamono(*p);
    const auto& r = p->Kanamono;
    EXPECT_NEAR(r.N_Value(1, 0, 2, 1), 1.9f, 1e-6f);  // computed but unused
    EXPECT_EQ(r.N_Max(1, 2, 1), 0.0f);
    EXPECT_EQ(r.Kanamono(1, 2, 1), 0);
    EXPECT_EQ(r.Kanamono(1, 3, 3), 0);
    EXPECT_EQ(r.N_Sum(0, 2, 1), 0.0f);
    EXPECT_NEAR(r.N_Max(0, 2, 1), 0.65f, 1e-6f);
    EXPECT_EQ(r.Kanamono(0, 2, 1), 1);
}

// An upper outline of the full 49 vertices is measured; one the tables cannot
// hold, or a wall code outside the list, marks the columns "?" rather than
// leaving them at い.
TEST(Kanamono, LargeOutlineAndFailures) {
    auto p = Make_Calc_Project(24, 24, 2);
    std::vector<std::pair<int, int>> v;
    for (int y = 0; y <= 23; ++y) v.emplace_back(0, y);
    for (int x = 1; x <= 23; ++x) v.emplace_back(x, 23);
    v.emplace_back(23, 0);
    v.emplace_back(12, 0);
    ASSERT_EQ(v.size(), 49u);
    for (std::size_t k = 0; k < v.size(); ++k) {
        p->Gaiku_X(1, static_cast<int>(k)) = static_cast<Integer>(v[k].first);
        p->Gaiku_Y(1, static_cast<int>(k)) = static_cast<Integer>(v[k].second);
    }
    p->Gaiku_N(1) = 49;
    p->Hashira(0, 5, 5) = p->Hashira(0, 24, 5) = Hashira_Kuda;
    p->Hashira(1, 5, 5) = Hashira_Kuda;
    Calc_Kanamono(*p);
    EXPECT_EQ(p->Kanamono.Gaiku_Out_Flag(5, 5), 0);
    EXPECT_EQ(p->Kanamono.Gaiku_Out_Flag(24, 5), 1);
    EXPECT_EQ(p->Kanamono.Kanamono(0, 5, 5), 0);
    EXPECT_EQ(p->Kanamono.Kanamono(1, 5, 5), 0);

    p->Gaiku_N(1) = 50;
    p->Gaiku_X(1, 49) = 12;
    Calc_Kanamono(*p);
    EXPECT_EQ(p->Kanamono.Kanamono(0, 5, 5), Kanamono_Not_Computed);
    EXPECT_EQ(p->Kanamono.Kanamono(0, 24, 5), Kanamono_Not_Computed);
    EXPECT_EQ(p->Kanamono.Kanamono(1, 5, 5), Kanamono_Not_Computed);
    EXPECT_EQ(p->Kanamono.Kanamono(0, 6, 6), 0);  // no column there

    auto q = One_Storey();
    q->Hashira(0, 2, 1) = q->Hashira(0, 1, 1) = Hashira_Kuda;
    q->Kabe(0, 0, 3, 1) = -35;
    Calc_Kanamono(*q);
    EXPECT_EQ(q->Kanamono.Kanamono(0, 2, 1), Kanamono_Not_Computed);
    EXPECT_EQ(q->Kanamono.Kanamono(0, 1, 1), Kanamono_Not_Computed);
}

// Multipliers whose difference, sum or N value a Single cannot hold end the
// run as an arithmetic fault does: every column shows "?" and no N value is
// left infinite.
TEST(Kanamono, OverflowingNValuesEndTheRun) {
    for (int floors : {1, 2}) {
        SCOPED_TRACE(floors);
        auto p = One_Storey();
        p->Floor_Count = static_cast<Integer>(floors);
        Set_Outline(*p, 1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
        p->Kabe_Bairitu(1) = 3e38f;
        p->Kabe_Bairitu(2) = -3e38f;
        p->Hashira(0, 2, 1) = p->Hashira(0, 1, 1) = Hashira_Kuda;
        p->Hashira(1, 2, 1) = Hashira_Kuda;
        p->Kabe(0, 0, 2, 1) = 1;  // the spans on either side of (2, 1)
        p->Kabe(0, 0, 3, 1) = 2;
        p->Kabe(1, 0, 2, 1) = 1;
        p->Kabe(1, 0, 3, 1) = 2;
        Calc_Kanamono(*p);
        const auto& r = p->Kanamono;
        EXPECT_EQ(r.Kanamono(0, 2, 1), Kanamono_Not_Computed);
        EXPECT_EQ(r.Kanamono(0, 1, 1), Kanamono_Not_Computed);
        for (int fl = 0; fl <= 1; ++fl)
            for (int d = 0; d <= 1; ++d)
                for (int x = 0; x <= 4; ++x)
                    for (int y = 0; y <= 3; ++y) {
                        EXPECT_TRUE(std::isfinite(r.N_A(fl, d, x, y)));
                        EXPECT_TRUE(std::isfinite(r.N_Value(fl, d, x, y)));
                        EXPECT_TRUE(std::isfinite(r.N_Sum(d, x, y)));
                        EXPECT_TRUE(std::isfinite(r.N_Max(fl, x, y)));
                    }
    }
}

// Whether a 1F column lies outside the 2F zone is kept from run to run: after
// each edit of what the answer depends on (the 2F zone, the grid lines, the
// storey count) and of what it does not (columns, walls) the run answers
// exactly as a first run on the edited model does. The zone starts with a
// slanted edge from (3, 0) to (5, 2) through the grid point (4, 1), which a
// wider module moves off the edge and outside. Some edits keep the zone's area
// (a grid line moved between two that stay, another corner of the same size
// cut), so the area alone cannot tell them.
TEST(Kanamono, OutsideTestFollowsTheUpperZoneAndTheGrid) {
    auto make = [] {
        auto p = Make_Calc_Project(6, 3, 2);
        Set_Outline(*p, 0, {{0, 0}, {0, 3}, {6, 3}, {6, 0}});
        Set_Outline(*p, 1, {{0, 0}, {0, 3}, {5, 3}, {5, 2}, {3, 0}});
        for (int x = 0; x <= 6; ++x)
            for (int y = 0; y <= 3; ++y) p->Hashira(0, x, y) = Hashira_Kuda;
        return p;
    };
    auto moju_x = [](Project& p, Single m4, Single m5) {
        p.Moju_X(4) = m4, p.Moju_X(5) = m5;
        Calc_Grid_Lines(p);
    };
    auto moju_y = [](Project& p, Single m1, Single m2) {
        p.Moju_Y(1) = m1, p.Moju_Y(2) = m2;
        Calc_Grid_Lines(p);
    };
    struct Edit {
        const char* name;
        std::function<void(Project&)> apply;
        int x, y;
        Integer outside;  // the answer at (x, y) afterwards
    } edits[] = {
        {"the model as it was", [](Project&) {}, 4, 1, 0},
        {"a module wider", [&](Project& p) { moju_x(p, 1820.0f, 910.0f); }, 4, 1, 1},
        {"the module back", [&](Project& p) { moju_x(p, 910.0f, 910.0f); }, 4, 1, 0},
        {"X line 4 moved, 3 and 5 kept", [&](Project& p) { moju_x(p, 1210.0f, 610.0f); }, 4, 1, 1},
        {"X line 4 back", [&](Project& p) { moju_x(p, 910.0f, 910.0f); }, 4, 1, 0},
        {"Y line 1 moved, 0 and 2 kept", [&](Project& p) { moju_y(p, 610.0f, 1210.0f); }, 4, 1, 1},
        {"Y line 1 back", [&](Project& p) { moju_y(p, 910.0f, 910.0f); }, 4, 1, 0},
        {"a vertex moved", [](Project& p) { p.Gaiku_Y(1, 4) = 1; }, 4, 1, 1},
        {"a vertex more", [](Project& p) { Set_Outline(p, 1, {{0, 0}, {0, 3}, {5, 3}, {5, 2}, {4, 1}, {3, 0}}); }, 4, 1, 0},
        {"the zone narrower", [](Project& p) { Set_Outline(p, 1, {{0, 0}, {0, 3}, {2, 3}, {2, 0}}); }, 4, 1, 1},
        {"no 2F zone", [](Project& p) { p.Gaiku_N(1) = 0; }, 4, 1, 0},
        {"the zone again", [](Project& p) { p.Gaiku_N(1) = 4; }, 4, 1, 1},
        {"a corner cut below", [](Project& p) { Set_Outline(p, 1, {{0, 0}, {0, 3}, {6, 3}, {6, 2}, {4, 0}}); }, 5, 0, 1},
        {"as much cut above", [](Project& p) { Set_Outline(p, 1, {{0, 0}, {0, 3}, {4, 3}, {6, 1}, {6, 0}}); }, 5, 0, 0},
        {"one storey", [](Project& p) { p.Floor_Count = 1; }, 5, 0, 0},
        {"the 2F zone edited meanwhile", [](Project& p) { Set_Outline(p, 1, {{0, 0}, {0, 3}, {6, 3}, {6, 2}, {4, 0}}); }, 5, 0, 0},
        {"two storeys again", [](Project& p) { p.Floor_Count = 2; }, 5, 0, 1},
        {"the 1F column taken away", [](Project& p) { p.Hashira(0, 5, 0) = 0; }, 5, 0, 0},
        {"the 1F column back", [](Project& p) { p.Hashira(0, 5, 0) = Hashira_Kuda; }, 5, 0, 1},
        {"a 2F column and walls", [](Project& p) {
             p.Hashira(1, 5, 1) = Hashira_Kuda;
             X_Walls(p, 0, 0, 5, 6, 3);
             Y_Walls(p, 1, 5, 1, 2, 14);
         }, 5, 0, 1},
    };
    auto kept = make();
    auto fresh = make();
    for (const Edit& e : edits) {
        e.apply(*kept);
        e.apply(*fresh);
        Calc_Kanamono(*kept);
        fresh->Kanamono = Kanamono_Result{};
        Calc_Kanamono(*fresh);
        const auto& k = kept->Kanamono;
        const auto& f = fresh->Kanamono;
        EXPECT_EQ(k.Gaiku_Out_Flag(e.x, e.y), e.outside) << e.name;
        EXPECT_EQ(k.Gaiku_Out_Flag, f.Gaiku_Out_Flag) << e.name;
        EXPECT_EQ(k.Dezumi_Flag, f.Dezumi_Flag) << e.name;
        for (auto t : {&Kanamono_Result::N_A, &Kanamono_Result::N_Alpha, &Kanamono_Result::N_B, &Kanamono_Result::N_L,
                       &Kanamono_Result::N_Value})
            EXPECT_EQ(k.*t, f.*t) << e.name;
        EXPECT_EQ(k.N_Sum, f.N_Sum) << e.name;
        EXPECT_EQ(k.N_Zure, f.N_Zure) << e.name;
        EXPECT_EQ(k.N_Max, f.N_Max) << e.name;
        EXPECT_EQ(k.Kanamono, f.Kanamono) << e.name;
    }
}
