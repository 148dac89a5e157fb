/*
 * Keeps each palette slot as a caption and a numeric code. Record_Slot turns the current input
 * mode into a code (100 plus the column type, 200 plus the wall type, 300 plus the room type, or
 * the mode number itself), and Replay_Code undoes those offsets to call the matching menu command,
 * so the two must agree. Load_Slots and Store_Slots move every slot to and from the settings store
 * under one key pair per slot.
 */
#include "editors/command_slots.h"

#include "base/numbers.h"
#include "editors/plan_editor.h"

namespace tarvelo {

namespace {

// Slot 3, for example, is kept under "Comm_Name_3" and "Comm_No_3".
std::string Name_Key(int k) { return "Comm_Name_" + std::to_string(k); }
std::string No_Key(int k) { return "Comm_No_" + std::to_string(k); }

// The menu items a type names: the column items, the wall-list and the
// floor-list rows 1..10 (the tenth is the fixed end row).
bool Column_Caption(int type, std::string& caption) {
    // Only types 1 and 2 have a caption; any other type returns false and leaves caption
    // untouched.
    if (type == 1) caption = "管 柱";
    else if (type == 2) caption = "通し柱";
    else return false;
    return true;
}

bool Row_Caption(const Table<std::string, Upto<10>>& names, int row, std::string& caption) {
    // Row 10 always reads the fixed end caption, whatever the names table holds there; rows 1..9
    // read their names.
    if (row < 1 || row > 10) return false;
    caption = row == 10 ? "---END---" : names(row);
    return true;
}

// The caption of a mode that names itself, or nullptr.
const char* Mode_Caption(int mode) {
    switch (mode) {
        case 2: return "外区手動入力";
        case 3: return "モジュール挿入";
        case 4: return "モジュール分割";
        case 5: return "モジュール削除";
        case 7: return "モジュール変更";
        case 8: return "モジュール統合";
        case 9: return "モジュール座標入力";
        // Modes 20..23 take their captions from Plan_Editor::Madori_Caption.
        case 20: case 21: case 22: case 23: return Plan_Editor::Madori_Caption(mode);
        default: return nullptr;
    }
}

}  // namespace

void Load_Slots(Command_Slots& c, const Settings_Store& s) {
    for (int k = 0; k < Command_Slots::Count; ++k) {
        c.Label1(k) = s.get(Settings_App, Settings_Section, Name_Key(k), "");
        // Whatever To_Integer_Or cannot turn into an Integer becomes 0, which marks the slot
        // empty.
        c.Comm_No(k) = To_Integer_Or(Val(s.get(Settings_App, Settings_Section, No_Key(k), "")), 0);
    }
}

void Store_Slots(const Command_Slots& c, Settings_Store& s) {
    for (int k = 0; k < Command_Slots::Count; ++k) {
        s.set(Settings_App, Settings_Section, Name_Key(k), c.Label1(k));
        s.set(Settings_App, Settings_Section, No_Key(k), std::to_string(c.Comm_No(k)));
    }
}

void Record_Slot(const Project& p, Command_Slots& c, int k) {
    if (!c.Label1.in_range(k)) return;
    const int mode = p.Edit.Edit_Mode;
    std::string caption;
    int code = mode;
    switch (mode) {
        case 0:
            if (!Column_Caption(p.Edit.Cur_Hashira_Type, caption)) return;
            // Column type 2 gives code 102, which Replay_Code turns back into c_type_Click(1), the
            // second column item.
            code = 100 + p.Edit.Cur_Hashira_Type;
            break;
        case 1: {
            const int type = p.Edit.Cur_Kabe_Type;
            // An opening or general wall chosen in the elevation editor's
            // 間仕切 menu has no wall-menu item: the slot names the 間仕切
            // item and replays it.
            if (type == Kabe_Opening) caption = "建具開口部";
            else if (type == Kabe_General) caption = "一般壁";
            else if (!Row_Caption(p.Jiku_Name, type, caption)) return;
            caption = "壁入力:" + caption;
            code = 200 + type;
            break;
        }
        case 24:
            if (!Row_Caption(p.Yuka_Type_Name, p.Edit.Cur_Yuka_Type, caption)) return;
            caption = "床入力:" + caption;
            code = 300 + p.Edit.Cur_Yuka_Type;
            break;
        default:
            if (const char* text = Mode_Caption(mode)) caption = text;
            else caption = c.Label1(k);  // other modes keep the caption
            break;
    }
    // Code and caption are written only here, after every case has passed, so an early return
    // leaves the slot untouched.
    c.Comm_No(k) = static_cast<Integer>(code);
    c.Label1(k) = caption;
}

bool Slot_MouseDown(Project& p, Command_Slots& c, Settings_Store& s, bool auto_store, int k, int button,
                    int shift) {
    if (!c.Label1.in_range(k)) return false;
    bool asked = false;
    if (button == Slot_Right) {
        if (c.Comm_No(k) != 0) {
            asked = true;
            // A No leaves the slot as it was and still reports that a question was asked.
            if (p.Dialog->question("入力済みですが書き換えますか？", "Tarvelo", false, Answer::Yes) == Answer::No)
                return asked;
        }
        Record_Slot(p, c, k);
        if (auto_store) Store_Slots(c, s);
    }
    // The clear runs after any recording, so a right press with Shift, Ctrl or Alt records, stores
    // when auto_store is set, and then empties the slot in memory.
    if (button == Slot_Middle || (shift & (Slot_Shift | Slot_Ctrl | Slot_Alt)) != 0) {
        c.Label1(k).clear();
        c.Comm_No(k) = 0;
    }
    return asked;
}

void Slot_Click(const Command_Slots& c, int k, Slot_Commands& commands) {
    // A slot outside the code table replays nothing.
    if (c.Comm_No.in_range(k)) Replay_Code(c.Comm_No(k), commands);
}

void Replay_Code(int code, Slot_Commands& commands) {
    // Each range undoes its recording offset: 101 and 102 give column index 0 and 1, and 201..209
    // and 301..309 give list index 0..8; modes 20..23 pass their own code.
    if (code == 101 || code == 102) return commands.c_type_Click(code - 101);
    if (code >= 201 && code <= 209) return commands.w_type_Click(code - 201);
    if (code >= 301 && code <= 309) return commands.F_Type_Click(code - 301);
    if (code >= 20 && code <= 23) return commands.Madori_inp_Click(code);
    switch (code) {
        case 200 + Kabe_Opening: return commands.J_TATEGU_Click();
        case 200 + Kabe_General: return commands.J_IPPANKABE_Click();
        case 2: return commands.G_Inp_Hand_Click();
        case 3: return commands.Moj_Ins_Click();
        case 4: return commands.Moj_Bunkatu_Click();
        case 5: return commands.Moj_Del_Click();
        case 7: return commands.Moj_HEN_Click();
        case 8: return commands.Moj_TOUGOU_Click();
        case 9: return commands.Moj_Hensyuu_Click();
        default: return;
    }
}

}  // namespace tarvelo
