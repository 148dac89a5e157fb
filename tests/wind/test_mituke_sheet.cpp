#include <gtest/gtest.h>

#include <algorithm>

#include "checks/report_pages.h"
#include "support/new_project.h"
#include "support/recording_surface.h"
#include "wind/mituke_sheet.h"

using namespace tarvelo;
using test::Call;

namespace {

constexpr Rgb_Color Red = RGB(220, 50, 80);

struct Sheet : ::testing::Test {
    std::unique_ptr<Project> p = test::New_Project();
    void SetUp() override {
        p->Floor_Count = 2;
        p->Mituke_N(0) = 4;
        p->Mituke_Row(0, 1) = "2,4,3,0,2,0,3.5,6.00";    // isosceles triangle on 2F
        p->Mituke_Row(0, 2) = "1,8,3.5,8,0,0,0,28.00";   // rectangle on 1F
        p->Mituke_Row(0, 3) = "1.5,2,1,2,0,8,0,2.00";    // counts for 1F, as in the list
        p->Mituke_Row(0, 4) = ",4,1,4,0,0,0,----";       // no storey: drawn only
    }
    test::Recording_Surface draw() {
        test::Recording_Surface s;
        Draw_Mitukemenseki(*p, s, Printer_Profile());
        return s;
    }
};

// The texts of the page, each put together from its characters (drawn one
// at a time, one advance apart on one line), at its first character's cell.
std::vector<Call> Texts(const test::Recording_Surface& s) {
    std::vector<Call> out;
    for (const Call& c : s.of("text")) {
        const float h = c.font_size / 2.84f;
        if (!out.empty() && out.back().y1 == c.y1 && out.back().font_size == c.font_size && c.x1 > out.back().x2 &&
            c.x1 - out.back().x2 <= 1.25f * h) {
            out.back().text += c.text;
            out.back().x2 = c.x1;
        } else {
            out.push_back(c);
            out.back().x2 = c.x1;
        }
    }
    return out;
}

// A text by its words; the paper rule puts an anchor-1 text's top 3 mm
// above its y, an anchor-4 text's 3 - h/2 above.
const Call* Text(const std::vector<Call>& texts, const std::string& t) {
    for (const Call& c : texts)
        if (c.text == t) return &c;
    return nullptr;
}

std::vector<Call> Lines_Of(const test::Recording_Surface& s, Rgb_Color c) {
    std::vector<Call> out;
    for (const Call& l : s.of("line"))
        if (l.color == c) out.push_back(l);
    return out;
}

}  // namespace

TEST_F(Sheet, PlugsIntoTheWindFacingAreaSlot) {
    EXPECT_EQ(Program_Report_Pages().Mitukemenseki, &Draw_Mitukemenseki);
    EXPECT_EQ(Preview_Page(Program_Report_Pages(), 7), &Draw_Mitukemenseki);
}

TEST_F(Sheet, TwoStoreysHeadingsLevelsRowsBracketsAndTotals) {
    const auto s = draw();
    const auto texts = Texts(s);
    const Call* title = Text(texts, "◆ 見付面積算定書");
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->x1, 20);
    EXPECT_FLOAT_EQ(title->y1, 12 - 3);
    const Call* xh = Text(texts, "Ｘ方向見付図 (縮尺=1/100)");
    ASSERT_TRUE(xh);
    EXPECT_FLOAT_EQ(xh->y1, 20 - 3);

    // Tallest row 6.5 m: GL at 20 + 65 + 5; the level lines from xmin - 5 to xmax + 10.
    const auto red = Lines_Of(s, Red);
    struct Level {
        float y;
        int style;
        const char* label;
    };
    const Level x_levels[] = {{90, 0, "▽GL"}, {83.5f, 3, "▽1FL"}, {70, 2, "▽1FL+1.35"}, {55, 3, "▽2FL"}, {41.5f, 2, "▽2FL+1.35"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(x_levels[i].label);
        EXPECT_NEAR(red[static_cast<std::size_t>(i)].y1, x_levels[i].y, 1e-4);
        EXPECT_FLOAT_EQ(red[static_cast<std::size_t>(i)].x1, 20);
        EXPECT_FLOAT_EQ(red[static_cast<std::size_t>(i)].x2, 135);
        EXPECT_EQ(red[static_cast<std::size_t>(i)].draw_style, x_levels[i].style);
        const Call* label = Text(texts, x_levels[i].label);
        ASSERT_TRUE(label);
        EXPECT_FLOAT_EQ(label->x1, 130);
    }

    // The rows: 2F first, then 1F; the row with storey 1.5 under 1F.
    const char* const expected_rows[][4] = {
        {"1", "三角形", "4 x 3 /2", "6.00"},
        {"2", "長方形", "8 x 3.5", "28.00"},
        {"3", "長方形", "2 x 1", "2.00"},
    };
    std::vector<std::string> order;
    for (const Call& c : texts) order.push_back(c.text);
    auto at = std::find(order.begin(), order.end(), "見付面積計算");
    ASSERT_NE(at, order.end());
    for (const auto& row : expected_rows)
        for (const char* t : row) {
            at = std::find(at, order.end(), t);
            EXPECT_NE(at, order.end()) << t;
        }
    EXPECT_EQ(std::count(order.begin(), order.end(), "----"), 0);

    // Brackets: 2F at x 100 on the one 2F row (y 102.5); 1F at x 138 from
    // the first listed row to the last 1F row (113.5).
    const Call* t2 = Text(texts, "2階計 6.00 ㎡");
    const Call* t1 = Text(texts, "1階計 36.00 ㎡");
    ASSERT_TRUE(t2 && t1);
    EXPECT_FLOAT_EQ(t2->x1, 107);
    EXPECT_FLOAT_EQ(t2->y1, 102.5f - 3 + 1.75f);
    EXPECT_FLOAT_EQ(t1->x1, 145);
    EXPECT_FLOAT_EQ(t1->y1, 108 - 3 + 1.75f);
    std::vector<Call> bracket1;
    for (const Call& l : red)
        if (l.x1 >= 138 && l.x1 <= 144) bracket1.push_back(l);
    ASSERT_EQ(bracket1.size(), 4u);
    EXPECT_FLOAT_EQ(bracket1[0].y1, 102.5f);
    EXPECT_FLOAT_EQ(bracket1[1].y1, 113.5f);
    EXPECT_FLOAT_EQ(bracket1[3].x2, 144);

    // Row numbers in the drawing for rows with an area; row 4 ("----") has none.
    int numbered = 0;
    for (const Call& c : s.of("circle"))
        if (std::abs(c.r - 1.8f) < 1e-5f && c.x1 != 27) ++numbered;
    EXPECT_EQ(numbered, 3);

    // The Y direction without rows: heading 15 below the last row, GL placed
    // for the taller X drawing, level lines from 20 to 35, totals of 0.00.
    const Call* yh = Text(texts, "Ｙ方向見付図 (縮尺=1/100)");
    ASSERT_TRUE(yh);
    EXPECT_FLOAT_EQ(yh->y1, 128.5f - 3);
    ASSERT_EQ(red.size(), 5u + 4u + 4u + 5u);  // X levels and two brackets, then the Y levels
    const Call& y_gl = red[5 + 8];
    EXPECT_FLOAT_EQ(y_gl.y1, 198.5f);
    EXPECT_FLOAT_EQ(y_gl.x1, 20);
    EXPECT_FLOAT_EQ(y_gl.x2, 35);
    EXPECT_TRUE(Text(texts, "2階計 0.00 ㎡"));
    EXPECT_TRUE(Text(texts, "1階計 0.00 ㎡"));
    // Nothing of a page break: the run separates the reports.
    EXPECT_TRUE(s.of("new_page").empty());
}

TEST_F(Sheet, OneStoreyListsAndTotalsOnlyTheFirstStorey) {
    p->Floor_Count = 1;
    const auto s = draw();
    const auto texts = Texts(s);
    EXPECT_FALSE(Text(texts, "▽2FL"));
    EXPECT_FALSE(Text(texts, "▽2FL+1.35"));
    EXPECT_FALSE(Text(texts, "三角形"));  // the storey-2 row is drawn but not listed
    const Call* t1 = Text(texts, "1階計 30.00 ㎡");
    ASSERT_TRUE(t1);
    EXPECT_FLOAT_EQ(t1->x1, 107);
    EXPECT_FALSE(Text(texts, "2階計 6.00 ㎡"));
    int numbered = 0;
    for (const Call& c : s.of("circle"))
        if (c.x1 != 27) ++numbered;
    EXPECT_EQ(numbered, 3);  // still numbered in the drawing
}

TEST_F(Sheet, ScalePaperAndKinds) {
    struct Scale {
        const char* text;
        float s;
    };
    for (const Scale& c : {Scale{"abc", 50}, Scale{"20", 50}, Scale{"500", 300}, Scale{"75", 75}, Scale{"200", 200}})
        EXPECT_EQ(Mituke_Sheet_Scale(c.text), c.s) << c.text;

    p->Print.Combo4 = "200";
    p->Print.Paper(3) = 1;  // A4 landscape: everything 5 mm lower
    const auto s = draw();
    const auto texts = Texts(s);
    ASSERT_TRUE(Text(texts, "Ｘ方向見付図 (縮尺=1/200)"));
    EXPECT_FLOAT_EQ(Text(texts, "◆ 見付面積算定書")->y1, 17 - 3);
    bool small_circle = false;
    for (const Call& c : s.of("circle")) small_circle = small_circle || std::abs(c.r - 1.5672f) < 1e-3f;
    EXPECT_TRUE(small_circle);

    // Kinds and readers.
    p->Mituke_N(1) = 6;
    const char* rows[] = {"1,4,1,0,0", "1,0,1,4,0", "1,0,1,0,0", "1,4,1,4,1", "1,4,1,3,0", "1,4,1,4,0"};
    const int kinds[] = {1, 2, 3, 3, 3, 0};
    for (int r = 1; r <= 6; ++r) {
        p->Mituke_Row(1, r) = rows[r - 1];
        EXPECT_EQ(Get_Mituke_Shape(*p, 1, r), kinds[r - 1]) << rows[r - 1];
    }
    EXPECT_EQ(Get_Mituke_Value(*p, 0, 51, 1), 0.0f);
    EXPECT_EQ(Get_Mituke_Value(*p, 2, 1, 1), 0.0f);
    EXPECT_EQ(Get_Mituke_Value(*p, 0, 1, 9), 0.0f);
    p->Mituke_Row(0, 1) = "2,2.5m,----";
    EXPECT_EQ(Get_Mituke_Value(*p, 0, 1, 2), 2.5f);
    EXPECT_EQ(Get_Mituke_Value(*p, 0, 1, 3), 0.0f);
}
