#include <gtest/gtest.h>

#include "drawings/sheet_common.h"
#include "support/new_project.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using tarvelo::test::Call;

TEST(BraceFootMark, GeometryForEachDirectionCode) {
    auto p = test::New_Project();
    // Grid point (2, 3) at factor 1/100 on the plan of storey 0:
    // x = (500 + 2 x 910) / 100 + 20, y = (13850 - 2930 + 350) / 100 + 22.
    const float px = 43.2f, py = 134.7f;
    struct Case {
        int nw;
        float tip_dx, tip_dy;    // tip T from P
        float b1_dx, b1_dy;      // base corners
        float b2_dx, b2_dy;
    };
    const Case cases[] = {
        {0, 0.75f, 0, 2.05f, 1.1f, 2.05f, -1.1f},      // right of the point
        {4, 0.75f, 0, 2.05f, 1.1f, 2.05f, -1.1f},
        {7, 0.75f, 0, 2.05f, 1.1f, 2.05f, -1.1f},
        {6, -0.75f, 0, -2.05f, -1.1f, -2.05f, 1.1f},   // left
        {8, 0, 0.75f, -1.1f, 2.05f, 1.1f, 2.05f},      // below on the sheet
        {2, 0, -0.75f, 1.1f, -2.05f, -1.1f, -2.05f},   // above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nw);
        auto s = test::Mm_Sheet();
        Set_Mark_PR(s, *p, 2, 3, c.nw, 0.01f, 0, RGB(255, 0, 0));
        auto lines = s.of("line");
        ASSERT_EQ(lines.size(), 3u);
        // T-B1, B2-B1, T-B2 in the colour, 3 pixels wide.
        EXPECT_NEAR(lines[0].x1 - px, c.tip_dx, 1e-3);
        EXPECT_NEAR(lines[0].y1 - py, c.tip_dy, 1e-3);
        EXPECT_NEAR(lines[0].x2 - px, c.b1_dx, 1e-3);
        EXPECT_NEAR(lines[0].y2 - py, c.b1_dy, 1e-3);
        EXPECT_NEAR(lines[1].x1 - px, c.b2_dx, 1e-3);
        EXPECT_NEAR(lines[1].y1 - py, c.b2_dy, 1e-3);
        EXPECT_NEAR(lines[2].x2 - px, c.b2_dx, 1e-3);
        for (const Call& l : lines) {
            EXPECT_EQ(l.color, RGB(255, 0, 0));
            EXPECT_EQ(l.draw_width, 3);
        }
        EXPECT_EQ(s.draw_width, 3);  // stays for what follows
    }
    // The plan of storey 1 lies Grid_Y(Grid_NY) x Sc + 12 mm lower.
    auto s = test::Mm_Sheet();
    Set_Mark_PV(s, *p, 2, 3, 0, 0.01f, 1, 0);
    EXPECT_NEAR(s.of("line")[0].y1, py + 138.5f + 12, 1e-3);
    // Outside the grid: nothing.
    for (auto [x, y] : {std::pair{-1, 3}, {51, 3}, {2, -1}, {2, 51}}) {
        auto none = test::Mm_Sheet();
        Set_Mark_PR(none, *p, x, y, 0, 0.01f, 0, 0);
        EXPECT_TRUE(none.calls.empty());
    }
}
