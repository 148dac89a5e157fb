/*
 * Tests the building-overview boxes and their controls through Set_Overview_Text, Set_HScroll,
 * Set_Combo1, Set_KAI_Opt and the check setters, with recording hooks attached to the project.
 * Each call is judged by the modified flag, the box text and the ordered log of what it runs: text
 * writes, wall-quantity checks (kabe) and plan and elevation redraws. The fixture sets the
 * starting controls and a 20 by 15 grid. start_log clears the log and the flag so that a test
 * measures one call at a time. Roof and storey choices rewrite coefficient boxes, and each of
 * those writes goes through its box's own rule.
 */
#include <gtest/gtest.h>

#include "model/init_data.h"
#include "model/overview.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;
using B = Overview_Box;
using Log = std::vector<std::string>;

namespace {

struct Overview : ::testing::Test {
    std::unique_ptr<Project> p = Make_Project();
    Recording_Hooks hooks;
    void SetUp() override {
        Attach_Ui(*p, hooks);
        Set_Start_Controls(*p);
        p->Grid_NX = 20;
        p->Grid_NY = 15;
    }
    void start_log() {
        hooks.log.clear();
        p->Koushin_Flag = 0;
    }
};

}  // namespace

TEST_F(Overview, WhichBoxesMarkTheProjectModifiedAndWhatEachRuns) {
    struct Case {
        B box;
        int index;
        bool modifies;
        Log runs;  // with the real-time check ticked
    };
    // With the real-time check ticked, each area and coefficient box logs its text write and then
    // one wall-quantity check.
    const Log check = {"text", "kabe"};
    const std::vector<Case> cases = {
        {B::Title, 0, true, {"text"}},
        {B::Title_Jimusyo, 0, true, {"text"}},
        {B::Title_Sekkeisya, 0, true, {"text"}},
        {B::YukaMenseki, 1, true, check},
        {B::JisinKeisuu, 0, true, check},
        {B::MitukeMenseki, 3, true, check},
        {B::HuuatuKeisuu, 0, true, check},
        {B::ZoonMenkeki, 7, true, check},
        {B::ZoonKeisuu, 4, true, check},
        {B::MonookiMenkeki, 2, true, check},
        {B::Omomi, 1, true, {"text", "plan"}},  // the weights are saved with the project
    };
    // Ticking is set directly on the control, so no check run is logged before the cases.
    p->Ctl.Rt_Chk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(test::Box_Name(c.box));
        start_log();
        Set_Overview_Text(*p, c.box, c.index, "12.5");
        EXPECT_EQ(Overview_Text(*p, c.box, c.index), "12.5");
        EXPECT_EQ(p->Koushin_Flag, c.modifies ? 1 : 0);
        Log seen;
        // Text entries carry the box name and index after text:, so they are folded to text to
        // share one expected list.
        for (const auto& e : hooks.log) seen.push_back(e.rfind("text:", 0) == 0 ? "text" : e);
        EXPECT_EQ(seen, c.runs);

        // The same text again runs nothing at all.
        start_log();
        Set_Overview_Text(*p, c.box, c.index, "12.5");
        EXPECT_TRUE(hooks.log.empty());
        EXPECT_EQ(p->Koushin_Flag, 0);
    }
    // Without the real-time check no wall-quantity run happens.
    p->Ctl.Rt_Chk = false;
    start_log();
    Set_Overview_Text(*p, B::YukaMenseki, 0, "80");
    EXPECT_EQ(hooks.count("kabe"), 0);
    EXPECT_EQ(p->Koushin_Flag, 1);
}

TEST_F(Overview, IndexesOutsideTheBoxLayoutAreRefused) {
    // Title has a single box, ZoonKeisuu has eight and MitukeMenseki four. KAI_Opt and Combo1
    // accept 0 or 1, and Combo1 also accepts -1 for no choice. A refused index throws before
    // anything is marked modified.
    EXPECT_THROW(Set_Overview_Text(*p, B::Title, 1, "x"), Index_Error);
    EXPECT_THROW(Set_Overview_Text(*p, B::ZoonKeisuu, 8, "x"), Index_Error);
    EXPECT_THROW(Set_Overview_Text(*p, B::MitukeMenseki, -1, "x"), Index_Error);
    EXPECT_THROW(Set_KAI_Opt(*p, 2), Index_Error);
    EXPECT_THROW(Set_Combo1(*p, 2), Index_Error);
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_EQ(Overview_Size(B::MonookiMenkeki), 8);
    EXPECT_EQ(Overview_Size(B::MitukeMenseki), 4);
    EXPECT_EQ(Overview_Size(B::Omomi), 2);
    EXPECT_EQ(Overview_Size(B::HuuatuKeisuu), 1);
}

TEST_F(Overview, WhatTheModuleCountBoxesAcceptAndRefuse) {
    struct Case {
        int index;
        const char* typed;
        int grid_n;           // Grid_NX or Grid_NY afterwards
        const char* box;      // what the box shows afterwards
        bool editors_redrawn;
    };
    // A count must round to an integer from 1 to 50, and rounding is half to even, so 21.5 and
    // 22.5 both give 22. Refused text stays in the box and leaves the count and the scroll bar
    // alone. 20.5 rounds to the current 20, so the scroll bar sees no change, nothing redraws and
    // the box keeps 20.5. An accepted new count rewrites the box in its plain form, as "  7"
    // becomes 7.
    const std::vector<Case> cases = {
        {0, "60", 20, "60", false},     // beyond the scroll bar: refused
        {0, "51", 20, "51", false},
        {0, "0", 20, "0", false},
        {0, "", 20, "", false},         // empty reads as 0
        {0, "-3", 20, "-3", false},
        {0, "abc", 20, "abc", false},
        {0, "1e9", 20, "1e9", false},   // no Integer at all
        {0, "20.5", 20, "20.5", false}, // rounds to 20: the scroll bar does not move
        {0, "21.5", 22, "22", true},    // half to even, the box is rewritten
        {0, "22.5", 22, "22", true},
        {0, "  7", 7, "7", true},
        {0, "50", 50, "50", true},
        {0, "1", 1, "1", true},
        {1, "30", 30, "30", true},
        {1, "14.5", 14, "14", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Re-running SetUp puts the counts back to 20 and 15 before each case.
        SetUp();
        start_log();
        Set_Overview_Text(*p, B::MJ_Count, c.index, c.typed);
        EXPECT_EQ(c.index == 0 ? p->Grid_NX : p->Grid_NY, c.grid_n);
        // The scroll bar with the same index follows the count.
        EXPECT_EQ(p->Ctl.HScroll(c.index), c.grid_n);
        EXPECT_EQ(p->Gaiyou.MJ_Count(c.index), c.box);
        EXPECT_EQ(p->Koushin_Flag, 1);  // every typed text marks the project modified
        const int redraws = c.editors_redrawn ? 1 : 0;
        EXPECT_EQ(hooks.count("plan"), redraws);
        EXPECT_EQ(hooks.count("elevation"), redraws);
    }
}

TEST_F(Overview, ScrollingRewritesTheBoxThenRedrawsPlanAndElevation) {
    start_log();
    // Moving scroll bar 1 to 9 sets the Y count and rewrites its box. It logs the control change,
    // the box write, then plan and elevation.
    EXPECT_TRUE(Set_HScroll(*p, 1, 9));
    EXPECT_EQ(p->Grid_NY, 9);
    EXPECT_EQ(p->Gaiyou.MJ_Count(1), "9");
    EXPECT_EQ(p->Koushin_Flag, 1);
    EXPECT_EQ(hooks.log, (Log{"controls", "text:MJ_Count(1)", "plan", "elevation"}));

    start_log();
    // Values outside 1 to 50 return false. The current value returns true but fires no change
    // event, so nothing is logged or marked.
    EXPECT_FALSE(Set_HScroll(*p, 1, 51));
    EXPECT_FALSE(Set_HScroll(*p, 1, 0));
    EXPECT_TRUE(Set_HScroll(*p, 1, 9));  // the same value: no change event
    EXPECT_TRUE(hooks.log.empty());
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_EQ(p->Grid_NY, 9);
}

TEST_F(Overview, RoofPresetsWriteTheirBoxesInOrder) {
    struct Case {
        int storeys;
        int roof;  // 0 heavy, 1 light
        bool linked;
        Log writes;
        const char* j0;
        const char* j1;
        const char* zone_first;   // ZoonKeisuu(0..3)
        const char* zone_second;  // ZoonKeisuu(4..7)
    };
    // z lists the expected text writes for ZoonKeisuu from through to, inclusive; cat joins lists
    // in the given order.
    auto z = [](int from, int to) {
        Log l;
        for (int i = from; i <= to; ++i) l.push_back("text:ZoonKeisuu(" + std::to_string(i) + ")");
        return l;
    };
    auto cat = [](std::initializer_list<Log> parts) {
        Log l;
        for (const auto& part : parts) l.insert(l.end(), part.begin(), part.end());
        return l;
    };
    const Log j1{"text:JisinKeisuu(1)"}, j0{"text:JisinKeisuu(0)"};
    // One storey writes its second-storey boxes empty. Light roofs give 11 for one storey, or 29
    // and 15 for two; heavy roofs give 15, or 33 and 21. Linked (Check1) also copies the
    // coefficients into the zone boxes, while unlinked leaves the zone boxes as they were. Two
    // storeys write both JisinKeisuu boxes before any zone box.
    const std::vector<Case> cases = {
        {1, 1, true, cat({j1, z(4, 7), j0, z(0, 3)}), "11", "", "11", ""},
        {1, 0, true, cat({j1, z(4, 7), j0, z(0, 3)}), "15", "", "15", ""},
        {1, 1, false, cat({j1, j0}), "11", "", "old", "old"},
        {1, 0, false, cat({j1, j0}), "15", "", "old", "old"},
        {2, 1, true, cat({j1, j0, z(4, 7), z(0, 3)}), "29", "15", "29", "15"},
        {2, 0, true, cat({j1, j0, z(4, 7), z(0, 3)}), "33", "21", "33", "21"},
        {2, 1, false, cat({j1, j0}), "29", "15", "old", "old"},
        {2, 0, false, cat({j1, j0}), "33", "21", "old", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storeys) + (c.roof == 0 ? " heavy" : " light") + (c.linked ? " linked" : ""));
        SetUp();
        // KAI_Opt 0 means one storey and 1 means two. It is set directly on the control, so no
        // storey run happens before the roof choice.
        p->Ctl.KAI_Opt = static_cast<Integer>(c.storeys - 1);
        p->Ctl.Check1 = c.linked;
        p->Ctl.Rt_Chk = true;
        // Every coefficient box starts as old, so each preset write, even an empty one, is a
        // change and gets logged.
        for (int i = 0; i <= 1; ++i) p->Gaiyou.JisinKeisuu(i) = "old";
        for (int i = 0; i <= 7; ++i) p->Gaiyou.ZoonKeisuu(i) = "old";
        p->Gaiyou.YukaMenseki(1) = "70";
        p->Gaiyou.MitukeMenseki(2) = "30";
        start_log();
        Set_Combo1(*p, c.roof);
        EXPECT_EQ(hooks.only("text:"), c.writes);
        // Every write runs the real-time check through its box's own rule.
        EXPECT_EQ(hooks.count("kabe"), static_cast<int>(c.writes.size()));
        EXPECT_EQ(p->Gaiyou.JisinKeisuu(0), c.j0);
        EXPECT_EQ(p->Gaiyou.JisinKeisuu(1), c.j1);
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(p->Gaiyou.ZoonKeisuu(i), c.zone_first);
        for (int i = 4; i <= 7; ++i) EXPECT_EQ(p->Gaiyou.ZoonKeisuu(i), c.zone_second);
        // Areas, wind boxes and the wind pressure coefficient are never touched.
        EXPECT_EQ(p->Gaiyou.YukaMenseki(1), "70");
        EXPECT_EQ(p->Gaiyou.MitukeMenseki(2), "30");
        EXPECT_EQ(p->Gaiyou.HuuatuKeisuu, "50");
        EXPECT_EQ(p->Koushin_Flag, 1);
    }
}

TEST_F(Overview, NoRoofChoiceRunsNoPreset) {
    start_log();
    // -1 is no roof selected.
    Set_Combo1(*p, -1);
    EXPECT_TRUE(hooks.only("text:").empty());
    EXPECT_EQ(p->Koushin_Flag, 0);
}

TEST_F(Overview, StoreyOptionReappliesTheChosenRoof) {
    p->Ctl.Rt_Chk = true;
    Set_KAI_Opt(*p, 1);
    // Check1 is left linked by Set_Start_Controls here, so the light roof fills both JisinKeisuu
    // boxes and the zone boxes.
    Set_Combo1(*p, 1);  // light roof, two storeys, linked
    p->Gaiyou.YukaMenseki(1) = "45.5";
    EXPECT_EQ(p->Gaiyou.JisinKeisuu(1), "15");

    start_log();
    // Going to one storey reapplies the light roof, which empties the second-storey coefficients
    // but leaves the second storey's area box.
    Set_KAI_Opt(*p, 0);
    EXPECT_EQ(p->Floor_Count, 1);
    EXPECT_EQ(p->Gaiyou.JisinKeisuu(0), "11");
    EXPECT_EQ(p->Gaiyou.JisinKeisuu(1), "");
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(p->Gaiyou.ZoonKeisuu(i), "");
    EXPECT_EQ(p->Gaiyou.YukaMenseki(1), "45.5");  // the second storey's area stays
    EXPECT_EQ(p->Koushin_Flag, 1);
    // Order: direct-below menu, presets, plan, elevation, real-time check.
    Log tail;
    for (const auto& e : hooks.log)
        if (e.rfind("text:", 0) != 0 && e != "controls") tail.push_back(e);
    Log expected{"chokka:off"};
    // Linked with one storey, the writes are JisinKeisuu(1), four upper zones, JisinKeisuu(0) and
    // four lower zones, which gives ten kabe entries.
    for (int i = 0; i < 10; ++i) expected.push_back("kabe");  // one per preset write
    expected.insert(expected.end(), {"plan", "elevation", "kabe"});
    EXPECT_EQ(tail, expected);

    start_log();
    // Returning to two storeys reapplies the light values 29 and 15, and chokka:off is logged only
    // on the change to one storey.
    Set_KAI_Opt(*p, 1);
    EXPECT_EQ(p->Floor_Count, 2);
    EXPECT_EQ(p->Gaiyou.JisinKeisuu(0), "29");
    EXPECT_EQ(p->Gaiyou.ZoonKeisuu(5), "15");
    EXPECT_EQ(hooks.count("chokka:off"), 0);

    // Without a roof chosen the storey option writes no coefficient.
    Set_Combo1(*p, -1);
    start_log();
    // With no roof chosen, the storey change writes no box, so JisinKeisuu(1) keeps 15; the storey
    // change still marks the project modified.
    Set_KAI_Opt(*p, 0);
    EXPECT_TRUE(hooks.only("text:").empty());
    EXPECT_EQ(p->Gaiyou.JisinKeisuu(1), "15");
    EXPECT_EQ(p->Koushin_Flag, 1);
}

TEST_F(Overview, OnlyTheCentroidOptionAmongTheDisplayAndCheckOptionsMarksTheProjectModified) {
    // "図心⇒重心" is saved with the project, so changing it is a change.
    start_log();
    // Option 3 switches the Omomi boxes off and redraws the plan.
    Set_D_Chk(*p, 3, false);
    EXPECT_FALSE(Omomi_Enabled(*p));
    EXPECT_EQ(hooks.count("plan"), 1);
    EXPECT_EQ(p->Koushin_Flag, 1);
    start_log();
    Set_D_Chk(*p, 3, false);  // unchanged: nothing
    EXPECT_EQ(hooks.count("plan"), 0);
    EXPECT_EQ(p->Koushin_Flag, 0);
    Set_D_Chk(*p, 3, true);
    EXPECT_TRUE(Omomi_Enabled(*p));
    EXPECT_EQ(p->Koushin_Flag, 1);

    start_log();
    // Options 0 to 2 each redraw the plan once but leave the modified flag at 0, as the last check
    // of the test confirms.
    for (int i = 0; i <= 2; ++i) Set_D_Chk(*p, i, false);
    EXPECT_EQ(hooks.count("plan"), 3);

    hooks.log.clear();
    Set_Rt_Chk(*p, true);
    Set_Rt_Chk(*p, false);
    EXPECT_EQ(hooks.count("kabe"), 1);  // only ticking runs the check

    hooks.log.clear();
    // Across these three size changes a single redraw_editors entry is logged, and 3 is outside 0
    // to 2, so it throws.
    Set_Chk_Size(*p, 2);
    Set_Chk_Size(*p, 1);
    Set_Chk_Size(*p, 0);
    EXPECT_EQ(hooks.count("redraw_editors"), 1);
    EXPECT_THROW(Set_Chk_Size(*p, 3), Index_Error);

    // Check1 and Check2 are stored on the controls without marking the project modified.
    Set_Check1(*p, false);
    Set_Check2(*p, true);
    EXPECT_FALSE(p->Ctl.Check1);
    EXPECT_TRUE(p->Ctl.Check2);
    EXPECT_EQ(p->Koushin_Flag, 0);
}

// The wall-quantity run of the real-time check writes status panel 5 itself,
// so an overview edit made without any window leaves no stale panel.
TEST_F(Overview, WithTheRealTimeCheckAnOverviewEditUpdatesPanel5) {
    // A 4 by 3 module grid, and on both storeys a four-vertex Gaiku outline with vertices (0,0),
    // (4,0), (4,3) and (0,3).
    Set_Overview_Text(*p, B::MJ_Count, 0, "4");
    Set_Overview_Text(*p, B::MJ_Count, 1, "3");
    for (int fl = 0; fl <= 1; ++fl) {
        p->Gaiku_N(fl) = 4;
        const int xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 3, 3};
        for (int v = 0; v < 4; ++v) {
            p->Gaiku_X(fl, v) = static_cast<Integer>(xs[v]);
            p->Gaiku_Y(fl, v) = static_cast<Integer>(ys[v]);
        }
    }
    p->Status.Screen(5) = "stale";
    p->Ctl.Rt_Chk = false;
    // With the check unticked, an edit leaves panel 5 as it was.
    Set_Overview_Text(*p, B::YukaMenseki, 0, "50");
    EXPECT_EQ(p->Status.Screen(5), "stale");

    p->Ctl.Rt_Chk = true;
    // Each of the four zone-area edits runs the check, and panel 5 then holds the panel text of
    // the latest wall-quantity result.
    for (int z = 0; z <= 3; ++z) Set_Overview_Text(*p, B::ZoonMenkeki, z, "10");
    EXPECT_EQ(p->Status.Screen(5), p->Kabe_Ryou.Panel_Text);
    EXPECT_EQ(p->Status.Screen(5), "壁量 X=OK Y=OK");  // no coefficients: nothing required
}
