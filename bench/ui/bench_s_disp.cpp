// The brace-check page is drawn again after every edit while the real-time
// check is on: the whole page at the largest model, its wall calculation
// done, on a page image of a typical window (700 x 994 pixels), prepared as
// the window prepares it.
#include <benchmark/benchmark.h>

#include "calc/kabe_ryou.h"
#include <QImage>

#include "checks/bord_page.h"
#include "draw/report_text.h"
#include "platform/painter_surface.h"
#include "largest_model.h"
#include "model/init_data.h"
#include "ports/settings_store.h"

using namespace tarvelo;

namespace {

void BM_Bord_Page_Redraw(benchmark::State& state) {
    auto p = bench::Make_Started_Largest_Model();
    Calc_Kabe_Ryou(*p, -1);
    if (!p->Kabe_Ryou.Calc_Complete) {
        state.SkipWithError("the model does not calculate through");
        return;
    }
    QImage page(700, 994, QImage::Format_RGB32);
    for (auto _ : state) {
        Painter_Surface surface(&page);
        surface.set_scale(0, 0, 198, 285);
        surface.clear();
        Draw_Bord_Page(*p, surface, Bord_Profile());
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_Bord_Page_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
