#include <gtest/gtest.h>

#include <vector>

#include "checks/preview.h"
#include "checks/sheet_filter.h"
#include "draw/report_text.h"
#include "support/drawing_states.h"
#include "support/new_project.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using B = Mouse_Button;

namespace {

struct Paging_Case {
    PV_Position at;
    B button;
    bool modifier;
    bool eccentric;
    PV_Position to;
};

void Expect_Paging(const std::vector<Paging_Case>& cases, const Sheet_Count& sheets = {}) {
    for (const Paging_Case& c : cases) {
        const PV_Position r = PV_Paging(c.at, c.button, c.modifier, c.eccentric, sheets);
        EXPECT_EQ(r, c.to) << "kind " << c.at.kind << " page " << c.at.page << " button "
                           << static_cast<int>(c.button) << " modifier " << c.modifier << " eccentric "
                           << c.eccentric << " gave " << r.kind << "/" << r.page;
    }
}

}  // namespace

TEST(PreviewPaging, EveryKindButtonAndModifier) {
    Expect_Paging({
        // Plans: two pages.
        {{0, 1}, B::Right, false, true, {0, 2}},
        {{0, 2}, B::Right, false, true, {0, 2}},
        {{0, 2}, B::Left, false, true, {0, 1}},
        {{0, 2}, B::Middle, false, true, {0, 2}},
        {{0, 2}, B::Left, true, true, {0, 1}},
        // Elevations: down to 1, up without bound; middle or a modifier to 1.
        {{1, 1}, B::Left, false, true, {1, 1}},
        {{1, 5}, B::Left, false, true, {1, 4}},
        {{1, 5}, B::Right, false, true, {1, 6}},
        {{1, 5}, B::Middle, false, true, {1, 1}},
        {{1, 5}, B::Left, true, true, {1, 1}},
        {{1, 5}, B::Right, true, false, {1, 1}},
        {{1, 32767}, B::Right, false, true, {1, 32767}},
        // The check chain in eccentricity mode: 2, 4, 5, 6.
        {{2, 1}, B::Left, false, true, {2, 1}},
        {{2, 1}, B::Right, false, true, {4, 1}},
        {{4, 1}, B::Left, false, true, {2, 1}},
        {{4, 1}, B::Right, false, true, {5, 1}},
        {{5, 1}, B::Left, false, true, {4, 1}},
        {{5, 1}, B::Right, false, true, {6, 1}},
        {{4, 1}, B::Middle, true, true, {4, 1}},
        // ... and in 1/4-zone mode: 2, 3, 6.
        {{2, 1}, B::Right, false, false, {3, 1}},
        {{3, 1}, B::Right, false, false, {6, 1}},
        {{3, 1}, B::Left, false, false, {2, 1}},
        {{3, 1}, B::Middle, false, false, {3, 1}},
        // Joint hardware: pages, and back into the chain below page 1.
        {{6, 3}, B::Left, false, true, {6, 2}},
        {{6, 1}, B::Left, false, true, {5, 1}},
        {{6, 1}, B::Left, false, false, {3, 1}},
        {{6, 1}, B::Right, false, true, {6, 2}},
        {{6, 4}, B::Middle, false, true, {6, 1}},
        {{6, 4}, B::Right, true, true, {6, 1}},
        {{6, 32767}, B::Right, false, true, {6, 32767}},
        // Wind area and direct-below: only drawn again.
        {{7, 1}, B::Right, false, true, {7, 1}},
        {{8, 1}, B::Left, true, true, {8, 1}},
        {{9, 3}, B::Right, false, true, {9, 3}},
    });
}

TEST(PreviewPaging, JointHardwareStepsBackThroughTheChain) {
    // Page 3: left, left, left gives pages 2, 1, then the eccentricity page; right returns to page 1.
    PV_Position at{6, 3};
    at = PV_Paging(at, B::Left, false, true);
    at = PV_Paging(at, B::Left, false, true);
    EXPECT_EQ(at, (PV_Position{6, 1}));
    at = PV_Paging(at, B::Left, false, true);
    EXPECT_EQ(at, (PV_Position{5, 1}));
    EXPECT_EQ(PV_Paging(at, B::Right, false, true), (PV_Position{6, 1}));
}

TEST(PreviewSheets, ButtonsPaperAndWindowSize) {
    struct Case {
        int button;
        int paper;  // set on every group
        std::int16_t kind;
        float w, h;
        bool portrait;
    };
    const Case cases[] = {
        {0, Paper_A4_Portrait, 0, 210, 297, true},   {0, Paper_A4_Landscape, 0, 297, 210, false},
        {0, Paper_A3_Landscape, 0, 419, 297, false}, {1, Paper_A4_Landscape, 1, 297, 210, false},
        {2, Paper_A3_Landscape, 2, 210, 297, true},  // the cover and check pages are A4 portrait only
        {3, Paper_A3_Landscape, 7, 419, 297, false}, {4, Paper_A4_Portrait, 8, 210, 297, true},
        {4, 7, 8, 210, 297, true},  // a code out of range reads as A4 portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button * 10 + c.paper);
        auto p = test::New_Project();
        for (int g = 0; g <= 4; ++g) p->Print.Paper(g) = static_cast<std::int16_t>(c.paper);
        p->Win.PV_Page = 9;
        const Preview_Sheet s = Start_Preview(*p, c.button);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(p->Win.PV_Kind, c.kind);
        EXPECT_EQ(p->Win.PV_Page, 1);
        EXPECT_EQ(s.sheet.width, c.w);
        EXPECT_EQ(s.sheet.height, c.h);
        EXPECT_EQ(s.portrait, c.portrait);
    }
    // The printable area is the printer's, in the sheet's orientation; the
    // whole sheet when no printer is asked.
    struct Margins_6mm : test::Recording_Printer {
        Printable_Area printable_area(Orientation o) override {
            if (o == Orientation::Portrait) return {198, 285, {210, 297, "A4"}};
            return {285, 198, {297, 210, "A4"}};
        }
    } printer;
    auto p = test::New_Project();
    p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
    for (int button : {0, 2}) {
        const Sheet_Size a = Start_Preview(*p, button, printer).printable;
        EXPECT_EQ(a.width, button == 0 ? 285 : 198);
        EXPECT_EQ(a.height, button == 0 ? 198 : 285);
        EXPECT_EQ(Start_Preview(*p, button).printable.height, button == 0 ? 210 : 297);
    }
    // Portrait: 0.98 of the screen's height, 1 / 1.4142 as wide; landscape
    // (A4 or A3): 0.87 of the height, 1.4142 times as wide.
    p->Print.Paper(Group_Fusezu) = Paper_A4_Portrait;
    const Window_Size portrait = Preview_Window_Size(1000, Start_Preview(*p, 0));
    EXPECT_NEAR(portrait.height, 980, 1e-9);
    EXPECT_NEAR(portrait.width, 980 * 1.4142 / 2, 1e-9);
    for (const int paper : {Paper_A4_Landscape, Paper_A3_Landscape}) {
        p->Print.Paper(Group_Fusezu) = static_cast<std::int16_t>(paper);
        const Window_Size landscape = Preview_Window_Size(1000, Start_Preview(*p, 0));
        EXPECT_NEAR(landscape.height, 870, 1e-9);
        EXPECT_NEAR(landscape.width, 870 * 1.4142, 1e-9);
    }
}

namespace {

// A printer holding a paper (portrait size in mm) with margins of 5 mm.
struct Paper_Printer : test::Recording_Printer {
    Paper paper;
    Printable_Area printable_area(Orientation o) override {
        Paper turned = paper;
        if (o == Orientation::Landscape) std::swap(turned.width, turned.height);
        return {turned.width - 10, turned.height - 10, turned};
    }
};

}  // namespace

// The preview shows the printer's paper in the sheet's orientation, so that
// the bottom of a sheet taller than A4 can be seen, unless the layout's own
// sheet is the larger both ways (A4 reports on smaller paper, an A3
// landscape sheet on A4), which stays. The window has the proportions of the
// sheet shown at the height of the sheet's orientation; on A4 as ever.
TEST(PreviewSheets, TheSheetShownIsThePrintersPaper) {
    struct Case {
        Printer_Port::Paper paper;
        int button;
        int group_paper;  // the paper code of the plan group
        float w, h;       // the sheet shown
        double window_w, window_h;  // on a screen 1000 pixels high
    };
    const double portrait = 980 * 1.4142 / 2, landscape = 870 * 1.4142;
    const Case cases[] = {
        {{210, 297, "A4"}, 2, Paper_A4_Portrait, 210, 297, portrait, 980},
        {{210, 297, "A4"}, 0, Paper_A4_Landscape, 297, 210, landscape, 870},
        {{210, 297, "A4"}, 0, Paper_A3_Landscape, 419, 297, landscape, 870},
        {{215.9f, 355.6f, "Legal"}, 2, Paper_A4_Portrait, 215.9f, 355.6f, 595.0, 980},
        {{215.9f, 355.6f, "Legal"}, 0, Paper_A4_Landscape, 355.6f, 215.9f, 1432.85, 870},
        {{215.9f, 355.6f, "Legal"}, 0, Paper_A3_Landscape, 419, 297, landscape, 870},
        {{297, 420, "A3"}, 2, Paper_A4_Portrait, 297, 420, 693.0, 980},
        {{297, 420, "A3"}, 0, Paper_A3_Landscape, 420, 297, 1233.3, 870},
        {{215.9f, 279.4f, "Letter"}, 2, Paper_A4_Portrait, 215.9f, 279.4f, 757.3, 980},
        {{176, 250, "B5"}, 2, Paper_A4_Portrait, 210, 297, portrait, 980},
        {{148, 210, "A5"}, 0, Paper_A4_Landscape, 297, 210, landscape, 870},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.name + ", button " + std::to_string(c.button) + ", paper " +
                     std::to_string(c.group_paper));
        Paper_Printer printer;
        printer.paper = c.paper;
        auto p = test::New_Project();
        p->Print.Paper(Group_Fusezu) = static_cast<std::int16_t>(c.group_paper);
        const Preview_Sheet s = Start_Preview(*p, c.button, printer);
        EXPECT_NEAR(s.sheet.width, c.w, 1e-4);
        EXPECT_NEAR(s.sheet.height, c.h, 1e-4);
        EXPECT_NEAR(s.printable.width, (s.portrait ? c.paper.width : c.paper.height) - 10, 1e-4);
        const Window_Size size = Preview_Window_Size(1000, s);
        EXPECT_NEAR(size.height, c.window_h, 1e-9);
        EXPECT_NEAR(size.width, c.window_w, 0.1);
        // The window has the proportions of the sheet shown, as the layout's sheet had.
        const Window_Size own = Preview_Window_Size(1000, Preview_Button(p->Print, c.button));
        EXPECT_NEAR(size.width / size.height / (s.sheet.width / s.sheet.height),
                    own.width / own.height / (s.layout.width / s.layout.height), 1e-6);
        if (s.sheet.width == s.layout.width && s.sheet.height == s.layout.height) {
            EXPECT_EQ(size.width, own.width);
        }
    }
}

namespace {
int drawn_sheet = -1;
void Sheet_Page(const Project&, Surface& s, const Page_Profile& pp) {
    drawn_sheet = pp.Only_Sheet;
    Begin_Report_Page(s, pp);
}
}  // namespace

TEST(PreviewDrawing, DispatchByKind) {
    auto p = test::New_Project();
    Report_Pages pages;
    pages.Kanamono = Sheet_Page;
    p->Win.PV_Kind = 6;
    p->Win.PV_Page = 3;
    test::Recording_Surface s;
    Draw_Preview(*p, s, pages);
    EXPECT_EQ(drawn_sheet, 3);
    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls[0].kind, "clear");
    // An empty slot: a white sheet. A kind outside 0..8: nothing at all.
    for (int kind = 0; kind <= 8; ++kind) {
        if (kind == 6) continue;
        test::Recording_Surface e;
        p->Win.PV_Kind = static_cast<Integer>(kind);
        Draw_Preview(*p, e, pages);
        ASSERT_EQ(e.calls.size(), 1u);
        EXPECT_EQ(e.calls[0].kind, "clear");
    }
    test::Recording_Surface none;
    p->Win.PV_Kind = 9;
    Draw_Preview(*p, none, pages);
    EXPECT_TRUE(none.calls.empty());
}

// In the check chain a report of several sheets is paged through first.
TEST(PreviewPaging, ReportsOfSeveralSheets) {
    // The cover 3 sheets, the zone page 2, the floor data 1, the eccentricity 2.
    const Sheet_Count sheets = [](int kind) { return kind == 2 ? 3 : kind == 3 || kind == 5 ? 2 : 1; };
    Expect_Paging({
        {{2, 1}, B::Right, false, true, {2, 2}},
        {{2, 2}, B::Right, false, true, {2, 3}},
        {{2, 3}, B::Right, false, true, {4, 1}},   // on past the last sheet
        {{2, 3}, B::Right, false, false, {3, 1}},
        {{3, 1}, B::Right, false, false, {3, 2}},
        {{3, 2}, B::Right, false, false, {6, 1}},
        {{3, 2}, B::Left, false, false, {3, 1}},
        {{3, 1}, B::Left, false, false, {2, 3}},   // back to the cover's last sheet
        {{4, 1}, B::Left, false, true, {2, 3}},
        {{4, 1}, B::Right, false, true, {5, 1}},
        {{5, 1}, B::Right, false, true, {5, 2}},
        {{5, 2}, B::Right, false, true, {6, 1}},
        {{5, 1}, B::Left, false, true, {4, 1}},
        {{6, 1}, B::Left, false, true, {5, 2}},    // the hardware steps back to the last sheet too
        {{6, 1}, B::Left, false, false, {3, 2}},
        {{2, 2}, B::Left, false, true, {2, 1}},
        {{2, 1}, B::Left, false, true, {2, 1}},
        {{2, 2}, B::Middle, true, true, {2, 2}},   // middle and modifiers change no sheet here
        {{1, 1}, B::Right, false, true, {1, 2}},   // elevations and hardware count no sheets
        {{6, 3}, B::Right, false, true, {6, 4}},
    },
                  sheets);
}

namespace {

// 2F without zone tallies (2 + 2 rows on paper, 3 + 2 in the preview); 1F
// with 31 X rows and `y` Y rows.
std::unique_ptr<Project> Zone_Page_Project(int y) {
    auto p = test::New_Project();
    p->Floor_Count = 2;
    p->Kabe_Ryou.Calc_Complete = true;
    p->Kabe_Ryou.Zone_Kabe_N(0, 0) = 31;
    p->Kabe_Ryou.Zone_Kabe_N(0, 2) = static_cast<Integer>(y);
    p->Win.PV_Kind = 3;
    return p;
}

bool Has_Box(const test::Recording_Surface& s, float x1, float y1, float x2, float y2) {
    for (const test::Call& c : s.of("box"))
        if (c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2) return true;
    return false;
}

}  // namespace

// The preview shows an empty row more in 2F's block than paper does, but
// its sheets break where the paper's do.
TEST(PreviewDrawing, SheetsBreakWhereThePapersDo) {
    const Sheet_Size a4{210, 297};
    // 1F of 33 rows (190 mm) from 105.5 ends at 295.5 on paper: one sheet.
    // In the preview it stands from 110.5 to 300.5.
    auto fits = Zone_Page_Project(2);
    EXPECT_EQ(Report_Sheet_Count(*fits, Program_Report_Pages(), 3, a4), 1);
    test::Recording_Surface one = test::Mm_Sheet();
    Draw_Preview(*fits, one, Program_Report_Pages(), a4);
    EXPECT_TRUE(Has_Box(one, 25, 110.5f, 165, 300.5f));
    // With one Y row more it ends at 300.5 on paper: the next sheet, at 15,
    // in both.
    auto breaks = Zone_Page_Project(3);
    EXPECT_EQ(Report_Sheet_Count(*breaks, Program_Report_Pages(), 3, a4), 2);
    test::Recording_Surface first = test::Mm_Sheet(), second = test::Mm_Sheet();
    Draw_Preview(*breaks, first, Program_Report_Pages(), a4);
    breaks->Win.PV_Page = 2;
    Draw_Preview(*breaks, second, Program_Report_Pages(), a4);
    EXPECT_TRUE(Has_Box(first, 25, 58, 165, 108));
    EXPECT_FALSE(Has_Box(first, 25, 110.5f, 165, 305.5f));
    EXPECT_TRUE(Has_Box(second, 25, 15, 165, 15 + 195));
    EXPECT_FALSE(Has_Box(second, 25, 58, 165, 108));
    // A page the printable area ends higher on breaks earlier.
    EXPECT_EQ(Report_Sheet_Count(*fits, Program_Report_Pages(), 3, {200, 287}), 2);
}

// Each kind shows its own report: the cover at kind 2, the zone page at 3.
TEST(PreviewDrawing, KindsShowTheirReports) {
    auto p = test::New_Project();
    p->Print.HaitiOpt = 1;
    struct Case {
        std::int16_t kind;
        const char* text;  // in the cell rule: 3.8 mm cells, anchor 1 (above y)
        float left, top;
        const char* not_there;
    };
    const Case cases[] = {
        {2, "木造構造計算書", 100 - 39, 25 - 6, "◆ ゾーン別床面積の算定 (単位 ㎡)※物置面積 = 物置床面積 x 高さ／2.1とする"},
        {3, "◆ ゾーン別床面積の算定 (単位 ㎡)※物置面積 = 物置床面積 x 高さ／2.1とする", 25, 15 - 1.5f - 3.8f,
         "木造構造計算書"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        p->Win.PV_Kind = c.kind;
        p->Win.PV_Page = 1;
        test::Recording_Surface s = test::Mm_Sheet();
        Draw_Preview(*p, s);
        const auto found = s.find_all(c.text);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].left, c.left, 1e-3);
        EXPECT_NEAR(found[0].top, c.top, 1e-3);
        EXPECT_TRUE(s.find_all(c.not_there).empty());
    }
}

// The filter is a sheet of the printable area; what it hands on lands on the
// window in the same millimetres and as tall as drawn there directly.
TEST(PreviewDrawing, TheSheetFilterHandsOnOneSheet) {
    // A window of 700 x 990 pixels at 96 dpi showing a 210 x 297 mm sheet.
    test::Recording_Surface window(700, 990, 96 / 25.4), direct(700, 990, 96 / 25.4);
    window.set_scale(0, 0, 210, 297);
    direct.set_scale(0, 0, 210, 297);
    Sheet_Filter f(&window, {200, 287}, 2);
    EXPECT_NEAR(f.device_height_px() / f.dots_per_mm(), 287, 1e-3);
    EXPECT_NEAR(f.scale_height(), 287, 1e-3);
    const Page_Profile pp = Preview_Profile();
    Report_Text(f, pp, "一", 10, 20, 3.2f, 100, 7, 0);
    f.new_page();
    f.new_page();  // nothing drawn between: one break
    Report_Text(f, pp, "二", 10, 20, 3.2f, 100, 7, 0);
    f.line(5, 6, 7, 8, RGB(1, 2, 3));
    f.new_page();  // nothing drawn after it: no third sheet
    EXPECT_EQ(f.sheets(), 2);
    Report_Text(direct, pp, "二", 10, 20, 3.2f, 100, 7, 0);
    ASSERT_EQ(window.calls.size(), 2u);
    const test::Call& t = window.calls[0];
    EXPECT_EQ(t.text, "二");
    EXPECT_EQ(t.x1, direct.calls[0].x1);
    EXPECT_EQ(t.y1, direct.calls[0].y1);
    EXPECT_NEAR(t.font_size, direct.calls[0].font_size, 1e-4);
    EXPECT_EQ(window.calls[1].kind, "line");
    EXPECT_EQ(window.calls[1].y2, 8);
    EXPECT_EQ(window.calls[1].color, RGB(1, 2, 3));
    // The whole drawing state goes on with what is drawn on the sheet kept,
    // the font size at the window's dots.
    test::Recording_Surface other(700, 990, 96 / 25.4);
    other.set_scale(0, 0, 210, 297);
    Sheet_Filter g(&other, {200, 287}, 1);
    static_cast<Drawing_State&>(g) = test::Every_Field_Changed(g);
    g.line(1, 2, 3, 4);
    Drawing_State on_window = other, on_sheet = g;
    EXPECT_NEAR(on_window.font_size / on_sheet.font_size, (990.0 / 297) / (96 / 25.4), 1e-5);
    on_window.font_size = on_sheet.font_size;
    EXPECT_TRUE(on_window == on_sheet);
    // Counting alone: nothing goes on, the sheets are counted all the same.
    Sheet_Filter count(nullptr, {200, 287}, 1);
    EXPECT_EQ(count.sheets(), 0);
    count.line(0, 0, 1, 1);
    EXPECT_EQ(count.sheets(), 1);
}
