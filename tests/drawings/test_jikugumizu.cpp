#include <gtest/gtest.h>

#include "draw/report_text.h"
#include "drawings/jikugumi_line.h"
#include "drawings/jikugumizu.h"
#include "drawings/sheet_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Jikugumi : ::testing::Test {
    std::unique_ptr<Project> p = Sheet_Project();
    Recording_Surface s;

    // A wall of row 1 on storey fl along Y line j (txy 0) or X line i (txy 1).
    void Wall_On(int fl, int txy, int line) {
        if (txy == 0)
            p->Kabe(fl, 0, 1, line) = 1;
        else
            p->Kabe(fl, 1, line, 1) = 1;
    }
    void Draw(const Page_Profile& pp = Printer_Profile()) {
        s.calls.clear();
        Draw_Jikugumizu(*p, s, pp);
    }
    // The base line y of every elevation title drawn (By + 15).
    std::vector<float> Title_Boxes() {
        std::vector<float> r;
        for (const Call& c : s.of("box"))
            if (Near(c.y2 - c.y1, 6) && Near(c.x2 - c.x1, 40.8f)) r.push_back(c.y1 - 12);
        return r;
    }
};

}  // namespace

TEST_F(Jikugumi, PagerPlacesRowsAndColumnsByPaperAndStoreys) {
    struct Case {
        int paper;
        int storeys;
        int lines;
        std::vector<std::tuple<int, float, float>> expect;  // page, x, y of each elevation
        int pages;
    };
    const std::vector<Case> cases = {
        {Paper_A4_Portrait, 1, 4, {{1, 20, 40}, {1, 20, 95}, {1, 20, 150}, {1, 20, 205}}, 1},
        {Paper_A4_Portrait, 2, 4, {{1, 20, 40}, {1, 20, 125}, {1, 20, 210}, {2, 20, 40}}, 2},
        {Paper_A4_Landscape, 2, 5, {{1, 10, 50}, {1, 160, 50}, {1, 10, 135}, {1, 160, 135}, {2, 10, 50}}, 2},
        {Paper_A3_Landscape, 1, 3, {{1, 20, 40}, {1, 215, 40}, {1, 20, 95}}, 1},
        {Paper_A4_Portrait, 1, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paper) + "/" + std::to_string(c.storeys) + "/" + std::to_string(c.lines));
        p = Sheet_Project();
        p->Floor_Count = static_cast<Integer>(c.storeys);
        p->Print.Paper(Group_Jikugumi) = static_cast<Integer>(c.paper);
        // Y lines first, then X lines; an opening or a general wall chooses no line.
        for (int n = 0; n < c.lines; ++n) Wall_On(n % 2, n < 3 ? 0 : 1, n < 3 ? 2 * n : n);
        p->Kabe(0, 0, 2, 14) = Kabe_Opening;
        const Elevation_Plan plan = Plan_Elevation_Pages(*p);
        ASSERT_EQ(plan.items.size(), c.expect.size());
        for (std::size_t k = 0; k < c.expect.size(); ++k) {
            EXPECT_EQ(plan.items[k].page, std::get<0>(c.expect[k]));
            EXPECT_EQ(plan.items[k].x, std::get<1>(c.expect[k]));
            EXPECT_EQ(plan.items[k].y, std::get<2>(c.expect[k]));
        }
        EXPECT_EQ(plan.pages, c.pages);
    }
}

TEST_F(Jikugumi, PageNumbersBreaksAndPagesPastTheEnd) {
    // A4 portrait, one storey, exactly four lines: one page, Page-1, no Page-2.
    for (int j = 0; j < 4; ++j) Wall_On(0, 0, j);
    Draw();
    EXPECT_EQ(Texts(s, "Page-1").size(), 1u);
    EXPECT_TRUE(Texts(s, "Page-2").empty());
    EXPECT_EQ(Count(s, "new_page"), 0);
    EXPECT_EQ(Title_Boxes(), (std::vector<float>{40, 95, 150, 205}));
    const Call number = Texts(s, "Page-1")[0];
    // Paper rule, anchor 3: the text ends at 190 and stands on 277 (3 mm high).
    EXPECT_NEAR(number.y1, 277 - 3, 0.01f);
    Draw(Preview_Profile(2));
    EXPECT_EQ(Count(s, "text"), 1);  // the opening blank only

    // A fifth line: Page-1 before the break, Page-2 on the second sheet.
    Wall_On(0, 1, 3);
    Draw();
    EXPECT_EQ(Count(s, "new_page"), 1);
    EXPECT_EQ(Texts(s, "Page-1").size(), 1u);
    EXPECT_EQ(Texts(s, "Page-2").size(), 1u);
    Draw(Preview_Profile(2));
    EXPECT_EQ(Title_Boxes(), std::vector<float>{40});
    EXPECT_EQ(Texts(s, "Page-2").size(), 1u);
    EXPECT_TRUE(Texts(s, "Page-1").empty());

    // No line with a wall: Page-1 only.
    p = Sheet_Project();
    Draw();
    EXPECT_EQ(Texts(s, "Page-1").size(), 1u);
    EXPECT_TRUE(Title_Boxes().empty());
}

TEST_F(Jikugumi, ScaleRulesAndTheUpperSlotOfAOneStoreyBuilding) {
    Wall_On(1, 0, 3);  // only the stored upper slot holds the wall
    for (auto [text, shown] : {std::pair{"50", "100"}, std::pair{"x", "100"}, std::pair{"150.5", "150.5"},
                               std::pair{"1000", "300"}}) {
        p->Print.Combo2 = text;
        Draw();
        EXPECT_NE(s.all_text().find(std::string("Y3通り軸組図 S=1/") + shown), std::string::npos) << text;
    }
}

// One line, drawn storey by storey: runs, panels, braces, columns, letters, beams.
TEST_F(Jikugumi, OneLineOfTwoStoreys) {
    p->Floor_Count = 2;
    // An outer zone over the whole grid on both storeys.
    for (int fl = 0; fl <= 1; ++fl) {
        p->Gaiku_N(fl) = 4;
        const int xs[] = {0, 0, 20, 20}, ys[] = {0, 15, 15, 0};
        for (int v = 0; v < 4; ++v) {
            p->Gaiku_X(fl, v) = static_cast<Integer>(xs[v]);
            p->Gaiku_Y(fl, v) = static_cast<Integer>(ys[v]);
        }
    }
    // Y line 3, 1F: spans 1..2 of row 9 (panel), an opening in span 3, row 5 in span 4 ending at
    // a column at X4: one run from X0 to X4, kind from span 1, symbol from span 4.
    p->Kabe(0, 0, 1, 3) = 9;
    p->Kabe(0, 0, 2, 3) = 9;
    p->Kabe(0, 0, 3, 3) = Kabe_Opening;
    p->Kabe(0, 0, 4, 3) = 5;
    p->Hashira(0, 0, 3) = 1;
    p->Hashira(0, 4, 3) = 2;
    p->Hashira(1, 4, 3) = 2;
    // 2F: a double brace (row 2) between X0 and X1.
    p->Kabe(1, 0, 1, 3) = 2;
    p->Hashira(1, 0, 3) = 1;
    p->Hashira(1, 1, 3) = 1;
    Elevation_Model m = Prepare_Elevation_Model(*p, true);
    const Page_Profile pp = Printer_Profile();
    const float k = 0.01f;
    Draw_Elevation_Storey(s, pp, m, 1, 0, 3, 20, 40, k, 3);
    Draw_Elevation_Storey(s, pp, m, 0, 0, 3, 20, 70, k, 3);
    // 1F panel from X0 to X4 (3640 mm) in the colour of row 9, hatched.
    bool panel = false;
    for (const Call& c : s.of("box"))
        if (Near(c.x1, 20) && Near(c.x2, 56.4f) && Near(c.y1, 70) && Near(c.y2, 40) && c.color == p->Jiku_Color(9) &&
            c.fill_style != 1)
            panel = true;
    EXPECT_TRUE(panel);
    // Upper double brace: two crossing lines from 50 below the base line to 2900 above.
    EXPECT_EQ(Lines_At(s, 20, 40.5f, 29.1f, 40 - 29).size(), 1u);
    EXPECT_EQ(Lines_At(s, 20, 40 - 29, 29.1f, 40.5f).size(), 1u);
    // One symbol for the 1F run, of row 5 (the span that closed it).
    EXPECT_EQ(Texts(s, "⑤").size(), 1u);
    EXPECT_TRUE(Texts(s, "⑨").empty());
    // The through column: 100 mm wide, 1F from 100 to 3000 mm.
    bool through = false;
    for (const Call& c : s.of("fill_box"))
        if (Near(c.x1, 56.4f - 0.5f) && Near(c.x2, 56.9f) && Near(c.y1, 40) && Near(c.y2, 69)) through = true;
    EXPECT_TRUE(through);
    // The lower top beam stops 50 mm short of the through column; the sill goes 50 past.
    bool beam = false, sill = false;
    for (const Call& c : s.of("fill_box")) {
        if (Near(c.x1, 47.3f - 0.5f) && Near(c.x2, 56.4f - 0.5f) && Near(c.y1, 40)) beam = true;
        if (Near(c.x1, 47.3f - 0.5f) && Near(c.x2, 56.4f + 0.5f) && Near(c.y1, 70) && Near(c.y2, 69)) sill = true;
    }
    EXPECT_TRUE(beam);
    EXPECT_TRUE(sill);
    // Labels only under the lower storey, for lines with a column or on a crossing zone
    // edge; the title centred between the first and the last label (X0..X20).
    EXPECT_EQ(Texts(s, "X0").size(), 1u);
    EXPECT_EQ(Texts(s, "X1").size(), 1u);  // a column on the upper storey only
    EXPECT_TRUE(Texts(s, "X3").empty());
    EXPECT_EQ(Texts(s, "X20").size(), 1u);
    const auto title = Texts(s, "Y3通り軸組図 S=1/100");
    ASSERT_EQ(title.size(), 1u);
    bool frame = false;
    for (const Call& c : s.of("box"))
        if (Near(c.x1, (20 + 202.0f) / 2 - 20.4f) && Near(c.y1, 82)) frame = true;
    EXPECT_TRUE(frame);
    // Hardware letters are drawn: both storeys have their outer zones.
    EXPECT_FALSE(Texts(s, "い").empty());

    // Monochrome: everything black but the white masks.
    s.calls.clear();
    m.colour = false;
    Draw_Elevation_Storey(s, pp, m, 0, 0, 3, 20, 70, k, 3);
    for (const Call& c : s.calls)
        if (c.kind != "fill_box" || c.color != RGB(255, 255, 255))
            if (c.kind != "clear" && c.kind != "new_page") EXPECT_EQ(c.color, 0) << c.kind << c.text;
    // The project itself keeps its results: the sheet computed on its own copy.
    EXPECT_EQ(p->Kanamono.Kanamono(0, 4, 3), 0);

    // A borrowed N value whose colour is no colour: in colour the column at X0 is left
    // out, in monochrome it is drawn.
    m.p->Kanamono.N_Zure(0, 0, 3) = -1;
    auto column_at_x0 = [&] {
        for (const Call& c : s.of("fill_box"))
            if (Near(c.x1, 20 - 0.25f) && Near(c.x2, 20 + 0.25f) && Near(c.y1, 70 - 28.5f)) return true;
        return false;
    };
    for (const bool colour : {true, false}) {
        s.calls.clear();
        m.colour = colour;
        Draw_Elevation_Storey(s, pp, m, 0, 0, 3, 20, 70, k, 3);
        EXPECT_EQ(column_at_x0(), !colour) << colour;
    }
}

TEST_F(Jikugumi, NoOuterZoneGivesEveryBeamAndNoLetters) {
    p->Kabe(0, 0, 1, 0) = 1;
    p->Hashira(0, 0, 0) = 1;
    p->Hashira(0, 1, 0) = 1;
    Elevation_Model m = Prepare_Elevation_Model(*p, true);
    Draw_Elevation_Storey(s, Printer_Profile(), m, 0, 0, 0, 20, 40, 0.01f, 3);
    int grey = 0;
    for (const Call& c : s.of("fill_box"))
        if (c.color == RGB(127, 127, 127)) ++grey;
    EXPECT_EQ(grey, 2 * 20);  // a top beam and a sill over each of the 20 spans
    EXPECT_TRUE(Texts(s, "い").empty());
}
