#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/kabe_ryou.h"

using namespace tarvelo;

namespace {

using Entries = std::vector<Kabe_Tally_Entry>;

struct Recording_Ui : Dialogs, Change_Notices, Window_Orders {
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> panel5;
    int check_page = 0;
    void message(const std::string& text, const std::string& title, Box_Icon) override {
        messages.emplace_back(text, title);
    }
    // Status panel 5 of the plan editor, at each status write.
    const Project* project = nullptr;
    void status_changed() override { panel5.push_back(project->Status.Screen(5)); }
    void results_changed() override { ++check_page; }
};

std::unique_ptr<Project> Grid_Project(int nx, int ny) {
    auto p = Make_Project();
    p->Floor_Count = 1;
    p->Grid_NX = static_cast<Integer>(nx);
    p->Grid_NY = static_cast<Integer>(ny);
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910.0f;
    Calc_Grid_Lines(*p);
    for (int r = 1; r <= 9; ++r) p->Kabe_Bairitu(r) = 1.0f;
    return p;
}

void Set_Zone(Project& p, int fl, const std::vector<std::pair<int, int>>& v) {
    p.Gaiku_N(fl) = static_cast<Integer>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        p.Gaiku_X(fl, static_cast<int>(k)) = static_cast<Integer>(v[k].first);
        p.Gaiku_Y(fl, static_cast<int>(k)) = static_cast<Integer>(v[k].second);
    }
}

void Columns(Project& p, int fl, const std::vector<std::pair<int, int>>& at) {
    for (auto [i, j] : at) p.Hashira(fl, i, j) = Hashira_Kuda;
}

// Every zone of storey fl with an area and a coefficient, so that a run
// goes through.
void Fill_Zone_Boxes(Project& p, int fl, const char* area = "1", const char* coef = "1") {
    for (int z = 0; z <= 3; ++z) {
        p.Gaiyou.ZoonMenkeki(fl * 4 + z) = area;
        p.Gaiyou.ZoonKeisuu(fl * 4 + z) = coef;
    }
}

Entries Zone_Tally(const Project& p, int fl, int z) {
    Entries e;
    for (int k = 0; k < p.Kabe_Ryou.Zone_Kabe_N(fl, z); ++k) e.push_back(p.Kabe_Ryou.Zone_Entry(fl, z, k));
    return e;
}

Entries Span_Tally(const Project& p, int fl, int d) {
    Entries e;
    for (int k = 0; k < p.Kabe_Ryou.Span_Kabe_N(fl, d); ++k) e.push_back(p.Kabe_Ryou.Span_Entry(fl, d, k));
    return e;
}

// A one-storey L-shaped building on 910 mm modules, 4 by 3 spans:
//
//   Y3  +---+---+              outer zone (0,0) (0,3) (2,3) (2,2) (4,2) (4,0),
//       |       |              clockwise; the top right 2 x 1 block is open
//   Y2  +   +   +---+---+
//       |               |
//   Y1  +   +   +   +   +
//       |               |
//   Y0  +---+---+---+---+
//       X0  X1  X2  X3  X4
//
// Zone lines: X 1410 and 3230 (exactly X lines 1 and 3), Y 882.5 and 2247.5.
std::unique_ptr<Project> Worked_Example() {
    auto p = Grid_Project(4, 3);
    Set_Zone(*p, 0, {{0, 0}, {0, 3}, {2, 3}, {2, 2}, {4, 2}, {4, 0}});
    const float bai[] = {0, 1.5f, 2.0f, 4.0f, 2.5f, 3.0f, 1.0f, 5.0f};
    for (int r = 1; r <= 7; ++r) p->Kabe_Bairitu(r) = bai[r];
    Columns(*p, 0, {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {4, 2}, {1, 1}});

    auto X = [&](int i, int j, int code) { p->Kabe(0, 0, i, j) = static_cast<Integer>(code); };
    auto Y = [&](int i, int j, int code) { p->Kabe(0, 1, i, j) = static_cast<Integer>(code); };
    // Y line 0 (zone X1): spans 1-2 one run of row 1 up to the column at X2;
    // spans 3-4 one run of row 2 up to the corner, the row of span 4 ignored.
    X(1, 0, 1); X(2, 0, 11); X(3, 0, 2); X(4, 0, 3);
    // Y line 1 (zone X3): an opening and a general wall only.
    X(1, 1, Kabe_Opening); X(2, 1, Kabe_General);
    // Y line 2 (zone X3): two one-span runs of row 3.
    X(3, 2, 3); X(4, 2, 13);
    // Y line 3 (zone X2): two one-span runs of row 4.
    X(1, 3, 4); X(2, 3, 4);
    // X line 0 (zone Y1): spans 1-2 to the column at Y2 (row 5), span 3 alone.
    Y(0, 1, 5); Y(0, 2, 5); Y(0, 3, 15);
    // X line 1 lies exactly on the first zone line: zone Y1; span 3 has the
    // end row only.
    Y(1, 1, 5); Y(1, 3, 20);
    // X line 2 (zone Y3): span 3, row 7.
    Y(2, 3, 7);
    // X line 4 (zone Y2): spans 1-2, no column at Y1 between them.
    Y(4, 1, 6); Y(4, 2, 16);

    auto& g = p->Gaiyou;
    g.YukaMenseki(0) = "8.28";
    g.JisinKeisuu(0) = "11";
    g.MitukeMenseki(0) = "40";
    g.MitukeMenseki(1) = "30";
    g.HuuatuKeisuu = "50";
    const char* area[] = {"2.48", "1.24", "2.48", "1.66"};
    for (int z = 0; z <= 3; ++z) {
        g.ZoonMenkeki(z) = area[z];
        g.ZoonKeisuu(z) = "11";
    }
    g.MonookiMenkeki(1) = "0.5";
    return p;
}

}  // namespace

TEST(KabeRyou, WorkedExample) {
    auto p = Worked_Example();
    Recording_Ui ui;
    Attach_Ui(*p, ui);
    ui.project = p.get();
    Calc_Kabe_Ryou(*p, 0);
    const auto& r = p->Kabe_Ryou;
    ASSERT_TRUE(r.Calc_Complete);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(r.Zone_X1(0), 1410.0f);
    EXPECT_EQ(r.Zone_X2(0), 3230.0f);
    EXPECT_EQ(r.Zone_Y1(0), 882.5f);
    EXPECT_EQ(r.Zone_Y2(0), 2247.5f);

    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X1), (Entries{{1, 182, 1}, {2, 182, 1}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X2), (Entries{{4, 91, 2}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X3), (Entries{{3, 91, 2}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::Y1), (Entries{{5, 182, 1}, {5, 91, 2}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::Y2), (Entries{{6, 182, 1}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::Y3), (Entries{{7, 91, 1}}));
    EXPECT_EQ(Span_Tally(*p, 0, 0), (Entries{{1, 182, 1}, {2, 182, 1}, {3, 91, 2}, {4, 91, 2}}));
    EXPECT_EQ(Span_Tally(*p, 0, 1), (Entries{{5, 182, 1}, {5, 91, 2}, {7, 91, 1}, {6, 182, 1}}));

    // 182*1.5 + 182*2.0; 91*2.5*2; 91*4*2; 182*3 + 91*3*2; 182*1; 91*5
    const float zone_sum[] = {637, 455, 1092, 182, 728, 455};
    for (int z = 0; z <= 5; ++z) EXPECT_EQ(r.Sonzai_Kabe_Zone(0, z), zone_sum[z]) << z;
    EXPECT_EQ(r.Sonzai_Kabe(0, 0), 1820.0f);
    EXPECT_EQ(r.Sonzai_Kabe(0, 1), 1729.0f);

    EXPECT_FLOAT_EQ(r.Hituyo_Kabe_Jisin(0), 91.08f);
    EXPECT_EQ(r.Hituyo_Kabe_Kaze(0, 0), 2000.0f);
    EXPECT_EQ(r.Hituyo_Kabe_Kaze(0, 1), 1500.0f);

    const float menseki[] = {2.48f, 1.74f, 2.48f, 1.66f};
    const float hituyo[] = {27.28f, 19.14f, 27.28f, 18.26f};
    for (int z = 0; z <= 3; ++z) {
        EXPECT_FLOAT_EQ(r.Zone_Menseki(0, z), menseki[z]) << z;
        EXPECT_FLOAT_EQ(r.Hituyo_Kabe_Zone(0, z), hituyo[z]) << z;
        EXPECT_FLOAT_EQ(r.Zone_Juusoku(0, z), zone_sum[z] / hituyo[z]) << z;
    }
    EXPECT_NEAR(r.Zone_Juusoku(0, 0), 23.3504f, 1e-4);
    EXPECT_NEAR(r.Zone_Juusoku(0, 1), 23.7722f, 1e-4);
    EXPECT_NEAR(r.Zone_Juusoku(0, 2), 40.0293f, 1e-4);
    EXPECT_NEAR(r.Zone_Juusoku(0, 3), 9.96714f, 1e-4);
    // X: X1 is the smaller side, Y: Y2 is, so the quotient turns over.
    EXPECT_NEAR(r.Heki_Ritu_Hi(0, 0), 0.98226f, 1e-5);
    EXPECT_NEAR(r.Heki_Ritu_Hi(0, 1), 0.24899f, 1e-5);

    // 1820 against the wind's 2000 in X, 1729 against 1500 in Y.
    EXPECT_EQ(r.Panel_Text, "壁量 X=NG Y=OK");
    EXPECT_EQ(ui.panel5, (std::vector<std::string>{"壁量 X=NG Y=OK"}));
    p->Ctl.Chk_Kabe_Bai = true;
    Calc_Kabe_Ryou(*p, 0);
    EXPECT_EQ(r.Panel_Text, "壁量 X=0.91 Y=1.15");

    // The four strips of the outer zone, as the plan editor offers them.
    Calc_Zone_Lines(*p, 0);
    const float strip[] = {2.48f, 1.24f, 2.48f, 1.66f};
    for (int z = 0; z <= 3; ++z) EXPECT_EQ(Calc_Zone_Menseki(*p, 0, z), strip[z]) << z;
}

TEST(KabeRyou, WallsOnTheZoneLinesCountInTheSideZones) {
    // 4 x 4 spans with a square zone: the zone lines fall on lines 1 and 3.
    auto p = Grid_Project(4, 4);
    Set_Zone(*p, 0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    Fill_Zone_Boxes(*p, 0);
    for (int k = 0; k <= 4; ++k) {
        p->Kabe(0, 0, 1, k) = static_cast<Integer>(k + 1);  // X wall on Y line k, row k + 1
        p->Kabe(0, 1, k, 1) = static_cast<Integer>(k + 1);  // Y wall on X line k
    }
    Calc_Kabe_Ryou(*p, -1);
    ASSERT_TRUE(p->Kabe_Ryou.Calc_Complete);
    EXPECT_EQ(p->Kabe_Ryou.Zone_Y1(0), p->Grid_Y(1));
    EXPECT_EQ(p->Kabe_Ryou.Zone_Y2(0), p->Grid_Y(3));
    struct Case { int z; std::vector<int> rows; };
    const Case cases[] = {
        {Zone_No::X1, {1, 2}}, {Zone_No::X3, {3}}, {Zone_No::X2, {4, 5}},
        {Zone_No::Y1, {1, 2}}, {Zone_No::Y3, {3}}, {Zone_No::Y2, {4, 5}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        for (const auto& e : Zone_Tally(*p, 0, c.z)) rows.push_back(e.Code);
        EXPECT_EQ(rows, c.rows) << "zone " << c.z;
    }
}

TEST(KabeRyou, RunsEndAtTheNextColumnOrTheLastLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> columns;  // on Y line 0
        std::vector<std::pair<int, int>> walls;    // span, code on Y line 0
        Entries tally;
    };
    const Case cases[] = {
        {"a column at the far line", {{1, 0}, {2, 0}}, {{2, 3}}, {{3, 91, 1}}},
        {"column only at the start: to the last line", {{1, 0}}, {{2, 3}}, {{3, 455, 1}}},
        {"no column at all", {}, {{2, 3}}, {{3, 455, 1}}},
        {"a column past the last line is not looked at", {{7, 0}}, {{2, 3}}, {{3, 455, 1}}},
        {"two spans without a column between: the first row counts", {{1, 0}, {3, 0}}, {{2, 3}, {3, 14}},
         {{3, 182, 1}}},
        {"the span after a run starts the next", {{1, 0}, {3, 0}, {4, 0}}, {{2, 3}, {3, 4}, {4, 5}},
         {{3, 182, 1}, {5, 91, 1}}},
        {"a run over a gap in the walls", {{1, 0}, {5, 0}}, {{2, 3}, {4, 6}}, {{3, 364, 1}}},
        {"a run from the last span", {{2, 0}}, {{6, 9}}, {{9, 91, 1}}},
    };
    for (const auto& c : cases) {
        auto p = Grid_Project(6, 2);
        Fill_Zone_Boxes(*p, 0);
        Columns(*p, 0, c.columns);
        for (auto [span, code] : c.walls) p->Kabe(0, 0, span, 0) = static_cast<Integer>(code);
        Calc_Kabe_Ryou(*p, -1);
        EXPECT_TRUE(p->Kabe_Ryou.Calc_Complete) << c.name;
        EXPECT_EQ(Span_Tally(*p, 0, 0), c.tally) << c.name;
    }
    // The same in Y: a wall with no column ahead ends on the last Y line.
    auto p = Grid_Project(2, 5);
    Fill_Zone_Boxes(*p, 0);
    p->Kabe(0, 1, 1, 2) = 7;
    Calc_Kabe_Ryou(*p, -1);
    EXPECT_EQ(Span_Tally(*p, 0, 1), (Entries{{7, 364, 1}}));
}

TEST(KabeRyou, TallyCountsExactlyEqualLengthsOnly) {
    auto p = Grid_Project(6, 2);
    Fill_Zone_Boxes(*p, 0);
    p->Moju_X(5) = 910.001f;  // one span a hair longer
    Calc_Grid_Lines(*p);
    Columns(*p, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    for (int i = 1; i <= 5; ++i) p->Kabe(0, 0, i, 0) = 2;
    p->Kabe(0, 0, 3, 0) = 5;
    Calc_Kabe_Ryou(*p, -1);
    const float odd = (p->Grid_X(5) - p->Grid_X(4)) / 10.0f;
    ASSERT_NE(odd, 91.0f);
    EXPECT_EQ(Span_Tally(*p, 0, 0), (Entries{{2, 91, 3}, {5, 91, 1}, {2, odd, 1}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X2), Span_Tally(*p, 0, 0));  // no zone: lines at 0
}

TEST(KabeRyou, FullTalliesEndTheRun) {
    // Runs of distinct lengths: one span each, widths 901, 902, ... mm.
    struct Case {
        const char* name;
        int bottom, top;  // runs on Y line 0 (zone X1) and on the top line (X2)
        int span_n, x1_n, x2_n;
    };
    const Case cases[] = {
        {"31 in one zone fit", 31, 0, 31, 31, 0},
        {"a 32nd zone entry is not stored", 33, 0, 32, 31, 0},
        {"41 in one direction fit", 21, 20, 41, 21, 20},
        {"a 42nd direction entry is not stored", 21, 22, 41, 21, 20},
    };
    for (const auto& c : cases) {
        auto p = Grid_Project(50, 4);
        Set_Zone(*p, 0, {{0, 0}, {0, 4}, {50, 4}, {50, 0}});
        Fill_Zone_Boxes(*p, 0);
        for (int i = 1; i <= 50; ++i) p->Moju_X(i) = 900.0f + static_cast<float>(i);
        Calc_Grid_Lines(*p);
        for (int i = 0; i <= 50; ++i) Columns(*p, 0, {{i, 0}, {i, 4}});
        for (int i = 1; i <= c.bottom; ++i) p->Kabe(0, 0, i, 0) = 1;
        for (int i = 1; i <= c.top; ++i) p->Kabe(0, 0, 50 - c.top + i, 4) = 1;
        Recording_Ui ui;
        Attach_Ui(*p, ui);
        ui.project = p.get();
        Calc_Kabe_Ryou(*p, 0);
        const bool fits = c.span_n == c.bottom + c.top;
        EXPECT_EQ(p->Kabe_Ryou.Calc_Complete, fits) << c.name;
        EXPECT_EQ(ui.messages.size(), fits ? 0u : 1u) << c.name;
        EXPECT_EQ(p->Kabe_Ryou.Span_Kabe_N(0, 0), c.span_n) << c.name;
        EXPECT_EQ(p->Kabe_Ryou.Zone_Kabe_N(0, Zone_No::X1), c.x1_n) << c.name;
        EXPECT_EQ(p->Kabe_Ryou.Zone_Kabe_N(0, Zone_No::X2), c.x2_n) << c.name;
    }
}

TEST(KabeRyou, WallRatioRatio) {
    // One 91 cm wall of multiplier 1 in each side zone; the required
    // quantities give the sufficiency ratios.
    struct Case { const char* need_a; const char* need_b; float ja, jb, ratio; };
    const Case cases[] = {
        {"113.75", "56.875", 0.8f, 1.6f, 0.5f},
        {"56.875", "113.75", 1.6f, 0.8f, 0.5f},
        {"91", "91", 1.0f, 1.0f, 1.0f},
    };
    for (int d = 0; d <= 1; ++d) {
        for (const auto& c : cases) {
            auto p = Grid_Project(4, 4);
            Set_Zone(*p, 0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
            Fill_Zone_Boxes(*p, 0);
            Columns(*p, 0, {{0, 0}, {1, 0}, {1, 4}, {0, 1}, {4, 1}});
            p->Kabe(0, 0, 1, 0) = p->Kabe(0, 0, 1, 4) = 1;
            p->Kabe(0, 1, 0, 1) = p->Kabe(0, 1, 4, 1) = 1;
            p->Gaiyou.ZoonMenkeki(d * 2) = c.need_a;
            p->Gaiyou.ZoonMenkeki(d * 2 + 1) = c.need_b;
            Calc_Kabe_Ryou(*p, -1);
            const auto& r = p->Kabe_Ryou;
            ASSERT_TRUE(r.Calc_Complete);
            EXPECT_EQ(r.Zone_Juusoku(0, d * 2), c.ja);
            EXPECT_EQ(r.Zone_Juusoku(0, d * 2 + 1), c.jb);
            EXPECT_EQ(r.Heki_Ritu_Hi(0, d), c.ratio) << d << " " << c.need_a;
        }
    }
    // A side zone without walls gives 0, whichever side.
    for (int side = 0; side <= 1; ++side) {
        auto p = Grid_Project(4, 4);
        Set_Zone(*p, 0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
        Fill_Zone_Boxes(*p, 0);
        p->Kabe(0, 0, 1, side == 0 ? 0 : 4) = 1;
        Calc_Kabe_Ryou(*p, -1);
        EXPECT_EQ(p->Kabe_Ryou.Heki_Ritu_Hi(0, 0), 0.0f);
        EXPECT_EQ(p->Kabe_Ryou.Heki_Ritu_Hi(0, 1), 0.0f);
    }
}

TEST(KabeRyou, PanelText) {
    // One 100 cm run of multiplier 10 in each direction: 1000 cm existing.
    struct Case { const char* floor_area; const char* wind_x; bool ratio; const char* want; };
    const Case cases[] = {
        {"100", "", false, "壁量 X=OK Y=OK"},        // equality passes
        {"100.1", "", false, "壁量 X=NG Y=NG"},
        {"", "20.02", false, "壁量 X=NG Y=OK"},      // wind governs when larger
        {"", "", false, "壁量 X=OK Y=OK"},           // no requirement at all
        {"100", "", true, "壁量 X=1.00 Y=1.00"},
        {"80", "25", true, "壁量 X=0.80 Y=1.25"},
        {"", "", true, "壁量 X=-- Y=--"},            // a ratio to 0 ends the run
    };
    for (const auto& c : cases) {
        auto p = Grid_Project(2, 2);
        for (int i = 1; i <= 2; ++i) p->Moju_X(i) = p->Moju_Y(i) = 1000.0f;
        Calc_Grid_Lines(*p);
        Fill_Zone_Boxes(*p, 0);
        p->Kabe_Bairitu(1) = 10.0f;
        Columns(*p, 0, {{1, 0}, {0, 1}});
        p->Kabe(0, 0, 1, 0) = 1;
        p->Kabe(0, 1, 0, 1) = 1;
        p->Gaiyou.YukaMenseki(0) = c.floor_area;
        p->Gaiyou.JisinKeisuu(0) = "10";
        p->Gaiyou.MitukeMenseki(0) = c.wind_x;
        p->Gaiyou.HuuatuKeisuu = "50";
        p->Ctl.Chk_Kabe_Bai = c.ratio;
        Recording_Ui ui;
        Attach_Ui(*p, ui);
        ui.project = p.get();
        Calc_Kabe_Ryou(*p, 0);
        EXPECT_EQ(p->Kabe_Ryou.Panel_Text, c.want) << c.floor_area << " " << c.wind_x;
        EXPECT_EQ(ui.panel5, (std::vector<std::string>{c.want}));
        const bool failed = std::string(c.want) == Kabe_Ryou_Panel_Empty;
        EXPECT_EQ(p->Kabe_Ryou.Calc_Complete, !failed);
        EXPECT_EQ(ui.messages.size(), failed ? 1u : 0u);
        // The storeys' sums are all written before the panel step.
        EXPECT_EQ(p->Kabe_Ryou.Sonzai_Kabe(0, 0), 1000.0f);
    }
}

TEST(KabeRyou, EmptyZoneBoxEndsTheRunThere) {
    // Two storeys, the upper one run first; its zone Y1 has no coefficient.
    auto p = Worked_Example();
    p->Floor_Count = 2;
    Set_Zone(*p, 1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    Fill_Zone_Boxes(*p, 1, "3", "15");
    p->Kabe(1, 0, 1, 0) = 1;
    p->Kabe(1, 0, 1, 3) = 1;
    p->Kabe(1, 1, 0, 1) = 1;
    p->Kabe(1, 1, 4, 1) = 1;
    p->Gaiyou.YukaMenseki(1) = "10";
    p->Gaiyou.JisinKeisuu(1) = "15";

    Calc_Kabe_Ryou(*p, -1);  // a complete run first
    ASSERT_TRUE(p->Kabe_Ryou.Calc_Complete);
    const Kabe_Ryou_Result before = p->Kabe_Ryou;

    p->Gaiyou.ZoonKeisuu(4 + Zone_No::Y1) = "";
    p->Gaiyou.ZoonMenkeki(4 + Zone_No::X2) = "6";
    Recording_Ui ui;
    Attach_Ui(*p, ui);
    ui.project = p.get();
    Calc_Kabe_Ryou(*p, 0);
    const auto& r = p->Kabe_Ryou;
    EXPECT_FALSE(r.Calc_Complete);
    EXPECT_EQ(ui.messages, (std::vector<std::pair<std::string, std::string>>{
                               {"入力が不足している,または正しくありません!", "木構造計算システムTarvelo"}}));
    EXPECT_EQ(r.Panel_Text, "壁量 X=-- Y=--");
    // Written before the failure: the upper storey's tallies, zone sums up to
    // Y1, and zones X1, X2 complete; Y1 up to its required quantity.
    // No columns on the upper storey: every run reaches the last line.
    EXPECT_EQ(Span_Tally(*p, 1, 0), (Entries{{1, 364, 2}}));
    EXPECT_EQ(Span_Tally(*p, 1, 1), (Entries{{1, 273, 2}}));
    EXPECT_EQ(r.Sonzai_Kabe_Zone(1, Zone_No::X1), 546.0f);
    EXPECT_EQ(before.Zone_Juusoku(1, Zone_No::X2), 546.0f / 45.0f);
    EXPECT_EQ(r.Zone_Juusoku(1, Zone_No::X2), 546.0f / 90.0f);
    EXPECT_EQ(r.Sonzai_Kabe_Zone(1, Zone_No::Y1), 409.5f);
    EXPECT_EQ(r.Zone_Menseki(1, Zone_No::Y1), 3.0f);
    EXPECT_EQ(r.Hituyo_Kabe_Zone(1, Zone_No::Y1), 0.0f);
    // Not reached: they keep the emptied or earlier values.
    EXPECT_EQ(r.Zone_Juusoku(1, Zone_No::Y1), before.Zone_Juusoku(1, Zone_No::Y1));
    EXPECT_EQ(r.Sonzai_Kabe_Zone(1, Zone_No::Y2), 0.0f);
    EXPECT_EQ(r.Sonzai_Kabe(1, 0), 0.0f);
    EXPECT_EQ(r.Heki_Ritu_Hi(1, 0), before.Heki_Ritu_Hi(1, 0));
    EXPECT_EQ(r.Hituyo_Kabe_Jisin(1), before.Hituyo_Kabe_Jisin(1));
    EXPECT_EQ(r.Span_Kabe_N(0, 0), 0);  // the lower storey is not reached at all
    EXPECT_EQ(r.Sonzai_Kabe(0, 0), 0.0f);
    EXPECT_EQ(r.Zone_Juusoku(0, 0), before.Zone_Juusoku(0, 0));

    // Silent runs show nothing; a repaired box completes the next run.
    Calc_Kabe_Ryou(*p, -1);
    EXPECT_EQ(ui.messages.size(), 1u);
    p->Gaiyou.ZoonKeisuu(4 + Zone_No::Y1) = "15";
    p->Gaiyou.ZoonMenkeki(4 + Zone_No::X2) = "3";
    Calc_Kabe_Ryou(*p, 0);
    EXPECT_TRUE(r.Calc_Complete);
    EXPECT_EQ(r.Panel_Text, before.Panel_Text);
}

TEST(KabeRyou, NewProjectFailsAtTheFirstZone) {
    auto p = Grid_Project(20, 15);
    p->Kabe(0, 0, 3, 2) = 1;
    Recording_Ui ui;
    Attach_Ui(*p, ui);
    ui.project = p.get();
    Calc_Kabe_Ryou(*p, 0);
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.panel5, (std::vector<std::string>{"壁量 X=-- Y=--"}));
    EXPECT_EQ(p->Kabe_Ryou.Zone_Menseki(0, 0), 0.0f);
    // The wall was tallied (no zone lines yet: zone X2), but the sums stop
    // at zone X1, before X2 is reached.
    EXPECT_EQ(p->Kabe_Ryou.Zone_Kabe_N(0, Zone_No::X2), 1);
    EXPECT_EQ(p->Kabe_Ryou.Sonzai_Kabe_Zone(0, Zone_No::X2), 0.0f);
}

TEST(KabeRyou, OneStoreyKeepsTheUpperStoreysEarlierValues) {
    auto p = Worked_Example();
    p->Floor_Count = 2;
    Set_Zone(*p, 1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    Fill_Zone_Boxes(*p, 1, "3", "15");
    p->Kabe(1, 0, 1, 0) = 1;
    p->Gaiyou.YukaMenseki(1) = "10";
    p->Gaiyou.JisinKeisuu(1) = "15";
    Calc_Kabe_Ryou(*p, -1);
    ASSERT_TRUE(p->Kabe_Ryou.Calc_Complete);
    const Kabe_Ryou_Result two = p->Kabe_Ryou;
    ASSERT_GT(two.Sonzai_Kabe(1, 0), 0.0f);

    p->Floor_Count = 1;
    p->Gaiyou.JisinKeisuu(1) = "99";
    Calc_Kabe_Ryou(*p, -1);
    const auto& r = p->Kabe_Ryou;
    EXPECT_TRUE(r.Calc_Complete);
    EXPECT_EQ(r.Sonzai_Kabe(1, 0), 0.0f);  // emptied
    EXPECT_EQ(r.Zone_Kabe_N(1, Zone_No::X1), 0);
    EXPECT_EQ(r.Span_Kabe_N(1, 0), 0);
    EXPECT_EQ(r.Hituyo_Kabe_Jisin(1), two.Hituyo_Kabe_Jisin(1));  // kept
    EXPECT_EQ(r.Zone_Juusoku(1, Zone_No::X1), two.Zone_Juusoku(1, Zone_No::X1));
    EXPECT_EQ(r.Zone_Y1(1), two.Zone_Y1(1));
    EXPECT_EQ(r.Sonzai_Kabe(0, 0), two.Sonzai_Kabe(0, 0));
}

TEST(KabeRyou, WithoutAnOuterZoneTheZoneLinesStay) {
    // At program start the lines are 0: every X wall falls into X2 and every
    // Y wall into Y2.
    auto p = Grid_Project(4, 4);
    Fill_Zone_Boxes(*p, 0);
    p->Kabe(0, 0, 1, 0) = 1;
    p->Kabe(0, 1, 0, 1) = 2;
    Calc_Kabe_Ryou(*p, -1);
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X2), (Entries{{1, 364, 1}}));
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::Y2), (Entries{{2, 364, 1}}));
    EXPECT_EQ(p->Kabe_Ryou.Zone_X1(0), 0.0f);

    // Lines found once stay when the zone is cleared.
    Set_Zone(*p, 0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    Calc_Kabe_Ryou(*p, -1);
    const float y1 = p->Kabe_Ryou.Zone_Y1(0);
    EXPECT_EQ(y1, p->Grid_Y(1));
    p->Gaiku_N(0) = 0;
    p->Gaiku_X(0, 0) = -1;
    Calc_Kabe_Ryou(*p, -1);
    EXPECT_EQ(p->Kabe_Ryou.Zone_Y1(0), y1);
    EXPECT_EQ(Zone_Tally(*p, 0, Zone_No::X1), (Entries{{1, 364, 1}}));
    EXPECT_EQ(Calc_Zone_Menseki(*p, 0, 0), 0.0f);
}

TEST(KabeRyou, ZoneLinesSkipWhatTheyCannotCompute) {
    auto p = Grid_Project(4, 4);
    Set_Zone(*p, 0, {{0, 0}, {0, 4}, {60, 4}, {60, 0}});  // x outside the grid
    p->Kabe_Ryou.Zone_X2(0) = 7.0f;
    Calc_Zone_Lines(*p, 0);
    EXPECT_EQ(p->Kabe_Ryou.Zone_X1(0), 500.0f);  // the quarter was not found
    EXPECT_EQ(p->Kabe_Ryou.Zone_X2(0), 7.0f);
    EXPECT_EQ(p->Kabe_Ryou.Zone_Y1(0), p->Grid_Y(1));
    p->Gaiku_N(0) = 50;
    EXPECT_NO_THROW(Calc_Zone_Lines(*p, 0));
    EXPECT_THROW(Calc_Zone_Menseki(*p, 0, 0), Index_Error);
}

TEST(KabeRyou, OverflowEndsTheRunWithoutInfinity) {
    auto p = Grid_Project(2, 2);
    Fill_Zone_Boxes(*p, 0);
    p->Gaiyou.YukaMenseki(0) = "1e30";
    p->Gaiyou.JisinKeisuu(0) = "1e30";
    Calc_Kabe_Ryou(*p, -1);
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);
    EXPECT_EQ(p->Kabe_Ryou.Hituyo_Kabe_Jisin(0), 0.0f);

    auto q = Grid_Project(2, 2);
    Fill_Zone_Boxes(*q, 0, "1e-30", "1e-20");  // 1e-50 is 0 as a Single
    Calc_Kabe_Ryou(*q, -1);
    EXPECT_FALSE(q->Kabe_Ryou.Calc_Complete);
}

TEST(KabeRyou, RefreshRepaintsTheCheckPageSilently) {
    auto p = Grid_Project(2, 2);  // empty zone boxes: the run fails
    Recording_Ui ui;
    Attach_Ui(*p, ui);
    ui.project = p.get();
    Refresh_Kabe(*p);
    EXPECT_EQ(ui.check_page, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);
}
