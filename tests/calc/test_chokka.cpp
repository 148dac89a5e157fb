#include <gtest/gtest.h>

#include "calc/calc_fixture.h"
#include "calc/chokka.h"

using namespace tarvelo;
using namespace tarvelo::test;

TEST(Chokka, ColumnRatioAndMarks) {
    auto p = Make_Calc_Project(4, 3, 2);
    // Three upper columns: one through column, one ordinary column over a
    // lower column, one standing on nothing. A lower column alone counts nowhere.
    p->Hashira(0, 0, 0) = p->Hashira(1, 0, 0) = Hashira_Toosi;
    p->Hashira(0, 2, 1) = p->Hashira(1, 2, 1) = Hashira_Kuda;
    p->Hashira(1, 4, 3) = Hashira_Kuda;
    p->Hashira(0, 3, 3) = Hashira_Kuda;
    p->Chokka.Chokka_Hashira_Mark(4, 3) = 1;  // stale mark inside the grid
    p->Chokka.Chokka_Hashira_Mark(9, 9) = 1;  // beyond the grid: kept

    EXPECT_FLOAT_EQ(Calc_Chokkaritu_Hashira(*p), 2.0f / 3.0f);
    const auto& m = p->Chokka.Chokka_Hashira_Mark;
    EXPECT_EQ(m(0, 0), 1);
    EXPECT_EQ(m(2, 1), 1);
    EXPECT_EQ(m(4, 3), 0);
    EXPECT_EQ(m(3, 3), 0);
    EXPECT_EQ(m(9, 9), 1);
}

TEST(Chokka, NoUpperColumnGivesZero) {
    auto p = Make_Calc_Project(4, 3, 2);
    p->Hashira(0, 1, 1) = Hashira_Kuda;
    p->Chokka.Chokka_Hashira_Mark(1, 1) = 1;
    EXPECT_EQ(Calc_Chokkaritu_Hashira(*p), 0.0f);
    EXPECT_EQ(p->Chokka.Chokka_Hashira_Mark(1, 1), 0);
}

TEST(Chokka, WallRatiosWeighSpansByWidth) {
    auto p = Make_Calc_Project(4, 3, 2);
    p->Moju_X(2) = 1820.0f;
    p->Moju_Y(3) = 455.0f;
    // X walls on Y line 1: span 1 (910) over nothing, span 2 (1820) an upper
    // opening over a lower general wall.
    p->Kabe(1, 0, 1, 1) = 3;
    p->Kabe(1, 0, 2, 1) = Kabe_Opening;
    p->Kabe(0, 0, 2, 1) = Kabe_General;
    // A lower Y wall under the upper X span: the other direction, no count.
    p->Kabe(0, 1, 1, 1) = 2;
    // Y walls on X line 4: span 1 (910) over a lower wall of another row,
    // span 3 (455) over nothing.
    p->Kabe(1, 1, 4, 1) = 14;
    p->Kabe(0, 1, 4, 1) = 1;
    p->Kabe(1, 1, 4, 3) = 1;

    EXPECT_FLOAT_EQ(Calc_Chokkaritu_Kabe(*p, 0), 1820.0f / 2730.0f);
    EXPECT_FLOAT_EQ(Calc_Chokkaritu_Kabe(*p, 1), 910.0f / 1365.0f);
    EXPECT_FLOAT_EQ(Calc_Chokkaritu_Kabe(*p, 7), 910.0f / 1365.0f);  // any d other than 0 is Y
    const auto& m = p->Chokka.Chokka_Kabe_Mark;
    EXPECT_EQ(m(0, 1, 1), 0);
    EXPECT_EQ(m(0, 2, 1), 1);
    EXPECT_EQ(m(1, 1, 1), 0);
    EXPECT_EQ(m(1, 4, 1), 1);
    EXPECT_EQ(m(1, 4, 3), 0);
}

TEST(Chokka, NoUpperWallGivesZero) {
    auto p = Make_Calc_Project(4, 3, 2);
    p->Kabe(0, 0, 1, 0) = 1;
    EXPECT_EQ(Calc_Chokkaritu_Kabe(*p, 0), 0.0f);
    EXPECT_EQ(Calc_Chokkaritu_Kabe(*p, 1), 0.0f);
}
