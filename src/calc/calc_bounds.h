#pragma once
// Loop bounds shared by the calculations: the storeys and grid lines in use,
// kept inside the tables whatever the counts hold.

#include <algorithm>

#include "model/project.h"

namespace tarvelo {

// Number of storeys the calculations visit: Floor_Count, at most 2.
inline int Floors_In_Use(const Project& p) { return std::clamp<int>(p.Floor_Count, 0, 2); }

// The last X and Y grid lines in use, 0..50.
inline int Last_X_Line(const Project& p) { return std::clamp<int>(p.Grid_NX, 0, 50); }
inline int Last_Y_Line(const Project& p) { return std::clamp<int>(p.Grid_NY, 0, 50); }

}  // namespace tarvelo
