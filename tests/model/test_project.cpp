/*
 * Checks the bounds-checked Project arrays, erase, the grid-line positions and the small pair
 * helpers.
 */
#include <gtest/gtest.h>

#include "model/project.h"

using namespace tarvelo;

TEST(Project, StartsZeroAndChecksEveryIndex) {
    auto p = Make_Project();
    EXPECT_EQ(p->Kabe(1, 1, 51, 51), 0);
    EXPECT_EQ(p->Jiku_Name(10), "");
    // Kabe accepts 51 but not 52 in its last two indices, and a first index of 2 makes Hashira
    // throw Index_Error.
    EXPECT_THROW(p->Kabe(0, 0, 52, 0), Index_Error);
    EXPECT_THROW(p->Hashira(2, 0, 0), Index_Error);
    EXPECT_THROW(p->Moju_X(-1), Index_Error);
    EXPECT_TRUE((decltype(p->Kabe)::in_range(1, 1, 51, 51)));
    EXPECT_FALSE((decltype(p->Kabe)::in_range(1, 1, 51, 52)));
}

TEST(Project, EraseSetsZeroAndEmpty) {
    auto p = Make_Project();
    p->Kabe(0, 1, 3, 4) = 12;
    p->Room_Name(1, 7) = "居間";
    p->Kabe.erase();
    p->Room_Name.erase();
    EXPECT_EQ(p->Kabe(0, 1, 3, 4), 0);
    EXPECT_EQ(p->Room_Name(1, 7), "");
}

TEST(Project, GridLinesAndFlip) {
    auto p = Make_Project();
    p->Grid_NX = 20;
    p->Grid_NY = 15;
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910;
    Calc_Grid_Lines(*p);
    EXPECT_EQ(p->Grid_X(20), 18700.0f);
    EXPECT_EQ(p->Grid_Y(15), 13850.0f);
    EXPECT_EQ(p->Grid_X(50), 46000.0f);
    // Flip_Y maps 13850 to 350 and 200 to 14000; each pair sums to 14200.
    EXPECT_EQ(Flip_Y(*p, p->Grid_Y(15)), 350.0f);
    EXPECT_EQ(Flip_Y(*p, p->Grid_Y(0)), 14000.0f);
}

TEST(Project, SortPairAndSwap) {
    int a = 5, b = 2, c = 7, d = 9;
    // When a is greater than b, 5,2,7,9 becomes 2,5,9,7; equal a and b leave the second pair as it
    // is.
    Sort_Pair(a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{2, 5, 9, 7}));
    a = 3, b = 3;
    Sort_Pair(a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{3, 3, 9, 7}));
    float x = 1.5f, y = -2.0f;
    Sort_Pair(x, y);
    EXPECT_EQ(x, -2.0f);
    Swap_Values(x, y);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, -2.0f);
}
