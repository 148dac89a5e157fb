#pragma once
// N values and joint hardware of every column, as the last run of
// Calc_Kanamono left them. Indexes: storey fl 0..1, direction d 0..1,
// grid point (x, y) 0..50 each. Every table is emptied at the start of a run,
// so a cell without a column holds 0.

#include <array>
#include <cstdint>

#include "base/table.h"

namespace tarvelo {

using Integer = std::int16_t;
using Single = float;

struct Kanamono_Result {
    using Per_Floor_Dir = Table<Single, Upto<1>, Upto<1>, Upto<50>, Upto<50>>;  // (fl, d, x, y)
    using Per_Dir = Table<Single, Upto<1>, Upto<50>, Upto<50>>;                 // (d, x, y)

    // 1 at an external-corner vertex of the storey's outer zone (both d alike).
    Table<Integer, Upto<1>, Upto<1>, Upto<50>, Upto<50>> Dezumi_Flag;
    // 1 where a 1F column of a two-storey building lies outside the 2F outer zone.
    Table<Integer, Upto<50>, Upto<50>> Gaiku_Out_Flag;

    Per_Floor_Dir N_A;      // wall-multiplier term A
    Per_Floor_Dir N_Alpha;  // brace-end correction
    Per_Floor_Dir N_B;      // coefficient B
    Per_Floor_Dir N_L;      // restraint L
    Per_Floor_Dir N_Value;  // N = (A + alpha) * B - L

    Per_Dir N_Sum;   // lower storey of two: N1 + N2
    Per_Dir N_Zure;  // lower storey of two: N2 borrowed from a shifted upper column

    Table<Single, Upto<1>, Upto<50>, Upto<50>> N_Max;      // governing N (fl, x, y)
    Table<Integer, Upto<1>, Upto<50>, Upto<50>> Kanamono;  // hardware code 0..10 (fl, x, y)

    // Whether a grid point lies outside the 2F outer zone depends only on
    // that zone, the grid lines and the zone's area. The answers of past runs
    // are kept here, with a copy of what they were found for; a run that
    // finds any of it changed drops them. Not emptied with the tables above.
    struct Outside_Memo {
        int n = -1;  // vertices of the zone the answers belong to; -1 none
        std::array<Integer, 49> zx{}, zy{};
        std::array<Single, 51> gx{}, gy{};
        Single area = 0;
        Table<std::int8_t, Upto<50>, Upto<50>> known;  // 0 not yet asked, 1 inside or on, 2 outside
    };
    Outside_Memo Outside;
};

// Hardware code shown as "?": the column's N is out of range or was not computed.
inline constexpr Integer Kanamono_Not_Computed = 10;

}  // namespace tarvelo
