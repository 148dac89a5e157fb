#include <gtest/gtest.h>

#include <initializer_list>

#include "support/recording_surface.h"
#include "wind/mituke_picture.h"

using namespace tarvelo;
using test::Call;

namespace {

// A picture 500 x 250 pixels at 96 dots per inch: at zoom 10 it shows 20 m
// across and 10 m up, 25 pixels a metre, and a character of 8 pt (10.67
// pixels) is 0.2133 m wide and 0.4267 m tall.
test::Recording_Surface Picture() { return test::Recording_Surface(500, 250, 96 / 25.4); }

void Put(Mituke_List& l, int r, std::initializer_list<const char*> cells) {
    int c = 1;
    for (const char* t : cells) l.cell(r, c++) = t;
}

Mituke_List Rows() {
    Mituke_List l;
    Put(l, 1, {"1", "4", "2.5", "2", "0.5", "1", "0.25", "7.50"});  // 1F trapezoid, its upper edge offset
    Put(l, 2, {"", "3", "1", "3", "0", "6", "0", "----"});          // no storey: outline only
    Put(l, 3, {"2", "5", "5", "5", "0", "0", "0", ""});             // no area: not drawn
    Put(l, 12, {"2", "2", "1", "2", "0", "10", "3", "2.00"});       // a two-digit number
    return l;
}

void Expect_Points(const Call& c, std::initializer_list<Point_F> pts) {
    ASSERT_EQ(c.pts.size(), pts.size());
    std::size_t i = 0;
    for (const Point_F& q : pts) {
        EXPECT_NEAR(c.pts[i].x, q.x, 1e-5f) << "point " << i;
        EXPECT_NEAR(c.pts[i].y, q.y, 1e-5f) << "point " << i;
        ++i;
    }
}

}  // namespace

TEST(MitukePicture, LevelsRowsAndNumbersInMetresOnTheWindowsProportions) {
    auto s = Picture();
    Draw_Mituke_Picture(s, Rows(), 0.65f, 2.85f, 10);
    EXPECT_FLOAT_EQ(s.scale_width(), 20.0f);  // 10 m up, twice as wide
    EXPECT_FLOAT_EQ(s.scale_height(), -10.0f);
    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls[0].kind, "clear");
    EXPECT_EQ(s.back_color, RGB(192, 255, 255));

    // GL 0.5 m above the bottom edge, 1FL 0.65 m above it, 2FL 2.85 m above
    // 1FL, each floor with its line 1.35 m higher; all across the picture.
    const auto lines = s.of("line");
    const struct {
        float y;
        Rgb_Color c;
    } levels[] = {{-9.5f, RGB(0, 0, 200)}, {-8.85f, RGB(200, 0, 0)}, {-7.5f, RGB(0, 200, 0)},
                  {-6.0f, RGB(200, 0, 0)}, {-4.65f, RGB(0, 200, 0)}};
    ASSERT_EQ(lines.size(), std::size(levels));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x1, 0.0f);
        EXPECT_FLOAT_EQ(lines[i].x2, 20.0f);
        EXPECT_NEAR(lines[i].y1, levels[i].y, 1e-5f);
        EXPECT_EQ(lines[i].y2, lines[i].y1);
        EXPECT_EQ(lines[i].color, levels[i].c);
    }

    // Labels with their cell top 0.4 m (z / 10 x 0.4) above their line, then
    // the row numbers centred on their circles.
    const auto texts = s.of("text");
    const struct {
        const char* text;
        float x, y;
    } placed[] = {{"GL", 0, -9.1f},
                  {"1FL", 0, -8.45f},
                  {"2FL", 0, -5.6f},
                  {"1", 4.25f - 0.10667f, -8.0f + 0.21333f},
                  {"12", 12.5f - 0.21333f, -6.0f + 0.21333f}};
    ASSERT_EQ(texts.size(), std::size(placed));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(placed[i].text);
        EXPECT_EQ(texts[i].text, placed[i].text);
        EXPECT_NEAR(texts[i].x1, placed[i].x, 1e-4f);
        EXPECT_NEAR(texts[i].y1, placed[i].y, 1e-4f);
        EXPECT_EQ(texts[i].color, RGB(0, 0, 0));
        EXPECT_EQ(texts[i].font_name, "ＭＳ ゴシック");  // fixed pitch, as the byte rule places it
        EXPECT_EQ(texts[i].font_size, 8.0f);
    }

    // Each row with an area: its lower edge W1 long at X + 1.5 and Y above
    // GL, its upper edge W2 long, H higher and offset by its cell 5; row 3
    // has no area and is left out.
    const auto outlines = s.of("polygon");
    ASSERT_EQ(outlines.size(), 3u);
    Expect_Points(outlines[0], {{2.5f, -9.25f}, {6.5f, -9.25f}, {5.0f, -6.75f}, {3.0f, -6.75f}});
    Expect_Points(outlines[1], {{7.5f, -9.5f}, {10.5f, -9.5f}, {10.5f, -8.5f}, {7.5f, -8.5f}});
    Expect_Points(outlines[2], {{11.5f, -6.5f}, {13.5f, -6.5f}, {13.5f, -5.5f}, {11.5f, -5.5f}});
    for (const Call& c : outlines) {
        EXPECT_EQ(c.color, RGB(0, 0, 0));
        EXPECT_EQ(c.fill_style, 1);  // outlines only
    }

    // A circle of 0.28 m (z / 10 x 0.28) about the mean of the four corners
    // and half the height, for the rows with a storey.
    const auto circles = s.of("circle");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, 4.25f, 1e-5f);
    EXPECT_NEAR(circles[0].y1, -8.0f, 1e-5f);
    EXPECT_NEAR(circles[1].x1, 12.5f, 1e-5f);
    EXPECT_NEAR(circles[1].y1, -6.0f, 1e-5f);
    for (const Call& c : circles) {
        EXPECT_NEAR(c.r, 0.28f, 1e-6f);
        EXPECT_EQ(c.color, RGB(0, 0, 0));
        EXPECT_EQ(c.start, 0.0f);  // whole circles
        EXPECT_EQ(c.end, 0.0f);
    }
    // In the order drawn: each outline before its circle and number.
    std::vector<std::string> kinds;
    for (const Call& c : s.calls)
        if (c.kind != "line") kinds.push_back(c.kind == "text" ? c.text : c.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"clear", "GL", "1FL", "2FL", "polygon", "circle", "1", "polygon",
                                                "polygon", "circle", "12"}));
}

TEST(MitukePicture, ZoomSetsTheHeightShownAndNoSecondFloorWithoutItsHeight) {
    auto s = Picture();
    s.set_device_size(300, 300);
    Draw_Mituke_Picture(s, Mituke_List{}, 1.0f, 0.0f, 5);
    EXPECT_FLOAT_EQ(s.scale_width(), 5.0f);  // a square picture
    EXPECT_FLOAT_EQ(s.scale_height(), -5.0f);
    const auto lines = s.of("line");
    ASSERT_EQ(lines.size(), 3u);  // GL, 1FL and the line above it
    EXPECT_NEAR(lines[0].y1, -4.5f, 1e-5f);
    EXPECT_NEAR(lines[1].y1, -3.5f, 1e-5f);
    EXPECT_NEAR(lines[2].y1, -2.15f, 1e-5f);
    const auto texts = s.of("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].y1, -4.3f, 1e-5f);  // 0.2 m above GL at zoom 5
    EXPECT_EQ(texts[1].text, "1FL");
    EXPECT_TRUE(s.of("polygon").empty());
}
