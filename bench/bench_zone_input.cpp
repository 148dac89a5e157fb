// Closing an outer zone drawn by hand on the largest model: the click on the
// first vertex of a 49-vertex outline, with its undo snapshot, the clockwise
// order and both area offers answered Yes (the overview boxes are written and
// the 1/4-zone areas computed).
#include <benchmark/benchmark.h>

#include "editors/plan_input.h"
#include "largest_model.h"

using namespace tarvelo;

static void BM_Zone_Close_By_Hand(benchmark::State& state) {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    Calc_Grid_Lines(*p);
    const auto outline = bench::Staircase();
    // Stored from its last vertex on, which is then the first.
    const auto first = outline.back();
    const Plan_Click close{Button_Left, 0, p->Grid_X(first.first), Flip_Y(*p, p->Grid_Y(first.second))};
    for (auto _ : state) {
        state.PauseTiming();
        // The outline drawn anticlockwise, still open.
        int k = 0;
        for (auto it = outline.rbegin(); it != outline.rend(); ++it, ++k) {
            p->Gaiku_X(0, k) = static_cast<Integer>(it->first);
            p->Gaiku_Y(0, k) = static_cast<Integer>(it->second);
        }
        p->Gaiku_N(0) = static_cast<Integer>(outline.size());
        p->Edit.Edit_Mode = 2;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Plan_Mouse_Down(*p, close));
    }
    if (p->Edit.Edit_Mode != -1) state.SkipWithError("the zone did not close");
}
BENCHMARK(BM_Zone_Close_By_Hand)->Unit(benchmark::kMicrosecond);
