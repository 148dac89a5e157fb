// The elevation editor's refresh on the largest model the tables allow: Y
// line 25 of a 50 x 50 grid, 50 spans on both storeys full of walls,
// openings and general walls, a column at every crossing; drawn into an image
// of 1920 x 700 pixels, joint hardware included.
//
// Reported apart: the elevation refresh alone (it must fit one 60 Hz frame,
// 16.7 ms), and the common refresh after a plan click: the plan editor's
// refresh into its 1920 x 1080 image, then the elevation's (under 20 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "editors/elevation_editor.h"
#include "editors/plan_editor.h"
#include "largest_model.h"
#include "ui/image_windows.h"

using namespace tarvelo;

namespace {

std::unique_ptr<Project> Largest_Model() {
    auto p = bench::Make_Started_Largest_Model();
    p->Edit.Jiku_Txy = 0;
    p->Edit.Jiku_Tn = 25;
    return p;
}

using bench::Elevation_Images;
using bench::Plan_Images;

void Check_Line(benchmark::State& state, const Project& p) {
    for (int fl = 0; fl <= 1; ++fl)
        for (int i = 1; i <= 50; ++i)
            if (p.Kabe(fl, 0, i, 25) == 0) state.SkipWithError("a span of the line is empty");
}

}  // namespace

static void BM_Elevation_Refresh_Into_Image(benchmark::State& state) {
    auto p = Largest_Model();
    Check_Line(state, *p);
    Elevation_Images w;
    Elevation_Editor ed(*p, w);
    ed.Form_Resize();
    if (w.bord_c.img.size() != QSize(1920, 700)) state.SkipWithError("the elevation image is not 1920 x 700");
    for (auto _ : state) ed.Form_Resize();
}
BENCHMARK(BM_Elevation_Refresh_Into_Image)->Unit(benchmark::kMillisecond);

// What follows a plan click: the plan editor's common refresh, then the
// elevation editor's.
static void BM_Common_Refresh_Plan_Then_Elevation(benchmark::State& state) {
    auto p = Largest_Model();
    Plan_Images pw;
    Plan_Editor plan(*p, pw);
    Elevation_Images ew;
    Elevation_Editor elevation(*p, ew);
    plan.Form_Resize();
    elevation.Form_Resize();
    if (pw.bord_c.img.size() != QSize(1920, 1080)) state.SkipWithError("the plan image is not 1920 x 1080");
    for (auto _ : state) {
        plan.Form_Resize();
        elevation.Form_Resize();
    }
}
BENCHMARK(BM_Common_Refresh_Plan_Then_Elevation)->Unit(benchmark::kMillisecond);
