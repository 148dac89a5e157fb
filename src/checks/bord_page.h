#pragma once
// The page of the brace-check window: the wall-quantity table, the balance
// table, the existing walls by zone and the eccentricity table, one under
// the other on a 198 x 285 mm page. Computes nothing.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// A check table drawn from top y T on the brace-check page.
using Check_Table_Fn = float (*)(const Project&, Surface&, const Page_Profile&, float T);

// The tables of the page that live elsewhere. The eccentricity table takes
// its slot in Program_Bord_Tables() (checks/bord_page.cpp); an empty slot
// draws nothing.
struct Bord_Tables {
    Check_Table_Fn Hensin = nullptr;  // Draw_Hensin_Table, from the y after the zone tallies
};
const Bord_Tables& Program_Bord_Tables();

// The tops of the page's tables, as the last drawing placed them.
struct Bord_Layout {
    float Kabe_Ryou = 0, Balance = 0, Zone_Kabe = 0, Hensin = 0;
};

// Draws the tables on a surface that is already scaled to the page, cleared
// and given its font (profile: Bord_Profile()).
Bord_Layout Draw_Bord_Page(const Project& p, Surface& s, const Page_Profile& pp,
                           const Bord_Tables& tables = Program_Bord_Tables());

}  // namespace tarvelo
