/*
 * Tests the undo ring. Save_Undo takes a snapshot before an edit, and Undo_Redo with -1 or +1
 * moves through the stored snapshots. A restore writes values back through the overview boxes and
 * list cells before plan and elevation redraw. The Ring helper makes an edit from a seed k that
 * changes a title, a wall, a room count and a span, and shown() reads k back while checking that
 * the other three agree. Limits show a message and change nothing, a new edit drops the redo
 * steps, and Edit_Step takes its snapshot only at the first write.
 */
#include <gtest/gtest.h>

#include "model/overview.h"
#include "base/numbers.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Limit messages are recorded as the program title, a bar, then the text.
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
        // The title carries the seed after "edit ". Without that prefix the default state, k 0, is
        // expected, in which Moju_X(1) is 910.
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
    // Eleven snapshots are taken and ten undos reach back to edit 1, so the ring holds ten steps.
    for (int n = 1; n <= 10; ++n) {
        Undo_Redo(*r.p, -1);
        EXPECT_EQ(r.shown(), 11 - n);
    }
    EXPECT_TRUE(r.ui.messages.empty());
    // The state before the first edit is gone.
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.ui.messages, std::vector<std::string>{No_Undo});
    EXPECT_EQ(r.shown(), 1);
    // Redo runs the ten steps forward again to edit 11, after which the redo limit shows its
    // message.
    for (int n = 1; n <= 10; ++n) {
        Undo_Redo(*r.p, +1);
        EXPECT_EQ(r.shown(), 1 + n);
    }
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.ui.messages, (std::vector<std::string>{No_Undo, No_Redo}));
    EXPECT_EQ(r.shown(), 11);
    // Restoring marks the project modified.
    EXPECT_EQ(r.p->Koushin_Flag, 1);
}

TEST(Undo_Ring, LimitsBeforeAnySnapshotChangeNothing) {
    Ring r;
    r.ui.log.clear();
    // Before any snapshot both directions hit their limits. The messages come in call order,
    // nothing is logged or marked modified, and Undo_Oldest stays 0.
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
    // Edit 3 is taken after undoing to edit 1, so the redo step to edit 2 is dropped, and undo
    // goes back through the snapshot taken before edit 3.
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
    // Values in the snapshot include row 6 floor weight and height, row 2 Jiku_Type and
    // Kabe_Bairitu, span Y3, and cells at the far ends of the Hashira, Kabe and Gaiku arrays.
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

    // Undo restores through the boxes. The MJ_Count text brings Grid_NX back to 20, and the storey
    // count returns to one with KAI_Opt 0, while Omomi keeps 25.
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
    // List cells show Yuka_Type_Weight with no decimals and heights and Kabe_Bairitu with one,
    // halves to even: 16.5 gives 16, 1.25 gives 1.2 and 2.25 gives 2.2. Row 10 of Grid_J shows the
    // end marker, and row 5, never set here, shows an empty weight cell.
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
    // Redo brings back every edited value, including the two-storey count and Cur_Floor 0.
    EXPECT_EQ(p.Grid_NX, 21);
    EXPECT_EQ(p.Floor_Count, 2);
    EXPECT_EQ(p.Gaiyou.HuuatuKeisuu, "60");
    EXPECT_EQ(p.Yuka_Type_Weight(6), 3.0f);
    EXPECT_EQ(p.Cur_Floor, 0);
}

TEST(Undo_Ring, ASnapshotOfNoStoreyCountRestoresOneStorey) {
    auto p = Make_Project();
    // A snapshot taken before any storey count is set restores as one storey with KAI_Opt 0.
    Save_Undo(*p, 1);
    p->Floor_Count = 2;
    Undo_Redo(*p, -1);
    EXPECT_EQ(p->Floor_Count, 1);
    EXPECT_EQ(p->Ctl.KAI_Opt, 0);
}

namespace {

// Every member an undo snapshot holds, set from seed k (1 or 2) at the ends
// of its index range; Check_Every_Field reads them all back.
void Fill_Every_Field(Project& p, int k) {
    // n(base) is base + k, so seeds 1 and 2 write different integers. Floor_Count 3 - k is 2 for
    // seed 1 and 1 for seed 2, so each restore also changes the storey count.
    const auto n = [k](int base) { return static_cast<Integer>(base + k); };
    const std::string t = "#" + std::to_string(k);
    p.Cur_Floor = static_cast<Integer>(k - 1);
    for (int i : {1, 10}) {
        p.Jiku_Name(i) = "壁" + t;
        p.Jiku_Type(i) = n(i);
        p.Kabe_Bairitu(i) = 0.5f * static_cast<float>(k);
        p.Yuka_Type_Name(i) = "床" + t;
        p.Yuka_Type_Weight(i) = 100.0f * static_cast<float>(k);
        p.Yuka_Type_Height(i) = 2.5f + static_cast<float>(k);
    }
    for (int fl = 0; fl <= 1; ++fl) {
        p.Room_Count(fl) = n(3);
        // r is the last room, Room_Count - 1, for example 3 for seed 1.
        const int r = p.Room_Count(fl) - 1;
        p.Room_Name(fl, r) = "部屋" + t;
        p.Room_Type(fl, r) = n(1);
        p.Room_X1(fl, r) = n(2);
        p.Room_Y1(fl, r) = n(3);
        p.Room_X2(fl, r) = n(4);
        p.Room_Y2(fl, r) = n(5);
        p.Gaiku_N(fl) = n(4);
        p.Gaiku_X(fl, 50) = n(6);
        p.Gaiku_Y(fl, 50) = n(7);
        p.Kabe(fl, 1, 50, 50) = n(1);
        p.Kabe(fl, 0, 0, 0) = n(2);
        p.Hashira(fl, 50, 50) = n(0);
    }
    p.Moju_X(50) = 900.0f + static_cast<float>(k);
    p.Moju_Y(1) = 800.0f + static_cast<float>(k);
    p.Floor_Count = static_cast<Integer>(3 - k);
    Tatemono_Gaiyou& g = p.Gaiyou;
    g.Title = "題" + t;
    g.Title_Jimusyo = "事務所" + t;
    g.Title_Sekkeisya = "設計者" + t;
    g.MJ_Count(1) = std::to_string(10 + k);
    g.YukaMenseki(1) = "5" + t;
    g.JisinKeisuu(1) = "0.2" + t;
    g.MitukeMenseki(3) = "7" + t;
    g.HuuatuKeisuu = "50" + t;
    g.ZoonMenkeki(7) = "8" + t;
    g.ZoonKeisuu(7) = "9" + t;
    g.MonookiMenkeki(7) = "1" + t;
}

void Check_Every_Field(const Project& p, int k) {
    SCOPED_TRACE("seed " + std::to_string(k));
    const auto n = [k](int base) { return static_cast<Integer>(base + k); };
    const std::string t = "#" + std::to_string(k);
    EXPECT_EQ(p.Cur_Floor, k - 1);
    for (int i : {1, 10}) {
        EXPECT_EQ(p.Jiku_Name(i), "壁" + t);
        EXPECT_EQ(p.Jiku_Type(i), n(i));
        EXPECT_EQ(p.Kabe_Bairitu(i), 0.5f * static_cast<float>(k));
        EXPECT_EQ(p.Yuka_Type_Name(i), "床" + t);
        EXPECT_EQ(p.Yuka_Type_Weight(i), 100.0f * static_cast<float>(k));
        EXPECT_EQ(p.Yuka_Type_Height(i), 2.5f + static_cast<float>(k));
        // The list cells follow the values.
        EXPECT_EQ(p.Lists.Grid_J(i, 1), "壁" + t);
        EXPECT_EQ(p.Lists.Grid_F(i, 1), "床" + t);
    }
    for (int fl = 0; fl <= 1; ++fl) {
        EXPECT_EQ(p.Room_Count(fl), n(3));
        const int r = p.Room_Count(fl) - 1;
        EXPECT_EQ(p.Room_Name(fl, r), "部屋" + t);
        EXPECT_EQ(p.Room_Type(fl, r), n(1));
        EXPECT_EQ(p.Room_X1(fl, r), n(2));
        EXPECT_EQ(p.Room_Y1(fl, r), n(3));
        EXPECT_EQ(p.Room_X2(fl, r), n(4));
        EXPECT_EQ(p.Room_Y2(fl, r), n(5));
        EXPECT_EQ(p.Gaiku_N(fl), n(4));
        EXPECT_EQ(p.Gaiku_X(fl, 50), n(6));
        EXPECT_EQ(p.Gaiku_Y(fl, 50), n(7));
        EXPECT_EQ(p.Kabe(fl, 1, 50, 50), n(1));
        EXPECT_EQ(p.Kabe(fl, 0, 0, 0), n(2));
        EXPECT_EQ(p.Hashira(fl, 50, 50), n(0));
    }
    EXPECT_EQ(p.Moju_X(50), 900.0f + static_cast<float>(k));
    EXPECT_EQ(p.Moju_Y(1), 800.0f + static_cast<float>(k));
    // The span's list cell must equal Plain_Single of the restored width.
    EXPECT_EQ(p.Lists.Grid1(50, 1), Plain_Single(p.Moju_X(50)));
    EXPECT_EQ(p.Floor_Count, 3 - k);
    const Tatemono_Gaiyou& g = p.Gaiyou;
    EXPECT_EQ(g.Title, "題" + t);
    EXPECT_EQ(g.Title_Jimusyo, "事務所" + t);
    EXPECT_EQ(g.Title_Sekkeisya, "設計者" + t);
    EXPECT_EQ(g.MJ_Count(1), std::to_string(10 + k));
    EXPECT_EQ(g.YukaMenseki(1), "5" + t);
    EXPECT_EQ(g.JisinKeisuu(1), "0.2" + t);
    EXPECT_EQ(g.MitukeMenseki(3), "7" + t);
    EXPECT_EQ(g.HuuatuKeisuu, "50" + t);
    EXPECT_EQ(g.ZoonMenkeki(7), "8" + t);
    EXPECT_EQ(g.ZoonKeisuu(7), "9" + t);
    EXPECT_EQ(g.MonookiMenkeki(7), "1" + t);
}

}  // namespace

TEST(Undo_Ring, EverySnapshotFieldComesBackOnUndoAndRedo) {
    Ring r;
    Project& p = *r.p;
    Fill_Every_Field(p, 1);
    Save_Undo(p, 1);
    // A copy of slot 0, the first snapshot, kept to compare after the round trip.
    const Undo_Snapshot stored = p.Undo.Slot(0);
    Fill_Every_Field(p, 2);
    Undo_Redo(p, -1);
    Check_Every_Field(p, 1);
    Undo_Redo(p, +1);
    Check_Every_Field(p, 2);
    Undo_Redo(p, -1);
    Check_Every_Field(p, 1);
    // Storing the restored state gives the same snapshot again.
    Save_Undo(p, 0);
    // Equality here shows that undo, redo and undo again lost or altered no field.
    EXPECT_TRUE(p.Undo.Slot(0) == stored);
}

TEST(Undo_Ring, AnEditStepTakesOneSnapshotBeforeItsFirstWrite) {
    Ring r;
    Project& p = *r.p;
    p.Koushin_Flag = 0;
    {
        // Edit_Step holds off its snapshot until before_write. The second before_write takes
        // nothing more, so both Kabe writes share one undo step.
        Edit_Step step(p);
        EXPECT_EQ(p.Undo.Undo_Cur, 0);  // nothing taken until a write comes
        EXPECT_EQ(p.Koushin_Flag, 0);
        step.before_write();
        p.Kabe(0, 0, 1, 1) = 1;
        step.before_write();
        p.Kabe(0, 0, 1, 2) = 1;
        EXPECT_TRUE(step.taken());
    }
    // By the end of the step's scope one snapshot exists and the project is marked modified.
    EXPECT_EQ(p.Undo.Undo_Cur, 1);
    EXPECT_EQ(p.Koushin_Flag, 1);
    Undo_Redo(p, -1);
    EXPECT_EQ(p.Kabe(0, 0, 1, 1), 0);
    EXPECT_EQ(p.Kabe(0, 0, 1, 2), 0);
}

TEST(Undo_Ring, TheStoreyPanelNamesTheStoreyRestored) {
    Ring r;
    r.p->Cur_Floor = 1;
    // Status panel 1 names the storey. The snapshots taken by edit 1 and edit 2 hold Cur_Floor 1
    // and 0 respectively.
    r.p->Status.Screen(1) = "2 階";
    r.edit(1);
    r.p->Cur_Floor = 0;
    r.p->Status.Screen(1) = "1 階";
    r.edit(2);
    // Undo rewrites panel 1 to match the restored Cur_Floor, and redo does the same.
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.p->Cur_Floor, 0);
    EXPECT_EQ(r.p->Status.Screen(1), "1 階");
    Undo_Redo(*r.p, -1);
    EXPECT_EQ(r.p->Cur_Floor, 1);
    EXPECT_EQ(r.p->Status.Screen(1), "2 階");
    Undo_Redo(*r.p, +1);
    EXPECT_EQ(r.p->Status.Screen(1), "1 階");
}
