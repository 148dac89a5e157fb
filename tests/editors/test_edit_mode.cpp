/*
 * Checks the edit-mode setters against a fresh Plan_Fixture for each case. The fixture's hooks
 * record palette, redraw and status calls by name. Each case sets a mode or a column, wall or
 * floor type, then checks the hook log, the hover fields and status panel 2. Disp_Gaiku_Status is
 * driven with a Recording_Surface. Its cases check the outer-zone text in status panel 3 and the
 * quarter lines it records.
 */
#include <gtest/gtest.h>

#include "editors/edit_mode.h"
#include "editors/plan_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Each case gives the previous mode, the new mode and the hooks expected in order, apart from
// "status".
TEST(EditMode, PaletteHoverMarksAndRedrawFollowTheModeLeft) {
    struct Case {
        int from, to;
        std::vector<std::string> log;
    };
    // Entering or staying in mode 9 shows the moju palette and redraws. Leaving it for 0 hides the
    // palette, then redraws. Coming from -1 shows it without a redraw. Cases 0→1 and 23→24 only
    // redraw, and the rest log nothing.
    const Case cases[] = {
        {9, 9, {"moju:show", "redraw_plan"}},
        {9, 0, {"moju:hide", "redraw_plan"}},
        {-1, 9, {"moju:show"}},
        {0, 1, {"redraw_plan"}},
        {23, 24, {"redraw_plan"}},
        {10, 0, {}},
        {24, 1, {}},
        {6, 3, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        Project& p = fx.p;
        p.Edit.Edit_Mode = static_cast<Integer>(c.from);
        // Non-default hover values let the checks below tell whether the call cleared them.
        p.Edit.Hover_Kabe = 10203, p.Edit.Hover_Moju = 10102, p.Edit.Hover_Hashira = 203;
        Set_Edit_Mode(p, c.to);
        std::vector<std::string> log;
        // Status entries are dropped so the comparison covers only palette and redraw calls.
        for (const auto& e : fx.hooks.log)
            if (e != "status") log.push_back(e);
        EXPECT_EQ(log, c.log) << c.from << " -> " << c.to;
        EXPECT_EQ(p.Edit.Edit_Mode, c.to);
        // The hovers must be cleared exactly when the log ends in a redraw. For example, 9→0 logs
        // hide then redraw, giving Hover_Kabe 0 and Hover_Hashira -1. Case 10→0 logs nothing and
        // keeps 10203 and 203.
        const bool cleared = !c.log.empty() && c.log.back() == "redraw_plan";
        EXPECT_EQ(p.Edit.Hover_Kabe, cleared ? 0 : 10203) << c.from << " -> " << c.to;
        EXPECT_EQ(p.Edit.Hover_Hashira, cleared ? -1 : 203);
    }
}

TEST(EditMode, ModeNamesInTheStatusBars) {
    struct Case {
        int mode;
        const char* jiku;    // elevation editor panel 2 afterwards
        const char* screen;  // plan editor panel 2 afterwards
    };
    // Mode 10 names itself in both panels. Modes 20 and 22 name themselves only on the elevation
    // panel, and 21, 23 and 24 write "未設定" there. Modes 0 and 9 leave both panels at "前".
    const Case cases[] = {
        {10, "背景図移動", "背景図移動"}, {20, "建具開口部(自動)", "前"}, {21, "未設定", "前"},
        {22, "一般壁(自動)", "前"},       {23, "未設定", "前"},           {24, "未設定", "前"},
        {0, "前", "前"},                  {9, "前", "前"},
    };
    for (const Case& c : cases) {
        Plan_Fixture fx;
        fx.p.Status.Jiku(2) = "前";
        fx.p.Status.Screen(2) = "前";
        Set_Edit_Mode(fx.p, c.mode);
        EXPECT_EQ(fx.p.Status.Jiku(2), c.jiku) << c.mode;
        EXPECT_EQ(fx.p.Status.Screen(2), c.screen) << c.mode;
    }
}

TEST(EditMode, ChoosingColumnWallAndRoomTypes) {
    Plan_Fixture fx;
    Project& p = fx.p;
    p.Edit.Edit_Mode = 24;
    // Index 1 selects type 2, so the type is the index plus one. The mode goes from 24 back to 0,
    // and the copy palette is hidden exactly once.
    Set_Hashira_Input(p, 1);
    EXPECT_EQ(p.Status.Screen(2), "柱入力(通し柱)");
    EXPECT_EQ(p.Status.Jiku(2), "柱入力(通し柱)");
    EXPECT_EQ(p.Edit.Cur_Hashira_Type, 2);
    EXPECT_EQ(p.Edit.Edit_Mode, 0);
    EXPECT_EQ(fx.hooks.count("copy:hide"), 1);
    Set_Hashira_Input(p, 0);
    EXPECT_EQ(p.Status.Screen(2), "柱入力(管 柱)");

    Set_Kabe_Input(p, 2);
    EXPECT_EQ(p.Status.Screen(2), "壁入力(壁3)");
    EXPECT_EQ(p.Status.Jiku(2), "壁入力(壁3)");
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, 3);

    // Unlike columns and walls, floor input switches to mode 24 and sets the elevation panel to
    // "未設定" instead of its own name.
    Set_Yuka_Input(p, 4);
    EXPECT_EQ(p.Status.Screen(2), "床入力(床5)");
    EXPECT_EQ(p.Status.Jiku(2), "未設定");
    EXPECT_EQ(p.Edit.Edit_Mode, 24);
    EXPECT_EQ(p.Edit.Cur_Yuka_Type, 5);

    Clear_Jiku_Status(p);
    EXPECT_EQ(p.Status.Jiku(2), "未選択");

    // Indexes no menu has change nothing.
    Set_Hashira_Input(p, 2);
    // Out-of-range indexes leave the mode at 24 and the column type at 1 from the index-0 call.
    Set_Kabe_Input(p, 10);
    Set_Yuka_Input(p, -2);
    EXPECT_EQ(p.Edit.Edit_Mode, 24);
    EXPECT_EQ(p.Edit.Cur_Hashira_Type, 1);
}

TEST(EditMode, OuterZoneStatusNeedsFourVertices) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Recording_Surface s;
    // Three vertices are too few, so the call writes "外区未設定", records no drawing and leaves the
    // draw style at 0.
    p.Gaiku_N(0) = 3;
    Disp_Gaiku_Status(p, 0, s);
    EXPECT_EQ(p.Status.Screen(3), "外区未設定");
    EXPECT_TRUE(s.calls.empty());
    EXPECT_EQ(s.draw_style, 0);
}

TEST(EditMode, OuterZoneStatusShowsTheExtentAndDrawsTheQuarterLines) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Recording_Surface s;
    Disp_Gaiku_Status(p, 0, s);
    // The extents are formatted with thousands separators.
    EXPECT_EQ(p.Status.Screen(3), "ΣX=3,640 ΣY=2,730");
    auto lines = Of_Color(s, "line", RGB(150, 150, 255));
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines) EXPECT_EQ(l.draw_style, 4);
    EXPECT_EQ(s.draw_style, 4);  // stays for the later steps
    // The lines sit a quarter of the extent inside the zone. Horizontal ones are 682.5 (2730/4) in
    // from y 200 and y 2930. Vertical ones are 910 (3640/4) in from x 500 and Grid_X(4).
    EXPECT_FLOAT_EQ(lines[0].y1, Flip_Y(p, 200 + 682.5f));
    EXPECT_FLOAT_EQ(lines[0].x1, 100);
    EXPECT_FLOAT_EQ(lines[0].x2, p.Grid_X(4) + 300);
    EXPECT_FLOAT_EQ(lines[1].y1, Flip_Y(p, 2930 - 682.5f));
    EXPECT_FLOAT_EQ(lines[2].x1, 500 + 910);
    EXPECT_FLOAT_EQ(lines[2].y1, 0);
    EXPECT_FLOAT_EQ(lines[2].y2, Flip_Y(p, p.Grid_Y(0)) + 300);
    EXPECT_FLOAT_EQ(lines[3].x1, p.Grid_X(4) - 910);

    // Without "伏図表示" the text only.
    p.Ctl.D_Chk(0) = false;
    Recording_Surface quiet;
    Disp_Gaiku_Status(p, 1, quiet);
    EXPECT_EQ(p.Status.Screen(3), "ΣX=1,820 ΣY=2,730");
    EXPECT_TRUE(quiet.calls.empty());

    // A zone lying on one X line: the pattern shows its zero extent as nothing.
    Set_Outline(p, 1, {{2, 0}, {2, 1}, {2, 3}, {2, 2}});
    Disp_Gaiku_Status(p, 1, quiet);
    EXPECT_EQ(p.Status.Screen(3), "ΣX= ΣY=2,730");
}
