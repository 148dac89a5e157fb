/*
 * Setters that write one display flag of the project's control state and then notify the project's
 * listeners, and the swatch's click that asks a dialog for a colour.
 */
#include "main_window/display_options.h"

namespace tarvelo {

void Set_Chk_Col(Project& p, bool ticked) {
    // An unchanged value returns here, before any notification.
    if (p.Ctl.Chk_Col == ticked) return;
    p.Ctl.Chk_Col = ticked;
    p.Notify->controls_changed();
    p.Notify->plan_changed();
}

void Set_Chk_Kabe_Bai(Project& p, bool ticked) {
    if (p.Ctl.Chk_Kabe_Bai == ticked) return;
    p.Ctl.Chk_Kabe_Bai = ticked;
    p.Notify->controls_changed();
    p.Notify->plan_changed();
}

void Set_Sun_Chk(Project& p, bool ticked) {
    if (p.Ctl.Sun_Chk == ticked) return;
    p.Ctl.Sun_Chk = ticked;
    p.Notify->controls_changed();
}

bool H_Col_Click(Project& p, Dialogs& dialog) {
    const std::optional<Rgb_Color> chosen = dialog.choose_color(p.Ctl.H_Col);
    if (!chosen) return false;
    // Only the low 24 bits are kept, so 0x1FF0000 is stored as 0xFF0000.
    p.Ctl.H_Col = *chosen & 0xFFFFFF;
    p.Notify->controls_changed();
    p.Notify->plan_view_changed();
    return true;
}

}  // namespace tarvelo
