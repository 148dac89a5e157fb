#pragma once
// The existing walls by 1/4 zone: each zone's tally, the zone's existing
// quantity and each direction's total, one block per storey (upper first).

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Rows of the X and the Y part of storey fl's block on this surface.
struct Zone_Kabe_Rows {
    int nX = 0, nY = 0;
};
Zone_Kabe_Rows Zone_Kabe_Row_Counts(const Project& p, const Page_Profile& pp, int fl);

// Draws the table from top y T and returns the y 2.5 mm below its last block.
// On paper a storey block that would run past the sheet's bottom starts a
// new sheet, under the heading again, at Continued_Heading_Y; a block taller
// than a sheet is split between its X and its Y part, and the part that does
// not fit goes on the next sheet in the same way. The breaks fall where the
// paper's rows put them on every surface that breaks.
float Draw_Zone_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T);

}  // namespace tarvelo
