#include <gtest/gtest.h>

#include "editors/plan_fixture.h"
#include "editors/plan_input.h"
#include "editors/plan_pointer.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Shape = Overlay_Figure::Shape;
constexpr Integer L = Button_Left, R = Button_Right;

struct Pointer_Fixture : Plan_Fixture {
    Plan_Hooks& ph = hooks;
    Plan_Overlay& o = ed.Overlay;
    Pointer_Fixture() { ed.Disp(); }
    // Surface position of grid point (i, j), moved by (dx, dy) model mm.
    float X(int i, float dx = 0) const { return p.Grid_X(i) + dx; }
    float Y(int j, float dy = 0) const { return Flip_Y(p, p.Grid_Y(j) + dy); }
};

}  // namespace

TEST(PlanPointer, TheRangeBoxFollowsTheLeftButtonAndTheReleaseTransfers) {
    Pointer_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 6;
    p.Win.Copy_Ctl.Option1 = 2;
    p.Win.Copy_Ctl.Check1(0) = 1;
    p.Hashira(0, 3, 1) = 1;
    // From the lower right to the upper left, past grid points (1, 1) and (3, 2).
    fx.ed.Bord_MouseDown(L, 0, fx.X(3, 100), fx.Y(1, -100));
    EXPECT_TRUE(fx.o.shown().empty());
    fx.ed.Bord_MouseMove(L, 0, fx.X(2), fx.Y(2));
    fx.ed.Bord_MouseMove(L, 0, fx.X(1, -100), fx.Y(2, 100));
    ASSERT_EQ(fx.o.shown().size(), 1u);
    const Overlay_Figure box = fx.o.shown()[0];
    EXPECT_EQ(box, (Overlay_Figure{Shape::Outline, fx.X(3, 100), fx.Y(1, -100), fx.X(1, -100), fx.Y(2, 100),
                                   RGB(0, 128, 128), 3}));
    // Moves with another button, or none, leave the box.
    fx.ed.Bord_MouseMove(L | R, 0, fx.X(4), fx.Y(3));
    fx.ed.Bord_MouseMove(0, 0, fx.X(4), fx.Y(3));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{box});

    const int redraws = fx.w.drawn_count, elevations = fx.ph.count("elevation");
    fx.ed.Bord_MouseUp(L, 0, fx.X(1, -100), fx.Y(2, 100));
    EXPECT_EQ(p.Hashira(1, 3, 1), 1);
    EXPECT_EQ(p.Hashira(1, 2, 2), 0);
    EXPECT_GT(fx.w.drawn_count, redraws);
    EXPECT_TRUE(fx.o.shown().empty());  // the redraw took the box away
    EXPECT_EQ(fx.ph.count("elevation"), elevations + 1);
}

TEST(PlanPointer, AWholeStoreyMethodDrawsNoBoxAndTransfersNothing) {
    Pointer_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 6;
    p.Win.Copy_Ctl.Option1 = 0;
    p.Win.Copy_Ctl.Check1(0) = 1;
    const auto hashira = p.Hashira;
    fx.ed.Bord_MouseDown(L, 0, fx.X(0), fx.Y(0));
    fx.ed.Bord_MouseMove(L, 0, fx.X(4), fx.Y(3));
    EXPECT_TRUE(fx.o.shown().empty());
    fx.ed.Bord_MouseUp(L, 0, fx.X(4), fx.Y(3));
    EXPECT_TRUE(p.Hashira == hashira);
    EXPECT_TRUE(fx.ph.messages.empty());

    // With the range method, a box too small is refused and taken away.
    p.Win.Copy_Ctl.Option1 = 2;
    fx.ed.Bord_MouseDown(L, 0, fx.X(1), fx.Y(1));
    fx.ed.Bord_MouseMove(L, 0, fx.X(1, 170), fx.Y(1, 500));
    EXPECT_EQ(fx.o.shown().size(), 1u);
    fx.ed.Bord_MouseUp(L, 0, fx.X(1, 170), fx.Y(1, 500));
    EXPECT_EQ(fx.ph.messages, std::vector<std::string>{"木構造計算システムTarvelo|転送範囲が適切でありません!"});
    EXPECT_TRUE(fx.o.shown().empty());
    EXPECT_TRUE(p.Hashira == hashira);
}

TEST(PlanPointer, BackgroundDragAddsUpSmallMovesUntilTheyPassTwoUnits) {
    Pointer_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 10;
    p.Edit.Haikei_Drag = 1;
    p.Edit.Haikei_Drag_X = 1000;
    p.Edit.Haikei_Drag_Y = 1000;
    const Haikeizu& h = p.Haikei(0);
    struct Step {
        float x, y, off_x, off_y;
        bool redraw;
    } steps[] = {
        {1001.5f, 1000, 0, 0, false},   // 1.5: nothing yet
        {1003, 1000, -3, 0, true},      // 1.5 more: 3 from the drag position
        {1004, 999, -3, 0, false},
        {1004, 996.5f, -4, 3.5f, true}, // y passes 2 and x comes along
        {1002, 996.5f, -4, 3.5f, false},// exactly 2 is not more than 2
    };
    for (const auto& s : steps) {
        const int redraws = fx.w.drawn_count;
        fx.ed.Bord_MouseMove(L, 0, s.x, s.y);
        EXPECT_FLOAT_EQ(h.Haikei_Off_X, s.off_x) << s.x << "," << s.y;
        EXPECT_FLOAT_EQ(h.Haikei_Off_Y, s.off_y) << s.x << "," << s.y;
        EXPECT_EQ(fx.w.drawn_count > redraws, s.redraw) << s.x << "," << s.y;
    }
    // The release of any button ends the drag.
    fx.ed.Bord_MouseUp(R, 0, 1002, 996.5f);
    EXPECT_EQ(p.Edit.Haikei_Drag, 0);
    fx.ed.Bord_MouseMove(L, 0, 2000, 2000);
    EXPECT_FLOAT_EQ(h.Haikei_Off_X, -4);
}

TEST(PlanPointer, TheRoomRectangleFollowsTheGridAndNoGhostOutlivesARedraw) {
    Pointer_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 24;
    p.Edit.Pt2_Set = 1;
    p.Edit.Pt2_IX = 1;
    p.Edit.Pt2_IY = 1;
    p.Edit.Band_X = fx.X(1);
    p.Edit.Band_Y = fx.Y(1);
    auto band_to = [&](int i, int j) {
        return Overlay_Figure{Shape::Filled_Box, fx.X(1), fx.Y(1), fx.X(i), fx.Y(j), RGB(32, 128, 64), 1};
    };
    fx.ed.Bord_MouseMove(0, 0, fx.X(3, 200), fx.Y(2, -100));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{band_to(3, 2)});
    fx.ed.Bord_MouseMove(0, 0, fx.X(3, -100), fx.Y(2, 50));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{band_to(3, 2)});
    fx.ed.Bord_MouseMove(0, 0, fx.X(2), fx.Y(3));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{band_to(2, 3)});
    // A held button does not move it.
    fx.ed.Bord_MouseMove(L, 0, fx.X(4), fx.Y(0));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{band_to(2, 3)});
    // A redraw takes it away; the next move shows only the new rectangle.
    fx.ed.Disp();
    EXPECT_TRUE(fx.o.shown().empty());
    fx.ed.Bord_MouseMove(0, 0, fx.X(4), fx.Y(0));
    EXPECT_EQ(fx.o.shown(), std::vector<Overlay_Figure>{band_to(4, 0)});
    // Leaving the plan keeps the rectangle (it is not a hover mark).
    fx.ed.Bord_MouseLeave();
    EXPECT_EQ(fx.o.shown().size(), 1u);
    // Another input chosen without a redraw: the next move takes it along.
    p.Edit.Edit_Mode = 0;
    fx.ed.Bord_MouseMove(0, 0, fx.X(4), fx.Y(0));
    ASSERT_EQ(fx.o.shown().size(), 1u);
    EXPECT_EQ(fx.o.shown()[0].shape, Shape::Circle);
}

TEST(PlanPointer, ModuleCoordinatesAreReadOutUnderThePointer) {
    Pointer_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 9;
    fx.ed.Bord_MouseMove(0, 0, fx.X(3, 100), fx.Y(1, -200));
    EXPECT_EQ(p.Moju_Ctl.Label1(2), "X3");
    EXPECT_EQ(p.Moju_Ctl.Label1(3), "Y1");
    // The grid point under the pointer is marked as well.
    EXPECT_EQ(fx.o.shown().size(), 1u);
}
