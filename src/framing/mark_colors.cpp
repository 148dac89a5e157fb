/*
 * Combines the signs of two N_Zure offsets into one colour number.
 */
#include "framing/mark_colors.h"

namespace tarvelo {

namespace {

int Sign(Single v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

// zx 1 and zy 2 give red plus blue, that is magenta; zx 0 gives blue alone.
Long N_Zure_Color(Single zx, Single zy) { return Sign(zx) * Long{RGB(255, 0, 0)} + Sign(zy) * Long{RGB(0, 0, 255)}; }

}  // namespace tarvelo
