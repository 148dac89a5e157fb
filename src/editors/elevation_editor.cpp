#include "editors/elevation_editor.h"

#include <cmath>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "calc/kabe_ryou.h"
#include "calc/kanamono.h"
#include "editors/edit_mode.h"
#include "editors/elevation_draw.h"
#include "editors/elevation_input.h"

namespace tarvelo {

Elevation_Layout Layout_Elevation(const Elevation_Frame& f) {
    Elevation_Layout l;
    l.frame1.left = 0;
    l.frame1.width = f.inner_width;
    l.frame1.height = f.frame1_height;
    l.frame1.top = f.status_top - f.frame1_height;
    l.pic_xy.left = 0;
    l.pic_xy.width = f.inner_width;
    l.pic_xy.height = f.pic_xy_height;
    l.pic_xy.top = l.frame1.top - f.pic_xy_height;
    l.bord.left = 0;
    l.bord.top = 0;
    l.bord.width = f.inner_width;
    l.bord.height = l.pic_xy.top;
    return l;
}

void Elevation_Editor::Disp_T(int txy, int tn) {
    // Automatic sizing may resize the window; its refresh comes back later,
    // never into a redraw that is still running.
    if (in_disp_) return;
    in_disp_ = true;
    Disp_T_Steps(txy, tn);
    in_disp_ = false;
    w_.drawn();
}

void Elevation_Editor::Disp_T_Steps(int txy, int tn) {
    Project& p = p_;
    const Elevation_Line line{txy, tn};
    // 1. What the picture shows is computed afresh. The beams ask whether a
    // span lies inside an outline of this area, so it is taken without its
    // sign, as the joint hardware takes it.
    Elevation_Areas areas;
    Attempt([&] { Calc_Grid_Lines(p); });
    Attempt([&] { areas.a1 = std::fabs(Calc_Gaiku_Menseki(p, 0)); });
    Attempt([&] { areas.a2 = std::fabs(Calc_Gaiku_Menseki(p, 1)); });
    Attempt([&] { Calc_Kanamono(p); });

    // 3, 4. Layout, and the width that shows the whole line.
    const Elevation_Layout layout = Layout_Elevation(w_.frame());
    if (p.Ctl.Chk_Size == 1 || p.Ctl.Chk_Size == 2) {
        Attempt([&] {
            const float length = line.Offset(p, line.Last(p));
            w_.set_window_width((length + 1400.0f) * layout.bord.height / 7000.0f);
        });
    }
    w_.place(layout);

    // 5. Equal units both ways: 7000 down the drawing; the label strip shares
    // the drawing's width.
    Surface& bord = w_.bord();
    Surface& pic_xy = w_.pic_xy();
    const double bw = bord.device_width_px(), bh = bord.device_height_px();
    if (bh > 0 && bw > 0) {
        const float sw = static_cast<float>(7000.0 * bw / bh);
        bord.set_scale(0, 0, sw, 7000);
        pic_xy.set_scale(0, 0, sw, 1000);
    }

    // 6..9.
    Draw_Elevation(p, bord, pic_xy, line, areas);

    // 10.
    if (p.Ctl.Rt_Chk) Attempt([&] { Refresh_Kabe(p); });
}

void Elevation_Editor::Form_Resize() {
    Disp_T(p_.Edit.Jiku_Txy, p_.Edit.Jiku_Tn);
    if (p_.Ctl.Chk_Size == 2) Disp_T(p_.Edit.Jiku_Txy, p_.Edit.Jiku_Tn);
}

std::string Elevation_Editor::Line_Status_Text(int txy, int tn) {
    const char* d = txy == 0 ? "Y" : txy == 1 ? "X" : "";
    return d + std::to_string(tn) + " 通り";
}

void Elevation_Editor::Command1_Click() {
    Project& p = p_;
    p.Edit.Jiku_Txy = p.Jiku_Ctl.Option1_Y ? 0 : 1;
    // Only a grid line of the tables can be shown: anything else keeps the
    // line as it is.
    if (const std::optional<int> n = Line_Number_Of(p.Jiku_Ctl.Text1)) p.Edit.Jiku_Tn = static_cast<Integer>(*n);
    Form_Resize();
    Set_Jiku_Status(p, 1, Line_Status_Text(p.Edit.Jiku_Txy, p.Edit.Jiku_Tn));
}

void Elevation_Editor::Option1_Click(int index) {
    if (index != 0 && index != 1) return;
    p_.Jiku_Ctl.Option1_Y = index == 0;
    w_.show_controls();
    if (!Rendou_Chk) return;
    Command1_Click();
    p_.Notify->plan_view_changed();
}

void Elevation_Editor::Set_Text1(const std::string& text) {
    if (text == p_.Jiku_Ctl.Text1) return;
    p_.Jiku_Ctl.Text1 = text;
    w_.show_controls();
    Text1_Change();
}

void Elevation_Editor::Text1_Change() {
    if (const std::optional<int> n = Line_Number_Of(p_.Jiku_Ctl.Text1)) HScroll1_Change(*n);
    if (!Rendou_Chk) return;
    Command1_Click();
    p_.Notify->plan_view_changed();
}

void Elevation_Editor::HScroll1_Change(int value) {
    if (value < 0 || value > 50 || value == HScroll1) return;
    HScroll1 = value;
    w_.show_controls();
    Set_Text1(std::to_string(value));
}

void Elevation_Editor::Line_Picked() {
    if (const std::optional<int> n = Line_Number_Of(p_.Jiku_Ctl.Text1)) HScroll1 = *n;
    w_.show_controls();
    if (!Rendou_Chk) return;
    Command1_Click();
    p_.Notify->plan_view_changed();
}

void Elevation_Editor::c_type_Click(int index) { Set_Hashira_Input(p_, index); }

void Elevation_Editor::w_type_Click(int index) {
    if (index >= 0 && index <= 8) Set_Kabe_Input(p_, index);
}

void Elevation_Editor::Partition_Input(Integer code, const char* text) {
    p_.Order->show_copy_data(false);
    Set_Screen_Status(p_, 2, text);
    Set_Jiku_Status(p_, 2, text);
    Set_Edit_Mode(p_, 1);
    p_.Edit.Cur_Kabe_Type = code;
}

void Elevation_Editor::J_TATEGU_Click() { Partition_Input(Kabe_Opening, "建具開口部(自動)"); }
void Elevation_Editor::J_IPPANKABE_Click() { Partition_Input(Kabe_General, "一般壁(自動)"); }

void Elevation_Editor::Bord_MouseDown(Integer button, Integer shift, float x, float y) {
    const Elevation_Line line{p_.Edit.Jiku_Txy, p_.Edit.Jiku_Tn};
    if (!Elevation_Mouse_Down(p_, line, Elevation_Click{button, shift, x, y})) return;
    // An elevation edit refreshes this editor first, then the plan.
    Form_Resize();
    p_.Notify->plan_changed();
}

}  // namespace tarvelo
