// The module grid edits on the largest model the tables allow: every table of
// both storeys moves with the grid lines.
#include <benchmark/benchmark.h>

#include "editors/grid_shift.h"
#include "editors/module_edit.h"
#include "largest_model.h"

using namespace tarvelo;

// The shared shift alone: every Y index from line 1 down by one, then every
// index up by one again.
static void BM_Shift_Grid_Lines(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (auto _ : state) {
        if (!Shift_Grid_Lines(*p, 1, 1, -1) || !Shift_Grid_Lines(*p, 1, 0, 1)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(p->Hashira(1, 25, 25));
    }
}
BENCHMARK(BM_Shift_Grid_Lines)->Unit(benchmark::kMicrosecond);

// Two clicks as the user makes them, each one undo step: delete X span 1,
// then insert a span in front of line 0.
static void BM_Delete_Then_Insert_Span(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (auto _ : state) {
        Delete_Span(*p, 0, 1, true);
        if (!Split_Span(*p, 0, 0, 910.0f, 910.0f)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(p->Hashira(0, 25, 25));
    }
    if (p->Grid_NX != 50) state.SkipWithError("the count did not come back");
}
BENCHMARK(BM_Delete_Then_Insert_Span)->Unit(benchmark::kMicrosecond);
