/*
 * Checks how Cad_Buffer's tables are filled by Set_Line, Set_Box, Set_Hach, Set_Arc and Set_Text.
 * A box becomes four lines, and a hatch becomes 45-degree lines whose count follows the panel
 * width and the scale. When a table is full, the buffer keeps what fits, returns false and adds
 * the rest to its drop counters. Each test starts from a buffer reset by Init_Cad, and calls
 * Init_Cad again to reuse one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "drawings/cad/cad_buffer.h"

using namespace tarvelo;

namespace {

// Init_Cad has to run before any Set_ call; the last test shows it zeroes the counts, the drop
// counters and the stored coordinates.
std::unique_ptr<Cad_Buffer> Empty() {
    auto b = std::make_unique<Cad_Buffer>();
    Init_Cad(*b);
    return b;
}

// Every line has to be accepted, so n must stay within the line table's capacity.
void Fill_Lines(Cad_Buffer& b, int n) {
    for (int k = 0; k < n; ++k) ASSERT_TRUE(Set_Line(b, 0, 1, 0, 0, 0, 1, 1));
}

}  // namespace

TEST(Cad_Buffer, BoxIsFourLinesInOrderEvenWhenFlat) {
    auto b = Empty();
    EXPECT_TRUE(Set_Box(*b, 2, 3, 1, 10, 20, 10, 40));  // X1 = X2: still four lines
    ASSERT_EQ(b->Cad_Line_Count, 4);
    // With X1 = X2, two sides have zero length, yet all four are stored in this order.
    const float want[4][4] = {{10, 20, 10, 20}, {10, 20, 10, 40}, {10, 40, 10, 40}, {10, 40, 10, 20}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b->Cad_Line_X1(k), want[k][0]);
        EXPECT_EQ(b->Cad_Line_Y1(k), want[k][1]);
        EXPECT_EQ(b->Cad_Line_X2(k), want[k][2]);
        EXPECT_EQ(b->Cad_Line_Y2(k), want[k][3]);
        EXPECT_EQ(b->Cad_Line_Layer(k), 2);
        EXPECT_EQ(b->Cad_Line_Pen(k), 3);
        EXPECT_EQ(b->Cad_Line_Style(k), 1);
    }
}

TEST(Cad_Buffer, HatchOfAStoreyPanelIsThirteenDiagonals) {
    auto b = Empty();
    const float X1 = 100, Y1 = 50, X2 = 109.1f, Y2 = 80;
    // Height 30 is 3000 Sc and width is 9.1, so (30 + 9.1) / 3 = 13.03 rounds to 13 lines; the
    // first starts 1.5 below the top-left corner.
    EXPECT_TRUE(Set_Hach(*b, 0, 1, 1, X1, Y1, X2, Y2, 0.01f));
    ASSERT_EQ(b->Cad_Line_Count, 13);
    EXPECT_FLOAT_EQ(b->Cad_Line_X1(0), X1);
    EXPECT_FLOAT_EQ(b->Cad_Line_Y1(0), Y2 - 1.5f);
    EXPECT_FLOAT_EQ(b->Cad_Line_X2(0), X1 + 1.5f);
    EXPECT_FLOAT_EQ(b->Cad_Line_Y2(0), Y2);
    EXPECT_NEAR(b->Cad_Line_X1(12), X1 + 7.5f, 1e-3);
    EXPECT_NEAR(b->Cad_Line_Y1(12), Y1, 1e-3);
    EXPECT_NEAR(b->Cad_Line_X2(12), X2, 1e-3);
    EXPECT_NEAR(b->Cad_Line_Y2(12), Y1 + 1.6f, 1e-3);
    for (int k = 0; k < 13; ++k) {
        EXPECT_NEAR(b->Cad_Line_X2(k) - b->Cad_Line_X1(k), b->Cad_Line_Y2(k) - b->Cad_Line_Y1(k), 1e-3);  // 45 degrees
        EXPECT_EQ(b->Cad_Line_Style(k), 1);
    }
    // Counts at other widths and scales: (3000 Sc + width) / (300 Sc) lines, rounded.
    const struct { float w, sc; int lines; } cases[] = {
        {0.0f, 0.01f, 10}, {18.2f, 0.01f, 16}, {4.55f, 0.005f, 13}, {91.0f, 0.1f, 13},
    };
    // For example, w 18.2 at Sc 0.01 gives (30 + 18.2) / 3 = 16.07, so 16 lines; w 0 gives exactly
    // 10.
    for (const auto& c : cases) {
        Init_Cad(*b);
        Set_Hach(*b, 0, 1, 1, 0, 0, c.w, 3000 * c.sc, c.sc);
        EXPECT_EQ(b->Cad_Line_Count, c.lines) << c.w << " " << c.sc;
    }
    Init_Cad(*b);
    for (float sc : {0.0f, -0.01f, 1e-30f}) Set_Hach(*b, 0, 1, 1, 0, 0, 1000, 30, sc);  // no hang, no harm
    EXPECT_LE(b->Cad_Line_Count, 10001);
}

TEST(Cad_Buffer, FullTablesDropAndCountWhatDoesNotFit) {
    auto b = Empty();
    Fill_Lines(*b, 9999);
    // 9999 stored lines plus 4 sides makes 10003, against a capacity of 10001.
    EXPECT_FALSE(Set_Box(*b, 0, 1, 0, 0, 0, 5, 5));  // two sides fit, two are lost
    EXPECT_EQ(b->Cad_Line_Count, 10001);
    EXPECT_EQ(b->Cad_Line_X2(10000), 5.0f);
    EXPECT_EQ(b->Dropped_Lines, 2);
    EXPECT_FALSE(Set_Line(*b, 0, 1, 0, 0, 0, 1, 1));
    EXPECT_FALSE(Set_Hach(*b, 0, 1, 1, 0, 0, 9.1f, 30, 0.01f));  // thirteen lines lost
    EXPECT_EQ(b->Cad_Line_Count, 10001);
    EXPECT_EQ(b->Dropped_Lines, 2 + 1 + 13);

    for (int k = 0; k < 2001; ++k) ASSERT_TRUE(Set_Arc(*b, 0, 4, 0, 1, 1, 2, 0, 0));
    EXPECT_FALSE(Set_Arc(*b, 0, 4, 0, 1, 1, 2, 0, 0));
    for (int k = 0; k < 2001; ++k) ASSERT_TRUE(Set_Text(*b, 0, 1, 1, 1, 3, 100, "", 0, 5, 0));  // empty texts are kept
    EXPECT_FALSE(Set_Text(*b, 0, 1, 1, 1, 3, 100, "X", 0, 5, 0));
    EXPECT_EQ(b->Cad_Arc_Count, 2001);
    EXPECT_EQ(b->Cad_Moji_Count, 2001);
    // dropped() sums the line, arc and text drops: 16 lines, one arc and one text.
    EXPECT_EQ(b->dropped(), 16 + 1 + 1);

    // This text is dropped too, so the reset below also has to clear a nonzero drop count.
    Set_Text(*b, 0, 1, 1, 1, 3, 100, "dummy", 0, 5, 0);
    Init_Cad(*b);
    EXPECT_EQ(b->Cad_Line_Count + b->Cad_Arc_Count + b->Cad_Moji_Count, 0);
    EXPECT_EQ(b->dropped(), 0);
    // Init_Cad clears the stored coordinates as well as the counts.
    EXPECT_EQ(b->Cad_Line_X2(10000), 0.0f);
    EXPECT_TRUE(Set_Line(*b, 0, 1, 0, 3, 3, 3, 3));  // a point-long line is a line like any other
    EXPECT_EQ(b->Cad_Line_Count, 1);
}
