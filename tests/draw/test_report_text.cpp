#include <gtest/gtest.h>

#include "draw/report_text.h"
#include "support/new_project.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using tarvelo::test::Call;
using tarvelo::test::Recording_Surface;

namespace {

Recording_Surface Sheet() { return test::Mm_Sheet(); }

}  // namespace

// "AＢ" at (100, 50), 5 mm high: one half-width and one full-width character,
// W = 2.5 + 5 = 7.5 mm at 100 % and spacing 0.
TEST(ReportText, PlacementOfEveryAnchorOnPaperAndInCells) {
    const float W = 7.5f;
    struct Case {
        int anchor;
        float left;        // both rules
        float paper_top;   // y - 3 + {0, h/2, h}
        float cell_top;    // y - {h, h/2, 0}
    };
    const Case cases[] = {
        {1, 100, 47, 45},         {2, 100 - W / 2, 47, 45},   {3, 100 - W, 47, 45},
        {4, 100, 49.5f, 47.5f},   {5, 100 - W / 2, 49.5f, 47.5f}, {6, 100 - W, 49.5f, 47.5f},
        {7, 100, 52, 50},         {8, 100 - W / 2, 52, 50},   {9, 100 - W, 52, 50},
        {0, 100, 47, 50},  // outside 1..9: a bottom row on paper, a top row in cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        for (const Page_Profile& pp : {Printer_Profile(), Preview_Profile(), Bord_Profile()}) {
            Recording_Surface s = Sheet();
            Report_Text(s, pp, "AＢ", 100, 50, 5, 100, c.anchor, 0);
            auto t = s.of("text");
            ASSERT_EQ(t.size(), 2u);
            const bool paper = pp.Text == Text_Rule::Paper;
            EXPECT_FLOAT_EQ(t[0].x1, c.left);
            EXPECT_FLOAT_EQ(t[0].y1, paper ? c.paper_top : c.cell_top);
            EXPECT_FLOAT_EQ(t[1].x1, c.left + 2.5f);  // the full-width character after one byte
            EXPECT_FLOAT_EQ(t[1].y1, t[0].y1);
        }
    }
}

TEST(ReportText, WidthPercentageAndSpacing) {
    struct Case {
        const char* what;
        Page_Profile pp;
        float width, spacing;
        float first_x, second_x;  // "AB" ending at x 100 (anchor 3), 3 mm high
    };
    const Case cases[] = {
        // Paper: advance h x w / 200 x (1 + sp/100); W leaves the spacing off the last character.
        {"paper 100 %", Printer_Profile(), 100, 0, 97, 98.5f},
        {"paper 50 %", Printer_Profile(), 50, 0, 98.5f, 99.25f},
        {"paper spacing 100", Printer_Profile(), 100, 100, 95.5f, 98.5f},
        {"paper 50 % spacing 100", Printer_Profile(), 50, 100, 97.75f, 99.25f},
        // Cells: the width percentage is not used; spacing 100 doubles the advance.
        {"cells 50 %", Preview_Profile(), 50, 0, 97, 98.5f},
        {"cells spacing 100", Preview_Profile(), 100, 100, 95.5f, 98.5f},
        {"brace-check spacing 100", Bord_Profile(), 50, 100, 95.5f, 98.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording_Surface s = Sheet();
        Report_Text(s, c.pp, "AB", 100, 50, 3, c.width, 3, static_cast<int>(c.spacing));
        auto t = s.of("text");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_FLOAT_EQ(t[0].x1, c.first_x);
        EXPECT_FLOAT_EQ(t[1].x1, c.second_x);
    }
}

TEST(ReportText, GlyphSizesAndTheCoverTitleExample) {
    // 6 mm at anchor 2 on (100, 25): top 22 on paper, 19 in the preview, both centred on 100.
    Recording_Surface paper = Sheet(), cells = Sheet();
    Report_Text(paper, Printer_Profile(), "ABCD", 100, 25, 6, 100, 2, 0);
    Report_Text(cells, Preview_Profile(), "ABCD", 100, 25, 6, 100, 2, 0);
    EXPECT_FLOAT_EQ(paper.of("text")[0].y1, 22);
    EXPECT_FLOAT_EQ(cells.of("text")[0].y1, 19);
    EXPECT_FLOAT_EQ(paper.of("text")[0].x1, 94);
    EXPECT_FLOAT_EQ(cells.of("text")[0].x1, 94);
    // Paper: 2.84 points a millimetre of height. Cells: one em is the height.
    EXPECT_FLOAT_EQ(paper.of("text")[0].font_size, 6 * 2.84f);
    EXPECT_NEAR(cells.of("text")[0].font_size * 25.4f / 72.0f, 6.0f, 1e-4);
}

TEST(ReportText, ColourOnPaperIsResetAndInCellsStays) {
    Recording_Surface paper = Sheet(), cells = Sheet();
    for (Recording_Surface* s : {&paper, &cells}) {
        const Page_Profile pp = s == &paper ? Printer_Profile() : Preview_Profile();
        Report_Text(*s, pp, "A", 10, 10, 3, 100, 7, 0, 0, RGB(255, 0, 0));
        Report_Text(*s, pp, "B", 10, 20, 3, 100, 7, 0);  // no colour given
        Report_Text(*s, pp, "", 10, 30, 3, 100, 7, 0, 0, RGB(0, 0, 255));  // empty: nothing at all
    }
    EXPECT_EQ(paper.of("text")[0].color, RGB(255, 0, 0));
    EXPECT_EQ(paper.of("text")[1].color, 0);
    EXPECT_EQ(paper.fore_color, 0);
    EXPECT_EQ(cells.of("text")[0].color, RGB(255, 0, 0));
    EXPECT_EQ(cells.of("text")[1].color, RGB(255, 0, 0));  // the previous text's colour
    EXPECT_EQ(cells.fore_color, RGB(255, 0, 0));
    EXPECT_EQ(cells.of("text").size(), 2u);
}

TEST(ReportText, AngledTextFollowsThePaperRuleWhereItExists) {
    for (const Page_Profile& pp : {Printer_Profile(), Preview_Profile()}) {
        Recording_Surface s = Sheet();
        s.fore_color = RGB(0, 128, 0);
        // A quarter turn: the text runs up the sheet from (50, 80); anchor 7
        // moves its start h to the right (r sin Ra) and the offset -3 up.
        Report_Angled_Text(s, pp, 50, 80, "AB", 7, 1.570795f, 4, 100, 0);
        auto t = s.of("text");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_NEAR(t[0].x1, 54, 1e-4);
        EXPECT_NEAR(t[0].y1, 77, 1e-4);
        EXPECT_NEAR(t[1].x1, 54, 1e-4);
        EXPECT_NEAR(t[1].y1, 75, 1e-4);
        EXPECT_EQ(t[0].color, RGB(0, 128, 0));
    }
    Recording_Surface bord = Sheet();
    Report_Angled_Text(bord, Bord_Profile(), 50, 80, "AB", 7, 1.570795f, 4, 100, 0);
    EXPECT_TRUE(bord.calls.empty());
}

TEST(ReportText, BeginningAPage) {
    struct Case {
        const char* what;
        Page_Profile pp;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"printer", Printer_Profile(), {"text"}},
        {"preview", Preview_Profile(), {"clear", "text"}},
        {"brace-check", Bord_Profile(), {"clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording_Surface s = Sheet();
        s.draw_width = 3;
        s.fore_color = RGB(1, 2, 3);
        Begin_Report_Page(s, c.pp);
        std::vector<std::string> kinds;
        for (const Call& k : s.calls) kinds.push_back(k.kind);
        EXPECT_EQ(kinds, c.calls);
        EXPECT_EQ(s.draw_width, 1);
        for (const Call& k : s.of("text")) {
            // The blank's cell top at (0, 0) on paper (anchor 7, 3 mm) and in cells.
            EXPECT_EQ(k.text, " ");
            EXPECT_FLOAT_EQ(k.x1, 0);
            EXPECT_FLOAT_EQ(k.y1, 0);
            EXPECT_EQ(k.color, 0);
        }
    }
}

TEST(ReportText, ProfilesDifferWhereTheSurfacesDiffer) {
    const Page_Profile pr = Printer_Profile(), pv = Preview_Profile(4), bd = Bord_Profile();
    EXPECT_EQ(pr.Main_Line_Color, RGB(0, 0, 0));
    EXPECT_EQ(pr.Thin_Line_Color, RGB(64, 64, 64));
    EXPECT_EQ(pv.Main_Line_Color, 0);
    EXPECT_EQ(pv.Thin_Line_Color, 0);
    EXPECT_EQ(bd.Thin_Line_Color, RGB(64, 64, 64));
    EXPECT_EQ(pr.Only_Sheet, 0);
    EXPECT_EQ(pv.Only_Sheet, 4);
    EXPECT_FLOAT_EQ(pr.Offsets.Kabe_Ryou_Heading, 2.5f);
    EXPECT_FLOAT_EQ(pv.Offsets.Kabe_Ryou_Heading, 1.5f);
    EXPECT_FLOAT_EQ(bd.Offsets.Kabe_Ryou_Heading, 1.0f);
    EXPECT_FLOAT_EQ(pv.Offsets.Hensin_Heading, 3.5f);
    EXPECT_FLOAT_EQ(bd.Offsets.Zone_Kabe_Heading, 1.0f);
    EXPECT_EQ(pr.Offsets.Zone_Kabe_Min_Rows, 2);
    EXPECT_EQ(pv.Offsets.Zone_Kabe_Min_Rows, 3);
}
