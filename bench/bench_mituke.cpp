// The wind-facing area list at its largest: fifty rows in each direction.
// Every keystroke in the list recomputes all fifty areas and the totals; the
// sheet draws both directions with every row listed.
#include <benchmark/benchmark.h>

#include "draw/page_profile.h"
#include "model/project.h"
#include "support/recording_surface.h"
#include "wind/mituke_list.h"
#include "wind/mituke_sheet.h"

using namespace tarvelo;

namespace {

std::unique_ptr<Project> Full_Rows() {
    auto p = Make_Project();
    p->Floor_Count = 2;
    p->Floor_Height(0) = 0.65f;
    p->Floor_Height(1) = 2.85f;
    for (int d = 0; d <= 1; ++d) {
        p->Mituke_N(d) = 50;
        for (int r = 1; r <= 50; ++r)
            p->Mituke_Row(d, r) = std::to_string(r % 2 + 1) + ",7.28,1.35," + std::to_string(r % 5) + ",0.5," +
                                  std::to_string(r % 7) + ",0.65,12.34";
    }
    return p;
}

void BM_Calc_Mituke_List(benchmark::State& state) {
    auto p = Full_Rows();
    Mituke_List l = Load_Mituke_List(*p, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Mituke_List(*p, 0, l));
        benchmark::DoNotOptimize(Mituke_Panel(*p, 0, 2, 0));
    }
}
BENCHMARK(BM_Calc_Mituke_List)->Unit(benchmark::kMicrosecond);

void BM_Draw_Mitukemenseki(benchmark::State& state) {
    auto p = Full_Rows();
    for (auto _ : state) {
        test::Recording_Surface s;
        Draw_Mitukemenseki(*p, s, Printer_Profile());
        benchmark::DoNotOptimize(s.calls.size());
    }
}
BENCHMARK(BM_Draw_Mitukemenseki)->Unit(benchmark::kMicrosecond);

}  // namespace
