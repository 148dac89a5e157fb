#pragma once
// The framing plans of every storey with the wall list, laid into the drawing
// buffer for the Jw_cad export "Jwc出力(伏図)": the printed plan sheet drawn
// through the buffer's surface with the CAD profile (paper mm with y up, the
// top storey highest, each further storey one plan height + 15 mm lower, the
// wall list under the lowest; layers and pens in place of colours, column
// squares as outlines, no white patches).

#include <cstdint>

#include "drawings/cad/cad_buffer.h"
#include "model/project.h"

namespace tarvelo {

// The brace-foot triangle at grid point (Px, Py) of the storey drawn Kn-th
// (0 = top), in pen `pen`, for the direction code Nw (4 +x, 6 -x, 2 +y, 8 -y).
void Set_Mark_Cad(const Project& p, Cad_Buffer& b, std::int16_t Px, std::int16_t Py, std::int16_t Nw, float Sc,
                  std::int16_t Kn, std::uint8_t pen);

// Lays the plans at scale 1/scale into the buffer (appending; the caller
// empties it first).
void Cad_Fusezu(const Project& p, Cad_Buffer& b, float scale);

}  // namespace tarvelo
