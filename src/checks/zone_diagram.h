#pragma once
// The key to the 1/4-zone names under the balance table: the same picture for
// every project.

#include "draw/page_profile.h"
#include "draw/surface.h"

namespace tarvelo {

// Draws the key between y = D and D + 30.
void Draw_Zone_Diagram(Surface& s, const Page_Profile& pp, float D);

}  // namespace tarvelo
