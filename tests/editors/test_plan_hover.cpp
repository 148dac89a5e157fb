#include <gtest/gtest.h>

#include "editors/plan_fixture.h"
#include "editors/plan_hover.h"
#include "editors/plan_input.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Shape = Overlay_Figure::Shape;

// The plan fixture (4 x 3 grid; 1F columns at the corners and on X line 2)
// after a redraw, in column input.
struct Hover_Fixture : Plan_Fixture {
    Plan_Overlay& o = ed.Overlay;
    Hover_Fixture() {
        ed.Disp();
        o.take_changes();
    }
    float X(float i) const { return p.Grid_X(0) + 910.0f * i; }
    float Y(float j) const { return Flip_Y(p, p.Grid_Y(0) + 910.0f * j); }
    void Move(float i, float j) { Follow_Hover(p, o, X(i), Y(j)); }
};

}  // namespace

TEST(HoverCodes, EncodeAndDecodeWithTruncatingDivision) {
    struct Point_Case {
        int code, ix, iy;
    } points[] = {{-1, 0, -1}, {0, 0, 0}, {203, 2, 3}, {5050, 50, 50}, {4999, 49, 99}};
    for (const auto& c : points) {
        const Grid_Point_Code g = Decode_Grid_Point(c.code);
        EXPECT_EQ(g.ix, c.ix) << c.code;
        EXPECT_EQ(g.iy, c.iy) << c.code;
        if (c.code >= 0) EXPECT_EQ(Encode_Grid_Point(c.ix, c.iy), c.code);
    }
    struct Span_Case {
        int code, dir, line, span;
    } spans[] = {{0, 0, 0, 0}, {10203, 1, 2, 3}, {351, 0, 3, 51}, {15051, 1, 50, 51}};
    for (const auto& c : spans) {
        const Span_Code s = Decode_Span(c.code);
        EXPECT_EQ(s.dir, c.dir) << c.code;
        EXPECT_EQ(s.line, c.line) << c.code;
        EXPECT_EQ(s.span, c.span) << c.code;
        EXPECT_EQ(Encode_Span(c.dir, c.line, c.span), c.code);
    }

    // The "none" codes decode to arguments that draw nothing.
    Hover_Fixture fx;
    const Grid_Point_Code none = Decode_Grid_Point(-1);
    Set_Mark_C(fx.p, fx.o, none.ix, none.iy);
    Set_Mark_K(fx.p, fx.o, 0, 0, 0);
    Set_Mark_M(fx.p, fx.o, 0, 0);
    Set_Mark_T(fx.p, fx.o, 0, 0, 0);
    EXPECT_TRUE(fx.o.shown().empty());
}

TEST(HoverRun, FromTheNearestColumnBelowToTheNearestAtOrBeyondTheSpan) {
    Hover_Fixture fx;
    struct Case {
        int nw, wn, wp;
        bool found;
        int a, b;
    } cases[] = {
        {0, 0, 1, true, 0, 2},   // Y line 0: column at X 2 ahead, none below
        {0, 0, 3, true, 2, 4},   // column at X 2 below, none ahead: the last line
        {0, 0, 2, true, 0, 2},   // a column on the span's upper line ends the run there
        {0, 1, 2, false, 0, 0},  // Y line 1 has no columns
        {1, 0, 1, false, 0, 0},  // X line 0: columns on lines 0 and 3 only, never searched
        {1, 4, 3, true, 0, 3},   // X line 4: a column at the last line's span covers the whole line
        {0, 0, 5, false, 0, 0},  // beyond the last X line
    };
    for (const auto& c : cases) {
        int a = -9, b = -9;
        EXPECT_EQ(Hover_Run(fx.p, c.nw, c.wn, c.wp, a, b), c.found) << c.nw << " " << c.wn << " " << c.wp;
        if (c.found) {
            EXPECT_EQ(a, c.a) << c.nw << " " << c.wn << " " << c.wp;
            EXPECT_EQ(b, c.b) << c.nw << " " << c.wn << " " << c.wp;
        }
    }

    // The band outlines the run 150 units to each side.
    Set_Mark_K(fx.p, fx.o, 0, 0, 3);
    ASSERT_EQ(fx.o.shown().size(), 1u);
    const Overlay_Figure f = fx.o.shown()[0];
    EXPECT_EQ(f.shape, Shape::Outline);
    EXPECT_EQ(f.color, RGB(68, 238, 68));
    EXPECT_FLOAT_EQ(f.x1, fx.p.Grid_X(2) - 150);
    EXPECT_FLOAT_EQ(f.x2, fx.p.Grid_X(4) + 150);
    EXPECT_FLOAT_EQ(f.y1, Flip_Y(fx.p, fx.p.Grid_Y(0)) + 150);
    EXPECT_FLOAT_EQ(f.y2, Flip_Y(fx.p, fx.p.Grid_Y(0)) - 150);

    // A storey outside the tables draws nothing.
    fx.p.Cur_Floor = 7;
    Set_Mark_K(fx.p, fx.o, 0, 0, 1);
    EXPECT_EQ(fx.o.shown().size(), 1u);
}

TEST(HoverMarks, EachRoutineDrawnTwiceLeavesThePlanAsItWas) {
    Hover_Fixture fx;
    Project& p = fx.p;
    p.Hashira(0, 2, 1) = 1;
    Set_Mark_C(p, fx.o, 2, 1);
    Set_Mark_K(p, fx.o, 1, 2, 2);
    Set_Mark_M(p, fx.o, 1, 2);
    Set_Mark_T(p, fx.o, 1, 2, 1);
    ASSERT_EQ(fx.o.shown().size(), 4u);
    const auto& s = fx.o.shown();
    EXPECT_EQ(s[0], (Overlay_Figure{Shape::Circle, p.Grid_X(2), Flip_Y(p, p.Grid_Y(1)), 260, 0, RGB(200, 10, 100), 1}));
    // The row of Y span 2 and the two X spans beside X line 2.
    EXPECT_EQ(s[2], (Overlay_Figure{Shape::Filled_Box, p.Grid_X(0), Flip_Y(p, p.Grid_Y(2)), p.Grid_X(4),
                                    Flip_Y(p, p.Grid_Y(1)), RGB(68, 0, 68), 1}));
    EXPECT_EQ(s[3], (Overlay_Figure{Shape::Filled_Box, p.Grid_X(3), Flip_Y(p, p.Grid_Y(0)), p.Grid_X(1),
                                    Flip_Y(p, p.Grid_Y(3)), RGB(68, 0, 68), 1}));
    Set_Mark_C(p, fx.o, 2, 1);
    Set_Mark_K(p, fx.o, 1, 2, 2);
    Set_Mark_M(p, fx.o, 1, 2);
    Set_Mark_T(p, fx.o, 1, 2, 1);
    EXPECT_TRUE(fx.o.shown().empty());

    // Outside the grid, or on the lines where no merge exists, nothing.
    Set_Mark_C(p, fx.o, 5, 0);
    Set_Mark_C(p, fx.o, 0, 4);
    Set_Mark_M(p, fx.o, 1, 4);
    Set_Mark_M(p, fx.o, 0, 5);
    Set_Mark_T(p, fx.o, 1, 4, 1);  // last X line
    Set_Mark_T(p, fx.o, 0, 3, 1);  // last Y line
    Set_Mark_T(p, fx.o, 1, 0, 1);  // line 0
    EXPECT_TRUE(fx.o.shown().empty());
}

TEST(HoverMarks, MovingRedrawsOnlyWhenTheItemUnderThePointerChanges) {
    Hover_Fixture fx;
    Project& p = fx.p;
    // Column input: the grid point.
    fx.Move(2.1f, 0.1f);
    ASSERT_EQ(fx.o.shown().size(), 1u);
    EXPECT_EQ(p.Edit.Hover_Hashira, 200);
    EXPECT_EQ(fx.o.take_changes().size(), 1u);
    fx.Move(1.9f, -0.2f);  // the same grid point
    EXPECT_TRUE(fx.o.take_changes().empty());
    fx.Move(3.0f, 1.0f);
    EXPECT_EQ(fx.o.take_changes().size(), 2u);  // the old circle away, the new one drawn
    ASSERT_EQ(fx.o.shown().size(), 1u);
    EXPECT_FLOAT_EQ(fx.o.shown()[0].x1, p.Grid_X(3));
    EXPECT_EQ(p.Edit.Hover_Hashira, 301);

    // Automatic wall input: the band of the run, once per span.
    fx.ed.Disp();
    p.Edit.Edit_Mode = 1;
    p.Edit.Kabe_Inp_Method = 0;
    fx.Move(0.3f, 0.0f);
    EXPECT_EQ(p.Edit.Hover_Kabe, 1);  // X span 1 on Y line 0
    fx.Move(0.6f, 0.05f);
    ASSERT_EQ(fx.o.shown().size(), 1u);
    EXPECT_EQ(fx.o.shown()[0].shape, Shape::Outline);
    fx.Move(1.5f, 3.0f);  // Y line 3, X span 2: the same run 0..2 on another line
    ASSERT_EQ(fx.o.shown().size(), 1u);
    EXPECT_EQ(p.Edit.Hover_Kabe, 302);
    EXPECT_FLOAT_EQ(fx.o.shown()[0].y1, Flip_Y(p, p.Grid_Y(3)) + 150);

    // The leaving pointer takes the mark away and resets the codes.
    Clear_Hover(p, fx.o);
    EXPECT_TRUE(fx.o.shown().empty());
    EXPECT_EQ(p.Edit.Hover_Kabe, 0);
    EXPECT_EQ(p.Edit.Hover_Hashira, -1);
}

TEST(HoverMarks, TheInputModeChoosesTheMark) {
    struct Case {
        int mode, method;
        int figures;
        Shape shape;
    } cases[] = {
        {0, 0, 1, Shape::Circle},     {9, 0, 1, Shape::Circle},     {21, 1, 1, Shape::Circle},
        {23, 1, 1, Shape::Circle},    {1, 1, 1, Shape::Circle},     {1, 0, 1, Shape::Outline},
        {20, 0, 1, Shape::Outline},   {22, 0, 1, Shape::Outline},   {8, 0, 1, Shape::Filled_Box},
        {3, 0, 1, Shape::Filled_Box}, {4, 0, 1, Shape::Filled_Box}, {5, 0, 1, Shape::Filled_Box},
        {7, 0, 1, Shape::Filled_Box}, {2, 0, 0, Shape::Circle},     {6, 0, 0, Shape::Circle},
        {10, 0, 0, Shape::Circle},    {24, 0, 0, Shape::Circle},    {-1, 0, 0, Shape::Circle},
    };
    for (const auto& c : cases) {
        Hover_Fixture fx;
        fx.p.Hashira(0, 2, 1) = 1;
        fx.p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        fx.p.Edit.Kabe_Inp_Method = static_cast<Integer>(c.method);
        // Near X line 2 in Y span 2: a grid point, a run, a module strip and a merge all exist.
        fx.Move(1.9f, 1.4f);
        ASSERT_EQ(static_cast<int>(fx.o.shown().size()), c.figures) << "mode " << c.mode;
        if (c.figures) EXPECT_EQ(fx.o.shown()[0].shape, c.shape) << "mode " << c.mode;
    }
}

TEST(HoverMarks, ARedrawClearsTheMarksAndResetsEveryCode) {
    Hover_Fixture fx;
    fx.Move(2, 0);
    fx.p.Edit.Hover_Kabe = 102;
    fx.p.Edit.Hover_Moju = 3;
    ASSERT_FALSE(fx.o.shown().empty());
    fx.ed.Disp();
    EXPECT_TRUE(fx.o.shown().empty());
    EXPECT_EQ(fx.p.Edit.Hover_Hashira, -1);
    EXPECT_EQ(fx.p.Edit.Hover_Kabe, 0);
    EXPECT_EQ(fx.p.Edit.Hover_Moju, 0);
    // The next move draws the mark afresh.
    fx.Move(2, 0);
    EXPECT_EQ(fx.o.shown().size(), 1u);
}
