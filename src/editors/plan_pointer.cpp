// The plan editor's pointer moves and button releases.
#include "editors/plan_pointer.h"

#include <cmath>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "editors/plan_editor.h"
#include "editors/plan_hover.h"
#include "editors/module_palette.h"
#include "editors/plan_input.h"
#include "editors/storey_transfer.h"

namespace tarvelo {

bool Drag_Background(Project& p, Single x, Single y) {
    Edit_Session& e = p.Edit;
    const Single dx = e.Haikei_Drag_X - x;
    const Single dy = e.Haikei_Drag_Y - y;
    if (!(std::fabs(dx) > 2.0f || std::fabs(dy) > 2.0f)) return false;
    Haikeizu& h = p.Haikei(p.Cur_Floor);
    h.Haikei_Off_X += dx;
    h.Haikei_Off_Y += dy;
    e.Haikei_Drag_X = x;
    e.Haikei_Drag_Y = y;
    return true;
}

Overlay_Figure Range_Box(Single x1, Single y1, Single x2, Single y2) {
    return {Overlay_Figure::Shape::Outline, x1, y1, x2, y2, RGB(0, 128, 128), 3};
}

Overlay_Figure Room_Band(const Project& p, Single x2, Single y2) {
    const Edit_Session& e = p.Edit;
    return {Overlay_Figure::Shape::Filled_Box, p.Grid_X(e.Pt2_IX), Flip_Y(p, p.Grid_Y(e.Pt2_IY)), x2, y2,
            RGB(32, 128, 64), 1};
}

void Plan_Editor::Bord_MouseMove(Integer button, Integer, float x, float y) {
    Project& p = p_;
    Edit_Session& e = p.Edit;
    // 1. The range box follows the pointer while the left button alone is held.
    if (button == Button_Left && Range_Method_Chosen(p) && e.Edit_Mode == 6) {
        Overlay.erase(Range_Box(e.Down_X, e.Down_Y, e.Band_X, e.Band_Y));
        Overlay.xor_draw(Range_Box(e.Down_X, e.Down_Y, x, y));
        e.Band_X = x;
        e.Band_Y = y;
    }
    // 2. Module coordinates of the grid point under the pointer.
    if (e.Edit_Mode == 9) Attempt([&] { Moju_Readout(p, x, y); });
    // 3. The background follows the pointer.
    if (e.Haikei_Drag == 1) {
        bool moved = false;
        Attempt([&] { moved = Drag_Background(p, x, y); });
        if (moved) Disp(-1);
    }
    // 4. The room rectangle from the first corner to the grid point under the pointer.
    if (button == 0 && e.Edit_Mode == 24 && e.Pt2_Set == 1) {
        Attempt([&] {
            Overlay.erase(Room_Band(p, e.Band_X, e.Band_Y));
            Integer ix = 0, iy = 0;
            Pick_Grid_Point(p, x, y, ix, iy);
            const Single gx = p.Grid_X(ix), gy = Flip_Y(p, p.Grid_Y(iy));
            Overlay.xor_draw(Room_Band(p, gx, gy));
            e.Band_X = gx;
            e.Band_Y = gy;
        });
    } else if (e.Edit_Mode != 24 || e.Pt2_Set != 1) {
        // A room input left without a redraw (another input chosen) takes
        // its rectangle along at the next move.
        Attempt([&] { Overlay.erase(Room_Band(p, e.Band_X, e.Band_Y)); });
    }
    // 5. The hover mark of the input mode.
    Attempt([&] { Follow_Hover(p, Overlay, x, y); });
}

void Plan_Editor::Bord_MouseUp(Integer button, Integer, float x, float y) {
    Project& p = p_;
    Edit_Session& e = p.Edit;
    if (button == Button_Left && Range_Method_Chosen(p) && e.Edit_Mode == 6) {
        Transfer_Result r = Transfer_Result::Done;
        Attempt([&] {
            const Model_Box box{e.Down_X, Flip_Y(p, e.Down_Y), x, Flip_Y(p, y)};
            r = Transfer_Range(p, box, Ticked_Items(p));
        });
        // The redraw takes the box away, after a refusal too.
        Form_Resize();
        if (r != Transfer_Result::Done) return;
        p.Notify->elevation_changed();
    }
    e.Haikei_Drag = 0;
}

void Plan_Editor::Bord_MouseLeave() { Clear_Hover(p_, Overlay); }

}  // namespace tarvelo
