// The plan editor's menu commands, rulers and storey button.
#include <string>

#include "editors/edit_mode.h"
#include "editors/plan_draw.h"
#include "editors/plan_editor.h"
#include "editors/plan_links.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// This is the title for the plan-display and background messages; the other messages use
// Program_Title.
const char* const Title_Tarvelo2 = "Tarvelo 2";

// Storey index 0 or 1 is shown as "1 階" or "2 階".
std::string Storey_Text(int fl) { return std::to_string(fl + 1) + " 階"; }

}  // namespace

// Gives the status caption for the layout input modes 20 to 23; any other index gives an empty
// string.
const char* Plan_Editor::Madori_Caption(int index) {
    switch (index) {
        case 20: return "建具開口部(自動)";
        case 21: return "建具開口部(2点)";
        case 22: return "一般壁(自動)";
        case 23: return "一般壁(2点)";
        default: return "";
    }
}

void Plan_Editor::K_Change_Click() {
    Project& p = p_;
    int fl = p.Cur_Floor + 1;
    // Toggles between the storeys: from 0, fl is 1 and the storey becomes 1; from 1, or from any
    // other value, it becomes 0.
    p.Cur_Floor = static_cast<Integer>(fl == 1 ? 1 : 0);
    // Moving to the upper storey while KAI_Opt is 0 offers the two-storey setting. Declining still
    // leaves Cur_Floor at 1.
    if (p.Cur_Floor == 1 && p.Ctl.KAI_Opt == 0) {
        if (p.Dialog->question("2階建に切替えますか？", Program_Title, false, Answer::Yes) == Answer::Yes)
            links::Select_Two_Storeys(p);
    }
    // Drops any pending first point so a half-entered item does not carry over to the other
    // storey.
    p.Edit.Pt1_Set = 0;
    Form_Resize();
    Set_Screen_Status(p, 1, Storey_Text(p.Cur_Floor));
}

void Plan_Editor::Disp_Chokka_Click() {
    // With a single storey there is no other storey to show, so the toggle is refused.
    if (p_.Floor_Count == 1) {
        p_.Dialog->message("階数が１になっているので切り替えられません。", Title_Tarvelo2);
        return;
    }
    Disp_Chokka = !Disp_Chokka;
    Disp(-1);
}

void Plan_Editor::H_Move_Click() {
    Set_Edit_Mode(p_, 10);
    p_.Koushin_Flag = 1;
}

void Plan_Editor::H_Reset_Click() {
    Project& p = p_;
    std::string n = std::to_string(p.Cur_Floor + 1);
    if (p.Dialog->question(n + "階の背景図位置をリセットしますか？", Title_Tarvelo2, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return;
    // The question is asked before the storey is checked, so an out-of-range storey returns
    // silently after a Yes.
    if (!p.Haikei.in_range(p.Cur_Floor)) return;
    p.Haikei(p.Cur_Floor).Haikei_Off_X = 0;
    p.Haikei(p.Cur_Floor).Haikei_Off_Y = 0;
    Disp(-1);
    p.Koushin_Flag = 1;
}

void Plan_Editor::H_Del_Click() {
    Project& p = p_;
    if (!p.Haikei.in_range(p.Cur_Floor)) return;
    Haikeizu& h = p.Haikei(p.Cur_Floor);
    std::string n = std::to_string(p.Cur_Floor + 1);
    if (h.Haikei_File.empty()) {
        p.Dialog->message(n + "階の背景図は設定されていません。", Program_Title);
        return;
    }
    // Only an explicit No cancels; any other answer deletes.
    if (p.Dialog->question(n + "階の背景図を削除ますか？", Title_Tarvelo2, false, Answer::Yes, Box_Icon::Question) == Answer::No) return;
    // A background reported deleted leaves the plan too, not only the file.
    h.Haikei_File.clear();
    // With both counts zero, Draw_Haikeizu draws nothing for this storey.
    h.Haikei_Line_Count = 0;
    h.Haikei_Arc_Count = 0;
    p.Koushin_Flag = 1;
    Disp(-1);
}

void Plan_Editor::Com_Click() { p_.Order->show_command_palette(); }

void Plan_Editor::c_type_Click(int index) { Set_Hashira_Input(p_, index); }

void Plan_Editor::W_MODE_Click(int index) {
    // Indexes other than 0 and 1 are ignored, and the W_MODE pair always has exactly one entry
    // set.
    if (index < 0 || index > 1) return;
    W_MODE[0] = index == 0;
    W_MODE[1] = index == 1;
    p_.Edit.Kabe_Inp_Method = static_cast<Integer>(index);
    p_.Edit.Pt1_Set = 0;
    Disp(-1);
    // The wall menu pops up in every edit mode except mode 1.
    if (p_.Edit.Edit_Mode != 1) w_.popup_wall_menu();
}

void Plan_Editor::w_type_Click(int index) {
    // An index outside 0 to 8 still clears the pending first point.
    if (index >= 0 && index <= 8) Set_Kabe_Input(p_, index);
    p_.Edit.Pt1_Set = 0;
}

void Plan_Editor::G_Inp_Hand_Click() {
    Project& p = p_;
    // The undo snapshot is taken only when an existing outer zone is cleared; entering the mode
    // alone writes nothing.
    Edit_Step step(p);
    p.Order->show_copy_data(false);
    if (!p.Gaiku_N.in_range(p.Cur_Floor)) return;
    if (p.Gaiku_N(p.Cur_Floor) > 0) {
        if (p.Dialog->question("設定済みの外区を消去しますか？", "外区入力(手動)", false, Answer::Yes) != Answer::Yes) return;
        step.before_write();
        p.Gaiku_N(p.Cur_Floor) = 0;
        p.Gaiku_X(p.Cur_Floor, 0) = -1;
        Form_Resize();
    }
    Set_Screen_Status(p, 2, "外区入力");
    Clear_Jiku_Status(p);
    Set_Edit_Mode(p, 2);
}

void Plan_Editor::Madori_inp_Click(int index) {
    if (index < 20 || index > 23) return;
    Set_Screen_Status(p_, 2, Madori_Caption(index));
    // Indexes 21 and 23 are the two-point variants, so they set input method 1; 20 and 22 set
    // method 0.
    const bool two_points = index == 21 || index == 23;
    W_MODE[0] = !two_points;
    W_MODE[1] = two_points;
    p_.Edit.Kabe_Inp_Method = two_points ? 1 : 0;
    // These modes reset Pt2_Set, while the wall buttons reset Pt1_Set.
    p_.Edit.Pt2_Set = 0;
    Set_Edit_Mode(p_, index);
}

void Plan_Editor::F_Type_Click(int index) {
    if (index >= 0 && index <= 8) Set_Yuka_Input(p_, index);
    p_.Edit.Pt2_Set = 0;
}

// This is the shared entry for the module modes. The mode numbers 3, 4, 5, 7, 8 and 9 are the
// cases Module_Input handles.
void Plan_Editor::Module_Mode(const char* text, int mode) {
    p_.Order->show_copy_data(false);
    Clear_Jiku_Status(p_);
    Set_Screen_Status(p_, 2, text);
    Set_Edit_Mode(p_, mode);
}

void Plan_Editor::Moj_Ins_Click() { Module_Mode("モジュール挿入", 3); }
void Plan_Editor::Moj_Bunkatu_Click() { Module_Mode("モジュール分割", 4); }
void Plan_Editor::Moj_Del_Click() { Module_Mode("モジュール削除", 5); }
void Plan_Editor::Moj_HEN_Click() { Module_Mode("モジュール変更", 7); }
void Plan_Editor::Moj_TOUGOU_Click() { Module_Mode("モジュール統合", 8); }
void Plan_Editor::Moj_Hensyuu_Click() { Module_Mode("モジュール座標入力", 9); }

void Plan_Editor::COPY_Click() {
    p_.Order->show_copy_data(true);
    Clear_Jiku_Status(p_);
    Set_Screen_Status(p_, 2, "転送モード");
    // Mode 6 is the transfer mode, the one module command here that shows the copy data instead of
    // hiding it.
    Set_Edit_Mode(p_, 6);
    Form_Resize();
    p_.Notify->elevation_changed();
}

void Plan_Editor::Pic_X_MouseDown(float x) {
    // Picks the ruler label nearest the click and makes it the chosen elevation line on the X
    // axis.
    int i = Pick_Ruler_X(p_, w_.bord(), w_.pic_x(), x);
    p_.Jiku_Ctl.Option1_Y = false;
    p_.Jiku_Ctl.Text1 = std::to_string(i);
    p_.Notify->elevation_line_changed();
}

void Plan_Editor::Pic_Y_MouseDown(float y) {
    int j = Pick_Ruler_Y(p_, w_.bord(), w_.pic_y(), y);
    p_.Jiku_Ctl.Option1_Y = true;
    p_.Jiku_Ctl.Text1 = std::to_string(j);
    p_.Notify->elevation_line_changed();
}

void Plan_Editor::Show_Storey(int fl) { Set_Screen_Status(p_, 1, Storey_Text(fl)); }

void Plan_Editor::Command1_MouseDown(bool left_button) {
    // A right click switches the storey for good through K_Change_Click.
    if (!left_button) {
        K_Change_Click();
        return;
    }
    // The other storey is 1 from storey 0 and 0 from storey 1. It is shown only while the button
    // is held; Command1_MouseUp clears Peek_Flag and shows the current storey again.
    int other = p_.Cur_Floor + 1 > 1 ? 0 : p_.Cur_Floor + 1;
    Peek_Flag = 1;
    Disp(other);
    Show_Storey(other);
}

void Plan_Editor::Command1_MouseUp() {
    Peek_Flag = 0;
    Disp(-1);
    Show_Storey(p_.Cur_Floor);
}

}  // namespace tarvelo
