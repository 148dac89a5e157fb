// The eccentricity and joint-hardware report pages on the largest model: the
// preview redraws a page on every resize and page step, so a page must come
// at once even when the walk counts thousands of columns before it.
#include <benchmark/benchmark.h>

#include "largest_model.h"
#include "calc/kanamono.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "eccentricity/hensin_page.h"
#include "eccentricity/jyuusin_page.h"
#include "eccentricity/kanamono_pages.h"

using namespace tarvelo;

namespace {

// A surface that draws nothing: what is left is the page's own work.
class Null_Surface : public Surface {
public:
    double device_width_px() const override { return 2100; }
    double device_height_px() const override { return 2970; }
    double dots_per_mm() const override { return 10; }

protected:
    void do_line(float, float, float, float, Rgb_Color) override {}
    void do_box(float, float, float, float, Rgb_Color, bool) override {}
    void do_circle(float, float, float, Rgb_Color, float, float, float) override {}
    void do_polygon(const std::vector<Point_F>&) override {}
    void do_text(float, float, const std::string&) override {}
    void do_clear() override {}
    void do_new_page() override {}
};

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
    Null_Surface s;
    for (auto _ : state) Draw_Kanamono_Pages(*p, s, Preview_Profile(pages));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Kanamono_Preview_Last_Page)->Unit(benchmark::kMillisecond);

// Every joint-hardware page on the printer.
static void BM_Kanamono_All_Pages(benchmark::State& state) {
    auto p = Computed_Model();
    Null_Surface s;
    for (auto _ : state) Draw_Kanamono_Pages(*p, s, Printer_Profile());
}
BENCHMARK(BM_Kanamono_All_Pages)->Unit(benchmark::kMillisecond);

// The floor-data page and the eccentricity page (101 rooms a storey, 51 grid
// lines of walls) in the preview.
static void BM_Jyuusin_And_Hensin_Pages(benchmark::State& state) {
    auto p = Computed_Model();
    Null_Surface s;
    for (auto _ : state) {
        Draw_Jyuusin_Page(*p, s, Preview_Profile());
        Draw_Hensin_Page(*p, s, Preview_Profile());
    }
}
BENCHMARK(BM_Jyuusin_And_Hensin_Pages)->Unit(benchmark::kMillisecond);
