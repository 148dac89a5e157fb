/*
 * Stacks the check tables down the page, each starting from the bottom that the previous table
 * returns. There is a 7.5 mm gap after the first two tables; the eccentricity table starts
 * directly at the y that the zone tallies return.
 */
#include "checks/bord_page.h"

#include "checks/balance_table.h"
#include "checks/kabe_ryou_table.h"
#include "checks/zone_kabe_table.h"
#include "eccentricity/hensin_table.h"

namespace tarvelo {

const Bord_Tables& Program_Bord_Tables() {
    // Built once, on the first call, and shared by every later page.
    static const Bord_Tables tables = [] {
        Bord_Tables r;
        r.Hensin = Draw_Hensin_Table;
        return r;
    }();
    return tables;
}

Bord_Layout Draw_Bord_Page(const Project& p, Surface& s, const Page_Profile& pp, const Bord_Tables& tables) {
    Bord_Layout at;
    s.draw_width = pp.Page_Line_Width;
    at.Kabe_Ryou = 10;
    at.Balance = Draw_Kabe_Ryou_Table(p, s, pp, at.Kabe_Ryou) + 7.5f;
    at.Zone_Kabe = Draw_Balance_Table(p, s, pp, at.Balance) + 7.5f;
    at.Hensin = Draw_Zone_Kabe_Table(p, s, pp, at.Zone_Kabe);
    if (tables.Hensin) tables.Hensin(p, s, pp, at.Hensin);
    return at;
}

}  // namespace tarvelo
