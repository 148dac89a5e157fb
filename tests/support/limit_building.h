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

// Every report ticked in the print dialog, in arrangement mode `haiti_opt`
// (0 "偏心率", 1 "1/4ゾーン"). For a `large` building the drawing sheets on
// A3 landscape at 1/300, a storey a sheet, as such a building is printed;
// otherwise the dialog's defaults (A4, 1/100).
inline void Tick_Every_Report(Project& p, int haiti_opt, bool large) {
    p.Print.HaitiOpt = static_cast<std::int16_t>(haiti_opt);
    for (int i = Box_Title; i <= Box_Chokka; ++i) p.Print.Check1(i) = true;
    if (!large) return;
    for (int g = Group_Fusezu; g <= Group_Chokka; ++g) p.Print.Paper(g) = Paper_A3_Landscape;
    p.Print.Combo1 = p.Print.Combo2 = p.Print.Combo4 = p.Print.Combo5 = "300";
    p.Print.Check2 = true;
}

}  // namespace tarvelo::test
