// The calculations every plan redraw runs, on the largest model the tables
// allow: 50 x 50 modules, two storeys, a column on every grid point, walls on
// every span, 101 rooms per storey and outer zones of 49 vertices.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "largest_model.h"
#include "calc/chokka.h"
#include "calc/hensin.h"
#include "calc/kanamono.h"

using namespace tarvelo;

namespace {

std::unique_ptr<Project> Largest_Model() {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    return p;
}

}  // namespace

static void BM_Calc_Kanamono(benchmark::State& state) {
    auto p = Largest_Model();
    Calc_Kanamono(*p);
    if (p->Gaiku_N(1) != 49 || p->Kanamono.Kanamono(0, 25, 25) == Kanamono_Not_Computed)
        state.SkipWithError("the model was not computed");
    for (auto _ : state) {
        Calc_Kanamono(*p);
        benchmark::DoNotOptimize(p->Kanamono.Kanamono(0, 25, 25));
    }
}
BENCHMARK(BM_Calc_Kanamono)->Unit(benchmark::kMillisecond);

// The run after an edit of the 2F outer zone: one vertex moves up and back in
// turn, so no run can use the outside tests of the run before.
static void BM_Calc_Kanamono_After_Zone_Edit(benchmark::State& state) {
    auto p = Largest_Model();
    Calc_Kanamono(*p);
    if (p->Gaiku_X(1, 48) != 20 || p->Gaiku_Y(1, 48) != 0) state.SkipWithError("vertex 48 is not (20, 0)");
    for (auto _ : state) {
        p->Gaiku_Y(1, 48) = static_cast<Integer>(1 - p->Gaiku_Y(1, 48));
        Calc_Kanamono(*p);
        benchmark::DoNotOptimize(p->Kanamono.Kanamono(0, 25, 25));
    }
}
BENCHMARK(BM_Calc_Kanamono_After_Zone_Edit)->Unit(benchmark::kMillisecond);

// Centre of gravity (both methods), centre of rigidity and eccentricity, as
// one plan redraw runs them.
static void BM_Jyuusin_Gousin_Hensin(benchmark::State& state) {
    auto p = Largest_Model();
    for (auto _ : state) {
        Calc_Jyuusin(*p);
        Calc_Zusin(*p);
        Calc_Gousin(*p);
        Calc_Hensin(*p);
        benchmark::DoNotOptimize(p->Hensin.Hensin_Rx(0));
    }
}
BENCHMARK(BM_Jyuusin_Gousin_Hensin)->Unit(benchmark::kMicrosecond);

static void BM_Chokkaritu(benchmark::State& state) {
    auto p = Largest_Model();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Chokkaritu_Hashira(*p));
        benchmark::DoNotOptimize(Calc_Chokkaritu_Kabe(*p, 0));
        benchmark::DoNotOptimize(Calc_Chokkaritu_Kabe(*p, 1));
    }
}
BENCHMARK(BM_Chokkaritu)->Unit(benchmark::kMicrosecond);
