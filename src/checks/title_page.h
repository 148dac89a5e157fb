#pragma once
// The cover and summary page, first page of the report: the head with the
// names and the design overview, the wall-quantity table, and by the print
// dialog's arrangement choice the existing walls by direction or the
// balance table with the 1/4-zone key.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// The version line of the head, "by Tarvelo ver. 2.2.4".
std::string Title_Version_Line();

// Draws the whole page; ends without a page break.
void Draw_Title(const Project& p, Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
