// The plan-wide edits on the largest model the tables allow: the outer-zone
// trace, the optimisation, and the copy and mirror of an X range.
#include <benchmark/benchmark.h>

#include "editors/grid_batch.h"
#include "editors/zone_auto.h"
#include "largest_model.h"
#include "model/undo_ring.h"

using namespace tarvelo;

// Columns on the corners of the staircase outline: the trace turns at every
// step (45 vertices).
static void BM_Trace_Outer_Zone(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 50; ++j) p->Hashira(0, i, j) = 0;
    for (auto [x, y] : bench::Staircase()) p->Hashira(0, x, y) = 1;
    for (auto _ : state) {
        auto z = Trace_Outer_Zone(*p, 0);
        if (!z || z->size() < 40) state.SkipWithError("no zone");
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_Trace_Outer_Zone)->Unit(benchmark::kMicrosecond);

// The building on every other line from line 1, with no rooms or zones in the
// way: a move and 24 merges per axis, then the undo that brings it back.
static void BM_Optimize_Then_Undo(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (int fl = 0; fl <= 1; ++fl) {
        p->Gaiku_N(fl) = 0;
        p->Room_Count(fl) = 0;
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                p->Hashira(fl, i, j) = i % 2 == 1 && j % 2 == 1 ? 1 : 0;
                for (int d = 0; d <= 1; ++d) p->Kabe(fl, d, i, j) = 0;
            }
    }
    for (auto _ : state) {
        if (!Optimize_Modules(*p)) state.SkipWithError("nothing to do");
        Undo_Redo(*p, -1);
        benchmark::DoNotOptimize(p->Hashira(0, 1, 1));
    }
}
BENCHMARK(BM_Optimize_Then_Undo)->Unit(benchmark::kMicrosecond);

// The copy of lines 1..25 onto 26..50, then its undo.
static void BM_Copy_Then_Undo(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (int fl = 0; fl <= 1; ++fl) p->Room_Count(fl) = 50;
    const Copy_Range r{0, 25, 26};
    for (auto _ : state) {
        if (!Copy_X_Range(*p, 0, r)) state.SkipWithError("refused");
        Undo_Redo(*p, -1);
        benchmark::DoNotOptimize(p->Hashira(0, 30, 1));
    }
}
BENCHMARK(BM_Copy_Then_Undo)->Unit(benchmark::kMicrosecond);

// The mirror of the whole grid on both storeys (twice gives the plan back).
static void BM_Mirror_Whole_Grid(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    for (auto _ : state) {
        if (!Mirror_X_Range(*p, Mirror_Range{0, 50})) state.SkipWithError("refused");
        benchmark::DoNotOptimize(p->Hashira(0, 1, 1));
    }
}
BENCHMARK(BM_Mirror_Whole_Grid)->Unit(benchmark::kMicrosecond);
