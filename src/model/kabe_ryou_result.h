#pragma once
// Wall quantity and 1/4-zone results of every storey, as the last run of
// Calc_Kabe_Ryou left them. Indexes: storey fl 0..1, direction d 0..1,
// zone z (Zone_No), tally entry k.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace tarvelo {

// Zone_No: zones 0, 1, 4 hold X walls (X1 the strip of small Y, X2 of large
// Y, X3 the rest), zones 2, 3, 5 Y walls (Y1 small X, Y2 large X, Y3 the
// rest). Arrays of the four 1/4 zones use 0..3.
struct Zone_No {
    enum : int { X1 = 0, X2 = 1, Y1 = 2, Y2 = 3, X3 = 4, Y3 = 5 };
};

// One line of a wall tally: the wall-list row, the run length in cm and the
// number of runs with exactly that row and length.
struct Kabe_Tally_Entry {
    std::int16_t Code = 0;
    float Len = 0.0f;
    std::int16_t Count = 0;
    friend bool operator==(const Kabe_Tally_Entry&, const Kabe_Tally_Entry&) = default;
};

struct Kabe_Ryou_Result {
    // 1/4-zone lines in mm, in the frames of Grid_X and Grid_Y.
    Table<float, Upto<1>> Zone_X1, Zone_X2, Zone_Y1, Zone_Y2;
    // The outer zone squeezed into each 1/4-zone strip (z 0..3), in mm, for
    // the storey Calc_Zone_Lines was last asked about; slots N and N+1 take
    // closing copies.
    Table<float, Upto<3>, Upto<50>> Zone_Poly_X, Zone_Poly_Y;

    // Zone tallies: up to 31 entries per zone.
    Table<std::int16_t, Upto<1>, Upto<5>, Upto<30>> Zone_Kabe_Code;
    Table<float, Upto<1>, Upto<5>, Upto<30>> Zone_Kabe_Len;
    Table<std::int16_t, Upto<1>, Upto<5>, Upto<30>> Zone_Kabe_Count;
    Table<std::int16_t, Upto<1>, Upto<5>> Zone_Kabe_N;
    // Direction tallies, every wall of the storey and direction: up to 41.
    Table<std::int16_t, Upto<1>, Upto<1>, Upto<40>> Span_Kabe_Code;
    Table<float, Upto<1>, Upto<1>, Upto<40>> Span_Kabe_Len;
    Table<std::int16_t, Upto<1>, Upto<1>, Upto<40>> Span_Kabe_Count;
    Table<std::int16_t, Upto<1>, Upto<1>> Span_Kabe_N;

    // Existing quantities in cm: per zone, and per direction (X: zones
    // 1 + 0 + 4, Y: zones 3 + 2 + 5).
    Table<float, Upto<1>, Upto<5>> Sonzai_Kabe_Zone;
    Table<float, Upto<1>, Upto<1>> Sonzai_Kabe;
    // Required quantities in cm: earthquake per storey, wind per direction.
    Table<float, Upto<1>> Hituyo_Kabe_Jisin;
    Table<float, Upto<1>, Upto<1>> Hituyo_Kabe_Kaze;
    // Per 1/4 zone: floor area in m2 (floor + storage), required quantity,
    // sufficiency ratio.
    Table<float, Upto<1>, Upto<3>> Zone_Menseki, Hituyo_Kabe_Zone, Zone_Juusoku;
    // Per direction: smaller over larger side-zone sufficiency ratio.
    Table<float, Upto<1>, Upto<1>> Heki_Ritu_Hi;

    // The wall-quantity text of the plan editor's status panel 5.
    std::string Panel_Text;
    // Whether the last run went through to its end. A run that stopped at an
    // error leaves partial results, which must not be shown as a pass.
    bool Calc_Complete = false;

    // Tally entry k of zone z or of direction d, as one record.
    Kabe_Tally_Entry Zone_Entry(int fl, int z, int k) const {
        return {Zone_Kabe_Code(fl, z, k), Zone_Kabe_Len(fl, z, k), Zone_Kabe_Count(fl, z, k)};
    }
    Kabe_Tally_Entry Span_Entry(int fl, int d, int k) const {
        return {Span_Kabe_Code(fl, d, k), Span_Kabe_Len(fl, d, k), Span_Kabe_Count(fl, d, k)};
    }
};

}  // namespace tarvelo
