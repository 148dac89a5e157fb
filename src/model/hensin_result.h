#pragma once
// Centre of gravity, centre of rigidity and eccentricity of every storey, as
// the last plan redraw left them. Indexed by storey fl 0..1 (1F, 2F).
//
// Centres are in mm from grid line 0; the rigidity sums are wall multiplier
// times mm (or mm squared for the moment sums); eccentric distances and
// elastic radii in m; the torsional rigidity in multiplier times m cubed.
// A negative eccentricity ratio means "not computed".

#include "base/table.h"

namespace tarvelo {

using Single = float;

struct Hensin_Result {
    using Per_Floor = Table<Single, Upto<1>>;

    Per_Floor Jyuusin_X, Jyuusin_Y;  // centre of gravity
    Per_Floor Gousin_X, Gousin_Y;    // centre of rigidity
    Per_Floor Kx_Sum, Ky_Sum;        // rigidity of the X and Y walls
    Per_Floor KyLx_Sum, KxLy_Sum;    // their moments about line 0
    Per_Floor Hensin_Ex, Hensin_Ey;  // eccentric distances
    Per_Floor Neji_KR;               // torsional rigidity
    Per_Floor Dan_Rx, Dan_Ry;        // elastic radii
    Per_Floor Hensin_Rx, Hensin_Ry;  // eccentricity ratios, -1 = not computed
};

}  // namespace tarvelo
