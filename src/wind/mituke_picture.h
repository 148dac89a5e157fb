#pragma once
// The elevation of the wind-facing area window: the rows of its list as
// outlines against the ground and the floor levels, each row that has a
// storey marked with its number in a circle.
//
// Drawn in metres with y upwards: the picture shows `zoom` metres from its
// bottom edge (y = -zoom) to its top edge (y = 0), and a metre is as long
// across as up, so the width in metres follows the surface's proportions.

#include "draw/surface.h"
#include "wind/mituke_list.h"

namespace tarvelo {

// The picture's back colour.
constexpr Rgb_Color Mituke_Picture_Back = RGB(192, 255, 255);

// Clears the surface and draws the list. The ground line GL lies 0.5 m above
// the bottom edge, 1FL floor1 above GL and 2FL floor2 above 1FL (only when
// floor2 > 0), each floor with the line 1.35 m above it from which its
// wind-facing area counts. A row is drawn when its area cell (8) is not
// empty: cells 2..7 are the lower width, the height, the upper width, the
// upper edge's offset and the place X and Y of its lower left corner (1.5 m
// right of the picture's left edge and Y above GL). Texts in "ＭＳ ゴシック"
// 8 pt, whose half-width characters fit the byte rule of the surfaces.
void Draw_Mituke_Picture(Surface& s, const Mituke_List& list, Single floor1, Single floor2, int zoom);

}  // namespace tarvelo
