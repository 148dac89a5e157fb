#pragma once
// Buildings the report tests print: the one at the table limits (the
// benchmarks' largest model: two storeys, 50 x 50 modules, every wall-list
// row used, 101 rooms a storey) and the sample house, each with its walls
// calculated as the print dialog finds them.

#include <memory>

#include "calc/kabe_ryou.h"
#include "examples/sample_house.h"
#include "largest_model.h"

namespace tarvelo::test {

inline std::unique_ptr<Project> Limit_Building() {
    auto p = bench::Make_Started_Largest_Model();
    Calc_Kabe_Ryou(*p, 1);
    return p;
}

inline std::unique_ptr<Project> Calculated_Sample_House() {
    auto p = Build_Sample_House();
    Calc_Kabe_Ryou(*p, 1);
    return p;
}

}  // namespace tarvelo::test
