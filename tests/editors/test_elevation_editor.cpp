/*
 * Drives the elevation editor's controls through Elevation_Fixture: the Text1 number box, the
 * Option1_Y axis choice, the HScroll1 scroll bar, the Rendou_Chk tick, menus and mouse clicks. The
 * line shown is held in p.Edit.Jiku_Txy (1 for X, 0 for Y) and p.Edit.Jiku_Tn. The cases check
 * these fields, the status panels and the order of hook entries. fx.forget() comes before each
 * step whose log is compared, so that log covers that step alone.
 */
#include <gtest/gtest.h>

#include "editors/elevation_fixture.h"
#include "editors/plan_input.h"

using namespace tarvelo;
using namespace tarvelo::test;

TEST(ElevationEditor, LineChangeTakesOnlyAWholeNumberOfTheTables) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    fx.ed.Rendou_Chk = false;
    struct Case {
        bool y;
        const char* text;
        int txy, tn;
        const char* status;
    };
    const Case cases[] = {
        {false, "7", 1, 7, "X7 通り"},  {true, "2.5", 0, 2, "Y2 通り"}, {true, "", 0, 2, "Y2 通り"},
        {false, "60", 1, 2, "X2 通り"}, {true, "3", 0, 3, "Y3 通り"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p.Jiku_Ctl.Option1_Y = c.y;
        p.Jiku_Ctl.Text1 = c.text;
        fx.forget();
        fx.ed.Command1_Click();
        EXPECT_EQ(p.Edit.Jiku_Txy, c.txy);
        EXPECT_EQ(p.Edit.Jiku_Tn, c.tn);
        EXPECT_EQ(p.Status.Jiku(1), c.status);
        EXPECT_EQ(fx.hooks.log, (std::vector<std::string>{"elevation_drawn"}));
    }
}

TEST(ElevationEditor, NumberBoxScrollBarAndOptionFollowWithRendou) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    // Ticked: a typed number moves the scroll bar, shows the line and marks it on the plan.
    fx.ed.Set_Text1("2.5");
    EXPECT_EQ(p.Jiku_Ctl.Text1, "2");  // the scroll bar wrote its value back
    EXPECT_EQ(fx.ed.HScroll1, 2);
    EXPECT_EQ(p.Edit.Jiku_Tn, 2);
    EXPECT_GE(fx.hooks.count("redraw_plan"), 1);
    fx.ed.HScroll1_Change(3);
    EXPECT_EQ(p.Jiku_Ctl.Text1, "3");
    EXPECT_EQ(p.Edit.Jiku_Tn, 3);
    fx.ed.Option1_Click(1);
    EXPECT_EQ(p.Edit.Jiku_Txy, 1);
    EXPECT_EQ(p.Status.Jiku(1), "X3 通り");
    // A text that is no line number keeps the scroll bar and the line.
    fx.ed.Set_Text1("60");
    EXPECT_EQ(fx.ed.HScroll1, 3);
    EXPECT_EQ(p.Edit.Jiku_Tn, 3);

    // Unticked: nothing changes until 通り変更.
    fx.ed.Rendou_Chk = false;
    fx.forget();
    fx.ed.Set_Text1("5");
    fx.ed.Option1_Click(0);
    EXPECT_EQ(fx.ed.HScroll1, 5);
    EXPECT_EQ(p.Edit.Jiku_Tn, 3);
    EXPECT_EQ(p.Edit.Jiku_Txy, 1);
    EXPECT_TRUE(fx.hooks.log.empty());
    fx.ed.Command1_Click();
    EXPECT_EQ(p.Edit.Jiku_Tn, 5);
    EXPECT_EQ(p.Edit.Jiku_Txy, 0);
}

TEST(ElevationEditor, RulerPickOfThePlanReachesTheLineShown) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    p.Jiku_Ctl.Option1_Y = false;
    p.Jiku_Ctl.Text1 = "4";
    // A ruler pick reads Text1 and Option1_Y. With the tick on, it shows X4, moves the scroll bar,
    // and redraws the elevation before the plan.
    fx.ed.Line_Picked();
    EXPECT_EQ(p.Edit.Jiku_Txy, 1);
    EXPECT_EQ(p.Edit.Jiku_Tn, 4);
    EXPECT_EQ(fx.ed.HScroll1, 4);
    EXPECT_EQ(fx.hooks.log, (std::vector<std::string>{"elevation_drawn", "redraw_plan"}));
    // Without 連動 the controls follow and the line waits for 通り変更.
    fx.ed.Rendou_Chk = false;
    p.Jiku_Ctl.Option1_Y = true;
    p.Jiku_Ctl.Text1 = "1";
    fx.ed.Line_Picked();
    EXPECT_EQ(fx.ed.HScroll1, 1);
    EXPECT_EQ(p.Edit.Jiku_Txy, 1);
    EXPECT_EQ(p.Edit.Jiku_Tn, 4);
}

TEST(ElevationEditor, MenusChooseTheInputShared) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    // Each menu gives the same result as the matching plan-side setter. Index 9 selects nothing,
    // and the opening and general-wall items set both status panels.
    fx.ed.c_type_Click(1);
    EXPECT_EQ(p.Edit.Edit_Mode, 0);
    EXPECT_EQ(p.Edit.Cur_Hashira_Type, 2);
    EXPECT_EQ(p.Status.Jiku(2), "柱入力(通し柱)");
    fx.ed.w_type_Click(2);
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, 3);
    EXPECT_EQ(p.Status.Jiku(2), "壁入力(壁3)");
    fx.ed.w_type_Click(9);  // "---END---" selects nothing
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, 3);
    EXPECT_EQ(p.Status.Jiku(2), "壁入力(壁3)");
    fx.ed.J_TATEGU_Click();
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, Kabe_Opening);
    EXPECT_EQ(p.Status.Jiku(2), "建具開口部(自動)");
    EXPECT_EQ(p.Status.Screen(2), "建具開口部(自動)");
    fx.ed.J_IPPANKABE_Click();
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, Kabe_General);
    EXPECT_EQ(p.Status.Jiku(2), "一般壁(自動)");
}

TEST(ElevationEditor, AClickRefreshesThisEditorFirstThenThePlan) {
    Elevation_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 0;
    p.Edit.Cur_Hashira_Type = 1;
    p.Edit.Jiku_Txy = 0;
    p.Edit.Jiku_Tn = 2;
    fx.ed.Bord_MouseDown(Button_Left, 0, Xe(3) + 100, 5000);
    EXPECT_EQ(p.Hashira(0, 3, 2), 1);
    EXPECT_EQ(fx.hooks.log, (std::vector<std::string>{"elevation_drawn", "plan"}));
    // A click outside the drawing refreshes nothing.
    fx.forget();
    // At height 100 the click lies outside the drawing, so nothing is logged.
    fx.ed.Bord_MouseDown(Button_Left, 0, Xe(3), 100);
    EXPECT_TRUE(fx.hooks.log.empty());
}
