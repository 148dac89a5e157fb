#include <gtest/gtest.h>

#include "draw/report_text.h"
#include "drawings/fusezu.h"
#include "drawings/sheet_common.h"
#include "drawings/sheet_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Fusezu : ::testing::Test {
    std::unique_ptr<Project> p = Sheet_Project();
    Recording_Surface s;

    void Draw(const Page_Profile& pp = Printer_Profile()) {
        s.calls.clear();
        Draw_Fusezu(*p, s, pp);
    }
    // Y grid line j's line of the plan n plans down at 1/100.
    std::vector<Call> Grid_Line_Y(float y) { return Lines_At(s, 25, y, 207, y); }
};

}  // namespace

TEST_F(Fusezu, DefaultGridAt100PlacesPlansAndListWithoutFitting) {
    p->Floor_Count = 2;
    Draw();
    // First plan: x0 25, x1 207, Y0 at 162, Y15 at 25.5; second plan: top 176, bottom 312.5.
    ASSERT_EQ(Grid_Line_Y(162).size(), 1u);
    EXPECT_EQ(Grid_Line_Y(162)[0].draw_style, 2);
    EXPECT_EQ(Grid_Line_Y(162)[0].color, RGB(96, 96, 96));
    EXPECT_EQ(Grid_Line_Y(25.5f).size(), 1u);
    EXPECT_EQ(Grid_Line_Y(176).size(), 1u);
    EXPECT_EQ(Grid_Line_Y(312.5f).size(), 1u);
    // Labels: " Y0" 3 mm left of the plan, " Y1" 8 mm; "X1" 11 mm below Y0.
    ASSERT_FALSE(Texts(s, " Y1").empty());
    const auto x1 = Texts(s, "X9");
    ASSERT_EQ(x1.size(), 2u);
    EXPECT_EQ(x1[0].color, RGB(0, 0, 196));
    // Storey labels, upper first, and the wall list's top rule 20 mm under the last plan.
    const auto two = Texts(s, "2 階"), one = Texts(s, "1 階");
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_LT(two[0].y1, one[0].y1);
    EXPECT_EQ(Lines_At(s, 25, 312.5f + 20, 95, 312.5f + 20).size(), 1u);
    // No wall: caption, heads and an empty frame one head row (6 mm) high.
    EXPECT_EQ(Lines_At(s, 25, 312.5f + 26, 95, 312.5f + 26).size(), 1u);
    EXPECT_EQ(Lines_At(s, 40, 312.5f + 20, 40, 312.5f + 26).size(), 1u);
    EXPECT_EQ(Texts(s, "軸組リスト").size(), 2u);  // the title and the caption
    EXPECT_NE(s.all_text().find("伏 図 (縮尺=1/100) ○印のついた柱は通し柱，片筋違の場合△印側が柱脚付とする"),
              std::string::npos);
}

TEST_F(Fusezu, ScaleTextAndSizes) {
    struct Case {
        const char* text;
        const char* shown;
        float t;
    };
    for (const Case& c : {Case{"30", "50", 3}, Case{"", "50", 3}, Case{"abc", "50", 3}, Case{"75", "75", 3},
                          Case{"200", "200", 2.274f}, Case{"500", "300", 1.933f}}) {
        SCOPED_TRACE(c.text);
        p->Print.Combo1 = c.text;
        Draw();
        EXPECT_NE(s.all_text().find(std::string("(縮尺=1/") + c.shown + ")"), std::string::npos);
        // The paper rule: h x 2.84 points.
        const auto x0 = Texts(s, "X0");
        ASSERT_FALSE(x0.empty());
        EXPECT_NEAR(x0[0].font_size, c.t * 2.84f, 0.01f);
    }
}

TEST_F(Fusezu, RunsGetOneSymbolTrianglesAndTheListRow) {
    // Y line 0: row 3 (single brace S-30x90), spans 1..3 between columns at X0 and X3,
    // foot at the lower end; row 4 (double brace) from X5 to X6 with no column at X6.
    for (int i = 1; i <= 3; ++i) p->Kabe(0, 0, i, 0) = 3;
    p->Kabe(0, 0, 6, 0) = 4;
    p->Hashira(0, 0, 0) = 1;
    p->Hashira(0, 3, 0) = 2;
    p->Hashira(0, 5, 0) = 1;
    Draw();
    // Three wall lines, pen 15, in the row's colour.
    const auto span1 = Lines_At(s, 25, 162, 34.1f, 162);
    ASSERT_EQ(span1.size(), 1u);
    EXPECT_EQ(span1[0].draw_width, 15);
    EXPECT_EQ(span1[0].color, RGB(74, 137, 212));
    // One symbol, at the middle of the run (X0 .. X3), on its white patch.
    const auto sym = Texts(s, "③");
    ASSERT_EQ(sym.size(), 2u);  // the plan and the list
    bool patch = false;
    const float xm = (500 + 3230) / 2.0f / 100 + 20;
    for (const Call& c : s.of("fill_box"))
        if (c.color == RGB(255, 255, 255) && Near((c.x1 + c.x2) / 2, xm) && Near((c.y1 + c.y2) / 2, 162)) patch = true;
    EXPECT_TRUE(patch);
    // The triangle at X0 (three lines in pen 3), none for the double brace.
    int marks = 0;
    for (const Call& c : s.of("line"))
        if (c.draw_width == 3) ++marks;
    EXPECT_EQ(marks, 3);
    // The double brace at X5..X6 reaches no closing column: line only, no symbol.
    EXPECT_TRUE(Texts(s, "④").size() == 1u);  // only its list row
    // Through column: a circle of radius 1.8 in red.
    const auto circles = s.of("circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].r, 1.8f, 1e-4);
    EXPECT_EQ(circles[0].color, RGB(196, 0, 0));

    // Black and white: every line, text and mark black; the patches stay white.
    p->Print.Col_Chk_F = false;
    Draw();
    for (const Call& c : s.calls) {
        if (c.kind == "fill_box" && c.color == RGB(255, 255, 255)) continue;
        if (c.kind == "line" || c.kind == "box" || c.kind == "fill_box" || c.kind == "circle" || c.kind == "text")
            EXPECT_EQ(c.color, 0) << c.kind << " " << c.text;
    }
}

TEST_F(Fusezu, ColumnColoursAndLetters) {
    p->Floor_Count = 2;
    p->Hashira(0, 2, 2) = 1;
    p->Hashira(1, 2, 2) = 1;
    p->Kanamono.N_Zure(0, 2, 2) = 1.5f;
    p->Kanamono.N_Zure(1, 2, 2) = 0.5f;
    p->Kanamono.Kanamono(0, 2, 2) = 1;
    p->Kanamono.Kanamono(1, 2, 2) = 4;
    Draw();
    std::vector<Rgb_Color> squares;
    for (const Call& c : s.of("fill_box"))
        if (Near(c.x2 - c.x1, 1.5f)) squares.push_back(c.color);
    // 2F first (black: it never borrows), then 1F magenta.
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[0], 0);
    EXPECT_EQ(squares[1], RGB(255, 0, 255));
    // Both plans show ほ: the 1F column under the larger 2F code.
    EXPECT_EQ(Texts(s, "ほ").size(), 2u);
}

TEST_F(Fusezu, OneSheetPerStoreyOnPaperAndInThePreview) {
    p->Floor_Count = 2;
    p->Print.Check2 = true;
    p->Kabe(1, 0, 1, 0) = 1;  // row 1 on 2F
    p->Kabe(0, 0, 1, 0) = 2;  // row 2 on 1F
    Draw();
    EXPECT_EQ(Count(s, "new_page"), 1);
    EXPECT_EQ(Texts(s, "◆ 伏図 及び 軸組リスト").size(), 2u);
    // Sheet 2 holds the 1F plan at the top and lists the rows of both storeys.
    EXPECT_EQ(Texts(s, "①").size(), 2u);  // list of sheet 1 and of sheet 2
    EXPECT_EQ(Texts(s, "1 階")[0].y1, Texts(s, "2 階")[0].y1);

    Draw(Preview_Profile(1));
    EXPECT_EQ(Texts(s, "2 階").size(), 1u);
    EXPECT_TRUE(Texts(s, "1 階").empty());
    Draw(Preview_Profile(2));
    EXPECT_EQ(Texts(s, "1 階").size(), 1u);
    EXPECT_TRUE(Texts(s, "①").empty());  // the preview page lists its own storey's rows
    EXPECT_EQ(s.of("line")[0].draw_width, 1);

    // One storey: both preview pages show the 1F sheet.
    p->Floor_Count = 1;
    for (int page : {1, 2}) {
        Draw(Preview_Profile(page));
        EXPECT_EQ(Texts(s, "1 階").size(), 1u);
    }
    Draw(Preview_Profile(3));
    EXPECT_TRUE(Texts(s, "1 階").empty());
}

TEST_F(Fusezu, LandscapeMovesOnlyTheHeading) {
    p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
    Draw(Preview_Profile());
    const auto title = Texts(s, "◆ 伏図 及び 軸組リスト");
    ASSERT_EQ(title.size(), 1u);
    // Cell rule, anchor 1: the top is y - h.
    EXPECT_NEAR(title[0].y1, 17 - 3.8f, 0.01f);
    EXPECT_EQ(Lines_At(s, 25, 162, 207, 162).size(), 1u);
}
