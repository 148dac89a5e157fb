/*
 * Tests the command slots, which record the plan editor's current mode and chosen column, wall-row
 * or floor type as a numbered code with a caption, and replay a slot through a Slot_Commands
 * target. Each test builds a fresh Slots_Fixture, so slots, the in-memory settings store and the
 * target's log start empty. Plan_Target logs each replayed command and then forwards it to the
 * real Plan_Editor, so a test can check both which command ran and what editor state it left. The
 * cases also cover the mouse handling, storing and loading of slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/command_slots.h"
#include "editors/plan_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The plan editor's commands as they are replayed; the partition items of
// the elevation editor are logged only.
class Plan_Target : public Slot_Commands {
public:
    // The target keeps a reference to the editor, which must outlive it; Slots_Fixture declares fx
    // before target, so fx.ed already exists when this runs.
    explicit Plan_Target(Plan_Editor& ed) : ed_(ed) {}
    std::vector<std::string> log;
    // The comma operator logs before forwarding, so the log stays in call order even when the
    // editor's command opens a question.
    void c_type_Click(int i) override { note("c_type:" + std::to_string(i)), ed_.c_type_Click(i); }
    void w_type_Click(int i) override { note("w_type:" + std::to_string(i)), ed_.w_type_Click(i); }
    void F_Type_Click(int i) override { note("F_Type:" + std::to_string(i)), ed_.F_Type_Click(i); }
    void Madori_inp_Click(int i) override { note("Madori_inp:" + std::to_string(i)), ed_.Madori_inp_Click(i); }
    void G_Inp_Hand_Click() override { note("G_Inp_Hand"), ed_.G_Inp_Hand_Click(); }
    void Moj_Ins_Click() override { note("Moj_Ins"), ed_.Moj_Ins_Click(); }
    void Moj_Bunkatu_Click() override { note("Moj_Bunkatu"), ed_.Moj_Bunkatu_Click(); }
    void Moj_Del_Click() override { note("Moj_Del"), ed_.Moj_Del_Click(); }
    void Moj_HEN_Click() override { note("Moj_HEN"), ed_.Moj_HEN_Click(); }
    void Moj_TOUGOU_Click() override { note("Moj_TOUGOU"), ed_.Moj_TOUGOU_Click(); }
    void Moj_Hensyuu_Click() override { note("Moj_Hensyuu"), ed_.Moj_Hensyuu_Click(); }
    // These two are the elevation editor's partition items; the plan target only records that they
    // were replayed.
    void J_TATEGU_Click() override { note("J_TATEGU"); }
    void J_IPPANKABE_Click() override { note("J_IPPANKABE"); }

private:
    void note(const std::string& s) { log.push_back(s); }
    Plan_Editor& ed_;
};

// Members are initialised in declaration order, so p and target can bind to fx's project and
// editor only because fx is declared first.
struct Slots_Fixture {
    Plan_Fixture fx;
    Project& p = fx.p;
    Command_Slots c;
    Memory_Settings s;
    Plan_Target target{fx.ed};

    // All three current types start at row 1, so a recording in any mode reads a type that names a
    // menu item.
    Slots_Fixture() {
        p.Edit.Cur_Hashira_Type = 1;
        p.Edit.Cur_Kabe_Type = 1;
        p.Edit.Cur_Yuka_Type = 1;
    }
    // "(none)" marks a key never written, which tells a slot stored as empty ("" or "0") apart
    // from one not stored at all.
    std::string stored(const std::string& key) const { return s.get(Settings_App, Settings_Section, key, "(none)"); }
};

// Input state for one recording (mode and the three current types) and the code and caption the
// slot should then hold.
struct Record_Case {
    int mode, hashira, kabe, yuka;
    int code;
    const char* caption;
    const char* replay;  // the command a click then runs; "" = nothing
};

}  // namespace

// Recording each mode and type, and what a click on the slot replays.
TEST(CommandSlots, RecordAndReplayTable) {
    // The code is built from mode and type: a column type gives 100 + type, a wall row 200 + row,
    // and a floor type 300 + type. Other modes record the mode number itself. For example, mode 1
    // with wall row 4 gives 204, which replays w_type:3 because the menu index is the row minus
    // one. Openings and general walls get 170 and 160.
    const Record_Case cases[] = {
        {0, 1, 1, 1, 101, "管 柱", "c_type:0"},
        {0, 2, 1, 1, 102, "通し柱", "c_type:1"},
        {1, 1, 1, 1, 201, "壁入力:壁1", "w_type:0"},
        {1, 1, 4, 1, 204, "壁入力:壁4", "w_type:3"},
        {1, 1, 9, 1, 209, "壁入力:壁9", "w_type:8"},
        {1, 1, 10, 1, 210, "壁入力:---END---", ""},  // the end row selects nothing
        {1, 1, Kabe_Opening, 1, 170, "壁入力:建具開口部", "J_TATEGU"},
        {1, 1, Kabe_General, 1, 160, "壁入力:一般壁", "J_IPPANKABE"},
        {24, 1, 1, 1, 301, "床入力:床1", "F_Type:0"},
        {24, 1, 1, 7, 307, "床入力:床7", "F_Type:6"},
        {2, 1, 1, 1, 2, "外区手動入力", "G_Inp_Hand"},
        {3, 1, 1, 1, 3, "モジュール挿入", "Moj_Ins"},
        {4, 1, 1, 1, 4, "モジュール分割", "Moj_Bunkatu"},
        {5, 1, 1, 1, 5, "モジュール削除", "Moj_Del"},
        {7, 1, 1, 1, 7, "モジュール変更", "Moj_HEN"},
        {8, 1, 1, 1, 8, "モジュール統合", "Moj_TOUGOU"},
        {9, 1, 1, 1, 9, "モジュール座標入力", "Moj_Hensyuu"},
        {20, 1, 1, 1, 20, "建具開口部(自動)", "Madori_inp:20"},
        {21, 1, 1, 1, 21, "建具開口部(2点)", "Madori_inp:21"},
        {22, 1, 1, 1, 22, "一般壁(自動)", "Madori_inp:22"},
        {23, 1, 1, 1, 23, "一般壁(2点)", "Madori_inp:23"},
        // Modes without a command keep the caption and replay nothing.
        {-1, 1, 1, 1, -1, "前の記録", ""},
        {6, 1, 1, 1, 6, "前の記録", ""},
        {10, 1, 1, 1, 10, "前の記録", ""},
    };
    // A fresh fixture per case keeps one case's slot and log out of the next.
    for (const Record_Case& rc : cases) {
        SCOPED_TRACE("mode " + std::to_string(rc.mode) + " code " + std::to_string(rc.code));
        Slots_Fixture f;
        // Presetting the caption shows which modes leave it untouched while still writing their
        // code.
        f.c.Label1(3) = "前の記録";
        f.p.Edit.Edit_Mode = static_cast<Integer>(rc.mode);
        f.p.Edit.Cur_Hashira_Type = static_cast<Integer>(rc.hashira);
        f.p.Edit.Cur_Kabe_Type = static_cast<Integer>(rc.kabe);
        f.p.Edit.Cur_Yuka_Type = static_cast<Integer>(rc.yuka);
        Record_Slot(f.p, f.c, 3);
        EXPECT_EQ(f.c.Comm_No(3), rc.code);
        EXPECT_EQ(f.c.Label1(3), rc.caption);
        Slot_Click(f.c, 3, f.target);
        // An empty replay string means no command may reach the target at all.
        const std::vector<std::string> expected =
            *rc.replay ? std::vector<std::string>{rc.replay} : std::vector<std::string>{};
        EXPECT_EQ(f.target.log, expected);
    }
}

// A replayed slot selects again what it recorded, whatever was chosen since.
TEST(CommandSlots, ReplayRestoresTheRecordedModeAndType) {
    // Each case selects a mode and type through the editor itself, records slot 0, and then clicks
    // other items to change the selection before replaying.
    struct Case {
        int mode, type;
    };
    for (Case rc : {Case{0, 2}, Case{1, 4}, Case{24, 3}, Case{3, 0}, Case{4, 0}, Case{5, 0}, Case{7, 0},
                    Case{8, 0}, Case{9, 0}, Case{20, 0}, Case{21, 0}, Case{22, 0}, Case{23, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(rc.mode));
        Slots_Fixture f;
        Project& p = f.p;
        Plan_Editor& ed = f.fx.ed;
        switch (rc.mode) {
            case 0: ed.c_type_Click(rc.type - 1); break;
            case 1: ed.w_type_Click(rc.type - 1); break;
            case 24: ed.F_Type_Click(rc.type - 1); break;
            case 3: ed.Moj_Ins_Click(); break;
            case 4: ed.Moj_Bunkatu_Click(); break;
            case 5: ed.Moj_Del_Click(); break;
            case 7: ed.Moj_HEN_Click(); break;
            case 8: ed.Moj_TOUGOU_Click(); break;
            case 9: ed.Moj_Hensyuu_Click(); break;
            default: ed.Madori_inp_Click(rc.mode); break;
        }
        // The status line is captured before the selection changes, so the replay must rebuild the
        // same text.
        const std::string status = p.Status.Screen(2);
        Record_Slot(p, f.c, 0);

        // These clicks leave column row 1, wall row 1, floor row 1 and the module-delete mode
        // selected, none of which the replay should keep.
        f.fx.ed.c_type_Click(0);
        f.fx.ed.w_type_Click(0);
        f.fx.ed.F_Type_Click(0);
        f.fx.ed.Moj_Del_Click();
        Slot_Click(f.c, 0, f.target);
        EXPECT_EQ(p.Edit.Edit_Mode, rc.mode);
        // Only modes 0, 1 and 24 carry a type; for the others the table's type is 0 and unused.
        if (rc.mode == 0) {
            EXPECT_EQ(p.Edit.Cur_Hashira_Type, rc.type);
        } else if (rc.mode == 1) {
            EXPECT_EQ(p.Edit.Cur_Kabe_Type, rc.type);
        } else if (rc.mode == 24) {
            EXPECT_EQ(p.Edit.Cur_Yuka_Type, rc.type);
        }
        EXPECT_EQ(p.Status.Screen(2), status);
    }
}

// Menu index 3 is wall row 4, so the slot records 204.
TEST(CommandSlots, WallRowFourReplaysInBothEditors) {
    Slots_Fixture f;
    f.fx.ed.w_type_Click(3);
    Record_Slot(f.p, f.c, 5);
    EXPECT_EQ(f.c.Comm_No(5), 204);
    EXPECT_EQ(f.c.Label1(5), "壁入力:壁4");
    f.fx.ed.c_type_Click(0);
    // The caption keeps the old row name, but the replay selects row 4 by code, so both status
    // texts show the new name.
    f.p.Jiku_Name(4) = "改名";  // a later rename keeps the old caption but replays the row
    Slot_Click(f.c, 5, f.target);
    EXPECT_EQ(f.c.Label1(5), "壁入力:壁4");
    EXPECT_EQ(f.p.Edit.Edit_Mode, 1);
    EXPECT_EQ(f.p.Edit.Cur_Kabe_Type, 4);
    EXPECT_EQ(f.p.Status.Screen(2), "壁入力(改名)");
    EXPECT_EQ(f.p.Status.Jiku(2), "壁入力(改名)");
}

// Replaying 手動入力 on a storey that has an outer zone asks before clearing it.
TEST(CommandSlots, OuterZoneReplayAsksAboutTheZone) {
    // The slot is empty, so the right press records code 2 without a question. The single question
    // comes from the replayed outer-zone command, and answering No keeps the storey's zone.
    Slots_Fixture f;
    f.p.Edit.Edit_Mode = 2;
    ASSERT_GT(f.p.Gaiku_N(0), 0);
    f.fx.hooks.answers = {Answer::No};
    ASSERT_FALSE(Slot_MouseDown(f.p, f.c, f.s, true, 0, Slot_Right, 0));
    Slot_Click(f.c, 0, f.target);
    ASSERT_EQ(f.fx.hooks.questions.size(), 1u);
    EXPECT_EQ(f.fx.hooks.questions[0], "外区入力(手動)|設定済みの外区を消去しますか？");
    EXPECT_GT(f.p.Gaiku_N(0), 0);
}

// A type that names no menu item leaves the slot as it was.
TEST(CommandSlots, TypesWithoutAMenuItemLeaveTheSlot) {
    // Column types outside 1..2, and wall rows or floor types outside 1..10, have no menu item, so
    // recording them keeps the preset code 101 and its caption.
    struct Case {
        int mode, hashira, kabe, yuka;
    };
    for (Case rc : {Case{0, 0, 1, 1}, Case{0, 3, 1, 1}, Case{1, 1, 0, 1}, Case{1, 1, 11, 1}, Case{1, 1, -1, 1},
                    Case{24, 1, 1, 0}, Case{24, 1, 1, 11}}) {
        Slots_Fixture f;
        f.c.Label1(2) = "管 柱";
        f.c.Comm_No(2) = 101;
        f.p.Edit.Edit_Mode = static_cast<Integer>(rc.mode);
        f.p.Edit.Cur_Hashira_Type = static_cast<Integer>(rc.hashira);
        f.p.Edit.Cur_Kabe_Type = static_cast<Integer>(rc.kabe);
        f.p.Edit.Cur_Yuka_Type = static_cast<Integer>(rc.yuka);
        Record_Slot(f.p, f.c, 2);
        EXPECT_EQ(f.c.Comm_No(2), 101);
        EXPECT_EQ(f.c.Label1(2), "管 柱");
    }
}

// The list includes gaps between code ranges (100, 103, 150, 200, 300, 310), the end row 210,
// modes without a command (1, 6, 10, 24), and the Integer extremes.
TEST(CommandSlots, CodesOutsideTheTableReplayNothing) {
    Slots_Fixture f;
    for (int code : {0, 1, 6, 10, 24, 100, 103, 150, 200, 210, 300, 310, -1, -30, 32767, -32768}) {
        Replay_Code(code, f.target);
        EXPECT_TRUE(f.target.log.empty()) << code;
    }
}

// The right button records; a filled slot is asked about first.
TEST(CommandSlots, RightButtonRecordsAndAsksBeforeOverwriting) {
    // Slot_MouseDown takes the auto-record flag, the slot index, the button and the modifier mask.
    // In these tests it returns true exactly where a filled slot was asked about.
    Slots_Fixture f;
    Project& p = f.p;
    p.Edit.Edit_Mode = 3;
    EXPECT_FALSE(Slot_MouseDown(p, f.c, f.s, true, 0, Slot_Right, 0));  // empty: no question
    EXPECT_TRUE(f.fx.hooks.questions.empty());
    EXPECT_EQ(f.c.Comm_No(0), 3);
    // With auto-record on, every slot is written, including untouched slot 9, stored as an empty
    // name and code 0.
    EXPECT_EQ(f.stored("Comm_No_0"), "3");  // 自動記録 stores every slot
    EXPECT_EQ(f.stored("Comm_Name_0"), "モジュール挿入");
    EXPECT_EQ(f.stored("Comm_Name_9"), "");
    EXPECT_EQ(f.stored("Comm_No_9"), "0");

    // No keeps the slot, even with Shift held, and stores nothing.
    p.Edit.Edit_Mode = 4;
    f.fx.hooks.answers = {Answer::No};
    // The question comes before Shift's emptying; answering No leaves the slot recorded as it was.
    EXPECT_TRUE(Slot_MouseDown(p, f.c, f.s, true, 0, Slot_Right, Slot_Shift));
    ASSERT_EQ(f.fx.hooks.questions.size(), 1u);
    EXPECT_EQ(f.fx.hooks.questions[0], "Tarvelo|入力済みですが書き換えますか？");
    EXPECT_EQ(f.c.Comm_No(0), 3);
    EXPECT_EQ(f.c.Label1(0), "モジュール挿入");

    // Yes overwrites; the question still took the press.
    f.fx.hooks.answers = {Answer::Yes};
    EXPECT_TRUE(Slot_MouseDown(p, f.c, f.s, true, 0, Slot_Right, 0));
    EXPECT_EQ(f.c.Comm_No(0), 4);
    EXPECT_EQ(f.stored("Comm_No_0"), "4");

    // Without 自動記録 nothing reaches the store until 記 録.
    p.Edit.Edit_Mode = 5;
    // The store shows "0" rather than "(none)" because the first auto-recorded press stored all
    // ten slots.
    EXPECT_FALSE(Slot_MouseDown(p, f.c, f.s, false, 1, Slot_Right, 0));
    EXPECT_EQ(f.c.Comm_No(1), 5);
    EXPECT_EQ(f.stored("Comm_No_1"), "0");
    Store_Slots(f.c, f.s);
    EXPECT_EQ(f.stored("Comm_No_1"), "5");
    EXPECT_EQ(f.stored("Comm_Name_1"), "モジュール削除");
}

// The middle button, or any of Shift, Ctrl and Alt, empties a slot; the
// emptying is stored only by the next 記 録.
TEST(CommandSlots, EmptyingTable) {
    // Only a plain left press keeps the slot; it then replays one command when clicked.
    struct Case {
        int button, shift;
        bool empties;
    };
    for (Case rc : {Case{Slot_Left, 0, false}, Case{Slot_Left, Slot_Shift, true}, Case{Slot_Left, Slot_Ctrl, true},
                    Case{Slot_Left, Slot_Alt, true}, Case{Slot_Left, Slot_Shift | Slot_Ctrl, true},
                    Case{Slot_Middle, 0, true}}) {
        SCOPED_TRACE(std::to_string(rc.button) + "/" + std::to_string(rc.shift));
        Slots_Fixture f;
        f.c.Label1(4) = "モジュール挿入";
        f.c.Comm_No(4) = 3;
        Store_Slots(f.c, f.s);
        EXPECT_FALSE(Slot_MouseDown(f.p, f.c, f.s, true, 4, rc.button, rc.shift));
        EXPECT_EQ(f.c.Comm_No(4), rc.empties ? 0 : 3);
        EXPECT_EQ(f.c.Label1(4), rc.empties ? "" : "モジュール挿入");
        // The stored code stays 3 in every case, because emptying changes only the slots in
        // memory.
        EXPECT_EQ(f.stored("Comm_No_4"), "3");
        Slot_Click(f.c, 4, f.target);
        EXPECT_EQ(f.target.log.size(), rc.empties ? 0u : 1u);
    }
}

// A right click with Shift records (and stores it), then empties the slot.
TEST(CommandSlots, RightButtonWithShiftRecordsThenEmpties) {
    Slots_Fixture f;
    f.p.Edit.Edit_Mode = 8;
    // The recording is stored before the Shift emptying clears the slot in memory, so the store
    // keeps code 8.
    EXPECT_FALSE(Slot_MouseDown(f.p, f.c, f.s, true, 6, Slot_Right, Slot_Shift));
    EXPECT_EQ(f.stored("Comm_No_6"), "8");
    EXPECT_EQ(f.stored("Comm_Name_6"), "モジュール統合");
    EXPECT_EQ(f.c.Comm_No(6), 0);
    EXPECT_EQ(f.c.Label1(6), "");
    Slot_Click(f.c, 6, f.target);
    EXPECT_TRUE(f.target.log.empty());
}

// Recording in storey-transfer mode keeps the old caption and then does nothing.
TEST(CommandSlots, StoreyTransferModeKeepsTheCaption) {
    Slots_Fixture f;
    f.c.Label1(0) = "壁入力:壁2";
    f.c.Comm_No(0) = 202;
    // Mode 6 records its own number as the code, and 6 replays nothing, so the old caption is left
    // over a slot that does nothing.
    f.p.Edit.Edit_Mode = 6;
    f.fx.hooks.answers = {Answer::Yes};
    Slot_MouseDown(f.p, f.c, f.s, true, 0, Slot_Right, 0);
    EXPECT_EQ(f.c.Comm_No(0), 6);
    EXPECT_EQ(f.c.Label1(0), "壁入力:壁2");
    Slot_Click(f.c, 0, f.target);
    EXPECT_TRUE(f.target.log.empty());
}

// Stored codes are read as numbers: missing, no number or no Integer reads
// as 0 and keeps its caption.
TEST(CommandSlots, LoadingStoredSlots) {
    struct Case {
        const char* stored;  // nullptr: missing
        int code;
    };
    // Parsing reads a leading number and rounds halves to the even neighbour (204.5 to 204, 3.5 to
    // 4). Values outside Integer's range (99999, -40000, 1e400) read as 0.
    const Case cases[] = {{nullptr, 0}, {"", 0},        {"abc", 0},    {"204", 204}, {" 12xyz", 12},
                          {"-1", -1},   {"204.5", 204}, {"3.5", 4},    {"1e2", 100}, {"99999", 0},
                          {"-40000", 0}, {"1e400", 0}};
    for (const Case& rc : cases) {
        SCOPED_TRACE(rc.stored ? rc.stored : "(missing)");
        Memory_Settings s;
        s.set(Settings_App, Settings_Section, "Comm_Name_7", "札");
        if (rc.stored) s.set(Settings_App, Settings_Section, "Comm_No_7", rc.stored);
        Command_Slots c;
        Load_Slots(c, s);
        EXPECT_EQ(c.Comm_No(7), rc.code);
        EXPECT_EQ(c.Label1(7), "札");
    }
    // Loading from a store with no keys resets every slot, even ones filled before the load.
    Command_Slots c;
    c.Label1(0) = "x";
    c.Comm_No(0) = 5;
    Memory_Settings none;
    Load_Slots(c, none);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(c.Comm_No(k), 0);
        EXPECT_EQ(c.Label1(k), "");
    }
}
