#pragma once
// The framing elevations of every grid line that carries walls, laid into the
// drawing buffer for the Jw_cad export "Jwc出力(軸組図)": one row from left to
// right, Y grid lines first, each upper storey 3000 mm (model) above its
// lower storey. Each storey is the printed elevation drawn through the
// buffer's surface with the CAD profile: paper mm with y up, outlines in
// place of fills, hatch lines for the panels, no colours, no white patches.

#include "drawings/cad/cad_buffer.h"
#include "drawings/jikugumi_line.h"
#include "model/project.h"

namespace tarvelo {

// Storey K (0 lower, 1 upper) of the elevation of line Tn (Txy 0 a Y grid
// line, 1 an X grid line): Bx the x of crossing line 0, By the y of the
// storey's base line, Sc paper mm per model mm, Sz the text height.
void Cad_T(Elevation_Model& m, Cad_Buffer& b, int K, int Txy, int Tn, float Bx, float By, float Sc, float Sz);

// Lays every elevation at scale 1/scale into the buffer (appending; the
// caller empties it first).
void Cad_Jikugumi(const Project& p, Cad_Buffer& b, float scale);

}  // namespace tarvelo
