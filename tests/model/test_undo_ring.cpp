#include <gtest/gtest.h>

#include "model/overview.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const std::string No_Undo = std::string(Program_Title) + "|これ以上アンドゥできません！";
const std::string No_Redo = std::string(Program_Title) + "|これ以上リドゥできません！";

struct Ring {
    Recording_Hooks ui;
    std::unique_ptr<Project> p = New_Project(&ui);

    // One editing command: a snapshot, then the change.
    void edit(int k) {
        Save_Undo(*p, 1);
        Set_Overview_Text(*p, Overview_Box::Title, 0, "edit " + std::to_string(k));
        p->Kabe(0, 0, 1, 1) = static_cast<Integer>(k % 10);
        p->Room_Count(0) = static_cast<Integer>(k);
        p->Moju_X(1) = 900.0f + static_cast<float>(k);
    }
    // The edit whose state is shown (0: none yet).
    int shown() const {
        const std::string& t = p->Gaiyou.Title;
        int k = t.rfind("edit ", 0) == 0 ? std::stoi(t.substr(5)) : 0;
        EXPECT_EQ(p->Room_Count(0), k);
        EXPECT_EQ(p->Kabe(0, 0, 1, 1), k % 10);
        EXPECT_EQ(p->Moju_X(1), k == 0 ? 910.0f : 900.0f + static_cast<float>(k));
        return k;
    }
};

}  // namespace

TEST(Undo_Ring, TenStepsBackAndForth) {
    Ring r;
    for (int k = 1; k <= 11; ++k) r.edit(k);
    for (int n = 1; n <= 10; ++n) {
        Undo_Redo(*r.p, -1);
        EXPECT_EQ(r.shown(), 11 - n);
    }
    EXPECT_TRUE(r.ui.messages.empty());
    // The state before the first edit is gone.
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.ui.messages, std::vector<std::string>{No_Undo});
    EXPECT_EQ(r.shown(), 1);
    for (int n = 1; n <= 10; ++n) {
        Undo_Redo(*r.p, +1);
        EXPECT_EQ(r.shown(), 1 + n);
    }
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.ui.messages, (std::vector<std::string>{No_Undo, No_Redo}));
    EXPECT_EQ(r.shown(), 11);
    EXPECT_EQ(r.p->Koushin_Flag, 1);
}

TEST(Undo_Ring, LimitsBeforeAnySnapshotChangeNothing) {
    Ring r;
    r.ui.log.clear();
    Undo_Redo(*r.p, +1);
    Undo_Redo(*r.p, -1);
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.ui.messages, (std::vector<std::string>{No_Redo, No_Undo, No_Redo}));
    EXPECT_TRUE(r.ui.log.empty());
    EXPECT_EQ(r.p->Koushin_Flag, 0);
    EXPECT_EQ(r.p->Undo.Undo_Oldest, 0);
    // The ring still works from the start afterwards.
    r.edit(1);
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.shown(), 0);
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.ui.messages.back(), No_Undo);
}

TEST(Undo_Ring, ANewEditDropsTheRedoSteps) {
    Ring r;
    r.edit(1);
    r.edit(2);
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.shown(), 1);
    r.edit(3);
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.ui.messages, std::vector<std::string>{No_Redo});
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.shown(), 1);
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.shown(), 0);
}

TEST(Undo_Ring, RestoreGoesThroughTheBoxesAndShowsTheLists) {
    Ring r;
    Project& p = *r.p;
    p.Yuka_Type_Weight(6) = 16.5f;
    p.Yuka_Type_Height(6) = 1.25f;
    p.Kabe_Bairitu(2) = 2.25f;
    p.Jiku_Type(2) = 31;
    p.Moju_Y(3) = 455.5f;
    p.Hashira(1, 50, 50) = 2;
    p.Kabe(1, 1, 50, 50) = -40;
    p.Gaiku_N(1) = 4;
    p.Gaiku_X(1, 50) = 7;
    p.Cur_Floor = 1;
    Set_Overview_Text(p, Overview_Box::HuuatuKeisuu, 0, "55");
    Set_Overview_Text(p, Overview_Box::ZoonKeisuu, 7, "21");
    Save_Undo(p, 1);

    // The edit: one more module, a second storey, other texts and weights.
    Set_Overview_Text(p, Overview_Box::MJ_Count, 0, "21");
    ASSERT_EQ(p.Grid_NX, 21);
    Set_KAI_Opt(p, 1);
    Set_Overview_Text(p, Overview_Box::HuuatuKeisuu, 0, "60");
    Set_Overview_Text(p, Overview_Box::Omomi, 0, "25");
    p.Yuka_Type_Weight(6) = 3.0f;
    p.Hashira(1, 50, 50) = 0;
    p.Kabe(1, 1, 50, 50) = 0;
    p.Gaiku_X(1, 50) = 0;
    p.Cur_Floor = 0;
    p.Koushin_Flag = 0;
    r.ui.log.clear();

    Undo_Redo(p, -1);
    EXPECT_EQ(p.Gaiyou.MJ_Count(0), "20");
    EXPECT_EQ(p.Grid_NX, 20);
    EXPECT_EQ(p.Floor_Count, 1);
    EXPECT_EQ(p.Ctl.KAI_Opt, 0);
    EXPECT_EQ(p.Gaiyou.HuuatuKeisuu, "55");
    EXPECT_EQ(p.Gaiyou.ZoonKeisuu(7), "21");
    EXPECT_EQ(p.Gaiyou.Omomi(0), "25");  // the storey weights are not in a snapshot
    EXPECT_EQ(p.Cur_Floor, 1);
    EXPECT_EQ(p.Yuka_Type_Weight(6), 16.5f);
    EXPECT_EQ(p.Lists.Grid_F(6, 2), "16");
    EXPECT_EQ(p.Lists.Grid_F(6, 3), "1.2");
    EXPECT_EQ(p.Lists.Grid_J(2, 2), "31");
    EXPECT_EQ(p.Lists.Grid_J(2, 3), "2.2");
    EXPECT_EQ(p.Lists.Grid_J(10, 1), "---END---");
    EXPECT_EQ(p.Lists.Grid_F(5, 2), "");
    EXPECT_EQ(p.Lists.Grid1(3, 2), "455.5");
    EXPECT_EQ(p.Lists.Grid1(3, 1), "910");
    EXPECT_EQ(p.Hashira(1, 50, 50), 2);
    EXPECT_EQ(p.Kabe(1, 1, 50, 50), -40);
    EXPECT_EQ(p.Gaiku_X(1, 50), 7);
    EXPECT_EQ(p.Koushin_Flag, 1);
    // The lists are shown again and the common refresh runs last.
    ASSERT_GE(r.ui.log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(r.ui.log.end() - 3, r.ui.log.end()),
              (std::vector<std::string>{"lists", "plan", "elevation"}));

    // Redo comes back to the state before the undo.
    Undo_Redo(p, +1);
    EXPECT_EQ(p.Grid_NX, 21);
    EXPECT_EQ(p.Floor_Count, 2);
    EXPECT_EQ(p.Gaiyou.HuuatuKeisuu, "60");
    EXPECT_EQ(p.Yuka_Type_Weight(6), 3.0f);
    EXPECT_EQ(p.Cur_Floor, 0);
}

TEST(Undo_Ring, ASnapshotOfNoStoreyCountRestoresOneStorey) {
    auto p = Make_Project();
    Save_Undo(*p, 1);
    p->Floor_Count = 2;
    Undo_Redo(*p, -1);
    EXPECT_EQ(p->Floor_Count, 1);
    EXPECT_EQ(p->Ctl.KAI_Opt, 0);
}

TEST(Undo_Ring, TheStoreyPanelNamesTheStoreyRestored) {
    Ring r;
    r.p->Cur_Floor = 1;
    r.p->Status.Screen(1) = "2 階";
    r.edit(1);
    r.p->Cur_Floor = 0;
    r.p->Status.Screen(1) = "1 階";
    r.edit(2);
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.p->Cur_Floor, 0);
    EXPECT_EQ(r.p->Status.Screen(1), "1 階");
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.p->Cur_Floor, 1);
    EXPECT_EQ(r.p->Status.Screen(1), "2 階");
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.p->Status.Screen(1), "1 階");
}
