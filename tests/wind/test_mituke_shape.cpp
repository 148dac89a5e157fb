/*
 * Tests the shape helpers of a Mituke row: Shape_Of names the outline from its widths and offset,
 * Base_Of and Dy_Above split a height into a level and the rise above it, and Base_Height gives
 * each level's height. Shape_Row_Cells writes an entered shape as seven row cells, and Shape_Of
 * must find that shape again.
 */
#include <gtest/gtest.h>

#include "wind/mituke_shape.h"

using namespace tarvelo;

TEST(Mituke_Shape, ShapeOfALoadedRow) {
    struct Case {
        float w1, w2, dw;
        int shape;
    };
    // Equal widths are a rectangle whatever the offset. A zero W2 is a triangle, its kind set by
    // the offset: 0, half of W1, all of W1, or between. An offset near (4 - 2) / 2 = 1 is an even
    // trapezoid, so 1.0005 still counts but 1.002 does not.
    const Case cases[] = {
        {3, 3, 0, Shape_Rectangle},      {4, 2, 1, Shape_Even_Trapezoid},  {4, 2, 1.0005f, Shape_Even_Trapezoid},
        {4, 2, 0.5f, Shape_Uneven_Trapezoid}, {4, 2, 1.002f, Shape_Uneven_Trapezoid},
        {4, 0, 2, Shape_Isosceles},      {4, 0, 0, Shape_Right_Left},      {4, 0, 4, Shape_Right_Right},
        {4, 0, 1, Shape_Scalene},        {0, 2, 1, Shape_Rectangle},       {0, 0, 0, Shape_Rectangle},
        {3, 3, 1, Shape_Rectangle},
    };
    for (const Case& c : cases) EXPECT_EQ(Shape_Of(c.w1, c.w2, c.dw), c.shape) << c.w1 << " " << c.w2 << " " << c.dw;
}

TEST(Mituke_Shape, BaseLevelsAndTheirHeights) {
    // Level boxes at 1 and 3.
    struct Case {
        float y;
        int base;
        float dy;
    };
    // With 1FL at 1 and 2FL 3 above it, the levels stand at 0, 1, 2.35, 4 and 5.35 for bases 4 to
    // 0. Each y takes the highest level not above it, so 4.5 is base 1 with dy 0.5, and -1 stays
    // on GL with dy -1.
    const Case cases[] = {{0.5f, 4, 0.5f}, {1, 3, 0}, {2.35f, 2, 0}, {4.5f, 1, 0.5f}, {6, 0, 0.65f}, {-1, 4, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base_Of(c.y, 1, 3), c.base) << c.y;
        EXPECT_NEAR(Dy_Above(c.y, c.base, 1, 3), c.dy, 1e-6) << c.y;
    }
    // Heights in Single arithmetic: 2FL+1.35m with the default levels.
    EXPECT_EQ(Base_Height(0, 0.65f, 2.85f), 0.65f + 2.85f + 1.35f);
    EXPECT_EQ(Base_Height(1, 0.65f, 2.85f), 0.65f + 2.85f);
    EXPECT_EQ(Base_Height(2, 0.65f, 2.85f), 0.65f + 1.35f);
    EXPECT_EQ(Base_Height(3, 0.65f, 2.85f), 0.65f);
    EXPECT_EQ(Base_Height(4, 0.65f, 2.85f), 0.0f);
    EXPECT_EQ(Base_Height(-1, 0.65f, 2.85f), 0.0f);
    // A dy within 0.001 of the base shows as 0.
    EXPECT_EQ(Dy_Above(1.0005f, 3, 1, 3), 0.0f);
}

TEST(Mituke_Shape, TheTransferWritesTheSevenShapes) {
    struct Case {
        int shape;
        const char* w2;
        const char* dw;
        std::array<const char*, 7> cells;
    };
    // W1 4, H 2, W2 and dw as typed, dx 1, dy 0 above 1FL at the default levels.
    const Case cases[] = {
        {Shape_Rectangle, "9", "9", {"1", "4", "2", "4", "0", "1", "0.65"}},
        {Shape_Even_Trapezoid, "2", "9", {"1", "4", "2", "2", "1", "1", "0.65"}},
        {Shape_Uneven_Trapezoid, "2", "0.5", {"1", "4", "2", "2", "0.5", "1", "0.65"}},
        {Shape_Isosceles, "9", "9", {"1", "4", "2", "0", "2", "1", "0.65"}},
        {Shape_Scalene, "9", "1.5", {"1", "4", "2", "0", "1.5", "1", "0.65"}},
        {Shape_Right_Left, "9", "9", {"1", "4", "2", "0", "0", "1", "0.65"}},
        {Shape_Right_Right, "9", "9", {"1", "4", "2", "0", "4", "1", "0.65"}},
        {-1, "9", "9", {"1", "4", "2", "9", "9", "1", "0.65"}},  // no shape: as typed
    };
    for (const Case& c : cases) {
        // The fields are W1, H, W2, dw, dx, dy, shape, base and storey choice. The shape decides
        // W2 and dw (an even trapezoid writes (4 - 2) / 2 = 1), and cell 7 is base 3 at 0.65 plus
        // dy 0.
        Shape_Input in{"4", "2", c.w2, c.dw, "1", "0", c.shape, 3, 1};
        const auto cells = Shape_Row_Cells(in, 0.65f, 2.85f);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)], c.cells[static_cast<std::size_t>(i)]) << c.shape << " cell " << i + 1;
        // Reloading the written row finds the shape again.
        if (c.shape >= 0) EXPECT_EQ(Shape_Of(std::stof(cells[1]), std::stof(cells[3]), std::stof(cells[4])), c.shape);
    }
    // 2FL+1.35m: 0.65 + 2.85 + 1.35 in Single, shown with 7 digits.
    Shape_Input top{"1", "1", "", "", "", "0.1", Shape_Rectangle, 0, 2};
    const auto cells = Shape_Row_Cells(top, 0.65f, 2.85f);
    EXPECT_EQ(cells[0], "2");
    EXPECT_EQ(cells[6], "4.95");
    // Cleared input writes 0 everywhere and no storey.
    const auto cleared = Shape_Row_Cells(Shape_Input{"", "", "", "", "", "", Shape_Rectangle, 4, 0}, 0.65f, 2.85f);
    // Storey choice 0 leaves cell 1 empty.
    EXPECT_EQ(cleared, (std::array<std::string, 7>{"", "0", "0", "0", "0", "0", "0"}));
}

TEST(Mituke_Shape, SignatureChangesWithEveryInput) {
    const Shape_Input base{"4", "2", "2", "1", "0", "0", 1, 3, 1};
    const std::string s = Shape_Signature(base, 0.65f);
    EXPECT_EQ(s, "4/2/2/0/0.65/1/131");
    Shape_Input other = base;
    other.base = 4;  // only the base level
    EXPECT_NE(Shape_Signature(other, 0.65f), s);
    EXPECT_NE(Shape_Signature(base, 0.7f), s);
    // The text is rounded, so 1.5 gives 2; empty gives 0, and 3 gives -1.
    EXPECT_EQ(Storey_Choice_Of("2"), 2);
    EXPECT_EQ(Storey_Choice_Of(""), 0);
    EXPECT_EQ(Storey_Choice_Of("1.5"), 2);
    EXPECT_EQ(Storey_Choice_Of("3"), -1);
}
