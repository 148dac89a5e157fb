#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_fixture.h"
#include "calc/hensin.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Room method, worked by hand. 1F: room A (0,0)-(2,2) of type 1 (weight 1,
// ceiling 2.4 m): 1820 x 1820 = 3,312,400 mm² centred at (910, 910); room B
// (2,0)-(4,1) of type 2 (weight 1, ceiling 1.05 m): 1820 x 910 x 1.05 / 2.1 =
// 828,100 mm² centred at (2730, 455).
//   1F alone: X = (3312400*910 + 828100*2730) / 4140500 = 1274,
//             Y = (3312400*910 + 828100*455) / 4140500 = 819.
// 2F: room (0,0)-(2,2) of type 3 (weight 0.5, no height): 1,656,200 at (910, 910).
//   1F of two storeys: X = (5274997000 + 1507142000) / 5796700 = 1170,
//                      Y = (3391069500 + 1507142000) / 5796700 = 845.
TEST(Jyuusin, RoomMethodOneAndTwoStoreys) {
    auto p = Make_Calc_Project(4, 2, 1);
    Add_Room(*p, 0, 1, 2, 2, 0, 0);  // corners in either order
    Add_Room(*p, 0, 2, 2, 0, 4, 1);
    Add_Room(*p, 1, 3, 0, 0, 2, 2);
    auto& h = p->Hensin;
    h.Jyuusin_X(1) = 77.0f;

    Calc_Jyuusin(*p);
    EXPECT_NEAR(h.Jyuusin_X(0), 1274.0f, 0.002f);
    EXPECT_NEAR(h.Jyuusin_Y(0), 819.0f, 0.002f);
    EXPECT_EQ(h.Jyuusin_X(1), 0.0f);  // one storey: the 2F rooms are not visited

    p->Floor_Count = 2;
    Calc_Jyuusin(*p);
    EXPECT_NEAR(h.Jyuusin_X(0), 1170.0f, 0.002f);
    EXPECT_NEAR(h.Jyuusin_Y(0), 845.0f, 0.002f);
    EXPECT_NEAR(h.Jyuusin_X(1), 910.0f, 0.002f);
    EXPECT_NEAR(h.Jyuusin_Y(1), 910.0f, 0.002f);
}

TEST(Jyuusin, CeilingHeightRule) {
    // One room of each height on its own storey: only 0 < h < 2.1 reduces.
    struct Case {
        Single height;
        Single expect_x;
    } cases[] = {
        {1.05f, 1274.0f},   // reduced to half: the worked example above
        {2.1f, 1516.667f},  // full area: (3312400*910 + 1656200*2730) / 4968600
        {0.0f, 1516.667f},
    };
    for (const auto& c : cases) {
        auto p = Make_Calc_Project(4, 2, 1);
        p->Yuka_Type_Height(2) = c.height;
        Add_Room(*p, 0, 1, 0, 0, 2, 2);
        Add_Room(*p, 0, 2, 2, 0, 4, 1);
        Calc_Jyuusin(*p);
        EXPECT_NEAR(p->Hensin.Jyuusin_X(0), c.expect_x, 0.002f) << c.height;
    }
}

TEST(Jyuusin, NoWeightLeavesZeroAndBadRoomAddsNothing) {
    auto p = Make_Calc_Project(4, 2, 2);
    p->Hensin.Jyuusin_X(0) = p->Hensin.Jyuusin_Y(1) = 5.0f;
    Calc_Jyuusin(*p);  // no rooms at all
    EXPECT_EQ(p->Hensin.Jyuusin_X(0), 0.0f);
    EXPECT_EQ(p->Hensin.Jyuusin_Y(1), 0.0f);

    Add_Room(*p, 0, 1, 0, 0, 2, 2);
    Add_Room(*p, 0, 12, 2, 0, 4, 2);  // a room type outside the floor list
    Add_Room(*p, 0, 1, 2, 0, 60, 2);  // a corner outside the grid
    Calc_Jyuusin(*p);
    EXPECT_NEAR(p->Hensin.Jyuusin_X(0), 910.0f, 0.002f);
    EXPECT_NEAR(p->Hensin.Jyuusin_Y(0), 910.0f, 0.002f);
}

// Rigidity and eccentricity, worked by hand, on a 4 x 2 module building
// (3640 x 1820 mm) whose opposite sides carry unequal walls:
//   Y walls: X line 0, spans 1-2 of row 4 (3.0): 2 x 2730;  X line 4, span 1
//            of row 1 (1.0): 910.  Ky = 6370, KyLx = 910*3640 = 3312400,
//            Gousin_X = 520.
//   X walls: Y line 0, spans 1-4 of row 2 (1.5): 4 x 1365;  Y line 2, spans
//            1-2 of row 1: 2 x 910.  Kx = 7280, KxLy = 1820*1820 = 3312400,
//            Gousin_Y = 455.
// One room over the whole plan puts the centre of gravity at (1820, 910), so
//   Ex = 1.3 m, Ey = 0.455 m;
//   KRy = (2730*520² + 910*3120²) / 1e9 = 10.334688,
//   KRx = (5460*455² + 1820*1365²) / 1e9 = 4.521426, KR = 14.856114;
//   Rx = sqrt(KR / 7280 * 1000) = 1.4285220, Ry = sqrt(KR / 6370 * 1000) = 1.5271542;
//   Re x = Ey / Rx = 0.3185110, Re y = Ex / Ry = 0.8512565.
std::unique_ptr<Project> Unequal_Walls(int floors) {
    auto p = Make_Calc_Project(4, 2, floors);
    for (int fl = 0; fl < floors; ++fl) {
        Y_Walls(*p, fl, 0, 1, 2, 4);
        Y_Walls(*p, fl, 4, 1, 1, 11);  // brace side plays no part
        X_Walls(*p, fl, 0, 1, 4, 2);
        X_Walls(*p, fl, 2, 1, 2, 1);
        p->Kabe(fl, 1, 2, 1) = Kabe_Opening;  // openings and general walls add nothing
        p->Kabe(fl, 0, 3, 2) = Kabe_General;
        p->Kabe(fl, 0, 4, 2) = 10;            // a code naming the end row adds 0
        Add_Room(*p, fl, 1, 0, 0, 4, 2);
    }
    return p;
}

TEST(Hensin, RigidityAndEccentricityWorkedExample) {
    auto p = Unequal_Walls(1);
    Calc_Jyuusin(*p);
    Calc_Gousin(*p);
    Calc_Hensin(*p);
    const auto& h = p->Hensin;
    EXPECT_FLOAT_EQ(h.Ky_Sum(0), 6370.0f);
    EXPECT_FLOAT_EQ(h.Kx_Sum(0), 7280.0f);
    EXPECT_FLOAT_EQ(h.KyLx_Sum(0), 3312400.0f);
    EXPECT_FLOAT_EQ(h.KxLy_Sum(0), 3312400.0f);
    EXPECT_FLOAT_EQ(h.Gousin_X(0), 520.0f);
    EXPECT_FLOAT_EQ(h.Gousin_Y(0), 455.0f);
    EXPECT_FLOAT_EQ(h.Hensin_Ex(0), 1.3f);
    EXPECT_FLOAT_EQ(h.Hensin_Ey(0), 0.455f);
    EXPECT_NEAR(h.Neji_KR(0), 14.856114f, 2e-5f);
    EXPECT_NEAR(h.Dan_Rx(0), 1.4285220f, 1e-6f);
    EXPECT_NEAR(h.Dan_Ry(0), 1.5271542f, 1e-6f);
    EXPECT_NEAR(h.Hensin_Rx(0), 0.3185110f, 1e-6f);
    EXPECT_NEAR(h.Hensin_Ry(0), 0.8512565f, 1e-6f);
    EXPECT_EQ(h.Hensin_Rx(1), -1.0f);
}

TEST(Hensin, TwoStoreysComputeEachStoreyOnItsOwn) {
    auto p = Unequal_Walls(2);
    Calc_Jyuusin(*p);
    Calc_Gousin(*p);
    Calc_Hensin(*p);
    const auto& h = p->Hensin;
    for (int fl = 0; fl <= 1; ++fl) {
        EXPECT_NEAR(h.Neji_KR(fl), 14.856114f, 2e-5f) << fl;
        EXPECT_NEAR(h.Hensin_Rx(fl), 0.3185110f, 1e-6f) << fl;
        EXPECT_NEAR(h.Hensin_Ry(fl), 0.8512565f, 1e-6f) << fl;
    }
}

TEST(Hensin, WallOfRowFourAddsItsWidthTimesThree) {
    auto p = Make_Calc_Project(4, 2, 1);
    p->Kabe(0, 0, 3, 1) = 14;
    Calc_Gousin(*p);
    EXPECT_FLOAT_EQ(p->Hensin.Kx_Sum(0), 2730.0f);
    EXPECT_FLOAT_EQ(p->Hensin.Gousin_Y(0), 910.0f);
    EXPECT_EQ(p->Hensin.Ky_Sum(0), 0.0f);
    EXPECT_EQ(p->Hensin.Gousin_X(0), 0.0f);  // no Y walls: left at 0
}

// Paths that leave the ratios at -1.
TEST(Hensin, FailurePathsLeaveMinusOne) {
    // No rooms: centre of gravity 0, the storey is skipped.
    {
        auto p = Unequal_Walls(1);
        p->Room_Count(0) = 0;
        Calc_Jyuusin(*p);
        Calc_Gousin(*p);
        p->Hensin.Hensin_Ex(0) = 9.0f;
        Calc_Hensin(*p);
        EXPECT_EQ(p->Hensin.Hensin_Rx(0), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Ry(0), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Ex(0), 9.0f);  // untouched
    }
    // X walls but no Y walls: fails at the Y radius; the X radius is written,
    // both ratios stay -1 and the Y radius keeps its earlier value.
    {
        auto p = Unequal_Walls(1);
        for (int j = 1; j <= 2; ++j) p->Kabe(0, 1, 0, j) = p->Kabe(0, 1, 4, j) = 0;
        Calc_Jyuusin(*p);
        Calc_Gousin(*p);
        p->Hensin.Dan_Ry(0) = 7.0f;
        Calc_Hensin(*p);
        EXPECT_EQ(p->Hensin.Gousin_X(0), 0.0f);
        EXPECT_GT(p->Hensin.Dan_Rx(0), 0.0f);
        EXPECT_EQ(p->Hensin.Dan_Ry(0), 7.0f);
        EXPECT_EQ(p->Hensin.Hensin_Rx(0), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Ry(0), -1.0f);
    }
    // Every wall on one line per direction: KR = 0, the radii are 0 and the
    // first ratio divides by it.
    {
        auto p = Make_Calc_Project(4, 2, 1);
        Y_Walls(*p, 0, 2, 1, 2, 1);
        X_Walls(*p, 0, 1, 1, 4, 1);
        Add_Room(*p, 0, 1, 0, 0, 4, 2);
        Calc_Jyuusin(*p);
        Calc_Gousin(*p);
        Calc_Hensin(*p);
        EXPECT_EQ(p->Hensin.Neji_KR(0), 0.0f);
        EXPECT_EQ(p->Hensin.Dan_Rx(0), 0.0f);
        EXPECT_EQ(p->Hensin.Hensin_Rx(0), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Ry(0), -1.0f);
    }
    // Two storeys, the 2F fails: the routine ends there, so the 1F (which
    // would compute) is left at -1 as well.
    {
        auto p = Unequal_Walls(2);
        X_Walls(*p, 1, 0, 1, 4, 0);
        X_Walls(*p, 1, 2, 1, 2, 0);
        Calc_Jyuusin(*p);
        Calc_Gousin(*p);
        Calc_Hensin(*p);
        EXPECT_EQ(p->Hensin.Hensin_Rx(1), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Rx(0), -1.0f);
        EXPECT_EQ(p->Hensin.Hensin_Ry(0), -1.0f);
    }
}

// Outline method. A clockwise rectangle 0..2 x 0..1 on 910 mm modules has
// the area 1.6562 m², which enters rounded to 1.66: the centre is
// 1410 * 1.6562 / 1.66 - 500 = 906.772 and 655 * 1.6562 / 1.66 - 200 = 453.501,
// whichever way the outline runs.
TEST(Zusin, CentroidUsesTheRoundedArea) {
    for (bool clockwise : {true, false}) {
        auto p = Make_Calc_Project(4, 3, 1);
        if (clockwise) Set_Outline(*p, 0, {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
        else Set_Outline(*p, 0, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
        Calc_Zusin(*p);
        EXPECT_FLOAT_EQ(p->Hensin.Jyuusin_X(0), 906.772f) << clockwise;
        EXPECT_FLOAT_EQ(p->Hensin.Jyuusin_Y(0), 453.501f) << clockwise;
        EXPECT_EQ(p->Gaiku_X(0, 4), 0);  // closing copies written
        EXPECT_EQ(p->Gaiku_Y(0, 5), clockwise ? 1 : 0);
    }
}

// Two storeys: 1F 0..4 x 0..2 (6.6248 -> 6.62 m², centre 2320 * 6.6248 / 6.62
// - 500 = 1821.682, 1110 * 6.6248 / 6.62 - 200 = 910.805), 2F 0..2 x 0..2
// (3.3124 -> 3.31 m², centre 911.022, 910.805), weights 11 (2F) and 18 (1F):
// 1F X = (3.31*11*911.022 + 6.62*18*1821.682) / (36.41 + 119.16) = 1608.549.
TEST(Zusin, TwoStoreysWeighedByAreaAndOmomi) {
    struct Case {
        const char* name;
        bool lower_anticlockwise;
        int floors;
        Single x0, y0;
    } cases[] = {
        {"both clockwise", false, 2, 1608.549f, 910.805f},
        // A loaded 1F outline running the other way weighs the same.
        {"lower anticlockwise", true, 2, 1608.549f, 910.805f},
        // One storey: a stored 2F outline plays no part.
        {"one storey", false, 1, 1821.682f, 910.805f},
    };
    for (const auto& c : cases) {
        auto p = Make_Calc_Project(4, 3, c.floors);
        if (c.lower_anticlockwise) Set_Outline(*p, 0, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
        else Set_Outline(*p, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});
        Set_Outline(*p, 1, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
        Calc_Zusin(*p);
        const auto& h = p->Hensin;
        EXPECT_NEAR(h.Jyuusin_X(0), c.x0, 0.002f) << c.name;
        EXPECT_NEAR(h.Jyuusin_Y(0), c.y0, 0.002f) << c.name;
        if (c.floors == 2) {
            EXPECT_FLOAT_EQ(h.Jyuusin_X(1), 911.022f) << c.name;
            EXPECT_FLOAT_EQ(h.Jyuusin_Y(1), 910.805f) << c.name;
        } else {
            EXPECT_EQ(h.Jyuusin_X(1), 0.0f) << c.name;
        }
    }
}

TEST(Zusin, StopsAtTheFirstStoreyItCannotCompute) {
    // No 2F outline: the routine stops before the 1F, which stays 0.
    auto p = Make_Calc_Project(4, 3, 2);
    Set_Outline(*p, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});
    p->Hensin.Jyuusin_X(0) = 5.0f;
    Calc_Zusin(*p);
    EXPECT_EQ(p->Hensin.Jyuusin_X(0), 0.0f);
    EXPECT_EQ(p->Hensin.Jyuusin_Y(0), 0.0f);

    // Both weights 0: the 1F keeps its own centroid.
    Set_Outline(*p, 1, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    p->Gaiyou.Omomi(0) = "";
    p->Gaiyou.Omomi(1) = "0";
    Calc_Zusin(*p);
    EXPECT_NEAR(p->Hensin.Jyuusin_X(0), 1821.682f, 0.002f);
    EXPECT_NEAR(p->Hensin.Jyuusin_X(1), 911.022f, 0.002f);

    // An outline the tables cannot hold: stops without raising.
    p->Gaiku_N(1) = 50;
    EXPECT_NO_THROW(Calc_Zusin(*p));
    EXPECT_EQ(p->Hensin.Jyuusin_X(0), 0.0f);
}

TEST(Zusin, DisplayOptionSelectsTheMethod) {
    auto p = Make_Calc_Project(4, 3, 1);
    Set_Outline(*p, 0, {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
    Add_Room(*p, 0, 1, 0, 0, 4, 2);
    p->Ctl.D_Chk(3) = true;
    Calc_Jyuusin_Selected(*p);
    EXPECT_FLOAT_EQ(p->Hensin.Jyuusin_X(0), 906.772f);
    p->Ctl.D_Chk(3) = false;
    Calc_Jyuusin_Selected(*p);
    EXPECT_NEAR(p->Hensin.Jyuusin_X(0), 1820.0f, 0.002f);
}

// A wall multiplier so large that a span's rigidity or moment overflows: that
// span's step fails and adds nothing, as a failing statement does; the
// torsional rigidity then overflows and ends Calc_Hensin. No field is left
// infinite or NaN.
TEST(Hensin, OverflowingSpansAddNothing) {
    auto p = Make_Calc_Project(4, 2, 1);
    Y_Walls(*p, 0, 1, 1, 2, 3);  // multiplier 2.0 on X lines 1 and 3
    Y_Walls(*p, 0, 3, 1, 2, 3);
    X_Walls(*p, 0, 0, 1, 4, 3);
    X_Walls(*p, 0, 2, 1, 4, 3);
    Add_Room(*p, 0, 1, 0, 0, 4, 2);
    p->Kabe_Bairitu(9) = 1e38f;
    Y_Walls(*p, 0, 4, 1, 2, 9);
    p->Kabe_Bairitu(8) = 1e34f;  // rigidity fits, its moment does not
    X_Walls(*p, 0, 2, 1, 1, 8);
    Calc_Jyuusin(*p);
    Calc_Gousin(*p);
    const auto& h = p->Hensin;
    EXPECT_FLOAT_EQ(h.Ky_Sum(0), 4 * 1820.0f);
    EXPECT_FLOAT_EQ(h.Gousin_X(0), 1820.0f);
    EXPECT_FLOAT_EQ(h.Kx_Sum(0), 4 * 1820.0f + 3 * 1820.0f);
    EXPECT_FLOAT_EQ(h.Gousin_Y(0), 3 * 1820.0f / 7);
    p->Hensin.Neji_KR(0) = 5.0f;
    Calc_Hensin(*p);
    EXPECT_EQ(h.Hensin_Rx(0), -1.0f);
    EXPECT_EQ(h.Hensin_Ry(0), -1.0f);
    for (Single v : {h.Gousin_X(0), h.Gousin_Y(0), h.Kx_Sum(0), h.Ky_Sum(0), h.KxLy_Sum(0), h.KyLx_Sum(0), h.Neji_KR(0),
                     h.Dan_Rx(0), h.Dan_Ry(0), h.Hensin_Ex(0), h.Hensin_Ey(0)})
        EXPECT_TRUE(std::isfinite(v)) << v;

    // A storey weight beyond a Single stops the outline method before the
    // combined centre: the 1F keeps its own centroid.
    auto q = Make_Calc_Project(4, 2, 1);
    Set_Outline(*q, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});
    Set_Outline(*q, 1, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    Calc_Zusin(*q);
    const Single own = q->Hensin.Jyuusin_X(0);
    q->Floor_Count = 2;
    q->Gaiyou.Omomi(1) = "1e300";
    Calc_Zusin(*q);
    EXPECT_EQ(q->Hensin.Jyuusin_X(0), own);
    EXPECT_GT(q->Hensin.Jyuusin_X(1), 0.0f);
}
