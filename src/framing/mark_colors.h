#pragma once
// The colours the plan, the elevation and the drawing sheets share: a
// column at an outer corner, the hardware letters, openings, general walls,
// and the column whose N value was borrowed.

#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

constexpr Rgb_Color Corner_Color = RGB(0, 127, 127);
constexpr Rgb_Color Letter_Color = RGB(196, 0, 0);
constexpr Rgb_Color Opening_Color = RGB(0, 255, 255);
constexpr Rgb_Color General_Wall_Color = RGB(128, 128, 128);

// The colour of a 1F column whose N value was borrowed from a shifted upper
// column (N_Zure of X and Y not summing to 0): red for X, blue for Y, magenta
// for both. A negative borrowed value gives a number that is no colour.
Long N_Zure_Color(Single zx, Single zy);

}  // namespace tarvelo
