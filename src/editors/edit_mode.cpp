/*
 * Switches the input mode shared by both editors and writes the status texts that go with it. The
 * Set_*_Input functions check their index, hide the copy-data view, write the text, store the
 * current type and change the mode through Set_Edit_Mode. Disp_Gaiku_Status recomputes a storey's
 * outer-zone lines before showing their extent.
 */
#include "editors/edit_mode.h"

#include "base/numbers.h"
#include "calc/kabe_ryou.h"
#include "editors/plan_links.h"

namespace tarvelo {

namespace {

bool Mode_Has_Hover_Marks(int mode) {
    switch (mode) {
        // Modes 6, 10, 24 and any other value leave no hover marks to clear.
        case 0: case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9:
        case 20: case 21: case 22: case 23:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Set_Edit_Mode(Project& p, int new_mode) {
    int old = p.Edit.Edit_Mode;
    // The palette is hidden only when mode 9 is left for another mode, and shown on every switch
    // into 9, repeated ones included.
    if (old != new_mode && old == 9) p.Order->show_moju_palette(false);
    if (new_mode == 9) p.Order->show_moju_palette(true);
    p.Edit.Edit_Mode = static_cast<Integer>(new_mode);
    // The test is on the mode being left, so entering a hover mode from mode 24 clears nothing.
    if (Mode_Has_Hover_Marks(old)) {
        p.Edit.Hover_Kabe = 0;
        p.Edit.Hover_Moju = 0;
        p.Edit.Hover_Hashira = -1;
        p.Notify->plan_view_changed();
    }
    if (p.Edit.Edit_Mode == 10) {
        Set_Jiku_Status(p, 2, "背景図移動");
        Set_Screen_Status(p, 2, "背景図移動");
    }
    if (new_mode >= 20 && new_mode <= 25) {
        // Modes 21, 23, 24 and 25 all read "未設定" here, so room input leaves the elevation panel at
        // 未設定 while the plan shows the room type.
        const char* text = new_mode == 20 ? "建具開口部(自動)" : new_mode == 22 ? "一般壁(自動)" : "未設定";
        Set_Jiku_Status(p, 2, text);
    }
}

void Set_Hashira_Input(Project& p, int index) {
    if (index < 0 || index > 1) return;
    static const char* const Caption[] = {"管 柱", "通し柱"};
    p.Order->show_copy_data(false);
    std::string text = std::string("柱入力(") + Caption[index] + ")";
    Set_Jiku_Status(p, 2, text);
    Set_Screen_Status(p, 2, text);
    p.Edit.Cur_Hashira_Type = static_cast<Integer>(index + 1);
    Set_Edit_Mode(p, 0);
}

void Set_Kabe_Input(Project& p, int index) {
    // List index 0 is wall-list row 1, so index + 1 must exist in the names table.
    if (!p.Jiku_Name.in_range(index + 1)) return;
    p.Order->show_copy_data(false);
    std::string text = "壁入力(" + p.Jiku_Name(index + 1) + ")";
    Set_Jiku_Status(p, 2, text);
    Set_Screen_Status(p, 2, text);
    Set_Edit_Mode(p, 1);
    p.Edit.Cur_Kabe_Type = static_cast<Integer>(index + 1);
}

void Set_Yuka_Input(Project& p, int index) {
    if (!p.Yuka_Type_Name.in_range(index + 1)) return;
    p.Order->show_copy_data(false);
    p.Edit.Cur_Yuka_Type = static_cast<Integer>(index + 1);
    Set_Screen_Status(p, 2, "床入力(" + p.Yuka_Type_Name(p.Edit.Cur_Yuka_Type) + ")");
    Set_Edit_Mode(p, 24);
}

void Clear_Jiku_Status(Project& p) { Set_Jiku_Status(p, 2, "未選択"); }

void Disp_Gaiku_Status(Project& p, int fl, Surface& bord) {
    // The lines are recomputed before fl is checked.
    Calc_Zone_Lines(p, fl);
    if (!p.Gaiku_N.in_range(fl)) return;
    std::string text;
    // An outline of fewer than four points counts as not set.
    if (p.Gaiku_N(fl) < 4) {
        text = "外区未設定";
    } else {
        links::Zone_Lines z = links::Zone_Lines_Of(p, fl);
        // Twice each extent: x1 1000 and x2 3000 give ΣX 4000, shown as "4,000".
        Single sx = (z.x2 - z.x1) * 2.0f;
        Single sy = (z.y2 - z.y1) * 2.0f;
        text = "ΣX=" + Format_Pattern(sx, "###,###") + " ΣY=" + Format_Pattern(sy, "###,###");
        if (p.Ctl.D_Chk(0)) {
            const Rgb_Color c = RGB(150, 150, 255);
            bord.draw_style = 4;
            // Horizontal lines run from x 100 to 300 past the last grid line, vertical ones from 0
            // to 300 below the flipped first grid Y; style 4 stays set on bord.
            Single right = p.Grid_X(p.Grid_NX) + 300.0f;
            Single bottom = Flip_Y(p, p.Grid_Y(0)) + 300.0f;
            bord.line(100.0f, Flip_Y(p, z.y1), right, Flip_Y(p, z.y1), c);
            bord.line(100.0f, Flip_Y(p, z.y2), right, Flip_Y(p, z.y2), c);
            bord.line(z.x1, 0.0f, z.x1, bottom, c);
            bord.line(z.x2, 0.0f, z.x2, bottom, c);
        }
    }
    Set_Screen_Status(p, 3, text);
}

}  // namespace tarvelo
