/*
 * Tests the automatic zone commands: tracing an outline from the columns on a floor, storing it as
 * one undo step, recalculating an existing outline, and the questions and area transfers that
 * follow. The helpers clear a floor and place columns on it, then read back either the stored zone
 * or a bare trace result as grid-coordinate pairs. Each test builds a fresh fixture, scripts the
 * answers the hooks give to the questions, and runs one editor command. It then compares the zone,
 * the undo cursor, the area texts and the recorded questions and messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "editors/module_fixture.h"
#include "editors/plan_fixture.h"
#include "editors/zone_auto.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Points = std::vector<std::pair<int, int>>;

void Place_Columns(Project& p, int fl, const Points& columns) {
    // Clears every point from 0 to 50 inclusive on both axes before marking the given points as
    // Hashira_Kuda. This keeps columns left by the fixture from changing the trace.
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 50; ++j) p.Hashira(fl, i, j) = 0;
    for (auto [x, y] : columns) p.Hashira(fl, x, y) = Hashira_Kuda;
}

Points Zone_Of(const Project& p, int fl) {
    Points z;
    // Reads vertices 0 to Gaiku_N-1 only, so a floor with Gaiku_N of 0 reads as an empty list.
    for (int v = 0; v < p.Gaiku_N(fl); ++v) z.emplace_back(p.Gaiku_X(fl, v), p.Gaiku_Y(fl, v));
    return z;
}

Points Traced(const Project& p, int fl) {
    Points z;
    // A trace that yields nothing gives an empty list, so in the cases an empty expected zone
    // means the trace failed.
    if (auto t = Trace_Outer_Zone(p, fl))
        for (const Grid_Point& g : *t) z.emplace_back(g.x, g.y);
    return z;
}

}  // namespace

TEST(ZoneAuto, TracesTheOutlineOfTheColumns) {
    struct Case {
        const char* name;
        Points columns;
        Points zone;  // empty: the trace fails
    };
    // Expected zones start at the lowest column and go clockwise, first along j. For example, the
    // rectangle's edge and inner columns drop out, leaving only its four corners.
    const Case cases[] = {
        {"rectangle with inner columns",
         {{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, 0}, {2, 3}, {0, 1}, {2, 2}, {4, 2}},
         {{0, 0}, {0, 3}, {4, 3}, {4, 0}}},
        {"L", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, {{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}}},
        {"T",
         {{0, 2}, {0, 4}, {6, 4}, {6, 2}, {4, 2}, {4, 0}, {2, 0}, {2, 2}},
         {{0, 2}, {0, 4}, {6, 4}, {6, 2}, {4, 2}, {4, 0}, {2, 0}, {2, 2}}},
        // A notch opening upward is not seen: the rectangle round it.
        {"U open upward",
         {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}},
         {{0, 0}, {0, 4}, {6, 4}, {6, 0}}},
        // Nor is one opening to the right: the trace turns inward only at the
        // farthest column.
        {"U open to the right",
         {{0, 0}, {0, 6}, {4, 6}, {4, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}},
         {{0, 0}, {0, 6}, {4, 6}, {4, 0}}},
        {"plus",
         {{2, 0}, {4, 0}, {4, 2}, {6, 2}, {6, 4}, {4, 4}, {4, 6}, {2, 6}, {2, 4}, {0, 4}, {0, 2}, {2, 2}},
         {{0, 2}, {0, 4}, {2, 4}, {2, 6}, {4, 6}, {4, 4}, {6, 4}, {6, 2}, {4, 2}, {4, 0}, {2, 0}, {2, 2}}},
        {"one line of columns", {{2, 0}, {2, 1}, {2, 3}}, {}},
        {"two columns", {{0, 0}, {3, 3}}, {}},
        {"no column", {}, {}},
        // Top-right corner missing, columns below it and left of it: the
        // trace turns in place and records a point twice.
        {"missing corner", {{0, 0}, {0, 3}, {3, 3}, {4, 2}, {4, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps one case's columns and zone out of the next.
        Module_Fixture fx(8, 8);
        Place_Columns(fx.p, 1, c.columns);
        EXPECT_EQ(Traced(fx.p, 1), c.zone);
    }
}

TEST(ZoneAuto, StoresTheZoneInOneUndoStepAndOffersItsAreas) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Cur_Floor = 1;
    Place_Columns(p, 1, {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 3}, {0, 3}});
    const Points before = Zone_Of(p, 1);
    p.Gaiyou.YukaMenseki(1) = "1";
    // The three Yes answers are, in order: clear the existing zone, transfer the floor area, and
    // transfer the 1/4-zone areas. They match the three questions checked below.
    fx.hooks.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    const int slot = p.Undo.Undo_Cur;
    fx.ed.G_Inp_Auto_Click();
    // The cursor difference is taken modulo 11, so a wrap still counts as one step. For example, a
    // slot of 10 and a cursor of 0 give (0 - 10 + 11) % 11 = 1.
    EXPECT_EQ((p.Undo.Undo_Cur - slot + 11) % 11, 1);
    EXPECT_EQ(Zone_Of(p, 1), (Points{{0, 0}, {0, 3}, {2, 3}, {2, 2}, {4, 2}, {4, 0}}));
    // 0.91 x 0.91 x (4 x 2 + 2 x 1) m2
    ASSERT_EQ(fx.hooks.questions.size(), 3u);
    EXPECT_EQ(fx.hooks.questions[0], "外区入力(自動)|設定済みの外区を消去しますか？");
    EXPECT_EQ(fx.hooks.questions[1], "外区登録|床面積は8.28です\r\n転送しますか");
    EXPECT_EQ(fx.hooks.questions[2], "外区登録|1/4ゾーンの面積を転送しますか");
    // The floor-area box receives the same text the question showed, replacing the "1" set before
    // the command.
    EXPECT_EQ(p.Gaiyou.YukaMenseki(1), "8.28");
    Single zones = 0;
    // Floor 1's quarter-zone boxes are 4 to 7; floor 0 uses 0 to 3.
    for (int z = 0; z <= 3; ++z) {
        EXPECT_FALSE(p.Gaiyou.ZoonMenkeki(4 + z).empty());
        zones += static_cast<Single>(Val(p.Gaiyou.ZoonMenkeki(4 + z)));
    }
    EXPECT_GT(zones, 0.0f);
    EXPECT_TRUE(fx.hooks.messages.empty());

    // A single undo restores both the zone and the floor-area text, so both were recorded in the
    // same step.
    Undo_Redo(p, -1);
    EXPECT_EQ(Zone_Of(p, 1), before);
    EXPECT_EQ(p.Gaiyou.YukaMenseki(1), "1");
}

TEST(ZoneAuto, FailuresLeaveTheZoneAndTheRing) {
    Plan_Fixture fx;
    Project& p = fx.p;
    const Points before = Zone_Of(p, 0);
    const int slot = p.Undo.Undo_Cur;

    // No: nothing at all.
    fx.hooks.answers = {Answer::No};
    fx.ed.G_Inp_Auto_Click();
    EXPECT_TRUE(fx.hooks.messages.empty());

    // With no columns, or with columns on a single grid line, the trace fails after the Yes. Only
    // the failure message appears, and neither the zone nor the undo cursor moves.
    for (const Points& columns : {Points{}, Points{{1, 1}, {1, 2}, {1, 3}}}) {
        Place_Columns(p, 0, columns);
        fx.hooks.messages.clear();
        fx.hooks.answers = {Answer::Yes};
        fx.ed.G_Inp_Auto_Click();
        ASSERT_EQ(fx.hooks.messages.size(), 1u);
        EXPECT_EQ(fx.hooks.messages[0], std::string(Program_Title) + "|" + Zone_Trace_Failed);
        EXPECT_EQ(Zone_Of(p, 0), before);
        EXPECT_EQ(p.Undo.Undo_Cur, slot);
    }
}

TEST(ZoneAuto, FirstQuestionWithoutAZone) {
    Module_Fixture fx;
    // With no zone stored, the first question offers to register the zone instead of asking to
    // clear one.
    EXPECT_EQ(Zone_Auto_Question(fx.p, 0), "外区を自動判定して登録しますか？\r\n(凹形状は認識できない場合があります)");
}

TEST(ZoneAuto, RecalculationTurnsTheZoneClockwiseAndOffersTheArea) {
    Plan_Fixture fx;
    Project& p = fx.p;
    // Anticlockwise on the plan: the recalculation turns it round.
    Set_Outline(p, 0, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    // Yes transfers the floor area and No declines the quarter zones. The area is 0.91 x 0.91 x 12
    // = 9.9372 m2, shown as 9.94.
    fx.hooks.answers = {Answer::Yes, Answer::No};
    const int slot = p.Undo.Undo_Cur;
    fx.ed.Re_Calc_G_Click();
    EXPECT_EQ((p.Undo.Undo_Cur - slot + 11) % 11, 1);
    EXPECT_EQ(Zone_Of(p, 0), (Points{{0, 0}, {0, 3}, {4, 3}, {4, 0}}));
    EXPECT_EQ(fx.hooks.questions[0], "外区登録|床面積は9.94です\r\n転送しますか");
    EXPECT_EQ(p.Gaiyou.YukaMenseki(0), "9.94");

    // Without a zone the area offered is 0, and Yes writes it.
    p.Cur_Floor = 1;
    // Emptying floor 1's zone makes the recalculation offer an area written as "0", with no
    // decimals.
    p.Gaiku_N(1) = 0;
    fx.hooks.questions.clear();
    fx.hooks.answers = {Answer::Yes, Answer::No};
    fx.ed.Re_Calc_G_Click();
    EXPECT_EQ(fx.hooks.questions[0], "外区登録|床面積は0です\r\n転送しますか");
    EXPECT_EQ(p.Gaiyou.YukaMenseki(1), "0");
}

namespace {

// The plan editor over a two-storey plan whose hooks answer the real-time
// check as the windows do. Every 1/4-zone box is filled, so a check runs
// through both storeys, the 1F last; the 1F zone is an L over the whole grid,
// the 2F shown.
struct Zone_Offer_Fixture : Module_Fixture {
    Fake_Plan_Window w;
    Plan_Editor ed{p, w};

    // All eight quarter-zone boxes start at "5", so a box left unwritten would show up in
    // Zone_Texts. The 1F outline is set on floor 0, and Cur_Floor = 1 makes each command act on
    // the 2F.
    explicit Zone_Offer_Fixture(bool realtime) : Module_Fixture(8, 5) {
        for (int b = 0; b < 8; ++b) {
            p.Gaiyou.ZoonMenkeki(b) = "5";
            p.Gaiyou.ZoonKeisuu(b) = "1";
        }
        p.Ctl.Rt_Chk = realtime;
        Set_Outline(p, 0, {{0, 0}, {0, 5}, {5, 5}, {5, 2}, {8, 2}, {8, 0}});
        p.Cur_Floor = 1;
    }
    std::vector<std::string> Zone_Texts() const {
        std::vector<std::string> t;
        for (int z = 0; z <= 3; ++z) t.push_back(p.Gaiyou.ZoonMenkeki(4 + z));
        return t;
    }
};

}  // namespace

TEST(ZoneAuto, QuarterZoneAreasAreTheSameWithTheRealTimeCheck) {
    // The 2F zone (0,0)-(0,3)-(4,3)-(4,0): every strip 3640 x 682.5 or 910 x 2730 mm.
    const std::vector<std::string> rectangle(4, "2.48");
    struct Case {
        const char* name;
        std::function<void(Zone_Offer_Fixture&)> command;
    };
    const Case cases[] = {
        {"drawn by hand",
         [](Zone_Offer_Fixture& f) {
             f.ui.answers = {Answer::Yes, Answer::Yes};
             // The fifth click repeats the first vertex and closes the outline; the two answers
             // transfer both areas.
             for (auto [i, j] : Points{{0, 0}, {0, 3}, {4, 3}, {4, 0}, {0, 0}}) f.Click(2, f.At(i, j));
         }},
        {"自動入力",
         [](Zone_Offer_Fixture& f) {
             // The column at (2, 0) lies on an edge, so the trace drops it and yields the four
             // corners.
             Place_Columns(f.p, 1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}, {2, 0}});
             f.ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
             f.ed.G_Inp_Auto_Click();
         }},
        {"面積再計算",
         [](Zone_Offer_Fixture& f) {
             Set_Outline(f.p, 1, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
             f.ui.answers = {Answer::Yes, Answer::Yes};
             f.ed.Re_Calc_G_Click();
         }},
    };
    for (const Case& c : cases) {
        for (bool realtime : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (realtime ? ", real-time check" : ""));
            Zone_Offer_Fixture f(realtime);
            c.command(f);
            // All three commands, with the check on or off, must store the same clockwise
            // rectangle.
            EXPECT_EQ(Zone_Of(f.p, 1), (Points{{0, 0}, {0, 3}, {4, 3}, {4, 0}}));
            EXPECT_EQ(f.p.Gaiyou.YukaMenseki(1), "9.94");
            EXPECT_EQ(f.Zone_Texts(), rectangle);
            // With the check ticked, each box written ran it.
            EXPECT_EQ(f.ui.count("kabe"), realtime ? 5 : 0);
            EXPECT_TRUE(f.ui.messages.empty());
        }
    }
}
