// The plan editor's common refresh (silent wall quantity, plan redraw with its
// calculations, outer-zone status) on the largest model the tables allow,
// drawn into a 1920 x 1080 image: 50 x 50 modules, both storeys full of
// columns and walls, 101 rooms a storey, outer zones of 49 vertices and a
// background of 20001 lines and 8001 arcs.
//
// Reported apart: the whole refresh into the image; the same refresh on a
// surface that draws nothing (the calculations and the redraw's own work);
// and the calculations alone. Drawing = whole - calculations.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <memory>
#include <vector>

#include "editors/plan_editor.h"
#include "editors/plan_input.h"
#include "editors/plan_links.h"
#include "calc/chokka.h"
#include "calc/hensin.h"
#include "calc/kabe_ryou.h"
#include "calc/kanamono.h"
#include "editors/edit_mode.h"
#include "model/init_data.h"
#include "largest_model.h"
#include "ui/image_windows.h"
#include "null_surface.h"
#include "ports/settings_store.h"
#include "platform/painter_surface.h"

using namespace tarvelo;

namespace {

std::unique_ptr<Project> Largest_Model() {
    auto p = bench::Make_Started_Largest_Model();
    bench::With_Background(*p);
    return p;
}

using bench::Null_Surface;

using Image_Window = bench::Plan_Images;

class Null_Window : public Plan_Window {
public:
    Plan_Frame f{29415, 29415, 17055, 16755, 29415, 300, 615, 0, 555};
    Null_Surface bord_s{1920, 1080}, pic_x_s{1899, 37}, pic_y_s{41, 1088};
    Plan_Frame frame() const override { return f; }
    void set_window_width(float) override {}
    void place(const Plan_Layout&) override {}
    Surface& bord() override { return bord_s; }
    Surface& pic_x() override { return pic_x_s; }
    Surface& pic_y() override { return pic_y_s; }
};

void Check_Model(benchmark::State& state, const Project& p) {
    if (!p.Kabe_Ryou.Calc_Complete) state.SkipWithError("the wall quantity did not run to its end");
    if (p.Hensin.Hensin_Rx(0) < 0) state.SkipWithError("the eccentricity was not computed");
}

}  // namespace

static void BM_Plan_Refresh_Into_Image(benchmark::State& state) {
    auto p = Largest_Model();
    Image_Window w;
    Plan_Editor ed(*p, w);
    ed.Form_Resize();
    if (w.bord_c.img.size() != QSize(1920, 1080)) state.SkipWithError("the plan image is not 1920 x 1080");
    Check_Model(state, *p);
    for (auto _ : state) ed.Form_Resize();
}
BENCHMARK(BM_Plan_Refresh_Into_Image)->Unit(benchmark::kMillisecond);

static void BM_Plan_Refresh_Drawing_Nothing(benchmark::State& state) {
    auto p = Largest_Model();
    Null_Window w;
    Plan_Editor ed(*p, w);
    ed.Form_Resize();
    Check_Model(state, *p);
    for (auto _ : state) ed.Form_Resize();
}
BENCHMARK(BM_Plan_Refresh_Drawing_Nothing)->Unit(benchmark::kMillisecond);

// Space pressed and released on the plan: the other storey drawn, then the
// current one again.
static void BM_Plan_Peek_Press_And_Release(benchmark::State& state) {
    auto p = Largest_Model();
    Image_Window w;
    Plan_Editor ed(*p, w);
    ed.Form_Resize();
    for (auto _ : state) {
        ed.Bord_KeyDown(Key_Space, 0);
        ed.Bord_KeyUp(Key_Space, 0);
    }
}
BENCHMARK(BM_Plan_Peek_Press_And_Release)->Unit(benchmark::kMillisecond);

// The calculations of one refresh, in the refresh's order.
static void BM_Plan_Refresh_Calculations(benchmark::State& state) {
    auto p = Largest_Model();
    Calc_Grid_Lines(*p);
    for (auto _ : state) {
        Calc_Kabe_Ryou(*p, -1);
        Calc_Chokkaritu_Hashira(*p);
        Calc_Chokkaritu_Kabe(*p, 0);
        Calc_Chokkaritu_Kabe(*p, 1);
        Calc_Zone_Lines(*p, 0);
        Calc_Jyuusin(*p);
        Calc_Gousin(*p);
        Calc_Hensin(*p);
        Calc_Kanamono(*p);
        Calc_Zone_Lines(*p, 0);
        benchmark::DoNotOptimize(p->Kanamono.Kanamono(0, 25, 25));
    }
    Check_Model(state, *p);
}
BENCHMARK(BM_Plan_Refresh_Calculations)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets: the pointer benchmarks run the plan editor's window.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
