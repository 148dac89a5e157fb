#pragma once
// The direct-below ratio sheet "◆ 直下率の算定": the grid as a plan, every
// wall span and column coloured by the storeys that have one there (green
// the lower only, blue the upper only, red both, with a ring on a red
// column), and the table of the column ratio and the wall ratios in X, in Y
// and in both directions with the counts and lengths they come from.
//
// Every non-zero wall code counts (openings and general walls too), every
// column code above 0; both storeys' tables are read whatever the storey
// count. The ring takes the surface's text colour in force: black on paper,
// the grid labels' blue in the preview.

#include <string>
#include <vector>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// The counts and lengths (mm) of the sheet's table.
struct Chokka_Sums {
    int upper_columns = 0, shared_columns = 0;  // ΣCn, Cn
    Single upper_x = 0, shared_x = 0;           // ΣKLx, KLx
    Single upper_y = 0, shared_y = 0;           // ΣKLy, KLy
};
Chokka_Sums Chokka_Table_Sums(const Project& p);

// The rows of the table as printed (the ratio rows whose denominator is 0
// left out), each with its row number 0..14.
struct Chokka_Row {
    int n = 0;
    float x = 0;
    std::string text;
};
std::vector<Chokka_Row> Chokka_Table_Rows(const Chokka_Sums& sums);

// The scale denominator of the sheet: its scale box, kept within 50..300.
float Chokkaritu_Scale(const Print_Options& o);

void Draw_Chokkaritu(const Project& p, Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
