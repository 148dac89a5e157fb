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

#include "editors/elevation_line.h"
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

// The panel and braces of a framed run of framing kind `kind` with its brace
// foot at the start (foot 0) or the end (1), in colour c, from x1 to x2 on a
// storey whose base line lies at y_base, heights scaled by sc (drawing units
// per mm, y downwards): kinds 20 and above a hatched panel 3000 high, kinds
// above 0 braces in pen width 4 from 50 above the base line (fl 0) or 50
// below it (fl 1) up to 2900 — both for the double kinds 11..14 and 31..34,
// none for the bare panel 20, else the one of the foot.
void Draw_Run_Frame(Surface& s, Integer kind, int foot, Rgb_Color c, float x1, float x2, float y_base, float sc,
                    int fl);

// Clears both surfaces and draws the picture; the joint hardware must be
// computed for the model as it stands. Ends with line style solid.
void Draw_Elevation(const Project& p, Surface& bord, Surface& pic_xy, Elevation_Line line, Elevation_Areas areas);

}  // namespace tarvelo
