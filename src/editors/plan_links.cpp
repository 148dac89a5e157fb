#include "editors/plan_links.h"

#include "calc/chokka.h"
#include "calc/geometry.h"
#include "calc/hensin.h"
#include "calc/kabe_ryou.h"
#include "calc/kanamono.h"
#include "editors/edit_mode.h"
#include "model/overview.h"
#include "model/undo_ring.h"

namespace tarvelo::links {

void Calc_Kabe_Ryou_Silent(Project& p) {
    tarvelo::Calc_Kabe_Ryou(p, -1);
    Set_Screen_Status(p, 5, p.Kabe_Ryou.Panel_Text);
}

void Refresh_Kabe(Project& p) {
    tarvelo::Refresh_Kabe(p);
    Set_Screen_Status(p, 5, p.Kabe_Ryou.Panel_Text);
}

void Calc_Zone_Lines(Project& p, int fl) { tarvelo::Calc_Zone_Lines(p, fl); }

Zone_Lines Zone_Lines_Of(const Project& p, int fl) {
    const Kabe_Ryou_Result& r = p.Kabe_Ryou;
    return {r.Zone_X1(fl), r.Zone_X2(fl), r.Zone_Y1(fl), r.Zone_Y2(fl)};
}

Single Calc_Chokkaritu_Hashira(Project& p) { return tarvelo::Calc_Chokkaritu_Hashira(p); }
Single Calc_Chokkaritu_Kabe(Project& p, int d) { return tarvelo::Calc_Chokkaritu_Kabe(p, static_cast<Integer>(d)); }
Integer Chokka_Hashira_Mark(const Project& p, int x, int y) { return p.Chokka.Chokka_Hashira_Mark(x, y); }
Integer Chokka_Kabe_Mark(const Project& p, int d, int x, int y) { return p.Chokka.Chokka_Kabe_Mark(d, x, y); }

void Calc_Jyuusin(Project& p) { tarvelo::Calc_Jyuusin(p); }
void Calc_Zusin(Project& p) { tarvelo::Calc_Zusin(p); }
void Calc_Gousin(Project& p) { tarvelo::Calc_Gousin(p); }
void Calc_Hensin(Project& p) { tarvelo::Calc_Hensin(p); }

Centres Centres_Of(const Project& p, int fl) {
    const Hensin_Result& h = p.Hensin;
    return {h.Jyuusin_X(fl), h.Jyuusin_Y(fl), h.Gousin_X(fl), h.Gousin_Y(fl), h.Hensin_Rx(fl), h.Hensin_Ry(fl)};
}

void Calc_Kanamono(Project& p) { tarvelo::Calc_Kanamono(p); }
Integer Dezumi_Flag(const Project& p, int fl, int d, int x, int y) { return p.Kanamono.Dezumi_Flag(fl, d, x, y); }
Single N_Zure(const Project& p, int d, int x, int y) { return p.Kanamono.N_Zure(d, x, y); }
Integer Gaiku_Out_Flag(const Project& p, int x, int y) { return p.Kanamono.Gaiku_Out_Flag(x, y); }
Integer Kanamono_Code(const Project& p, int fl, int x, int y) { return p.Kanamono.Kanamono(fl, x, y); }

void Pick_Grid_Point(const Project& p, Single x, Single y, Integer& ix, Integer& iy) {
    tarvelo::Pick_Grid_Point(p, x, y, ix, iy);
}

void Pick_Kabe(const Project& p, Single x, Single y, Integer& dir, Integer& line, Integer& span) {
    tarvelo::Pick_Kabe(p, x, y, dir, line, span);
}

void Rotate_Point(Single x1, Single y1, Single& x2, Single& y2, Single angle) {
    tarvelo::Rotate_Point(x1, y1, x2, y2, angle);
}

void Save_Undo(Project& p) { tarvelo::Save_Undo(p, 1); }

void Select_Two_Storeys(Project& p) { Set_KAI_Opt(p, 1); }

}  // namespace tarvelo::links
