#include "editors/plan_editor.h"

#include "base/attempt.h"
#include "calc/chokka.h"
#include "calc/hensin.h"
#include "calc/kabe_ryou.h"
#include "calc/kanamono.h"
#include "editors/edit_mode.h"
#include "editors/plan_draw.h"
#include "editors/plan_input.h"
#include "editors/plan_links.h"
#include "editors/plan_marks.h"

namespace tarvelo {

Plan_Layout Layout_Plan(const Plan_Frame& f) {
    Plan_Layout l;
    l.pic_y.left = 0;
    l.pic_y.top = 0;
    l.pic_y.width = f.pic_y_width;
    l.pic_y.height = f.status_top - 0.75f * f.pic_x_height;
    l.pic_x.height = f.pic_x_height;
    l.pic_x.top = l.pic_y.height - 0.25f * f.pic_x_height;
    l.command1_top = l.pic_x.top + 170;
    l.pic_x.left = 0.75f * f.pic_y_width;
    l.pic_x.width = f.status_width - 0.75f * f.pic_y_width;
    l.bord.top = 0;
    l.bord.left = f.pic_y_width;
    l.bord.height = f.inner_height - f.status_height - f.pic_x_height;
    l.bord.width = f.inner_width - f.pic_y_width;
    return l;
}

void Plan_Editor::Disp(int k) {
    // Automatic sizing may resize the window; its refresh comes back later,
    // never into a redraw that is still running.
    if (in_disp_) return;
    in_disp_ = true;
    Disp_Steps(k);
    in_disp_ = false;
    w_.drawn();
}

void Plan_Editor::Disp_Steps(int k) {
    Project& p = p_;
    Surface& bord = w_.bord();
    Surface& pic_x = w_.pic_x();
    Surface& pic_y = w_.pic_y();

    // 1. Direct-below ratios (two storeys only), status panel 6.
    Attempt([&] {
        std::string text;
        if (p.Floor_Count == 2) {
            Single rc = Calc_Chokkaritu_Hashira(p);
            Single rx = Calc_Chokkaritu_Kabe(p, 0);
            Single ry = Calc_Chokkaritu_Kabe(p, 1);
            text = Chokka_Status_Text(rc, rx, ry);
        }
        Set_Screen_Status(p, 6, text);
    });
    // 2. The clear below takes every hover mark and rubber band away.
    p.Edit.Hover_Kabe = 0;
    p.Edit.Hover_Moju = 0;
    p.Edit.Hover_Hashira = -1;
    Overlay.clear();
    // 3, 4.
    if (k == -1) k = p.Cur_Floor;
    const bool fuse = p.Ctl.D_Chk(0), haikei = p.Ctl.D_Chk(1), heya = p.Ctl.D_Chk(2);
    // 5.
    Calc_Grid_Lines(p);
    // 6. Automatic sizing, with the rulers of the last layout.
    if (p.Ctl.Chk_Size == 1 || p.Ctl.Chk_Size == 2) {
        Attempt([&] {
            Plan_Frame f = w_.frame();
            float h = p.Grid_Y(p.Grid_NY) + 500;
            if (h > 0) w_.set_window_width((p.Grid_X(p.Grid_NX) + 500) * f.pic_y_height / h + f.pic_y_width);
        });
    }
    // 7. Layout, clear and scales.
    w_.place(Layout_Plan(w_.frame()));
    bord.font_name = "ＭＳ ゴシック";
    bord.clear();
    pic_x.clear();
    pic_y.clear();
    Attempt([&] {
        float sh = p.Grid_Y(p.Grid_NY) + 650;
        double bw = bord.device_width_px(), bh = bord.device_height_px();
        if (bh <= 0) return;
        float sw = static_cast<float>(sh * bw / bh);
        bord.set_scale(0, 0, sw, sh);
        pic_y.set_scale(0, 0, 1000, static_cast<float>(sh * pic_y.device_height_px() / bh));
        if (bw > 0) pic_x.set_scale(0, 0, static_cast<float>(sw * pic_x.device_width_px() / bw), 1000);
    });
    // 8. Outer zones, 9. room fills, 10. background drawing (the step always
    // ends transparent and dotted), 11. grid lines and rulers. Bord's part,
    // over the clear of step 7, is one kept layer.
    Draw_Under_Layers(p, bord, Plan_Under{k, Peek_Flag, fuse, heya, haikei});
    Draw_Rulers(p, bord, pic_x, pic_y);
    // 12. Without "伏図表示" the plan ends here and nothing is recomputed.
    if (!fuse) return;
    // 13. Walls.
    Draw_Walls(p, bord, k, Disp_Chokka);
    // 14. Outer-zone status and the 1/4-zone lines.
    Attempt([&] { Disp_Gaiku_Status(p, k, bord); });
    // 15. Room names.
    if (heya) Attempt([&] { Draw_Room_Names(p, bord, k); });
    // 16. Centre of gravity.
    float w = bord.text_width("重");
    Attempt([&] {
        if (p.Ctl.D_Chk(3)) Calc_Zusin(p);
        else Calc_Jyuusin(p);
    });
    Attempt([&] { Draw_Jyuusin_Mark(p, bord, k, w); });
    // 17. Centre of rigidity.
    Attempt([&] { Calc_Gousin(p); });
    Attempt([&] { Draw_Gousin_Mark(p, bord, k, w); });
    // 18. Eccentricity, status panel 4.
    Attempt([&] { Calc_Hensin(p); });
    Attempt([&] {
        links::Centres c = links::Centres_Of(p, k);
        Set_Screen_Status(p, 4, Hensin_Status_Text(c.rx, c.ry));
    });
    // 19. Joint hardware.
    Attempt([&] { Calc_Kanamono(p); });
    bool letters = false;
    Attempt([&] { letters = Kanamono_Letters_Enabled(p, k); });
    // 20. Columns.
    Draw_Columns(p, bord, k, Disp_Chokka, letters);
    // 21. Pending first points.
    Draw_Pending_Points(p, bord);
    // 22. Real-time check.
    if (p.Ctl.Rt_Chk) Attempt([&] { Refresh_Kabe(p); });
}

void Plan_Editor::Form_Resize() {
    // The wall quantity measures the walls on the grid lines of the widths
    // as they are now, which the redraw below would only compute after it.
    Calc_Grid_Lines(p_);
    Attempt([&] { Calc_Kabe_Ryou(p_, -1); });
    Disp(-1);
    Attempt([&] { Disp_Gaiku_Status(p_, p_.Cur_Floor, w_.bord()); });
    w_.drawn();
}

void Plan_Editor::Bord_MouseDown(Integer button, Integer shift, float x, float y) {
    if (!Plan_Mouse_Down(p_, Plan_Click{button, shift, x, y})) return;
    Attempt([&] { Calc_Kabe_Ryou(p_, -1); });
    Form_Resize();
    p_.Notify->elevation_changed();
}

}  // namespace tarvelo
