#include <gtest/gtest.h>

#include "checks/preview.h"
#include "draw/report_text.h"
#include "support/new_project.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using B = Mouse_Button;

TEST(PreviewPaging, EveryKindButtonAndModifier) {
    struct Case {
        PV_Position at;
        B button;
        bool modifier;
        bool eccentric;
        PV_Position to;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const PV_Position r = PV_Paging(c.at, c.button, c.modifier, c.eccentric);
        EXPECT_EQ(r, c.to) << "kind " << c.at.kind << " page " << c.at.page << " button "
                           << static_cast<int>(c.button) << " modifier " << c.modifier << " eccentric "
                           << c.eccentric << " gave " << r.kind << "/" << r.page;
    }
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
    // Portrait: 0.98 of the screen's height, 1 / 1.4142 as wide; landscape:
    // 0.87 of the height, 1.4142 times as wide.
    const Window_Size portrait = Preview_Window_Size(1000, true);
    EXPECT_NEAR(portrait.height, 980, 1e-9);
    EXPECT_NEAR(portrait.width, 980 * 1.4142 / 2, 1e-9);
    const Window_Size landscape = Preview_Window_Size(1000, false);
    EXPECT_NEAR(landscape.height, 870, 1e-9);
    EXPECT_NEAR(landscape.width, 870 * 1.4142, 1e-9);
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
