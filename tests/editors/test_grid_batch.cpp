#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/grid_batch.h"
#include "editors/grid_shift.h"
#include "editors/module_edit.h"
#include "editors/module_fixture.h"
#include "editors/plan_fixture.h"
#include "files/project_file_write.h"
#include "model/overview.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The module fixture with the plan editor over it, for the menu commands.
struct Batch_Fixture : Module_Fixture {
    Fake_Plan_Window w;
    Plan_Editor ed{p, w};
    Batch_Fixture(int nx, int ny) : Module_Fixture(nx, ny) {}

    void Clear_Plan() {
        for (int fl = 0; fl <= 1; ++fl) {
            for (int i = 0; i <= 50; ++i)
                for (int j = 0; j <= 50; ++j) p.Hashira(fl, i, j) = 0;
            for (int d = 0; d <= 1; ++d)
                for (int i = 0; i <= 51; ++i)
                    for (int j = 0; j <= 51; ++j) p.Kabe(fl, d, i, j) = 0;
            p.Gaiku_N(fl) = 0;
            p.Room_Count(fl) = 0;
        }
    }
    void Add_Room(int fl, int x1, int y1, int x2, int y2) {
        const int r = p.Room_Count(fl);
        p.Room_X1(fl, r) = static_cast<Integer>(x1);
        p.Room_Y1(fl, r) = static_cast<Integer>(y1);
        p.Room_X2(fl, r) = static_cast<Integer>(x2);
        p.Room_Y2(fl, r) = static_cast<Integer>(y2);
        p.Room_Name(fl, r) = "室" + std::to_string(r);
        p.Room_Type(fl, r) = 2;
        p.Room_Count(fl) = static_cast<Integer>(r + 1);
    }
    // The X widths and module cells of spans 1..n set to 1000 + 10 * s.
    void Number_Widths(int n) {
        for (int s = 1; s <= n; ++s) Set_Width(0, s, 1000.0f + 10.0f * s);
    }
};

}  // namespace

// --- optimisation --------------------------------------------------------------------

TEST(Optimize, MovesTheBuildingToLineZeroAndMergesEmptyLines) {
    Batch_Fixture fx(8, 6);
    Project& p = fx.p;
    fx.Clear_Plan();
    for (int s = 1; s <= 8; ++s) fx.Set_Width(0, s, 900.0f + 100.0f * s);
    for (int s = 1; s <= 6; ++s) fx.Set_Width(1, s, 500.0f + 100.0f * s);
    for (int x : {3, 5, 6})
        for (int y : {2, 4}) p.Hashira(0, x, y) = 1;
    p.Hashira(1, 5, 4) = 2;
    p.Kabe(0, 0, 4, 2) = p.Kabe(0, 0, 5, 2) = 3;  // X wall across the empty X line 4
    p.Kabe(1, 1, 3, 3) = p.Kabe(1, 1, 3, 4) = 2;  // Y wall across the empty Y line 3, on the 2F
    Set_Outline(p, 0, {{3, 2}, {3, 4}, {6, 4}, {6, 2}});
    fx.Add_Room(0, 3, 2, 5, 4);
    fx.Add_Room(1, 5, 4, 6, 2);

    const int n = fx.Snapshots([&] { EXPECT_TRUE(Optimize_Modules(p)); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(p.Grid_NX, 2);
    EXPECT_EQ(p.Grid_NY, 1);
    EXPECT_EQ(p.Gaiyou.MJ_Count(0), "2");
    // X: spans 4 + 5 merged, span 6 follows; Y: spans 3 + 4 merged.
    EXPECT_EQ(p.Moju_X(1), 2700.0f);
    EXPECT_EQ(p.Moju_X(2), 1500.0f);
    EXPECT_EQ(p.Moju_Y(1), 1700.0f);
    EXPECT_EQ(p.Lists.Grid1(1, 1), "2700");
    EXPECT_EQ(p.Lists.Grid1(2, 1), "1500");
    EXPECT_EQ(p.Lists.Grid1(1, 2), "1700");
    EXPECT_EQ(p.Grid_X(2), 500.0f + 4200.0f);
    for (int x : {0, 1, 2})
        for (int y : {0, 1}) EXPECT_EQ(p.Hashira(0, x, y), 1) << x << "," << y;
    EXPECT_EQ(p.Hashira(1, 1, 1), 2);
    EXPECT_EQ(p.Hashira(0, 3, 0), 0);
    EXPECT_EQ(p.Kabe(0, 0, 1, 0), 3);
    EXPECT_EQ(p.Kabe(0, 0, 2, 0), 0);
    EXPECT_EQ(p.Kabe(1, 1, 0, 1), 2);
    EXPECT_EQ(p.Kabe(1, 1, 0, 2), 0);
    EXPECT_EQ(p.Gaiku_X(0, 2), 2);
    EXPECT_EQ(p.Gaiku_Y(0, 1), 1);
    EXPECT_EQ(p.Gaiku_X(0, 0), 0);
    EXPECT_EQ(p.Room_X1(0, 0), 0);
    EXPECT_EQ(p.Room_X2(0, 0), 1);
    EXPECT_EQ(p.Room_Y2(0, 0), 1);
    EXPECT_EQ(p.Room_X1(1, 0), 1);
    EXPECT_EQ(p.Room_X2(1, 0), 2);
    EXPECT_EQ(p.Room_Y1(1, 0), 1);
    EXPECT_EQ(p.Room_Y2(1, 0), 0);

    // Nothing is left to do now.
    EXPECT_FALSE(Optimize_Modules(p));
    Undo_Redo(p, -1);
    EXPECT_EQ(p.Hashira(0, 3, 2), 1);
    EXPECT_EQ(p.Gaiku_X(0, 0), 3);
    EXPECT_EQ(p.Moju_X(4), 1300.0f);
}

TEST(Optimize, MergesNeighbouringEmptyLinesAndKeepsWhatStandsOnALine) {
    struct Case {
        const char* name;
        void (*extra)(Batch_Fixture&);
        int nx;              // X count after
        bool merged_line_1;  // old line 2 became line 1
    };
    const Case cases[] = {
        {"columns on 0, 2 and 3 only", [](Batch_Fixture&) {}, 2, true},
        {"an X wall crossing line 1 only", [](Batch_Fixture& f) { f.p.Kabe(0, 0, 1, 0) = f.p.Kabe(0, 0, 2, 0) = 4; }, 2,
         true},
        // The walls along the two spans differ: merging would drop or stretch one.
        {"a wall ending on line 1", [](Batch_Fixture& f) { f.p.Kabe(1, 0, 1, 1) = 4; }, 8, false},
        {"a room corner on line 1", [](Batch_Fixture& f) { f.Add_Room(1, 1, 0, 3, 1); }, 8, false},
        {"a zone vertex on line 1", [](Batch_Fixture& f) { Set_Outline(f.p, 0, {{0, 0}, {0, 1}, {1, 1}, {3, 0}}); }, 8,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Batch_Fixture fx(8, 5);
        Project& p = fx.p;
        fx.Clear_Plan();
        fx.Number_Widths(8);
        for (int x : {0, 2, 3})
            for (int y : {0, 1}) p.Hashira(0, x, y) = 1;
        c.extra(fx);
        // Nothing to merge and nothing to move: the command is refused and
        // the count stays, as a plan already starting at line 0 would.
        EXPECT_EQ(Optimize_Modules(p), c.merged_line_1);
        EXPECT_EQ(p.Grid_NX, c.nx);
        if (c.merged_line_1) {
            EXPECT_EQ(p.Grid_NY, 1);
            EXPECT_EQ(p.Moju_X(1), 1010.0f + 1020.0f);
            EXPECT_EQ(p.Moju_X(2), 1030.0f);
            EXPECT_EQ(p.Hashira(0, 1, 0), 1);
            EXPECT_EQ(p.Hashira(0, 2, 1), 1);
            EXPECT_EQ(p.Hashira(0, 3, 0), 0);
        } else {
            EXPECT_EQ(p.Moju_X(1), 1010.0f);
            EXPECT_EQ(p.Hashira(0, 2, 0), 1);
        }
    }

    // Two empty lines side by side are both merged.
    Batch_Fixture fx(8, 5);
    fx.Clear_Plan();
    fx.Number_Widths(8);
    for (int x : {0, 3}) fx.p.Hashira(0, x, 0) = fx.p.Hashira(0, x, 2) = 1;
    EXPECT_TRUE(Optimize_Modules(fx.p));
    EXPECT_EQ(fx.p.Grid_NX, 1);
    EXPECT_EQ(fx.p.Moju_X(1), 1010.0f + 1020.0f + 1030.0f);
    EXPECT_EQ(fx.p.Hashira(0, 1, 1), 1);
    // Y line 1 was empty too.
    EXPECT_EQ(fx.p.Grid_NY, 1);
    EXPECT_EQ(fx.p.Moju_Y(1), 1820.0f);
}

TEST(Optimize, NothingToDoLeavesThePlanAndTheRing) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty plan" : "compact plan");
        Batch_Fixture fx(4, 3);
        Project& p = fx.p;
        fx.Clear_Plan();
        if (!empty)
            for (int x = 0; x <= 2; ++x)
                for (int y = 0; y <= 2; ++y) p.Hashira(0, x, y) = 1;
        const Grid_Model before(p);
        const int n = fx.Snapshots([&] { fx.ed.Moj_saiteki_Click(); });
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(Grid_Model(p) == before);
        ASSERT_EQ(fx.ui.messages.size(), 1u);
        EXPECT_EQ(fx.ui.messages[0], "Tarvelo 2|最適化は不要です");
    }
}

TEST(Optimize, AllUsedLinesOnOneLineKeepACountOfOne) {
    Batch_Fixture fx(6, 6);
    Project& p = fx.p;
    fx.Clear_Plan();
    // Only Y-direction walls on X line 4: no Y line is used.
    p.Kabe(0, 1, 4, 2) = 1;
    EXPECT_TRUE(Optimize_Modules(p));
    EXPECT_EQ(p.Grid_NX, 1);
    EXPECT_EQ(p.Grid_NY, 6);
    EXPECT_EQ(p.Kabe(0, 1, 0, 2), 1);
}

TEST(Optimize, WhatLiesBeyondTheLastLineInUseStaysWhereItWas) {
    // Columns at X and Y lines 2 and 4 of a 10 x 10 grid; span s of either
    // axis is 1000 + 10 s wide, span 11 1820 as a width kept for later.
    Batch_Fixture fx(10, 10);
    Project& p = fx.p;
    fx.Clear_Plan();
    for (int dir = 0; dir <= 1; ++dir)
        for (int s = 1; s <= 50; ++s) fx.Set_Width(dir, s, s == 11 ? 1820.0f : 1000.0f + 10.0f * s);
    const Grid_Model before(p);
    for (int x : {2, 4})
        for (int y : {2, 4}) p.Hashira(0, x, y) = 1;
    // Walls along spans beyond the last lines in use, each on a line in use
    // of the other axis: X span 5 on Y line 2, X span 6 on Y line 4, Y span 7
    // on X line 2 of the 2F.
    p.Kabe(0, 0, 5, 2) = 3;
    p.Kabe(0, 0, 6, 4) = 4;
    p.Kabe(1, 1, 2, 7) = 2;

    ASSERT_TRUE(Optimize_Modules(p));
    EXPECT_EQ(p.Grid_NX, 1);
    EXPECT_EQ(p.Grid_NY, 1);
    for (int dir = 0; dir <= 1; ++dir) {
        SCOPED_TRACE(dir == 0 ? "X" : "Y");
        // Lines 3 and 4 became line 1: spans 3 and 4 are one.
        EXPECT_EQ(Grid_Width(p, dir, 1), 1030.0f + 1040.0f);
        std::vector<Single> widths, old_widths;
        std::vector<std::string> cells, old_cells;
        for (int s = 5; s <= 50; ++s) {
            widths.push_back(Grid_Width(p, dir, s));
            old_widths.push_back((dir == 0 ? before.Moju_X : before.Moju_Y)(s));
            cells.push_back(p.Lists.Grid1(s, dir + 1));
            old_cells.push_back(before.Grid1(s, dir + 1));
        }
        EXPECT_EQ(widths, old_widths);
        EXPECT_EQ(cells, old_cells);
    }
    for (int x : {0, 1})
        for (int y : {0, 1}) EXPECT_EQ(p.Hashira(0, x, y), 1) << x << "," << y;
    // Each wall keeps its span and goes with the line it lies on.
    EXPECT_EQ(p.Kabe(0, 0, 5, 0), 3);
    EXPECT_EQ(p.Kabe(0, 0, 6, 1), 4);
    EXPECT_EQ(p.Kabe(1, 1, 0, 7), 2);
    int walls = 0;
    for (int fl = 0; fl <= 1; ++fl)
        for (int d = 0; d <= 1; ++d)
            for (int i = 0; i <= 51; ++i)
                for (int j = 0; j <= 51; ++j) walls += p.Kabe(fl, d, i, j) != 0;
    EXPECT_EQ(walls, 3);

    // The saved module table holds the same widths, and the 1820 comes back
    // at span 11 when the count is raised again.
    int tables = 0;
    for (const std::string& line : Project_File_Lines(p)) {
        for (const std::string key : {"ﾓｼﾞｭｰﾙX通り=", "ﾓｼﾞｭｰﾙY通り="}) {
            if (line.rfind(key, 0) != 0) continue;
            ++tables;
            // Span 1 the two joined, spans 5 on as they were.
            std::string beyond;
            for (int s = 5; s <= 50; ++s) beyond += "," + before.Grid1(s, 1);
            EXPECT_EQ(line.rfind(key + "2070,", 0), 0u) << line;
            EXPECT_EQ(line.substr(line.size() - std::min(line.size(), beyond.size())), beyond);
        }
    }
    EXPECT_EQ(tables, 2);
    ASSERT_TRUE(Set_HScroll(p, 0, 11));
    Calc_Grid_Lines(p);
    EXPECT_EQ(p.Grid_X(11) - p.Grid_X(10), 1820.0f);
}

// --- copy -----------------------------------------------------------------------------

namespace {

void Fill_Strip(Project& p, int last) {
    for (int i = 0; i <= last; ++i) {
        p.Hashira(0, i, 0) = static_cast<Integer>(i % 2 + 1);
        p.Kabe(0, 0, i, 1) = static_cast<Integer>(i % 9 + 1);
        p.Kabe(0, 1, i, 2) = static_cast<Integer>(i % 9 + 11);
    }
}

// A plan of nx x 5 modules whose 1F lines and spans all differ.
struct Strip_Fixture : Batch_Fixture {
    explicit Strip_Fixture(int nx) : Batch_Fixture(nx, 5) {
        Clear_Plan();
        Number_Widths(nx);
        Fill_Strip(p, nx);
    }
};

// Line `to` of 1F holds what line `from` held before (its column and the
// wall across it), and, with `span`, span `to` what span `from` held (the
// wall along it and its width).
void Expect_Copied(const Project& p, const Grid_Model& before, int from, int to, bool span) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    EXPECT_EQ(p.Hashira(0, to, 0), before.Hashira(0, from, 0));
    EXPECT_EQ(p.Kabe(0, 1, to, 2), before.Kabe(0, 1, from, 2));
    if (!span) return;
    EXPECT_EQ(p.Kabe(0, 0, to, 1), before.Kabe(0, 0, from, 1));
    EXPECT_EQ(p.Moju_X(to), before.Moju_X(from));
}

}  // namespace

TEST(CopyRange, CopiesTheStripOfTheStoreyShownPastTheLastLine) {
    Strip_Fixture fx(12);
    Project& p = fx.p;
    p.Hashira(1, 2, 0) = 1;
    fx.Add_Room(0, 3, 2, 1, 0);  // corners in any order
    fx.Add_Room(0, 3, 0, 6, 2);  // reaches past line 4: not copied
    const Grid_Model before(p);
    fx.ui.inputs = {std::string("0 , 4 , 10")};
    const int n = fx.Snapshots([&] { fx.ed.Past_Click(); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(fx.ui.input_boxes[0], "伏図複写(表示階のみ)|複写範囲及び複写先の指定");
    EXPECT_EQ(fx.ui.input_defaults[0], "0 , 12 , 12");
    EXPECT_EQ(p.Grid_NX, 14);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.Hashira(0, 10 + k, 0), p.Hashira(0, k, 0));
        EXPECT_EQ(p.Kabe(0, 0, 10 + k, 1), p.Kabe(0, 0, k, 1));
        EXPECT_EQ(p.Kabe(0, 1, 10 + k, 2), p.Kabe(0, 1, k, 2));
        EXPECT_EQ(p.Moju_X(10 + k), p.Moju_X(k));
        EXPECT_EQ(p.Lists.Grid1(10 + k, 1), p.Lists.Grid1(k, 1));
    }
    EXPECT_EQ(p.Hashira(0, 10, 0), 1);  // line d1 - 1 keeps its own
    EXPECT_EQ(p.Hashira(1, 12, 0), 0);  // the other storey is not copied
    ASSERT_EQ(p.Room_Count(0), 3);
    EXPECT_EQ(p.Room_X1(0, 0), 1);  // put in order
    EXPECT_EQ(p.Room_X2(0, 0), 3);
    EXPECT_EQ(p.Room_X1(0, 2), 11);
    EXPECT_EQ(p.Room_X2(0, 2), 13);
    EXPECT_EQ(p.Room_Y1(0, 2), 0);
    EXPECT_EQ(p.Room_Y2(0, 2), 2);
    EXPECT_EQ(p.Room_Name(0, 2), "室0");
    EXPECT_EQ(p.Room_Type(0, 2), 2);

    // Undo restores the plan and keeps the grown count.
    Undo_Redo(p, -1);
    Grid_Model after_undo(p);
    EXPECT_EQ(after_undo.nx, 14);
    after_undo.nx = before.nx;
    EXPECT_TRUE(after_undo.Hashira == before.Hashira);
    EXPECT_TRUE(after_undo.Kabe == before.Kabe);
    EXPECT_EQ(p.Room_Count(0), 2);
}

TEST(CopyRange, AnOverlappingTargetGetsTheSourceAsItWas) {
    Strip_Fixture fx(8);
    Project& p = fx.p;
    const Grid_Model before(p);
    ASSERT_TRUE(Copy_X_Range(p, 0, *Read_Copy_Range("0 , 6 , 2")));
    for (int k = 0; k < 6; ++k) Expect_Copied(p, before, 1 + k, 3 + k, true);
    EXPECT_EQ(p.Grid_NX, 8);
}

TEST(CopyRange, RefusedRangesWriteNothing) {
    struct Case {
        const char* answer;
        const char* message;  // nullptr: the command just ends
    };
    const Case cases[] = {
        {"0 , 4 , 48", nullptr},  // target lines 49..52: nothing, without a word
        {"0 , 1 , 50", nullptr},  // target line 51
        {"-2 , 4 , 10", Range_Refused},
        {"0 , 60 , 2", Range_Refused},
        {"0 , 4 , -2", Range_Refused},  // the target would start before line 0
        {"0 , 4 , 1e9", Range_Refused},
        {"0 , 4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Batch_Fixture fx(8, 5);
        Fill_Strip(fx.p, 8);
        const Grid_Model before(fx.p);
        fx.ui.inputs = {std::string(c.answer)};
        EXPECT_EQ(fx.Snapshots([&] { fx.ed.Past_Click(); }), 0);
        EXPECT_TRUE(Grid_Model(fx.p) == before);
        if (c.message) {
            ASSERT_EQ(fx.ui.messages.size(), 1u);
            EXPECT_EQ(fx.ui.messages[0], std::string(Program_Title) + "|" + c.message);
        } else {
            EXPECT_TRUE(fx.ui.messages.empty());
        }
    }
    // A cancelled box ends the command too.
    Batch_Fixture fx(8, 5);
    EXPECT_EQ(fx.Snapshots([&] { fx.ed.Past_Click(); }), 0);
}

TEST(CopyRange, AStripFromLineZeroAndATargetAtLineZero) {
    // "-1 , 3 , 9": lines 0..3 go to 10..13, spans 1..3 to 11..13; no span
    // lies before line 0, so span 10 keeps its own walls and width.
    {
        Strip_Fixture fx(12);
        Project& p = fx.p;
        fx.Add_Room(0, 0, 0, 2, 3);
        fx.Add_Room(0, 1, 0, 4, 3);  // reaches past line 3: not copied
        const Grid_Model before(p);
        fx.ui.inputs = {std::string("-1 , 3 , 9")};
        EXPECT_EQ(fx.Snapshots([&] { fx.ed.Past_Click(); }), 1);
        EXPECT_TRUE(fx.ui.messages.empty());
        EXPECT_EQ(p.Grid_NX, 13);
        for (int k = 0; k <= 3; ++k) Expect_Copied(p, before, k, 10 + k, k >= 1);
        EXPECT_EQ(p.Kabe(0, 0, 10, 1), before.Kabe(0, 0, 10, 1));
        EXPECT_EQ(p.Moju_X(10), before.Moju_X(10));
        EXPECT_EQ(p.Lists.Grid1(10, 1), before.Grid1(10, 1));
        EXPECT_EQ(p.Hashira(0, 9, 0), before.Hashira(0, 9, 0));
        ASSERT_EQ(p.Room_Count(0), 3);
        EXPECT_EQ(p.Room_X1(0, 2), 10);
        EXPECT_EQ(p.Room_X2(0, 2), 12);
    }
    // "2 , 5 , -1": lines 3..5 go to 0..2, spans 4..5 to 1..2; span 3 has no
    // span to go to, and a room from line 2 would start before line 0.
    {
        Strip_Fixture fx(8);
        Project& p = fx.p;
        fx.Add_Room(0, 3, 0, 5, 2);
        fx.Add_Room(0, 2, 0, 4, 2);
        const Grid_Model before(p);
        fx.ui.inputs = {std::string("2 , 5 , -1")};
        EXPECT_EQ(fx.Snapshots([&] { fx.ed.Past_Click(); }), 1);
        EXPECT_TRUE(fx.ui.messages.empty());
        for (int k = 0; k <= 2; ++k) Expect_Copied(p, before, 3 + k, k, k >= 1);
        EXPECT_EQ(p.Kabe(0, 0, 0, 1), before.Kabe(0, 0, 0, 1));
        EXPECT_EQ(p.Moju_X(0), before.Moju_X(0));
        EXPECT_EQ(p.Lists.Grid1(0, 1), before.Grid1(0, 1));  // the header row
        EXPECT_EQ(p.Grid_NX, 8);
        ASSERT_EQ(p.Room_Count(0), 3);
        EXPECT_EQ(p.Room_X1(0, 2), 0);
        EXPECT_EQ(p.Room_X2(0, 2), 2);
    }
}

TEST(CopyRange, AnswersAreRoundedHalfToEven) {
    const Copy_Range r = *Read_Copy_Range(" 0.5 , 2.5 , 3.5");
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.b, 2);
    EXPECT_EQ(r.d1, 4);  // 4.5 to the even 4
}

// --- mirror ---------------------------------------------------------------------------

TEST(MirrorRange, TurnsLinesSpansWidthsBracesAndRoomsOnBothStoreys) {
    Batch_Fixture fx(6, 5);
    Project& p = fx.p;
    fx.Clear_Plan();
    fx.Number_Widths(6);
    p.Hashira(0, 0, 0) = 2;
    p.Hashira(0, 1, 0) = 1;
    p.Hashira(0, 2, 3) = 1;
    p.Hashira(1, 1, 1) = 1;
    p.Kabe(0, 1, 0, 1) = 5;    // Y wall on line 0
    p.Kabe(0, 0, 1, 0) = 3;    // X wall on span 1
    p.Kabe(0, 0, 2, 0) = -30;  // opening on span 2
    p.Kabe(1, 0, 3, 2) = 14;   // 2F X wall on span 3
    p.Kabe(0, 0, 5, 0) = 7;    // outside the range
    Set_Outline(p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    fx.Add_Room(0, 1, 0, 2, 3);
    fx.Add_Room(1, 3, 0, 5, 1);  // reaches past line 4: stays
    fx.ui.inputs = {std::string("0 , 4")};
    const int n = fx.Snapshots([&] { fx.ed.Riv_Click(); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(fx.ui.input_boxes[0], "伏図左右反転(全階連動)|反転する範囲を指定して下さい");
    EXPECT_EQ(fx.ui.input_defaults[0], "0 , 6");
    EXPECT_EQ(p.Hashira(0, 4, 0), 2);
    EXPECT_EQ(p.Hashira(0, 3, 0), 1);
    EXPECT_EQ(p.Hashira(0, 0, 0), 0);
    EXPECT_EQ(p.Hashira(0, 2, 3), 1);  // the middle line stays
    EXPECT_EQ(p.Hashira(1, 3, 1), 1);
    EXPECT_EQ(p.Kabe(0, 1, 4, 1), 5);  // Y walls keep their code
    EXPECT_EQ(p.Kabe(0, 0, 4, 0), 13);
    EXPECT_EQ(p.Kabe(0, 0, 1, 0), 0);
    EXPECT_EQ(p.Kabe(0, 0, 3, 0), -30);
    EXPECT_EQ(p.Kabe(1, 0, 2, 2), 4);
    EXPECT_EQ(p.Kabe(0, 0, 5, 0), 7);
    const Single widths[] = {1040.0f, 1030.0f, 1020.0f, 1010.0f, 1050.0f};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(p.Moju_X(s), widths[s - 1]) << s;
        EXPECT_EQ(p.Lists.Grid1(s, 1), std::to_string(static_cast<int>(widths[s - 1])));
    }
    // Room 1..2 x 0..3 becomes 2..3 x 3..0.
    EXPECT_EQ(p.Room_X1(0, 0), 2);
    EXPECT_EQ(p.Room_Y1(0, 0), 3);
    EXPECT_EQ(p.Room_X2(0, 0), 3);
    EXPECT_EQ(p.Room_Y2(0, 0), 0);
    EXPECT_EQ(p.Room_X1(1, 0), 3);
    EXPECT_EQ(p.Room_Y1(1, 0), 0);
    // The outer zone stays.
    EXPECT_EQ(p.Gaiku_X(0, 1), 0);
    EXPECT_EQ(p.Gaiku_X(0, 2), 4);
}

TEST(MirrorRange, OddSpanCountTurnsTheMiddleSpanInPlace) {
    Batch_Fixture fx(6, 5);
    Project& p = fx.p;
    fx.Clear_Plan();
    p.Kabe(0, 0, 2, 0) = 5;
    p.Kabe(0, 0, 1, 0) = -40;
    ASSERT_TRUE(Mirror_X_Range(p, *Read_Mirror_Range("0 , 3")));
    EXPECT_EQ(p.Kabe(0, 0, 2, 0), 15);
    EXPECT_EQ(p.Kabe(0, 0, 3, 0), -40);
}

TEST(MirrorRange, RefusedRangesWriteNothing) {
    for (const char* answer : {"0 , 51", "-1 , 3", "0 , 1e9", "4"}) {
        SCOPED_TRACE(answer);
        Batch_Fixture fx(6, 5);
        Fill_Strip(fx.p, 6);
        const Grid_Model before(fx.p);
        fx.ui.inputs = {std::string(answer)};
        EXPECT_EQ(fx.Snapshots([&] { fx.ed.Riv_Click(); }), 0);
        EXPECT_TRUE(Grid_Model(fx.p) == before);
        EXPECT_EQ(fx.ui.messages.size(), std::string(answer) == "4" ? 0u : 1u);
    }
}
