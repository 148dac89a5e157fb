#include "editors/plan_links.h"

#include <cmath>

namespace tarvelo::links {

void Calc_Kabe_Ryou_Silent(Project&) {}
void Refresh_Kabe(Project& p) { p.Ui->refresh_check_page(); }
void Calc_Zone_Lines(Project&, int) {}
Zone_Lines Zone_Lines_Of(const Project&, int) { return {}; }

Single Calc_Chokkaritu_Hashira(Project&) { return 0; }
Single Calc_Chokkaritu_Kabe(Project&, int) { return 0; }
Integer Chokka_Hashira_Mark(const Project&, int, int) { return 0; }
Integer Chokka_Kabe_Mark(const Project&, int, int, int) { return 0; }

void Calc_Jyuusin(Project&) {}
void Calc_Zusin(Project&) {}
void Calc_Gousin(Project&) {}
void Calc_Hensin(Project&) {}
Centres Centres_Of(const Project&, int) { return {}; }

void Calc_Kanamono(Project&) {}
Integer Dezumi_Flag(const Project&, int, int, int, int) { return 0; }
Single N_Zure(const Project&, int, int, int) { return 0; }
Integer Gaiku_Out_Flag(const Project&, int, int) { return 0; }
Integer Kanamono_Code(const Project&, int, int, int) { return 0; }

void Rotate_Point(Single x1, Single y1, Single& x2, Single& y2, Single angle) {
    if (std::fabs(angle - 1.570795f) < 0.0001f) {
        Single nx = x1 + (y1 - y2), ny = y1 - (x1 - x2);
        x2 = nx, y2 = ny;
    } else if (std::fabs(angle - 3.14159f) < 0.0001f) {
        x2 = 2 * x1 - x2, y2 = 2 * y1 - y2;
    } else if (std::fabs(angle - 4.712385f) < 0.0001f) {
        Single nx = x1 - (y1 - y2), ny = y1 + (x1 - x2);
        x2 = nx, y2 = ny;
    }
}

void Save_Undo(Project& p) { p.Koushin_Flag = 1; }

void Select_Two_Storeys(Project& p) {
    p.Ctl.KAI_Opt = 1;
    p.Floor_Count = 2;
}

}  // namespace tarvelo::links
