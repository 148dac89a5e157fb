#pragma once
// The framing elevation pages "軸 組 図": the elevation of every grid line
// that carries a wall of the wall list (Y lines first, then X lines), the
// upper storey above the lower one, several to a sheet by the paper of the
// elevation group, each sheet with its page number "Page-n".
//
// pp.Only_Sheet 0 draws every sheet (a page break between them); n draws
// sheet n only, and past the last sheet nothing but the opening blank.

#include <vector>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// The fixed layout of one paper mode (0 A4 portrait, 1 A4 landscape, 2 A3
// landscape) for one or two storeys.
struct Elevation_Page_Layout {
    int columns = 1;
    float left_x = 20, right_x = 20;
    float first_y = 40;
    int rows = 4;
    float pitch = 55;
    float number_x = 190, number_y = 277;
};
Elevation_Page_Layout Elevation_Sheet_Layout(int paper_mode, bool two_storeys);

// One elevation on its page: the line and the base point of its top storey.
struct Elevation_Slot {
    int txy = 0;  // 0 a Y grid line, 1 an X grid line
    int tn = 0;
    int page = 1;
    float x = 0, y = 0;
};
// The elevations of the building in their order, and the number of pages
// (at least 1).
struct Elevation_Plan {
    std::vector<Elevation_Slot> items;
    int pages = 1;
};
Elevation_Plan Plan_Elevation_Pages(const Project& p);

// The scale denominator of the elevation sheets: the elevation scale box,
// kept within 100..300.
float Jikugumizu_Scale(const Print_Options& o);

void Draw_Jikugumizu(const Project& p, Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
