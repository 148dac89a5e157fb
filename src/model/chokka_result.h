#pragma once
// Marks of the upper-storey columns and wall spans that stand directly over
// the lower storey's, as the last direct-below calculation left them. Cells
// beyond the grid lines in use keep older values.

#include <cstdint>

#include "base/table.h"

namespace tarvelo {

using Integer = std::int16_t;

struct Chokka_Result {
    // 1 where an upper column stands on a lower column (x, y).
    Table<Integer, Upto<50>, Upto<50>> Chokka_Hashira_Mark;
    // 1 where an upper wall span of direction d lies over a lower one (d, x, y),
    // spans addressed as in Kabe.
    Table<Integer, Upto<1>, Upto<50>, Upto<50>> Chokka_Kabe_Mark;
};

}  // namespace tarvelo
