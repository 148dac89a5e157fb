#include <gtest/gtest.h>

#include <cmath>

#include "calc/geometry.h"
#include "calc/kanamono.h"
#include "editors/elevation_draw.h"
#include "editors/elevation_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr Rgb_Color Grey = RGB(127, 127, 127);
constexpr Rgb_Color Teal = RGB(0, 127, 127);
constexpr Rgb_Color Letter = RGB(196, 0, 0);

struct Line_Seg {
    float x1, y1, x2, y2;
    Rgb_Color c;
    bool operator==(const Line_Seg&) const = default;
};

std::vector<Line_Seg> Braces(const Recording_Surface& s) {
    std::vector<Line_Seg> r;
    for (const auto& c : s.calls)
        if (c.kind == "line" && c.draw_width == 4) r.push_back({c.x1, c.y1, c.x2, c.y2, c.color});
    return r;
}

// Texts drawn with their top-left corner at height y, as "text@x".
std::vector<std::string> Texts_At(const Recording_Surface& s, float y) {
    std::vector<std::string> r;
    for (const auto& c : s.calls)
        if (c.kind == "text" && c.y1 == y) r.push_back(c.text + "@" + std::to_string(static_cast<int>(c.x1)));
    return r;
}

}  // namespace

TEST(ElevationDraw, LevelLinesGridLinesAndLabels) {
    Elevation_Fixture fx;
    fx.ed.Disp_T(0, 0);
    const auto& b = fx.w.bord_s;
    ASSERT_FALSE(b.calls.empty());
    EXPECT_EQ(b.calls.front().kind, "clear");
    const float end = Xe(6);
    for (float y : {500.0f, 3500.0f, 6500.0f}) {
        auto level = At_Y(b, "line", y, y);
        ASSERT_EQ(level.size(), 1u) << y;
        EXPECT_EQ(level[0].x1, 500);
        EXPECT_EQ(level[0].x2, end);
        EXPECT_EQ(level[0].color, Grey);
        EXPECT_EQ(level[0].draw_style, 2);
    }
    auto grid = At_Y(b, "line", 500, 6500);
    ASSERT_EQ(grid.size(), 7u);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(grid[i].x1, Xe(i));
        EXPECT_EQ(grid[i].draw_style, 2);
    }
    // Labels on the strip, alternating between two rows.
    const auto labels = fx.w.pic_xy_s.of("text");
    ASSERT_EQ(labels.size(), 7u);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(labels[i].text, "X" + std::to_string(i));
        EXPECT_EQ(labels[i].x1, Xe(i) - 150);
        EXPECT_EQ(labels[i].y1, i % 2 == 0 ? 50.0f : 500.0f);
        EXPECT_EQ(labels[i].color, RGB(63, 0, 191));
    }
    // An X line is labelled with the Y lines it crosses.
    fx.forget();
    fx.ed.Disp_T(1, 2);
    EXPECT_EQ(fx.w.pic_xy_s.all_text(), "Y0Y1Y2Y3");
    // Equal units both ways: 7000 down the drawing.
    EXPECT_FLOAT_EQ(fx.w.bord_s.scale_height(), 7000);
    EXPECT_FLOAT_EQ(fx.w.bord_s.scale_width(), 7000.0f * 600 / 322);
    EXPECT_FLOAT_EQ(fx.w.pic_xy_s.scale_width(), fx.w.bord_s.scale_width());
    EXPECT_FLOAT_EQ(fx.w.pic_xy_s.scale_height(), 1000);
}

TEST(ElevationDraw, WallRunsBracesPanelsOpeningsAndGeneralWalls) {
    Elevation_Fixture fx;
    fx.ed.Disp_T(0, 0);
    const auto& b = fx.w.bord_s;
    // 1F: bottom 6500, top 3500, the foot 50 above the ground; 2F: bottom
    // 3500, top 500, the foot 50 below the 2F floor.
    const std::vector<Line_Seg> expected = {
        {Xe(0), 3550, Xe(2), 600, Row_Color(3)},   // 2F run over two spans, one brace
        {Xe(2), 600, Xe(4), 3550, Row_Color(3)},   // 2F foot at the higher end
        {Xe(0), 6450, Xe(1), 3600, Row_Color(1)},  // 1F foot at the lower end
        {Xe(1), 3600, Xe(2), 6450, Row_Color(1)},  // 1F foot at the higher end
        {Xe(3), 6450, Xe(4), 3600, Row_Color(7)},  // panel + one brace
        {Xe(4), 6450, Xe(5), 3600, Row_Color(8)},  // panel + both braces
        {Xe(4), 3600, Xe(5), 6450, Row_Color(8)},
    };
    auto braces = Braces(b);
    std::sort(braces.begin(), braces.end(), [](const Line_Seg& a, const Line_Seg& c) { return a.y1 + a.y2 < c.y1 + c.y2 || (a.y1 + a.y2 == c.y1 + c.y2 && a.x1 < c.x1); });
    auto want = expected;
    std::sort(want.begin(), want.end(), [](const Line_Seg& a, const Line_Seg& c) { return a.y1 + a.y2 < c.y1 + c.y2 || (a.y1 + a.y2 == c.y1 + c.y2 && a.x1 < c.x1); });
    EXPECT_EQ(braces, want);

    // Hatched panels: the panel alone, the panel with one brace, with both.
    std::vector<Call> panels;
    for (const auto& c : b.calls)
        if (c.kind == "box" && c.fill_style == 5) panels.push_back(c);
    ASSERT_EQ(panels.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(panels[k].x1, Xe(2 + k));
        EXPECT_EQ(panels[k].x2, Xe(3 + k));
        EXPECT_EQ(panels[k].y1, 6500);
        EXPECT_EQ(panels[k].y2, 3500);
        EXPECT_EQ(panels[k].color, Row_Color(6 + k));
        EXPECT_EQ(panels[k].fill_color, Row_Color(6 + k));
        EXPECT_EQ(panels[k].draw_width, 1);
    }
    // The opening on the 1F and the general wall on the 2F fill their spans;
    // the 2F run that no column ends (span 5) is not drawn.
    auto opening = Of_Color(b, "fill_box", RGB(0, 255, 255));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].x1, Xe(5));
    EXPECT_EQ(opening[0].y1, 6500);
    auto general = Of_Color(b, "fill_box", RGB(128, 128, 128));
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general[0].x1, Xe(5));
    EXPECT_EQ(general[0].y2, 500);
    for (const auto& l : braces)
        if (l.c == Row_Color(1)) {
            EXPECT_GE(std::min(l.y1, l.y2), 3600) << "no 2F run of row 1 ends";
        }
}

TEST(ElevationDraw, ColumnsWithTheirSizesColoursAndLetters) {
    Elevation_Fixture fx;
    fx.ed.Disp_T(0, 0);
    const auto& b = fx.w.bord_s;
    // 2F: the corners of the 2F zone are teal, the through column twice as wide.
    auto upper = At_Y(b, "fill_box", 650, 3500);
    ASSERT_EQ(upper.size(), 3u);
    EXPECT_EQ(upper[0].x1, Xe(0) - 25);
    EXPECT_EQ(upper[0].color, Teal);
    EXPECT_EQ(upper[1].x1, Xe(2) - 25);
    EXPECT_EQ(upper[1].color, 0);
    EXPECT_EQ(upper[2].x1, Xe(4) - 50);
    EXPECT_EQ(upper[2].color, Teal);
    // 1F: ordinary columns up to 3650; the through column from the 2F floor.
    auto lower = At_Y(b, "fill_box", 3650, 6400);
    ASSERT_EQ(lower.size(), 6u);
    EXPECT_EQ(lower.front().color, Teal);  // corner of the 1F zone
    EXPECT_EQ(lower[1].color, 0);
    EXPECT_EQ(lower.back().color, Teal);
    auto through = At_Y(b, "fill_box", 3500, 6400);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].x1, Xe(4) - 50);
    EXPECT_EQ(through[0].x2, Xe(4) + 50);
    // Hardware letters beside each column, in red.
    auto letters_2f = Texts_At(b, 2000);
    auto letters_1f = Texts_At(b, 5000);
    EXPECT_EQ(letters_2f.size(), 3u);
    EXPECT_EQ(letters_1f.size(), 7u);
    for (const auto& c : b.of("text")) EXPECT_EQ(c.color, Letter);
    EXPECT_EQ(b.of("text").front().x1, Xe(0) + 80);
}

TEST(ElevationDraw, BorrowedValuesColourTheLowerColumnAndTheLargerCodeGivesItsLetter) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    Calc_Grid_Lines(p);
    Calc_Kanamono(p);
    p.Kanamono.N_Zure(0, 1, 0) = 0.5f;   // X only: red
    p.Kanamono.N_Zure(1, 2, 0) = 0.3f;   // both: magenta
    p.Kanamono.N_Zure(0, 2, 0) = 0.2f;
    p.Kanamono.N_Zure(1, 3, 0) = 0.4f;   // Y only: blue
    p.Kanamono.N_Zure(0, 6, 0) = -0.5f;  // no colour: the column is lost
    p.Kanamono.Kanamono(0, 3, 0) = 2;
    p.Kanamono.Kanamono(1, 3, 0) = 5;
    p.Kanamono.Kanamono(0, 5, 0) = 99;  // beyond the letters: none
    Recording_Surface bord(600, 322, 3.78), pic(600, 28, 3.78);
    const Elevation_Areas areas{std::fabs(Calc_Gaiku_Menseki(p, 0)), std::fabs(Calc_Gaiku_Menseki(p, 1))};
    Draw_Elevation(p, bord, pic, Elevation_Line{0, 0}, areas);
    auto lower = At_Y(bord, "fill_box", 3650, 6400);
    ASSERT_EQ(lower.size(), 5u);  // 0, 1, 2, 3, 5
    EXPECT_EQ(lower[0].color, Teal);
    EXPECT_EQ(lower[1].color, RGB(255, 0, 0));
    EXPECT_EQ(lower[2].color, RGB(255, 0, 255));
    EXPECT_EQ(lower[3].color, RGB(0, 0, 255));
    auto letters = Texts_At(bord, 5000);
    EXPECT_NE(std::find(letters.begin(), letters.end(), "へ@" + std::to_string(static_cast<int>(Xe(3) + 80))),
              letters.end());
    EXPECT_EQ(letters.size(), 6u);  // no letter for code 99
}

TEST(ElevationDraw, LettersOnlyWhereTheZonesAllow) {
    struct Case {
        int floors;
        bool zone_1f, zone_2f;
        size_t letters_1f, letters_2f;
    };
    const Case cases[] = {
        {2, true, true, 7, 3},
        {2, true, false, 0, 0},   // a two-storey building without a 2F zone
        {2, false, true, 0, 3},
        {1, true, false, 7, 0},   // one storey with its zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floors) + " " + std::to_string(c.zone_1f) + std::to_string(c.zone_2f));
        Elevation_Fixture fx;
        fx.p.Floor_Count = static_cast<Integer>(c.floors);
        if (!c.zone_1f) fx.p.Gaiku_N(0) = 0;
        if (!c.zone_2f) fx.p.Gaiku_N(1) = 0;
        fx.ed.Disp_T(0, 0);
        EXPECT_EQ(Texts_At(fx.w.bord_s, 5000).size(), c.letters_1f);
        EXPECT_EQ(Texts_At(fx.w.bord_s, 2000).size(), c.letters_2f);
    }
}

TEST(ElevationDraw, BeamsAndSillsOverTheSpansInsideEachZoneOnly) {
    Elevation_Fixture fx;
    fx.ed.Disp_T(0, 0);
    const auto& b = fx.w.bord_s;
    // Eaves beams over the 2F zone (spans 1..4).
    auto eaves = At_Y(b, "fill_box", 500, 650);
    ASSERT_EQ(eaves.size(), 4u);
    EXPECT_EQ(eaves[0].x1, Xe(0) - 50);
    EXPECT_EQ(eaves[3].x2, Xe(4) + 50);
    // 2F floor beams and sills over the 1F zone, spans 1..6 and none beyond
    // the last line; the through column at line 4 shortens the beams beside it.
    auto floor = At_Y(b, "fill_box", 3500, 3650);
    auto sills = At_Y(b, "fill_box", 6500, 6400);
    ASSERT_EQ(floor.size(), 6u);
    ASSERT_EQ(sills.size(), 6u);
    EXPECT_EQ(floor[3].x1, Xe(3) - 50);
    EXPECT_EQ(floor[3].x2, Xe(4) - 50);
    EXPECT_EQ(floor[4].x1, Xe(4) + 50);
    EXPECT_EQ(floor[4].x2, Xe(5) + 50);
    EXPECT_EQ(sills[5].x2, Xe(6) + 50);
    for (const auto& c : floor) EXPECT_EQ(c.color, Grey);

    // A 1F zone stored anticlockwise keeps its beams and sills.
    Elevation_Fixture ccw;
    Set_Outline(ccw.p, 0, {{0, 0}, {6, 0}, {6, 3}, {0, 3}});
    ccw.ed.Disp_T(0, 0);
    EXPECT_EQ(At_Y(ccw.w.bord_s, "fill_box", 3500, 3650).size(), 6u);
    EXPECT_EQ(At_Y(ccw.w.bord_s, "fill_box", 6500, 6400).size(), 6u);

    // A 1F zone over spans 1..3 only; without one, no floor beam and no sill.
    Elevation_Fixture part;
    Set_Outline(part.p, 0, {{0, 0}, {0, 3}, {3, 3}, {3, 0}});
    part.ed.Disp_T(0, 0);
    EXPECT_EQ(At_Y(part.w.bord_s, "fill_box", 6500, 6400).size(), 3u);
    Elevation_Fixture none;
    none.p.Gaiku_N(0) = 0;
    none.ed.Disp_T(0, 0);
    EXPECT_TRUE(At_Y(none.w.bord_s, "fill_box", 3500, 3650).empty());
    EXPECT_TRUE(At_Y(none.w.bord_s, "fill_box", 6500, 6400).empty());
    EXPECT_EQ(At_Y(none.w.bord_s, "fill_box", 500, 650).size(), 4u);
}

TEST(ElevationDraw, AnEmptyLineShowsLevelsGridAndBeamsOnly) {
    Elevation_Fixture fx;
    fx.ed.Disp_T(0, 2);  // Y line 2 has no columns and no walls
    const auto& b = fx.w.bord_s;
    EXPECT_TRUE(Braces(b).empty());
    EXPECT_TRUE(b.of("text").empty());
    EXPECT_EQ(At_Y(b, "line", 500, 6500).size(), 7u);
    EXPECT_EQ(At_Y(b, "fill_box", 6500, 6400).size(), 6u);
    // A line number the tables do not hold draws the frame and nothing of it.
    fx.forget();
    fx.ed.Disp_T(0, 51);
    EXPECT_EQ(At_Y(fx.w.bord_s, "line", 500, 6500).size(), 7u);
    EXPECT_TRUE(At_Y(fx.w.bord_s, "fill_box", 6500, 6400).empty());
}

TEST(ElevationRedraw, RecomputesLaysOutSizesAndEndsWithTheRealTimeCheck) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    p.Kanamono.Kanamono(0, 0, 0) = 7;  // stale: the redraw computes the hardware anew
    fx.ed.Disp_T(0, 0);
    EXPECT_NE(p.Kanamono.Kanamono(0, 0, 0), 7);
    // Frame above the status bar, the label strip above it, the drawing above.
    const Elevation_Layout& l = fx.w.last;
    EXPECT_FLOAT_EQ(l.frame1.top, 5700 - 450);
    EXPECT_FLOAT_EQ(l.pic_xy.top, 5700 - 450 - 420);
    EXPECT_FLOAT_EQ(l.bord.height, l.pic_xy.top);
    EXPECT_FLOAT_EQ(l.bord.width, 9000);
    EXPECT_TRUE(fx.w.widths_set.empty());
    EXPECT_EQ(fx.hooks.count("kabe"), 0);

    // Automatic sizing: the window as wide as the line with its margins.
    p.Ctl.Chk_Size = 1;
    p.Ctl.Rt_Chk = true;
    fx.forget();
    fx.ed.Form_Resize();
    ASSERT_EQ(fx.w.widths_set.size(), 1u);
    EXPECT_FLOAT_EQ(fx.w.widths_set[0], (5460.0f + 1400.0f) * l.bord.height / 7000.0f);
    EXPECT_EQ(fx.hooks.log, (std::vector<std::string>{"kabe", "elevation_drawn"}));
    // Grey: the refresh draws twice.
    p.Ctl.Chk_Size = 2;
    fx.forget();
    fx.ed.Form_Resize();
    EXPECT_EQ(fx.hooks.count("elevation_drawn"), 2);
}
