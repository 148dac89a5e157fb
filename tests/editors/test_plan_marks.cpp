/*
 * Tests the plan-mark drawing functions for walls, columns, centres of gravity and rigidity, and
 * pending points, plus the two status-text formatters. Each case builds a fresh Plan_Fixture,
 * writes the project tables it needs, and runs one draw function on a Recording_Surface. It then
 * filters the recorded calls by kind and colour and compares their coordinates with grid
 * positions. Y values pass through Flip_Y, so every expected position is computed from p.Grid_X
 * and Flip_Y(p, p.Grid_Y(...)) rather than written as raw numbers.
 */
#include <gtest/gtest.h>

#include "editors/plan_fixture.h"
#include "editors/plan_marks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Pt {
    float x, y;
};

// The three sides of a brace-foot triangle, as drawn: A-B, D-B, A-D.
void Expect_Triangle(const std::vector<Call>& lines, Pt a, Pt b, Pt d) {
    // An ASSERT in a void helper only returns from the helper, so this stops the indexing of
    // lines[0..2] below while the calling test goes on.
    ASSERT_EQ(lines.size(), 3u);
    // Both endpoints are compared in drawing order within 0.01, so a side drawn in reverse fails
    // just as a misplaced one does.
    auto same = [](const Call& c, Pt p1, Pt p2) {
        return std::abs(c.x1 - p1.x) < 0.01f && std::abs(c.y1 - p1.y) < 0.01f && std::abs(c.x2 - p2.x) < 0.01f &&
               std::abs(c.y2 - p2.y) < 0.01f;
    };
    // Only the first side prints its coordinates on failure.
    EXPECT_TRUE(same(lines[0], a, b)) << lines[0].x1 << "," << lines[0].y1 << " " << lines[0].x2 << "," << lines[0].y2;
    EXPECT_TRUE(same(lines[1], d, b));
    EXPECT_TRUE(same(lines[2], a, d));
}

}  // namespace

TEST(PlanWalls, BandsOutlinesAndGreyBandsInTheirColours) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Kabe(0, 0, 2, 2) = 3;     // X wall, row 3, on Y line 2 over span 2
    p.Kabe(0, 1, 1, 2) = 14;    // Y wall, row 4, on X line 1 over span 2
    p.Kabe(0, 0, 3, 1) = Kabe_Opening;
    p.Kabe(0, 1, 3, 1) = Kabe_General;
    p.Kabe(0, 0, 4, 1) = 10;    // the end row: no wall to draw
    Recording_Surface s;
    // A non-zero style is set beforehand; the band's expected draw_style of 0 shows that
    // Draw_Walls sets the solid style itself.
    s.draw_style = 4;
    Draw_Walls(p, s, 0, false);
    const float y2 = Flip_Y(p, p.Grid_Y(2)), y1 = Flip_Y(p, p.Grid_Y(1));

    auto x_band = Of_Color(s, "fill_box", Row_Color(3));
    ASSERT_EQ(x_band.size(), 1u);
    EXPECT_FLOAT_EQ(x_band[0].x1, p.Grid_X(1));
    EXPECT_FLOAT_EQ(x_band[0].x2, p.Grid_X(2));
    // The X band is 60 units thick, 30 either side of its grid line.
    EXPECT_FLOAT_EQ(x_band[0].y1, y2 - 30);
    EXPECT_FLOAT_EQ(x_band[0].y2, y2 + 30);
    EXPECT_EQ(x_band[0].draw_style, 0);

    auto y_band = Of_Color(s, "fill_box", Row_Color(4));
    ASSERT_EQ(y_band.size(), 1u);
    EXPECT_FLOAT_EQ(y_band[0].x1, p.Grid_X(1) - 30);
    EXPECT_FLOAT_EQ(y_band[0].x2, p.Grid_X(1) + 30);
    EXPECT_FLOAT_EQ(y_band[0].y1, y2 + 910);  // Y line 1
    EXPECT_FLOAT_EQ(y_band[0].y2, y2);

    // An opening is an outline only: a cyan box 80 units thick (y1 ± 40) with fill_style 1, unlike
    // the filled bands.
    auto opening = Of_Color(s, "box", RGB(0, 255, 255));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_FLOAT_EQ(opening[0].y1, y1 - 40);
    EXPECT_FLOAT_EQ(opening[0].y2, y1 + 40);
    EXPECT_EQ(opening[0].fill_style, 1);
    auto general = Of_Color(s, "fill_box", RGB(128, 128, 128));
    ASSERT_EQ(general.size(), 1u);
    // The general wall is a grey filled box 80 units across.
    EXPECT_FLOAT_EQ(general[0].x2 - general[0].x1, 80);

    // Two bands, the opening and the general wall make four boxes, so the row-10 entry adds
    // nothing.
    EXPECT_EQ(s.of("fill_box").size() + s.of("box").size(), 4u);
    EXPECT_TRUE(Of_Color(s, "line", RGB(255, 0, 0)).empty());  // no foot mark without a single brace at a column
}

TEST(PlanWalls, BraceFootTriangleForEachDirectionAndSide) {
    struct Case {
        const char* what;
        int d, i, j, code;
        int col_x, col_y;  // the column the triangle points at, -1 none
        int side;          // 0 right, 1 left, 2 above, 3 below the column
    };
    // Each case writes one code into Kabe at direction d and indices (i, j), then names the column
    // the red triangle must point at, or -1 when no triangle is expected.
    const Case cases[] = {
        {"X wall, foot at the lower end", 0, 1, 3, 3, 0, 3, 0},
        {"X wall, foot at the higher end", 0, 2, 3, 13, 2, 3, 1},
        {"Y wall, foot at the lower end", 1, 4, 1, 2, 4, 0, 2},
        {"Y wall, foot at the higher end", 1, 4, 3, 12, 4, 3, 3},
        {"panel + single brace counts as single", 0, 1, 0, 7, 0, 0, 0},
        {"no column at the foot", 0, 2, 3, 3, -1, -1, 0},
        {"double brace", 0, 1, 0, 5, -1, -1, 0},
        {"panel", 0, 1, 0, 6, -1, -1, 0},
        {"other kind", 0, 1, 0, 8, -1, -1, 0},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        // Each case starts from a fresh fixture, so no wall from an earlier case adds red lines.
        p.Kabe(0, c.d, c.i, c.j) = static_cast<Integer>(c.code);
        Recording_Surface s;
        Draw_Walls(p, s, 0, false);
        auto lines = Of_Color(s, "line", RGB(255, 0, 0));
        SCOPED_TRACE(c.what);
        if (c.col_x < 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // With side 0, for example, the apex is 100 right of the column centre and the two base
        // corners are 250 right at cy ± 150. The other sides mirror or rotate that shape.
        const float cx = p.Grid_X(c.col_x), cy = Flip_Y(p, p.Grid_Y(c.col_y));
        switch (c.side) {
            case 0: Expect_Triangle(lines, {cx + 100, cy}, {cx + 250, cy + 150}, {cx + 250, cy - 150}); break;
            case 1: Expect_Triangle(lines, {cx - 100, cy}, {cx - 250, cy - 150}, {cx - 250, cy + 150}); break;
            case 2: Expect_Triangle(lines, {cx, cy - 100}, {cx + 150, cy - 250}, {cx - 150, cy - 250}); break;
            case 3: Expect_Triangle(lines, {cx, cy + 100}, {cx - 150, cy + 250}, {cx + 150, cy + 250}); break;
        }
    }
}

TEST(PlanWalls, DirectBelowDisplayMarksBothStoreys) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Kabe(0, 0, 1, 3) = 1, p.Kabe(1, 0, 1, 3) = 1;
    p.Chokka.Chokka_Kabe_Mark(0, 1, 3) = 1;                      // upper on lower
    p.Kabe(0, 0, 2, 3) = Kabe_Opening;                           // lower only
    p.Kabe(1, 1, 2, 2) = 3;                                      // upper only
    Recording_Surface s;
    // Storey 1 with the direct-below display compares both storeys: blue for lower only, green (0,
    // 105, 0) for upper only.
    Draw_Walls(p, s, 1, true);
    auto boxes = s.of("fill_box");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].color, RGB(255, 0, 0));
    EXPECT_EQ(boxes[1].color, RGB(0, 0, 255));  // X line 2 comes before X span 2 on line 3
    EXPECT_FLOAT_EQ(boxes[1].x2 - boxes[1].x1, 80);
    EXPECT_EQ(boxes[2].color, RGB(0, 105, 0));
    // In this display no brace-foot triangle is drawn.
    EXPECT_TRUE(s.of("line").empty());
}

TEST(PlanColumns, ColoursOfCornerBorrowedAndOutsideColumns) {
    struct Case {
        const char* what;
        int k;
        Integer corner;
        Single zure_x, zure_y;
        Integer outside;
        Rgb_Color colour;
        bool yellow;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, 0, RGB(0, 0, 0), false},
        {"external corner", 0, 1, 0, 0, 0, RGB(0, 127, 127), false},
        {"borrowed in X replaces the corner colour", 0, 1, 0.5f, 0, 0, RGB(255, 0, 0), false},
        {"borrowed in Y", 0, 0, 0, 0.3f, 0, RGB(0, 0, 255), false},
        {"borrowed in both", 0, 0, 0.5f, 0.3f, 0, RGB(255, 0, 255), false},
        {"outside the upper zone", 0, 0, 0, 0, 1, RGB(0, 0, 0), true},
        {"upper storey: corner colour only", 1, 1, 0.5f, 0.3f, 1, RGB(0, 127, 127), false},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        // A single column at grid point (1, 1) on storey c.k carries the corner, offset and
        // outside flags.
        p.Hashira(c.k, 1, 1) = 1;
        p.Kanamono.Dezumi_Flag(c.k, 1, 1, 1) = c.corner;
        p.Kanamono.N_Zure(0, 1, 1) = c.zure_x;
        p.Kanamono.N_Zure(1, 1, 1) = c.zure_y;
        p.Kanamono.Gaiku_Out_Flag(1, 1) = c.outside;
        Recording_Surface s;
        Draw_Columns(p, s, c.k, false, false);
        const float x = p.Grid_X(1), y = Flip_Y(p, p.Grid_Y(1));
        SCOPED_TRACE(c.what);
        auto squares = s.of("fill_box");
        // The column square is found by exact float match on its corner at (x - 100, y - 100). The
        // next checks give it a 200-unit side.
        auto it = std::find_if(squares.begin(), squares.end(), [&](const Call& b) { return b.x1 == x - 100 && b.y1 == y - 100; });
        ASSERT_NE(it, squares.end());
        EXPECT_EQ(it->color, c.colour);
        EXPECT_FLOAT_EQ(it->x2, x + 100);
        EXPECT_FLOAT_EQ(it->y2, y + 100);
        // The yellow outline appears only for the outside flag on storey 0. The upper-storey case
        // sets it too and still expects none.
        EXPECT_EQ(Of_Color(s, "box", RGB(255, 255, 0)).size(), c.yellow ? 1u : 0u);
    }
}

TEST(PlanColumns, HardwareLettersHangBelowRightAndTheLowerStoreyShowsTheLarger) {
    Plan_Fixture fx;
    Project& p = fx.p;
    // Codes 1 below and 3 above: the lower storey shows the larger, so (4, 3) reads に.
    p.Kanamono.Kanamono(0, 4, 3) = 1;  // ろ below
    p.Kanamono.Kanamono(1, 4, 3) = 3;  // に above
    // Code 10 has no letter of its own and is expected to show "?".
    p.Kanamono.Kanamono(0, 2, 0) = 10;
    Recording_Surface s;
    s.fore_color = RGB(1, 2, 3);
    Draw_Columns(p, s, 0, false, true);
    auto texts = s.of("text");
    // Letters are placed 100 units right of the grid point and 100 units further in flipped Y.
    auto at = [&](int i, int j) -> std::string {
        for (const auto& t : texts)
            if (t.x1 == p.Grid_X(i) + 100 && t.y1 == Flip_Y(p, p.Grid_Y(j)) + 100) return t.text;
        return "(none)";
    };
    EXPECT_EQ(at(4, 3), "に");
    EXPECT_EQ(at(2, 0), "?");
    EXPECT_EQ(at(0, 3), "い");
    // The fixture has six columns, and each gets exactly one letter.
    EXPECT_EQ(texts.size(), 6u);  // one per column
    for (const auto& t : texts) EXPECT_EQ(t.color, RGB(196, 0, 0));
    // The through column's circle takes the letters' colour.
    auto circles = s.of("circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].color, RGB(196, 0, 0));
    // The through column's circle has radius 200.
    EXPECT_FLOAT_EQ(circles[0].r, 200);

    // On the upper storey each column shows its own code.
    Recording_Surface up;
    Draw_Columns(p, up, 1, false, true);
    auto up_texts = up.of("text");
    EXPECT_TRUE(std::any_of(up_texts.begin(), up_texts.end(), [](const Call& t) { return t.text == "い"; }));
    // Without letters the circle keeps the text colour in effect.
    Recording_Surface plain;
    plain.fore_color = RGB(1, 2, 3);
    // With letters off, no text is drawn and the circle keeps the surface's fore_color.
    Draw_Columns(p, plain, 0, false, false);
    EXPECT_TRUE(plain.of("text").empty());
    EXPECT_EQ(plain.of("circle").at(0).color, RGB(1, 2, 3));
}

TEST(PlanColumns, LettersNeedTheOuterZonesOfTheStoreys) {
    struct Case {
        int floors, k, zone0, zone1;
        bool letters;
    };
    // Reading the table: with one storey, only storey 0 with zone 0 set shows letters. With two
    // storeys, storey 1 needs zone 1, and storey 0 needs both zones.
    const Case cases[] = {{1, 0, 4, 0, true},  {1, 0, 0, 4, false}, {1, 1, 4, 4, false}, {2, 1, 0, 4, true},
                          {2, 1, 4, 0, false}, {2, 0, 4, 0, false}, {2, 0, 4, 4, true},  {2, 0, 0, 4, false}};
    for (const Case& c : cases) {
        Plan_Fixture fx;
        fx.p.Floor_Count = static_cast<Integer>(c.floors);
        fx.p.Gaiku_N(0) = static_cast<Integer>(c.zone0);
        fx.p.Gaiku_N(1) = static_cast<Integer>(c.zone1);
        EXPECT_EQ(Kanamono_Letters_Enabled(fx.p, c.k), c.letters)
            << c.floors << " storeys, storey " << c.k << ", zones " << c.zone0 << "/" << c.zone1;
    }
}

TEST(PlanColumns, DirectBelowDisplay) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Chokka.Chokka_Hashira_Mark(0, 3) = 1;  // through column, on both storeys
    p.Hashira(1, 0, 3) = 0;                    // (0, 3) now on the lower storey only
    p.Hashira(1, 3, 3) = 1;                    // upper only
    Recording_Surface s;
    s.fore_color = RGB(9, 9, 9);
    Draw_Columns(p, s, 1, true, true);
    auto colour_at = [&](int i, int j) {
        for (const auto& b : s.of("fill_box"))
            if (b.x1 == p.Grid_X(i) - 100 && b.y1 == Flip_Y(p, p.Grid_Y(j)) - 100) return b.color;
        return Rgb_Color{-1};
    };
    EXPECT_EQ(colour_at(0, 3), RGB(255, 0, 0));
    EXPECT_EQ(colour_at(4, 0), RGB(0, 105, 0));
    EXPECT_EQ(colour_at(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(colour_at(1, 1), -1);
    ASSERT_EQ(s.of("circle").size(), 1u);  // only where the mark is set
    EXPECT_EQ(s.of("circle")[0].color, RGB(9, 9, 9));
    EXPECT_TRUE(s.of("text").empty());
}

TEST(PlanCentres, CrossesAndLabelSides) {
    struct Case {
        const char* what;
        Single jx, jy, gx, gy;
        bool g_mark, r_mark;
        float g_dx, g_dy, r_dx, r_dy;  // in units of w
    };
    // The centre lying further right gets a label dx of +0.2w and the other -2.2w; the higher one
    // gets dy -1.2w and the other +0.2w. On a tie, gravity takes the left and upper place. Here a
    // zero X hides the gravity mark, and (0, 0) hides the rigidity mark.
    const Case cases[] = {
        {"gravity right and above", 2000, 1500, 1000, 1000, true, true, 0.2f, -1.2f, -2.2f, 0.2f},
        {"rigidity right and above", 1000, 1000, 2000, 1500, true, true, -2.2f, 0.2f, 0.2f, -1.2f},
        {"tie", 1500, 1500, 1500, 1500, true, true, -2.2f, -1.2f, 0.2f, 0.2f},
        {"no centre of gravity at 0", 0, 1500, 1000, 0, false, true, 0, 0, 0.2f, 0.2f},
        {"no centre of rigidity at 0, 0", 1000, 1000, 0, 0, true, false, 0.2f, -1.2f, 0, 0},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        p.Hensin.Jyuusin_X(0) = c.jx, p.Hensin.Jyuusin_Y(0) = c.jy;
        p.Hensin.Gousin_X(0) = c.gx, p.Hensin.Gousin_Y(0) = c.gy;
        Recording_Surface s;
        // The scale is set before w is measured, because the label offsets are checked in
        // multiples of w.
        s.set_scale(0, 0, 20000, 28000);
        const float w = s.text_width("重");
        Draw_Jyuusin_Mark(p, s, 0, w);
        Draw_Gousin_Mark(p, s, 0, w);
        SCOPED_TRACE(c.what);
        auto texts = s.of("text");
        ASSERT_EQ(texts.size(), (c.g_mark ? 1u : 0u) + (c.r_mark ? 1u : 0u));
        // t walks the texts in drawing order, with gravity before rigidity, so the rigidity label
        // is texts[0] when gravity is absent.
        std::size_t t = 0;
        if (c.g_mark) {
            // Stored centres are relative to grid origin (0, 0); adding Grid_X(0) and Grid_Y(0),
            // then flipping, gives the surface point.
            float gx = c.jx + p.Grid_X(0), gy = Flip_Y(p, c.jy + p.Grid_Y(0));
            auto cross = Of_Color(s, "line", RGB(200, 0, 0));
            ASSERT_EQ(cross.size(), 2u);
            // Each arm of the cross reaches 200 units from the centre.
            EXPECT_FLOAT_EQ(cross[0].x1, gx - 200);
            EXPECT_FLOAT_EQ(cross[1].y2, gy + 200);
            EXPECT_EQ(texts[t].text, "重心");
            EXPECT_EQ(texts[t].color, RGB(240, 0, 0));
            EXPECT_NEAR(texts[t].x1, gx + c.g_dx * w, 0.01f);
            EXPECT_NEAR(texts[t].y1, gy + c.g_dy * w, 0.01f);
            ++t;
        }
        if (c.r_mark) {
            float rx = c.gx + p.Grid_X(0), ry = Flip_Y(p, c.gy + p.Grid_Y(0));
            EXPECT_EQ(Of_Color(s, "line", RGB(44, 1, 0)).size(), 2u);
            EXPECT_EQ(texts[t].text, "剛心");
            EXPECT_EQ(texts[t].color, RGB(84, 1, 0));
            EXPECT_NEAR(texts[t].x1, rx + c.r_dx * w, 0.01f);
            EXPECT_NEAR(texts[t].y1, ry + c.r_dy * w, 0.01f);
        }
    }
}

TEST(PlanStatus, EccentricityAndDirectBelowTexts) {
    EXPECT_EQ(Hensin_Status_Text(0, 0), "Rex=0.000 Rey=0.000");
    // Three decimals, rounded, so 0.1234 shows as 0.123.
    EXPECT_EQ(Hensin_Status_Text(0.1234f, 0.3f), "Rex=0.123 Rey=0.300");
    // A -1 in either ratio means not yet calculated, and the whole text changes.
    EXPECT_EQ(Hensin_Status_Text(-1, 0.2f), "偏心率<未計算>");
    EXPECT_EQ(Hensin_Status_Text(0.2f, -1), "偏心率<未計算>");
    // One decimal per percentage, except that exactly 1.0 prints as 100% with none.
    EXPECT_EQ(Chokka_Status_Text(0.625f, 1.0f, 0.48f), "直下率 柱=62.5% 壁(X)=100% 壁(Y)=48.0%");
    EXPECT_EQ(Chokka_Status_Text(0.999f, 0, 2.0f / 3.0f), "直下率 柱=99.9% 壁(X)=0.0% 壁(Y)=66.7%");
}

TEST(PlanStatus, PanelsOfTheRedraw) {
    Plan_Fixture fx;
    Project& p = fx.p;
    // Two storeys: the through column stands on the lower storey, the other
    // three upper columns on lower ones too except (0, 3) removed below.
    p.Hashira(0, 0, 3) = 0;
    // Three of the four upper columns stand on lower ones, which gives 75.0%. Without walls the
    // eccentricity stays uncalculated.
    fx.ed.Disp(-1);
    EXPECT_EQ(p.Status.Screen(6), "直下率 柱=75.0% 壁(X)=0.0% 壁(Y)=0.0%");
    EXPECT_EQ(p.Status.Screen(4), "偏心率<未計算>");  // no walls

    p.Floor_Count = 1;
    fx.ed.Disp(-1);
    // With a single storey, the direct-below panel is emptied.
    EXPECT_EQ(p.Status.Screen(6), "");
}

TEST(PlanPendingPoints, OnlyTwoPointWallsOpeningsAndGeneralWalls) {
    struct Case {
        int mode, pt1, pt2;
        int circles;
    };
    // Mode 1 marks only point 1; modes 21 and 23 mark only point 2; modes 24 and 0 mark nothing.
    // Each case expects at most one circle.
    const Case cases[] = {{1, 1, 0, 1}, {1, 0, 1, 0}, {21, 0, 1, 1}, {23, 1, 1, 1}, {24, 0, 1, 0}, {0, 1, 1, 0}};
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        p.Edit.Pt1_Set = static_cast<Integer>(c.pt1), p.Edit.Pt1_IX = 1, p.Edit.Pt1_IY = 2;
        p.Edit.Pt2_Set = static_cast<Integer>(c.pt2), p.Edit.Pt2_IX = 3, p.Edit.Pt2_IY = 1;
        Recording_Surface s;
        Draw_Pending_Points(p, s);
        auto circles = Of_Color(s, "circle", RGB(200, 0, 100));
        ASSERT_EQ(static_cast<int>(circles.size()), c.circles) << "mode " << c.mode;
        if (c.circles) {
            // The pending-point circle has radius 240 and is centred on the marked point's X line:
            // 1 for point 1 or 3 for point 2.
            EXPECT_FLOAT_EQ(circles[0].r, 240);
            EXPECT_FLOAT_EQ(circles[0].x1, c.mode == 1 ? p.Grid_X(1) : p.Grid_X(3));
        }
    }
}
