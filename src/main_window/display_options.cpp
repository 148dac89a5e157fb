#include "main_window/display_options.h"

namespace tarvelo {

void Set_Chk_Col(Project& p, bool ticked) {
    if (p.Ctl.Chk_Col == ticked) return;
    p.Ctl.Chk_Col = ticked;
    p.Ui->show_main_controls();
    p.Ui->refresh_plan();
}

void Set_Chk_Kabe_Bai(Project& p, bool ticked) {
    if (p.Ctl.Chk_Kabe_Bai == ticked) return;
    p.Ctl.Chk_Kabe_Bai = ticked;
    p.Ui->show_main_controls();
    p.Ui->refresh_plan();
}

void Set_Sun_Chk(Project& p, bool ticked) {
    if (p.Ctl.Sun_Chk == ticked) return;
    p.Ctl.Sun_Chk = ticked;
    p.Ui->show_main_controls();
}

bool H_Col_Click(Project& p, Color_Dialog& dialog) {
    const std::optional<Rgb_Color> chosen = dialog.choose_color(p.Ctl.H_Col);
    if (!chosen) return false;
    p.Ctl.H_Col = *chosen & 0xFFFFFF;
    p.Ui->show_main_controls();
    p.Ui->redraw_plan();
    return true;
}

}  // namespace tarvelo
