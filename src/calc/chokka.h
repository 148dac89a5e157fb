#pragma once
// Direct-below ratios of a two-storey building: the share of upper columns
// that stand on a lower column, and per direction the share of upper wall
// length that lies over a lower wall. Every non-zero column or wall code
// counts, openings and general walls included.

#include "model/project.h"

namespace tarvelo {

// Column ratio 0..1 (0 without upper columns); rewrites Chokka_Hashira_Mark
// over the grid points in use.
Single Calc_Chokkaritu_Hashira(Project& p);

// Wall ratio 0..1 of direction d (0 X walls, any other value Y walls), each
// span weighted by its module width; rewrites that direction's marks over the
// spans in use.
Single Calc_Chokkaritu_Kabe(Project& p, Integer d);

}  // namespace tarvelo
