#pragma once
// N values and joint hardware of every column (N-value method), written to
// p.Kanamono, and the tensile capacity that belongs to an N value.

#include "model/project.h"

namespace tarvelo {

// Rewrites Dezumi_Flag for both storeys: 1 at every external-corner vertex of
// the storey's outer zone (a right turn, or straight on, of an outline running
// clockwise). Writes the closing copies of the outer-zone vertices.
void Mark_Outer_Corners(Project& p);

// Rebuilds the whole of p.Kanamono from the model. When the model cannot be
// computed (an outer zone or a wall code the tables cannot hold), every column
// of the storeys in use is marked Kanamono_Not_Computed instead of being left
// at code 0, which would read as "no hardware needed".
void Calc_Kanamono(Project& p);

// Hardware code 0..10 of an N value, by inclusive Single bounds: 0 up to 0
// (い), 1 up to 0.65 (ろ), ... 9 up to 5.6 (ぬ), 10 above 5.6 or not a number (?).
Integer Kanamono_Rank(Single n);

// Tensile capacity in kN for an N value: 0 when N <= 0; by the hardware table
// (5.3 x N above 5.6) when the print option Opt_Tai is 0 ("金物表より"),
// 5.3 x N when it is 1 ("5.3xN").
Single Calc_Kanamono_Force(const Project& p, Single n);

}  // namespace tarvelo
