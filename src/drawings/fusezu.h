#pragma once
// The framing plan sheet "◆ 伏図 及び 軸組リスト": the plan of each storey
// (grid, walls in their list colours with their row symbols and brace-foot
// triangles, columns with their hardware letters, through-column circles,
// storey labels) and under the last plan the wall list of the rows met.
//
// Upper storey first, one plan under the other; with "階毎に用紙を分ける" and
// two storeys one sheet a storey. pp.Only_Sheet 0 draws every sheet (a page
// break between them); n draws sheet n: with one sheet per storey page 1 the
// upper and page 2 the lower storey, otherwise the one sheet on pages 1 and
// 2. The wall list names the rows met on the plans drawn so far in this call.
// Hardware letters and column colours show the joint hardware as last
// computed.

#include <vector>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// The scale denominator of the plan sheets: the plan scale box, kept within 50..300.
float Fusezu_Scale(const Print_Options& o);
// At the scale of the print dialog's plan scale box.
void Draw_Fusezu(const Project& p, Surface& s, const Page_Profile& pp);
// At scale 1/scale. A profile of one drawing (the CAD export) gets every
// storey and the wall list in one, with the title and subtitle 10 and 15 mm
// below the paper y (y up) of the last Y line's model y.
void Draw_Fusezu_At(const Project& p, Surface& s, const Page_Profile& pp, float scale);

// The storeys of each sheet of the plan report, top storey first.
std::vector<std::vector<int>> Fusezu_Sheets(const Project& p);

}  // namespace tarvelo
