/*
 * Checks Init_Data, which resets a project to its starting tables, on a project built by
 * Make_Project with its UI calls recorded. One test reads every default table and the order of UI
 * calls on the first run; one fills a project in use, runs Init_Data again with a stored designer
 * name, and sorts what was reset from what was kept; one feeds stored window positions through
 * settings; one checks which wall-quantity results survive. Each test calls Init_Data itself,
 * after the fixture's setup.
 */
#include <gtest/gtest.h>

#include "model/init_data.h"
#include "model/overview.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

// Every test gets a fresh project, hooks that log its UI calls and an empty in-memory settings
// store; Attach_Ui runs before Set_Start_Controls, and both run before the test's first Init_Data.
struct New_Project : ::testing::Test {
    std::unique_ptr<Project> p = Make_Project();
    Recording_Hooks hooks;
    Memory_Settings settings;
    void SetUp() override {
        Attach_Ui(*p, hooks);
        Set_Start_Controls(*p);
    }
};

}  // namespace

TEST_F(New_Project, RightAfterStartGivesTheDefaultTables) {
    Init_Data(*p, settings);
    const Project& q = *p;

    // Overview.
    EXPECT_EQ(q.Gaiyou.Title, "邸新築工事");
    EXPECT_EQ(q.Gaiyou.Title_Jimusyo, "設計事務所");
    EXPECT_EQ(q.Gaiyou.Title_Sekkeisya, "");
    EXPECT_EQ(q.Gaiyou.HuuatuKeisuu, "50");
    EXPECT_EQ(q.Gaiyou.MJ_Count(0), "20");
    EXPECT_EQ(q.Gaiyou.MJ_Count(1), "15");
    EXPECT_EQ(q.Gaiyou.Omomi(0), "18");
    EXPECT_EQ(q.Gaiyou.Omomi(1), "11");
    // Every index of each of these overview boxes must read empty, Overview_Size giving how many
    // each holds; the box name tells a failing index apart.
    for (Overview_Box b : {Overview_Box::YukaMenseki, Overview_Box::JisinKeisuu, Overview_Box::MitukeMenseki,
                           Overview_Box::ZoonKeisuu, Overview_Box::ZoonMenkeki, Overview_Box::MonookiMenkeki})
        for (int i = 0; i < Overview_Size(b); ++i) EXPECT_EQ(Overview_Text(q, b, i), "") << test::Box_Name(b);
    EXPECT_EQ(q.Ctl.KAI_Opt, 0);
    EXPECT_TRUE(q.Ctl.D_Chk(3));
    EXPECT_EQ(q.Ctl.HScroll(0), 20);
    EXPECT_EQ(q.Ctl.HScroll(1), 15);

    // Scalars, modules and grid lines.
    EXPECT_EQ(q.Grid_NX, 20);
    EXPECT_EQ(q.Grid_NY, 15);
    EXPECT_EQ(q.Floor_Count, 1);
    EXPECT_EQ(q.Moju_X(0), 1500.0f);
    EXPECT_EQ(q.Moju_Y(0), 1000.0f);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(q.Moju_X(i), 910.0f);
        EXPECT_EQ(q.Moju_Y(i), 910.0f);
        EXPECT_EQ(q.Lists.Grid1(i, 0), std::to_string(i));
        EXPECT_EQ(q.Lists.Grid1(i, 1), "910");
        EXPECT_EQ(q.Lists.Grid1(i, 2), "910");
    }
    EXPECT_EQ(q.Lists.Grid1(0, 1), "X");
    EXPECT_EQ(q.Lists.Grid1(0, 2), "Y");
    EXPECT_EQ(q.Grid_X(20), 18700.0f);
    EXPECT_EQ(q.Grid_Y(15), 13850.0f);
    EXPECT_EQ(q.Gaiku_X(0, 0), -1);
    EXPECT_EQ(q.Gaiku_X(1, 0), -1);
    EXPECT_EQ(q.Floor_Height(0), 0.65f);
    EXPECT_EQ(q.Floor_Height(1), 2.85f);
    // Only the sum is checked, so any split of 3 among these three window fields passes.
    EXPECT_EQ(q.Win.Grid1_Hl_Col + q.Win.Grid_J_Focus_Row + q.Win.Grid_F_Hl_Row, 3);

    // Wall list: names, kinds, multipliers, cells, colours.
    struct Wall {
        const char* name;
        Integer type;
        float bai;
        const char* type_text;
        const char* bai_text;
        Long color;
    };
    // Rows 1..9 of the default wall list in order; row 10 holds the end marker and is checked
    // separately below.
    const Wall walls[9] = {
        {"S-15x90", 1, 1.0f, "1", "1.0", RGB(12, 255, 81)},      {"W-15x90", 11, 2.0f, "11", "2.0", RGB(255, 137, 18)},
        {"S-30x90", 2, 1.5f, "2", "1.5", RGB(74, 137, 212)},     {"W-30x90", 12, 3.0f, "12", "3.0", RGB(255, 137, 237)},
        {"S-45x90", 3, 2.0f, "3", "2.0", RGB(187, 99, 81)},      {"W-45x90", 13, 4.0f, "13", "4.0", RGB(187, 99, 212)},
        {"S-90x90", 4, 3.0f, "4", "3.0", RGB(127, 0, 0)},        {"W-90x90", 14, 5.0f, "14", "5.0", RGB(255, 231, 18)},
        {"構造合板", 20, 2.5f, "20", "2.5", RGB(18, 124, 43)},
    };
    for (int r = 1; r <= 9; ++r) {
        const Wall& w = walls[r - 1];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(q.Jiku_Name(r), w.name);
        EXPECT_EQ(q.Jiku_Type(r), w.type);
        EXPECT_EQ(q.Kabe_Bairitu(r), w.bai);
        EXPECT_EQ(q.Lists.Grid_J(r, 1), w.name);
        EXPECT_EQ(q.Lists.Grid_J(r, 2), w.type_text);
        EXPECT_EQ(q.Lists.Grid_J(r, 3), w.bai_text);
        EXPECT_EQ(q.Jiku_Color(r), w.color);
    }
    EXPECT_EQ(q.Jiku_Name(10), "---END---");
    EXPECT_EQ(q.Lists.Grid_J(10, 1), "---END---");
    // Row 0 is the header row, and column 0 holds the row number as text.
    EXPECT_EQ(q.Lists.Grid_J(0, 1), "軸組名称");
    EXPECT_EQ(q.Lists.Grid_J(10, 0), "10");

    // Floor list rows 1..5, the end-row cell, colours of rows 1..9.
    const char* floors[5][4] = {{"最上階(軽い屋根)", "11", ""}, {"最上階(重い屋根)", "15", ""},
                                {"上階に部屋有", "18", ""},     {"小屋裏収納等", "11", "1.5"},
                                {"吹抜(上階有)", "0", ""}};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(q.Yuka_Type_Name(r), floors[r - 1][0]);
        EXPECT_EQ(q.Lists.Grid_F(r, 1), floors[r - 1][0]);
        EXPECT_EQ(q.Lists.Grid_F(r, 2), floors[r - 1][1]);
        EXPECT_EQ(q.Lists.Grid_F(r, 3), floors[r - 1][2]);
    }
    EXPECT_EQ(q.Yuka_Type_Weight(3), 18.0f);
    EXPECT_EQ(q.Yuka_Type_Height(4), 1.5f);
    EXPECT_EQ(q.Yuka_Type_Weight(5), 0.0f);
    EXPECT_EQ(q.Lists.Grid_F(10, 1), "---END---");
    // The end marker exists only as a grid cell: the floor table's row 10 name stays empty.
    EXPECT_EQ(q.Yuka_Type_Name(10), "");
    EXPECT_EQ(q.Lists.Grid_F(0, 3), "天井高(m)");
    EXPECT_EQ(q.Yuka_Type_Color(1), RGB(120, 255, 120));
    EXPECT_EQ(q.Yuka_Type_Color(9), RGB(18, 124, 43));

    // The change rules ran: the project is marked modified (the start-up
    // clears it afterwards); the brace-check window went first, the window
    // moved to the default place and both editors were refreshed last.
    EXPECT_EQ(q.Koushin_Flag, 1);
    // Guards the indexing below, which reads the first two entries and the last two.
    ASSERT_GE(hooks.log.size(), 4u);
    EXPECT_EQ(hooks.log[0], "unload_check");
    EXPECT_EQ(hooks.log[1], "move:1000,1000");
    EXPECT_EQ(hooks.log[hooks.log.size() - 2], "plan");
    EXPECT_EQ(hooks.log.back(), "elevation");
}

// Init_Data on a project already in use resets the model tables but keeps some working state; the
// steps set both kinds, then expect the first group back at defaults and the second untouched.
TEST_F(New_Project, ANewProjectResetsTheModelAndKeepsTheWorkingState) {
    Init_Data(*p, settings);
    // A project in use.
    Project& q = *p;
    q.Kabe(1, 0, 3, 4) = 12;
    q.Hashira(0, 5, 5) = 2;
    q.Gaiku_N(1) = 6;
    q.Gaiku_X(1, 3) = 7;
    q.Haikei(0).Haikei_File = "/tmp/bg.dxf";
    q.Haikei(0).Haikei_Line_Count = 40;
    q.Haikei(1).Haikei_Off_X = 300;
    q.Room_Count(1) = 3;
    q.Room_Name(1, 2) = "和室";
    q.Moju_X(7) = 455;
    q.Grid_NX = 30;
    // Floor list rows 6..9 are changed in both table and grid; unlike row 2, they must survive the
    // reset.
    for (int r = 6; r <= 9; ++r) {
        q.Yuka_Type_Name(r) = "種別" + std::to_string(r);
        q.Yuka_Type_Weight(r) = static_cast<Single>(r);
        q.Lists.Grid_F(r, 1) = "種別" + std::to_string(r);
    }
    q.Yuka_Type_Name(2) = "変更";
    q.Jiku_Name(4) = "変更";
    q.Mituke_N(0) = 4;
    q.Mituke_Row(0, 1) = "1,2,3,2,0,0,0,5";
    q.Floor_Height(1) = 3.0f;
    q.Cur_Floor = 1;
    q.Edit.Edit_Mode = 5;
    q.Edit.Cur_Yuka_Type = 3;
    q.Last_Project_File = "/tmp/a.tvf";
    Set_Overview_Text(q, Overview_Box::HuuatuKeisuu, 0, "60");
    Set_Overview_Text(q, Overview_Box::Title_Jimusyo, 0, "山田設計");
    Set_Overview_Text(q, Overview_Box::Title_Sekkeisya, 0, "山田");
    Set_Overview_Text(q, Overview_Box::Omomi, 0, "20");
    Set_Overview_Text(q, Overview_Box::ZoonMenkeki, 6, "12.5");
    Set_KAI_Opt(q, 1);
    Set_Combo1(q, 0);
    Set_Check1(q, false);
    Set_Check2(q, true);
    Set_D_Chk(q, 0, false);
    Set_D_Chk(q, 3, false);
    q.Ctl.Rt_Chk = true;
    // Clearing the log leaves only the second Init_Data's UI calls to count below.
    hooks.log.clear();

    // A stored designer name; no office name is stored, so the office name typed earlier stays as
    // it was.
    settings.set(Settings_App, Settings_Section, "設計者名", "佐藤");
    Init_Data(q, settings);

    // Reset.
    EXPECT_EQ(q.Kabe(1, 0, 3, 4), 0);
    EXPECT_EQ(q.Hashira(0, 5, 5), 0);
    EXPECT_EQ(q.Gaiku_N(1), 0);
    EXPECT_EQ(q.Gaiku_X(1, 3), 0);
    EXPECT_EQ(q.Gaiku_X(1, 0), -1);
    EXPECT_EQ(q.Haikei(0).Haikei_File, "");
    EXPECT_EQ(q.Haikei(0).Haikei_Line_Count, 0);
    EXPECT_EQ(q.Haikei(1).Haikei_Off_X, 0.0f);
    EXPECT_EQ(q.Room_Count(1), 0);
    EXPECT_EQ(q.Moju_X(7), 910.0f);
    EXPECT_EQ(q.Grid_NX, 20);
    EXPECT_EQ(q.Yuka_Type_Name(2), "最上階(重い屋根)");
    EXPECT_EQ(q.Jiku_Name(4), "W-30x90");
    EXPECT_EQ(q.Mituke_N(0), 0);
    EXPECT_EQ(q.Floor_Height(1), 2.85f);
    EXPECT_EQ(q.Floor_Count, 1);
    EXPECT_EQ(q.Ctl.KAI_Opt, 0);
    EXPECT_TRUE(q.Ctl.D_Chk(3));
    EXPECT_EQ(q.Gaiyou.Omomi(0), "18");
    EXPECT_EQ(q.Gaiyou.ZoonMenkeki(6), "");
    // The storey option re-ran the chosen roof, and the emptying that follows
    // still leaves every coefficient empty.
    EXPECT_EQ(q.Gaiyou.JisinKeisuu(0), "");
    EXPECT_EQ(q.Gaiyou.JisinKeisuu(1), "");

    // Kept.
    EXPECT_EQ(q.Gaiyou.HuuatuKeisuu, "60");
    EXPECT_EQ(q.Gaiyou.Title_Jimusyo, "山田設計");  // no stored office name
    EXPECT_EQ(q.Gaiyou.Title_Sekkeisya, "佐藤");    // the stored designer wins
    for (int r = 6; r <= 9; ++r) {
        EXPECT_EQ(q.Yuka_Type_Name(r), "種別" + std::to_string(r));
        EXPECT_EQ(q.Yuka_Type_Weight(r), static_cast<Single>(r));
        EXPECT_EQ(q.Lists.Grid_F(r, 1), "種別" + std::to_string(r));
    }
    EXPECT_EQ(q.Room_Name(1, 2), "和室");
    EXPECT_EQ(q.Mituke_Row(0, 1), "1,2,3,2,0,0,0,5");
    EXPECT_EQ(q.Cur_Floor, 1);
    EXPECT_EQ(q.Edit.Edit_Mode, 5);
    EXPECT_EQ(q.Edit.Cur_Yuka_Type, 3);
    EXPECT_EQ(q.Last_Project_File, "/tmp/a.tvf");
    EXPECT_EQ(q.Ctl.Combo1_Index, 0);
    EXPECT_FALSE(q.Ctl.Check1);
    EXPECT_TRUE(q.Ctl.Check2);
    EXPECT_FALSE(q.Ctl.D_Chk(0));
    EXPECT_TRUE(q.Ctl.Rt_Chk);
    // The real-time check ran through the boxes' own rules.
    EXPECT_GT(hooks.count("kabe"), 0);
    EXPECT_EQ(hooks.count("chokka:off"), 1);
}

// Stored MainLeft texts and the left position Init_Data moves the window to; MainTop is stored as
// 1200 whenever MainLeft is, otherwise 1000 is expected for both.
TEST_F(New_Project, TheMainWindowGoesBackToItsStoredPlace) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int expected;
    };
    // Leading spaces are skipped and the fraction dropped ("  750.4" gives 750), negatives and
    // zero pass, and ".5e3" reads as 500; text that is no number, an empty text and "1e99" all
    // fall back to 1000.
    const std::vector<Case> cases = {
        {nullptr, 1000}, {"2400", 2400}, {"  750.4", 750}, {"-300", -300}, {"0", 0},
        {"abc", 1000},   {"", 1000},     {"1e99", 1000},   {".5e3", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        Memory_Settings s;
        if (c.stored) {
            s.set(Settings_Title_App, Settings_Title_Section, "MainLeft", c.stored);
            s.set(Settings_Title_App, Settings_Title_Section, "MainTop", "1200");
        }
        hooks.log.clear();
        Init_Data(*p, s);
        // The same project is reused across cases, and hooks.only keeps just the move entries, so
        // exactly one move per Init_Data run is required.
        const std::string top = c.stored ? "1200" : "1000";
        EXPECT_EQ(hooks.only("move:"), std::vector<std::string>{"move:" + std::to_string(c.expected) + "," + top});
    }
}

// No Init_Data runs before these values are set; the single run must zero Sonzai_Kabe,
// Zone_Juusoku and Calc_Complete but leave Zone_X1 and Span_Kabe_N as set.
TEST_F(New_Project, ANewProjectForgetsThePreviousWallQuantityButKeepsItsTallies) {
    p->Kabe_Ryou.Sonzai_Kabe(0, 1) = 123.0f;
    p->Kabe_Ryou.Zone_Juusoku(1, 2) = 1.5f;
    p->Kabe_Ryou.Calc_Complete = true;
    p->Kabe_Ryou.Zone_X1(0) = 1820.0f;
    p->Kabe_Ryou.Span_Kabe_N(0, 1) = 4;
    Init_Data(*p, settings);
    EXPECT_EQ(p->Kabe_Ryou.Sonzai_Kabe(0, 1), 0.0f);
    EXPECT_EQ(p->Kabe_Ryou.Zone_Juusoku(1, 2), 0.0f);
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);  // nothing from the old project may read as a pass
    EXPECT_EQ(p->Kabe_Ryou.Zone_X1(0), 1820.0f);
    EXPECT_EQ(p->Kabe_Ryou.Span_Kabe_N(0, 1), 4);
}
