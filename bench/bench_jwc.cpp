// Writing a full drawing buffer as a JWC file: what the Jw_cad exports do
// after their drawing is laid in (every table at its capacity).
#include <benchmark/benchmark.h>

#include <memory>

#include "drawings/cad/jw_fusezu.h"
#include "drawings/cad/jw_jikugumi.h"
#include "drawings/cad/jwc_writer.h"
#include "largest_model.h"

using namespace tarvelo;

static void BM_Jwc_Write_Full_Buffer(benchmark::State& state) {
    auto b = std::make_unique<Cad_Buffer>();
    Init_Cad(*b);
    for (int k = 0; k <= Cad_Buffer::Max_Line; ++k)
        Set_Line(*b, 0, 1, static_cast<std::uint8_t>(k % 5), k * 0.1f, 10, k * 0.1f + 9.1f, 20);
    for (int k = 0; k <= Cad_Buffer::Max_Arc; ++k) Set_Arc(*b, 0, 4, 0, k * 0.1f, 5, 1.8f, 0, 0);
    for (int k = 0; k <= Cad_Buffer::Max_Moji; ++k)
        Set_Text(*b, k % 3, 1, k * 0.1f, 30, 3.0f + (k % 4) * 0.5f, 100, k % 2 ? "Y12" : "通り軸組図", 0,
                 static_cast<std::uint8_t>(1 + k % 9), static_cast<std::int16_t>(k % 3 * 10));
    const long elements = b->Cad_Line_Count + b->Cad_Arc_Count + b->Cad_Moji_Count;
    for (auto _ : state) benchmark::DoNotOptimize(Jwc_Bytes(*b, 100));
    state.SetItemsProcessed(state.iterations() * elements);
}
BENCHMARK(BM_Jwc_Write_Full_Buffer)->Unit(benchmark::kMicrosecond);

// The plan export of the largest model: the plans laid into the buffer and
// written as a file (the file question left out).
static void BM_Jwc_Plan_Export_Largest(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    auto b = std::make_unique<Cad_Buffer>();
    long elements = 0;
    for (auto _ : state) {
        Init_Cad(*b);
        Cad_Fusezu(*p, *b, 100);
        benchmark::DoNotOptimize(Jwc_Bytes(*b, 100));
        elements += b->Cad_Line_Count + b->Cad_Arc_Count + b->Cad_Moji_Count;
    }
    state.SetItemsProcessed(elements);
    state.counters["dropped"] = static_cast<double>(b->dropped());
}
BENCHMARK(BM_Jwc_Plan_Export_Largest)->Unit(benchmark::kMicrosecond);

// The elevation export of the largest model, laid and written the same way.
static void BM_Jwc_Elevation_Export_Largest(benchmark::State& state) {
    auto p = bench::Make_Largest_Grid_Model();
    auto b = std::make_unique<Cad_Buffer>();
    long elements = 0;
    for (auto _ : state) {
        Init_Cad(*b);
        Cad_Jikugumi(*p, *b, 100);
        benchmark::DoNotOptimize(Jwc_Bytes(*b, 100));
        elements += b->Cad_Line_Count + b->Cad_Arc_Count + b->Cad_Moji_Count;
    }
    state.SetItemsProcessed(elements);
    state.counters["dropped"] = static_cast<double>(b->dropped());
}
BENCHMARK(BM_Jwc_Elevation_Export_Largest)->Unit(benchmark::kMillisecond);
