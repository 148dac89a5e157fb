#include <gtest/gtest.h>

#include <cmath>

#include "draw/text_output.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using tarvelo::test::Recording_Surface;

TEST(TextOutput, CalcTextWidth) {
    EXPECT_FLOAT_EQ(Calc_Text_Width("ABC", 3, 100, 0), 4.5f);
    EXPECT_FLOAT_EQ(Calc_Text_Width("ＡＢ", 3, 100, 10), 6.3f);
    EXPECT_FLOAT_EQ(Calc_Text_Width("m^u2", 3, 100, 0), 3.0f);
    EXPECT_FLOAT_EQ(Calc_Text_Width("a^xb", 3, 100, 0), 6.0f);   // not a marker pair
    EXPECT_FLOAT_EQ(Calc_Text_Width("^d^u", 3, 100, 0), 3.0f);  // only the first pair leaves
    EXPECT_FLOAT_EQ(Calc_Text_Width("", 3, 100, 0), 0.0f);
    EXPECT_FLOAT_EQ(Calc_Text_Width("ｱ①", 4, 50, 0), 1.0f + 2.0f);
}

namespace {
struct Cell { float x, y; std::string ch; };
std::vector<Cell> Cells(const Recording_Surface& s) {
    std::vector<Cell> r;
    for (const auto& c : s.of("text")) r.push_back({c.x1, c.y1, c.text});
    return r;
}
}  // namespace

TEST(TextOutput, PrintTextColorAnchors) {
    struct Case { int anchor; float top; };
    for (const Case c : {Case{2, 47.0f}, Case{8, 50.0f}, Case{5, 48.5f}}) {
        Recording_Surface s;
        s.set_scale_mm();
        Print_Text_Color(s, "ABC", 100, 50, 3, 100, c.anchor, 0, 0, RGB(255, 0, 0));
        auto cells = Cells(s);
        ASSERT_EQ(cells.size(), 3u);
        const float xs[] = {97.75f, 99.25f, 100.75f};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(cells[i].x, xs[i]);
            EXPECT_FLOAT_EQ(cells[i].y, c.top) << "anchor " << c.anchor;
        }
        EXPECT_FLOAT_EQ(s.calls[0].font_size, 8.52f);
        EXPECT_EQ(s.calls[0].color, RGB(255, 0, 0));
        EXPECT_EQ(s.fore_color, 0);
    }
}

TEST(TextOutput, PrintTextOutsideAnchorsActsAsOne) {
    for (int anchor : {0, 10, -3}) {
        Recording_Surface s;
        s.set_scale_mm();
        Print_Text(s, 20, 30, "AB", anchor, 0, 4, 100, 0, 0);
        auto cells = Cells(s);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_FLOAT_EQ(cells[0].x, 20);
        EXPECT_FLOAT_EQ(cells[0].y, 30);
    }
}

TEST(TextOutput, PrintTextAlongAnAngleStacksUpright) {
    Recording_Surface s;
    s.set_scale_mm();
    const float half_pi = 3.14159265f / 2;
    Print_Text(s, 10, 100, "Aあ B", 1, half_pi, 4, 100, 0, 2);
    auto cells = Cells(s);
    ASSERT_EQ(cells.size(), 4u);
    // e = 2 mm per byte: each next character stands e per byte of the previous one higher.
    EXPECT_NEAR(cells[0].x, 10, 1e-5);
    EXPECT_NEAR(cells[0].y, 102, 1e-5);
    EXPECT_NEAR(cells[1].y, 100, 1e-5);
    EXPECT_NEAR(cells[2].y, 96, 1e-5);  // after the full-width character: 2e
    EXPECT_NEAR(cells[3].y, 94, 1e-5);
    for (const auto& c : cells) EXPECT_NEAR(c.x, 10, 1e-5);
}

TEST(TextOutput, PrintTextRightAnchorAtAnAngle) {
    Recording_Surface s;
    s.set_scale_mm();
    const float half_pi = 3.14159265f / 2;
    // Anchor 9 at π/2: the row shift moves x by h, the column shift moves y down by W.
    Print_Text(s, 50, 50, "AB", 9, half_pi, 4, 100, 0, 0);
    auto cells = Cells(s);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NEAR(cells[0].x, 54, 1e-5);
    EXPECT_NEAR(cells[0].y, 54, 1e-5);
    EXPECT_NEAR(cells[1].y, 52, 1e-5);
}

TEST(TextOutput, MarkerOnlyTextIsDroppedWhole) {
    Recording_Surface s;
    s.set_scale_mm();
    Print_Text_Color(s, "^d", 10, 10, 3, 100, 1, 0, 0, RGB(0, 0, 255));
    EXPECT_TRUE(s.calls.empty());
    EXPECT_EQ(s.fore_color, 0);
}

TEST(TextOutput, DrawTextBordAnchors) {
    struct Case { int anchor; float left; float top; };
    // "AB" at h = 4 is 4 mm wide.
    const Case cases[] = {
        {9, 96, 50},   // right end at x, top at y
        {1, 100, 46},  // left end at x, bottom at y
        {5, 98, 48},
        {0, 100, 50},  // outside 1..9: as 7
        {10, 100, 50},
    };
    for (const auto& c : cases) {
        Recording_Surface s;
        s.set_scale(0, 0, 198, 285);
        Draw_Text_Bord(s, "AB", 100, 50, 4, c.anchor, 0, RGB(0, 128, 0));
        auto cells = Cells(s);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_NEAR(cells[0].x, c.left, 1e-4) << c.anchor;
        EXPECT_NEAR(cells[0].y, c.top, 1e-4) << c.anchor;
        EXPECT_NEAR(cells[1].x, c.left + 2, 1e-4);
        // A full-width "Ａ" is h tall on the page.
        EXPECT_NEAR(s.text_height(), 4.0f, 1e-3);
        EXPECT_EQ(s.calls[0].color, RGB(0, 128, 0));
    }
}

TEST(TextOutput, DrawTextBordEmptyTouchesNothing) {
    Recording_Surface s;
    s.font_size = 9;
    s.fore_color = RGB(1, 2, 3);
    Draw_Text_Bord(s, "", 1, 1, 4, 1, 0, RGB(9, 9, 9));
    EXPECT_TRUE(s.calls.empty());
    EXPECT_EQ(s.font_size, 9);
    EXPECT_EQ(s.fore_color, RGB(1, 2, 3));
}

TEST(Surface, PageBreaksAreLazy) {
    Recording_Surface s;
    s.set_scale_mm();
    s.new_page();  // nothing drawn yet: no break
    s.line(0, 0, 10, 10);
    s.new_page();
    s.new_page();  // two breaks in a row make one
    s.line(0, 0, 5, 5);
    s.new_page();  // nothing after it: never emitted
    std::vector<std::string> kinds;
    for (const auto& c : s.calls) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"line", "new_page", "line"}));
}

TEST(Surface, StatePersistsAndScaleMaps) {
    Recording_Surface s(1000, 500, 10);
    s.set_scale(0, 1000, 2000, -1000);  // y up
    EXPECT_DOUBLE_EQ(s.to_device_x(1000), 500);
    EXPECT_DOUBLE_EQ(s.to_device_y(0), 500);
    EXPECT_DOUBLE_EQ(s.to_device_y(1000), 0);
    s.draw_style = 4;
    s.line(0, 0, 1, 1);
    s.line(1, 1, 2, 2);
    EXPECT_EQ(s.calls[1].draw_style, 4);
    EXPECT_FLOAT_EQ(s.current_x, 2);
}
