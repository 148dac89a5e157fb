// The eccentricity and joint-hardware report pages on the largest model: the
// preview redraws a page on every resize and page step, so a page must come
// at once even when the walk counts thousands of columns before it.
#include <benchmark/benchmark.h>

#include "largest_model.h"
#include "null_surface.h"
#include "calc/kanamono.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "eccentricity/hensin_page.h"
#include "eccentricity/jyuusin_page.h"
#include "eccentricity/kanamono_pages.h"

using namespace tarvelo;

namespace {


std::unique_ptr<Project> Computed_Model() {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    Refresh_Centres(*p);
    Calc_Kanamono(*p);
    return p;
}

}  // namespace

// The last joint-hardware page in the preview: the whole walk, one page drawn.
static void BM_Kanamono_Preview_Last_Page(benchmark::State& state) {
    auto p = Computed_Model();
    const int pages = Walk_Kanamono(*p, [](const Kanamono_Place&) {}, [](int) {});
    bench::Null_Surface s(2100, 2970, 10);
    for (auto _ : state) Draw_Kanamono_Pages(*p, s, Preview_Profile(pages));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Kanamono_Preview_Last_Page)->Unit(benchmark::kMillisecond);

// Every joint-hardware page on the printer.
static void BM_Kanamono_All_Pages(benchmark::State& state) {
    auto p = Computed_Model();
    bench::Null_Surface s(2100, 2970, 10);
    for (auto _ : state) Draw_Kanamono_Pages(*p, s, Printer_Profile());
}
BENCHMARK(BM_Kanamono_All_Pages)->Unit(benchmark::kMillisecond);

// The floor-data page and the eccentricity page (101 rooms a storey, 51 grid
// lines of walls) in the preview.
static void BM_Jyuusin_And_Hensin_Pages(benchmark::State& state) {
    auto p = Computed_Model();
    bench::Null_Surface s(2100, 2970, 10);
    for (auto _ : state) {
        Draw_Jyuusin_Page(*p, s, Preview_Profile());
        Draw_Hensin_Page(*p, s, Preview_Profile());
    }
}
BENCHMARK(BM_Jyuusin_And_Hensin_Pages)->Unit(benchmark::kMillisecond);
