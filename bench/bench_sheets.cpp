// Drawing the sheets of the largest model on a surface that only counts the
// primitives: the framing plans with the wall list (both storeys, one
// sheet), one preview page of framing elevations (the grid lines,
// outer-zone areas and joint hardware computed afresh on a copy of the
// model, as every elevation drawing does), all elevation pages on paper, and
// the direct-below sheet.
#include <benchmark/benchmark.h>

#include "checks/report_pages.h"
#include "draw/report_text.h"
#include "drawings/chokkaritu.h"
#include "drawings/fusezu.h"
#include "drawings/jikugumizu.h"
#include "largest_model.h"

using namespace tarvelo;

namespace {

class Counting_Surface : public Surface {
public:
    double device_width_px() const override { return 4960; }
    double device_height_px() const override { return 7016; }
    double dots_per_mm() const override { return 23.6; }
    long count = 0;

protected:
    void do_line(float, float, float, float, Rgb_Color) override { ++count; }
    void do_box(float, float, float, float, Rgb_Color, bool) override { ++count; }
    void do_circle(float, float, float, Rgb_Color, float, float, float) override { ++count; }
    void do_polygon(const std::vector<Point_F>&) override { ++count; }
    void do_text(float, float, const std::string&) override { ++count; }
    void do_clear() override {}
    void do_new_page() override {}
};

std::unique_ptr<Project> Model() {
    auto p = Make_Project();
    bench::Fill_Largest_Model(*p);
    p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    Calc_Grid_Lines(*p);
    return p;
}

void Run(benchmark::State& state, Page_Fn draw, const Page_Profile& pp) {
    auto p = Model();
    Counting_Surface s;
    s.set_scale_mm();
    for (auto _ : state) {
        draw(*p, s, pp);
        benchmark::DoNotOptimize(s.count);
    }
    state.counters["primitives"] = static_cast<double>(s.count) / static_cast<double>(state.iterations());
}

void BM_Sheet_Fusezu(benchmark::State& state) { Run(state, Draw_Fusezu, Printer_Profile()); }
void BM_Sheet_Jikugumi_Preview_Page(benchmark::State& state) { Run(state, Draw_Jikugumizu, Preview_Profile(1)); }
void BM_Sheet_Jikugumi_All_Pages(benchmark::State& state) { Run(state, Draw_Jikugumizu, Printer_Profile()); }
void BM_Sheet_Chokkaritu(benchmark::State& state) { Run(state, Draw_Chokkaritu, Printer_Profile()); }

}  // namespace

BENCHMARK(BM_Sheet_Fusezu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sheet_Jikugumi_Preview_Page)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sheet_Jikugumi_All_Pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sheet_Chokkaritu)->Unit(benchmark::kMillisecond);
