#pragma once
// The framing elevation of one grid line, both storeys at once: level lines,
// wall runs with their braces and panels, openings and general walls, grid
// lines with their labels, columns with their corner and borrowed-N colours
// and hardware letters, and the beams and sills over the spans inside each
// storey's outer zone. Drawing units as in elevation_line.h; the labels go
// on the strip Pic_XY (1000 units high, the same width as the drawing).
//
// Each step is skipped on its own when a value it needs is missing or an
// index falls outside a table; the rest of the picture goes on.

#include "framing/elevation_line.h"
#include "draw/surface.h"

namespace tarvelo {

// What the picture reads of the recalculation before it: the absolute areas
// of both storeys' outer zones (m2). An outline stored anticlockwise keeps
// its inside.
struct Elevation_Areas {
    Single a1 = 0, a2 = 0;
};

// Whether the 1F hardware letters are shown: a 1F outer zone, and with two
// storeys a 2F one too.
bool Elevation_Letters_1F(const Project& p);

// Clears both surfaces and draws the picture; the joint hardware must be
// computed for the model as it stands. Ends with line style solid.
void Draw_Elevation(const Project& p, Surface& bord, Surface& pic_xy, Elevation_Line line, Elevation_Areas areas);

}  // namespace tarvelo
