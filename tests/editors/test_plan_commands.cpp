/*
 * Exercises the plan editor's command handlers, its ruler label clicks and its key handling
 * through a Plan_Fixture. The fixture bundles the project p, the editor ed, a window recorder w
 * and hooks. The recorder keeps the drawing calls in logs: bord_s for the plan, pic_x_s and
 * pic_y_s for the rulers. The hooks hand out scripted answers and record questions, messages and a
 * log of named events. Each test sets fields on p, calls a handler, then checks the model, the
 * status texts and the recorded calls; w.forget() empties the logs so later checks see only newer
 * calls.
 */
#include <gtest/gtest.h>

#include "editors/plan_draw.h"
#include "editors/plan_fixture.h"
#include "editors/plan_input.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

// On a one-storey building the first toggle asks before switching. Whatever the answer, the view
// moves to the 2F (Cur_Floor 1), and only Yes changes Floor_Count.
TEST(PlanCommands, StoreyToggleOnAOneStoreyBuilding) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Floor_Count = 1;
    // KAI_Opt starts at 0 so the Yes step at the end can show the handler setting it to 1.
    p.Ctl.KAI_Opt = 0;
    p.Edit.Pt1_Set = 1;
    p.Edit.Pt2_Set = 1;
    fx.hooks.answers = {Answer::No};
    fx.ed.K_Change_Click();
    EXPECT_EQ(p.Cur_Floor, 1);
    EXPECT_EQ(p.Floor_Count, 1);  // No: still one storey, the 2F shown all the same
    EXPECT_EQ(p.Status.Screen(1), "2 階");
    ASSERT_EQ(fx.hooks.questions.size(), 1u);
    // A question is recorded as the program title and the text joined by '|'.
    EXPECT_EQ(fx.hooks.questions[0], std::string(Program_Title) + "|2階建に切替えますか？");
    EXPECT_EQ(p.Edit.Pt1_Set, 0);  // a pending wall point is dropped
    EXPECT_EQ(p.Edit.Pt2_Set, 1);  // an opening point or room corner is not
    // The toggle ends with a full plan redraw, which shows up as a "clear" call on the board log.
    EXPECT_FALSE(fx.w.bord_s.of("clear").empty());

    fx.ed.K_Change_Click();  // back to the 1F without a question
    EXPECT_EQ(p.Cur_Floor, 0);
    EXPECT_EQ(p.Status.Screen(1), "1 階");
    // Going back down asks nothing, so the count stays at the one question from the first toggle.
    EXPECT_EQ(fx.hooks.questions.size(), 1u);

    fx.hooks.answers = {Answer::Yes};
    // The third click goes up from the 1F again; Yes now makes the building two storeys and turns
    // KAI_Opt on.
    fx.ed.K_Change_Click();
    EXPECT_EQ(p.Floor_Count, 2);
    EXPECT_EQ(p.Ctl.KAI_Opt, 1);
}

// Disp_Chokka_Click turns the direct-below display on only when there are two storeys; with one it
// leaves the flag false and reports a message instead.
TEST(PlanCommands, DirectBelowDisplayIsRefusedWithOneStorey) {
    Plan_Fixture fx;
    fx.p.Floor_Count = 1;
    fx.ed.Disp_Chokka_Click();
    EXPECT_FALSE(fx.ed.Disp_Chokka);
    ASSERT_EQ(fx.hooks.messages.size(), 1u);
    EXPECT_EQ(fx.hooks.messages[0], "Tarvelo 2|階数が１になっているので切り替えられません。");
    // With two storeys the same click turns the display on and redraws with red column marks.
    fx.p.Floor_Count = 2;
    fx.ed.Disp_Chokka_Click();
    EXPECT_TRUE(fx.ed.Disp_Chokka);
    // Both storeys' columns are marked now.
    EXPECT_FALSE(Of_Color(fx.w.bord_s, "fill_box", RGB(255, 0, 0)).empty());
}

// W_MODE is a two-entry radio pair: choosing entry 1 sets the two-point method (Kabe_Inp_Method
// 1), clears entry 0 and drops a pending wall first point.
TEST(PlanCommands, WallInputMethodAndTheEndRows) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 0;
    p.Edit.Pt1_Set = 1;
    fx.ed.W_MODE_Click(1);
    EXPECT_TRUE(fx.ed.W_MODE[1]);
    EXPECT_FALSE(fx.ed.W_MODE[0]);
    EXPECT_EQ(p.Edit.Kabe_Inp_Method, 1);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
    EXPECT_EQ(fx.w.popups, 1);  // not in wall input: the wall menu pops up
    // Already in wall input (mode 1), choosing a method changes only Kabe_Inp_Method; the popup
    // count stays at 1.
    p.Edit.Edit_Mode = 1;
    fx.ed.W_MODE_Click(0);
    EXPECT_EQ(fx.w.popups, 1);
    EXPECT_EQ(p.Edit.Kabe_Inp_Method, 0);

    // "---END---" selects nothing but cancels the pending point of its own menu.
    p.Edit.Pt1_Set = 1, p.Edit.Pt2_Set = 1;
    // Row 9 of each type menu is its end row: w_type drops only the wall point Pt1, F_Type only
    // Pt2, and neither leaves wall input.
    fx.ed.w_type_Click(9);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
    EXPECT_EQ(p.Edit.Pt2_Set, 1);
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    p.Edit.Pt1_Set = 1;
    fx.ed.F_Type_Click(9);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    // An ordinary F_Type row switches to mode 24 and sets the current floor type; row 2 gives
    // Cur_Yuka_Type 3.
    fx.ed.F_Type_Click(2);
    EXPECT_EQ(p.Edit.Edit_Mode, 24);
    EXPECT_EQ(p.Edit.Cur_Yuka_Type, 3);
}

// Madori_inp_Click with indices 20 to 23 takes the index as the edit mode and shows its caption in
// status slot 2. It sets method 0 for the automatic entries and 1 for the two-point ones, keeps
// W_MODE[1] in step and drops a pending Pt2 point.
TEST(PlanCommands, OpeningsAndGeneralWallsSetTheirMethod) {
    struct Case {
        int index;
        const char* caption;
        int method;
    };
    const Case cases[] = {{20, "建具開口部(自動)", 0}, {21, "建具開口部(2点)", 1}, {22, "一般壁(自動)", 0}, {23, "一般壁(2点)", 1}};
    for (const Case& c : cases) {
        Plan_Fixture fx;
        fx.p.Edit.Pt2_Set = 1;
        // Each case starts with the other method, so the check proves the handler writes the
        // method rather than leaving it as it was.
        fx.p.Edit.Kabe_Inp_Method = static_cast<Integer>(1 - c.method);
        fx.ed.Madori_inp_Click(c.index);
        EXPECT_EQ(fx.p.Status.Screen(2), c.caption);
        EXPECT_EQ(fx.p.Edit.Kabe_Inp_Method, c.method);
        EXPECT_EQ(fx.ed.W_MODE[1], c.method == 1);
        EXPECT_EQ(fx.p.Edit.Pt2_Set, 0);
        EXPECT_EQ(fx.p.Edit.Edit_Mode, c.index);
    }
}

// Each module command is called through a member pointer. All of them set their status text and
// mode, reset the axis status text and hide the copy panel; only mode 9 shows the module panel.
TEST(PlanCommands, ModuleModes) {
    struct Case {
        void (Plan_Editor::*click)();
        const char* text;
        int mode;
    };
    const Case cases[] = {
        {&Plan_Editor::Moj_Ins_Click, "モジュール挿入", 3},     {&Plan_Editor::Moj_Bunkatu_Click, "モジュール分割", 4},
        {&Plan_Editor::Moj_Del_Click, "モジュール削除", 5},     {&Plan_Editor::Moj_HEN_Click, "モジュール変更", 7},
        {&Plan_Editor::Moj_TOUGOU_Click, "モジュール統合", 8}, {&Plan_Editor::Moj_Hensyuu_Click, "モジュール座標入力", 9},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        (fx.ed.*c.click)();
        EXPECT_EQ(fx.p.Status.Screen(2), c.text);
        EXPECT_EQ(fx.p.Status.Jiku(2), "未選択");
        EXPECT_EQ(fx.p.Edit.Edit_Mode, c.mode);
        // hooks.count counts matching entries in the hook log: exactly one hide per click.
        EXPECT_EQ(fx.hooks.count("copy:hide"), 1);
        EXPECT_EQ(fx.hooks.count("moju:show"), c.mode == 9 ? 1 : 0);
    }
}

// The fixture's 1F already holds a four-point outer zone, so hand input first asks whether to
// erase it.
TEST(PlanCommands, OuterZoneByHand) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 24;
    fx.hooks.answers = {Answer::No};
    fx.ed.G_Inp_Hand_Click();
    EXPECT_EQ(p.Edit.Edit_Mode, 24);  // No: nothing changes
    EXPECT_EQ(p.Gaiku_N(0), 4);
    EXPECT_EQ(fx.hooks.questions.at(0), "外区入力(手動)|設定済みの外区を消去しますか？");

    // The flag is reset so the Yes step can show that clearing the zone marks the project changed.
    p.Koushin_Flag = 0;
    fx.hooks.answers = {Answer::Yes};
    fx.ed.G_Inp_Hand_Click();
    EXPECT_EQ(p.Gaiku_N(0), 0);
    // Erasing leaves the first X at -1 as well as the count at 0.
    EXPECT_EQ(p.Gaiku_X(0, 0), -1);
    EXPECT_EQ(p.Koushin_Flag, 1);  // the undo snapshot marks the project
    EXPECT_EQ(p.Edit.Edit_Mode, 2);
    EXPECT_EQ(p.Status.Screen(2), "外区入力");
    EXPECT_EQ(p.Status.Jiku(2), "未選択");
    Undo_Redo(p, -1);  // the snapshot holds the zone as it was
    EXPECT_EQ(p.Gaiku_N(0), 4);
    // Emptying the zone here makes the next click take the path without a question.
    p.Gaiku_N(0) = 0;

    // Without a zone: straight to the mode, no question.
    p.Edit.Edit_Mode = 0;
    fx.ed.G_Inp_Hand_Click();
    // Still two questions: the third click asked nothing.
    EXPECT_EQ(fx.hooks.questions.size(), 2u);
    EXPECT_EQ(p.Edit.Edit_Mode, 2);
}

// The background of storey 0 gets a file, a 30/40 offset, one line and one arc, so reset and
// delete each have something to change and to take off the plan.
TEST(PlanCommands, BackgroundMoveResetAndDelete) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Haikeizu& h = p.Haikei(0);
    h.Haikei_File = "c:\\a.dxf";
    h.Haikei_Off_X = 30, h.Haikei_Off_Y = 40;
    h.Haikei_Line_Count = 1;
    h.Haikei_Line_X2(0) = 1000;
    h.Haikei_Arc_Count = 1;
    h.Haikei_Arc_R(0) = 100;

    // Moving the background enters mode 10 and marks the project changed at once.
    fx.ed.H_Move_Click();
    EXPECT_EQ(p.Edit.Edit_Mode, 10);
    EXPECT_EQ(p.Koushin_Flag, 1);

    p.Koushin_Flag = 0;
    fx.hooks.answers = {Answer::No};
    fx.ed.H_Reset_Click();
    EXPECT_EQ(h.Haikei_Off_X, 30);
    EXPECT_EQ(p.Koushin_Flag, 0);
    // The scripted No is used up, so this second reset is not refused: both offsets go to 0 and
    // the project is marked.
    fx.ed.H_Reset_Click();
    EXPECT_EQ(h.Haikei_Off_X, 0);
    EXPECT_EQ(h.Haikei_Off_Y, 0);
    EXPECT_EQ(p.Koushin_Flag, 1);
    EXPECT_EQ(fx.hooks.questions.back(), "Tarvelo 2|1階の背景図位置をリセットしますか？");

    p.Koushin_Flag = 0;
    // The logs are emptied so the grey-line check sees only the redraw after deletion.
    fx.w.forget();
    fx.ed.H_Del_Click();
    EXPECT_EQ(fx.hooks.questions.back(), "Tarvelo 2|1階の背景図を削除ますか？");
    EXPECT_EQ(h.Haikei_File, "");
    EXPECT_EQ(p.Koushin_Flag, 1);
    // The deleted background leaves the plan as well.
    EXPECT_EQ(h.Haikei_Line_Count, 0);
    EXPECT_EQ(h.Haikei_Arc_Count, 0);
    EXPECT_FALSE(fx.w.bord_s.of("clear").empty());
    EXPECT_TRUE(Of_Color(fx.w.bord_s, "line", RGB(128, 128, 128)).empty());

    // With no file left, delete reports that none is set instead of asking.
    fx.ed.H_Del_Click();
    EXPECT_EQ(fx.hooks.messages.back(), std::string(Program_Title) + "|1階の背景図は設定されていません。");
}

// COPY_Click enters transfer mode 6, resets the axis status, shows the copy panel and refreshes
// the elevation editor as its last step; Com_Click then opens the command palette.
TEST(PlanCommands, StoreyTransferAndCommandPalette) {
    Plan_Fixture fx;
    fx.ed.COPY_Click();
    EXPECT_EQ(fx.p.Edit.Edit_Mode, 6);
    EXPECT_EQ(fx.p.Status.Screen(2), "転送モード");
    EXPECT_EQ(fx.p.Status.Jiku(2), "未選択");
    EXPECT_EQ(fx.hooks.count("copy:show"), 1);
    EXPECT_EQ(fx.hooks.log.back(), "elevation");
    fx.ed.Com_Click();
    EXPECT_EQ(fx.hooks.log.back(), "command_palette");
}

// Ruler labels are read back from the X and Y ruler logs. X labels start with 'X' followed by the
// line number; Y labels carry the number after their 'Y'.
TEST(PlanRulers, AClickOnALabelPicksItsLine) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Grid_NX = 12;
    fx.ed.Disp(-1);
    const auto& px = fx.w.pic_x_s;
    const auto& py = fx.w.pic_y_s;
    for (const auto& label : px.of("text")) {
        if (label.text[0] != 'X') continue;
        const int i = std::stoi(label.text.substr(1));
        // Clicks at 10%, 50% and 90% of a label's width must all pick that label's X line and
        // clear Option1_Y.
        for (float f : {0.1f, 0.5f, 0.9f}) {
            fx.ed.Pic_X_MouseDown(label.x1 + f * px.text_width(label.text));
            EXPECT_EQ(p.Jiku_Ctl.Text1, std::to_string(i)) << label.text << " at " << f;
            EXPECT_FALSE(p.Jiku_Ctl.Option1_Y);
        }
    }
    for (const auto& label : py.of("text")) {
        if (label.text.find('Y') == std::string::npos) continue;
        const int j = std::stoi(label.text.substr(label.text.find('Y') + 1));
        // On the Y ruler a click 80% down the label's height picks the line and sets Option1_Y.
        fx.ed.Pic_Y_MouseDown(label.y1 + 0.8f * py.text_height());
        EXPECT_EQ(p.Jiku_Ctl.Text1, std::to_string(j)) << label.text;
        EXPECT_TRUE(p.Jiku_Ctl.Option1_Y);
    }
    // Every pick above logs an elevation_line refresh; at least 13 are expected.
    EXPECT_GE(fx.hooks.count("elevation_line"), 13);

    // Zoomed far out the labels stand well right of their lines and overlap;
    // a click on the middle of a label still picks its line.
    p.Grid_NX = 50, p.Grid_NY = 50;
    fx.w.forget();
    fx.ed.Disp(-1);
    // ASSERT rather than EXPECT: the label checks below only mean something when the labels stand
    // more than 1000 units off their lines.
    ASSERT_GT(Ruler_Offset_X(fx.w.bord_s, px), 1000);
    for (const auto& label : px.of("text")) {
        if (label.text[0] != 'X') continue;
        fx.ed.Pic_X_MouseDown(label.x1 + 0.5f * px.text_width(label.text));
        EXPECT_EQ(p.Jiku_Ctl.Text1, label.text.substr(1));
    }
    for (const auto& label : py.of("text")) {
        if (label.text.find('Y') == std::string::npos) continue;
        fx.ed.Pic_Y_MouseDown(label.y1 + 0.5f * py.text_height());
        EXPECT_EQ(p.Jiku_Ctl.Text1, label.text.substr(label.text.find('Y') + 1));
    }
    // Back to a 12 x 3 grid for the halfway case.
    p.Grid_NX = 12, p.Grid_NY = 3;
    fx.ed.Disp(-1);

    // Halfway between two labels the lower line wins.
    const int dx = Ruler_Offset_X(fx.w.bord_s, px);
    float c1 = p.Grid_X(1) + dx - 100 + px.text_width("X1") / 2;
    float c2 = p.Grid_X(2) + dx - 100 + px.text_width("X2") / 2;
    fx.ed.Pic_X_MouseDown((c1 + c2) / 2);
    EXPECT_EQ(p.Jiku_Ctl.Text1, "1");
}

// With line X3 chosen (Text1 "3", Option1_Y false), only the X3 label is drawn red (250, 10, 10).
// Every other X label and every Y label keeps the normal colour (63, 0, 191).
TEST(PlanRulers, TheChosenLineIsRedOnItsRuler) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Jiku_Ctl.Option1_Y = false;
    p.Jiku_Ctl.Text1 = "3";
    fx.ed.Disp(-1);
    for (const auto& t : fx.w.pic_x_s.of("text")) {
        if (t.text[0] == 'X') {
            EXPECT_EQ(t.color, t.text == "X3" ? RGB(250, 10, 10) : RGB(63, 0, 191)) << t.text;
        }
    }
    for (const auto& t : fx.w.pic_y_s.of("text")) {
        if (t.text.find('Y') != std::string::npos) {
            EXPECT_EQ(t.color, RGB(63, 0, 191)) << t.text;
        }
    }
}

// Holding Space sets Peek_Flag and shows the other storey without changing Cur_Floor. The first
// polygon's third point tells the outlines apart: Grid_X(2) for the 2F, Grid_X(4) for the 1F.
TEST(PlanKeys, SpaceShowsTheOtherStoreyUntilReleasedAndEscDropsPendingPoints) {
    Plan_Fixture fx;
    Project& p = fx.p;
    // Also on a one-storey building the 2F is shown.
    p.Floor_Count = 1;
    fx.ed.Bord_KeyDown(Key_Space, Key_Shift);
    EXPECT_EQ(fx.ed.Peek_Flag, 1);
    EXPECT_EQ(p.Cur_Floor, 0);
    EXPECT_EQ(p.Status.Screen(1), "2 階");
    // The 2F outline over X spans 1..2 is drawn.
    EXPECT_FLOAT_EQ(fx.w.bord_s.of("polygon").at(0).pts.at(2).x, p.Grid_X(2));
    fx.w.forget();
    // The release clears Peek_Flag and redraws the 1F outline.
    fx.ed.Bord_KeyUp(Key_Space, 0);
    EXPECT_EQ(fx.ed.Peek_Flag, 0);
    EXPECT_EQ(p.Status.Screen(1), "1 階");
    EXPECT_FLOAT_EQ(fx.w.bord_s.of("polygon").at(0).pts.at(2).x, p.Grid_X(4));

    // Esc drops both pending first points and redraws; the outer zone being
    // drawn by hand is model data and stays.
    p.Edit.Edit_Mode = 2;
    p.Edit.Pt1_Set = 1;
    p.Edit.Pt2_Set = 1;
    fx.w.forget();
    fx.ed.Bord_KeyDown(Key_Escape, 0);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);
    EXPECT_EQ(p.Gaiku_N(0), 4);
    EXPECT_FALSE(fx.w.bord_s.of("clear").empty());
    // Other keys, and the release of Esc, do nothing.
    fx.w.forget();
    fx.ed.Bord_KeyDown(65, 0);
    fx.ed.Bord_KeyUp(Key_Escape, 0);
    fx.ed.Bord_KeyUp(65, 0);
    // The board log stays empty, so not even a redraw happens.
    EXPECT_TRUE(fx.w.bord_s.calls.empty());
    EXPECT_EQ(fx.ed.Peek_Flag, 0);
}
