#pragma once
// The under layers of the plan: outer zones, room fills, the background
// drawing, grid lines with the rulers, and room names.
//
// All drawing is in plan units: one unit is one millimetre of the building, a
// model point (x, y) sits at (x, Flip_Y(y)). Each step sets the drawing state
// it needs and leaves the rest as it found it; later steps inherit it.

#include <string>

#include "model/project.h"
#include "draw/surface.h"

namespace tarvelo {

// Fills the outer zone of storey fl. The colour is RGB(196, 196, 128), except
// that storey 1 drawn with cur_floor + ofs other than 1 takes RGB(39, 28, 14)
// (the upper zone XORed over both). Fill style solid; fill and text colour
// stay the zone colour. Fails (index) on a zone beyond its 51 vertex slots.
void Draw_Gaiku(const Project& p, Surface& bord, int fl, int ofs);
Rgb_Color Gaiku_Color(int fl, int cur_floor_plus_ofs);

// Room fills of storey k: a dotted hatched box, or the two dotted diagonals
// for a type of reduced height or of weight 0. Ends with fill style 1 and
// line style 0.
void Draw_Room_Fills(const Project& p, Surface& bord, int k);

// Background lines and arcs of storey k in the swatch colour, each in its own
// line style, moved by the storey's offsets.
void Draw_Haikeizu(const Project& p, Surface& bord, int k);

// Grid lines on Bord, in the line style in effect.
void Draw_Grid_Lines(const Project& p, Surface& bord);

// The grid-line labels and module lengths on the rulers Pic_Y and Pic_X.
void Draw_Rulers(const Project& p, const Surface& bord, Surface& pic_x, Surface& pic_y);

// What the plan shows on Bord under its walls, in this order: the outer
// zones (with "他階外区を表示する" and no other storey peeked at, storey 0 and
// then storey 1 XORed over it), the room fills, the background drawing, and
// then transparent and dotted the grid lines, each as shown.
struct Plan_Under {
    int k = 0;     // the storey drawn
    int peek = 0;  // 1 while the other storey is peeked at
    bool zones = true;
    bool rooms = true;
    bool background = true;
};
// Drawn over Bord just cleared as one layer that the surface may keep (see
// Surface::layer): drawn again only when the zones, the rooms and their floor
// types, the background, the grid, what is shown, the scale, the size or the
// drawing state it starts from change.
void Draw_Under_Layers(const Project& p, Surface& bord, const Plan_Under& u);

// Where the labels on the rulers stand (their texts: framing/grid_labels.h),
// so that a click on a label can find its line. dx and dy are the rulers'
// zoom-dependent offsets.
int Ruler_Offset_X(const Surface& bord, const Surface& pic_x);
int Ruler_Offset_Y(const Surface& bord, const Surface& pic_y);

// The grid line whose ruler label lies nearest to a click at ruler
// coordinate x on Pic_X (or y on Pic_Y); a tie keeps the lower index.
int Pick_Ruler_X(const Project& p, const Surface& bord, const Surface& pic_x, float x);
int Pick_Ruler_Y(const Project& p, const Surface& bord, const Surface& pic_y, float y);

// Room names of storey k, centred in their rooms; a name beginning with "*"
// is not shown. Ends with line style 0 and font size 9.
void Draw_Room_Names(const Project& p, Surface& bord, int k);

}  // namespace tarvelo
