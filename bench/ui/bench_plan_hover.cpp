// Pointer moves over the plan editor window on the largest model the tables
// allow, its plan drawn about 1920 x 1080 pixels: the move handler, and the
// repaint it asks for, until the window has painted.
//
//  - a move onto the next column moves the hover circle: only the two marks'
//    places are painted again (over the plan image, which stays as drawn);
//  - a move within the same grid point changes nothing and paints nothing.
// Counters: paints per move and the pixels they covered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <memory>

#include "editors/ui/edit_screen.h"
#include "largest_model.h"
#include "model/init_data.h"
#include "ports/settings_store.h"

using namespace tarvelo;

namespace {

class Paint_Count : public QObject {
public:
    long paints = 0;
    long pixels = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += long{r.width()} * r.height();
        }
        return QObject::eventFilter(o, e);
    }
};

struct Hover_Window {
    std::unique_ptr<Project> p = Make_Project();
    Memory_Settings settings;
    std::unique_ptr<Edit_Screen> es;
    Paint_Count count;

    Hover_Window() {
        Set_Start_Controls(*p);
        Init_Data(*p, settings);
        bench::Fill_Largest_Model(*p);
        bench::With_Background(*p);
        es = std::make_unique<Edit_Screen>(*p, settings);
        // Larger than the test screen, which a stored size would be fitted to.
        es->resize(1961, 1200);
        es->show();
        es->Form_Resize();
        QApplication::processEvents();
        p->Edit.Edit_Mode = 0;
        es->Bord().installEventFilter(&count);
    }
    // The pointer at model point (x, y) mm, then everything the window does about it.
    void Move(float x, float model_y) {
        Plan_Canvas& c = es->Bord();
        const Surface& s = std::as_const(c).mapping();
        const QPointF at(s.to_device_x(x), s.to_device_y(Flip_Y(*p, model_y)));
        QMouseEvent e(QEvent::MouseMove, at, c.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&c, &e);
        QApplication::processEvents();
    }
    void Report(benchmark::State& state, long moves) {
        const long plan_pixels = long{es->Bord().width()} * es->Bord().height();
        state.counters["paints_per_move"] = static_cast<double>(count.paints) / static_cast<double>(moves);
        state.counters["pixels_per_paint"] =
            count.paints ? static_cast<double>(count.pixels) / static_cast<double>(count.paints) : 0.0;
        state.counters["plan_pixels"] = static_cast<double>(plan_pixels);
        if (es->Bord().width() < 1800) state.SkipWithError("the plan is narrower than intended");
    }
};

}  // namespace

static void BM_Hover_Move_To_Another_Column(benchmark::State& state) {
    Hover_Window w;
    Project& p = *w.p;
    const float y = p.Grid_Y(25);
    w.Move(p.Grid_X(25), y);
    w.count.paints = w.count.pixels = 0;
    const int refreshes = w.es->refresh_count;
    long moves = 0;
    for (auto _ : state) {
        w.Move(p.Grid_X(moves % 2 == 0 ? 26 : 25), y);
        ++moves;
    }
    w.Report(state, moves);
    if (w.es->refresh_count != refreshes) state.SkipWithError("a move redrew the plan");
    if (w.count.paints == 0) state.SkipWithError("the mark was never painted");
    // Two small circles, nowhere near the whole plan.
    if (w.count.pixels > w.count.paints * 20000) state.SkipWithError("a move painted more than its marks");
}
BENCHMARK(BM_Hover_Move_To_Another_Column)->Unit(benchmark::kMicrosecond);

static void BM_Hover_Move_Within_A_Grid_Point(benchmark::State& state) {
    Hover_Window w;
    Project& p = *w.p;
    const float x = p.Grid_X(25), y = p.Grid_Y(25);
    w.Move(x, y);
    w.count.paints = w.count.pixels = 0;
    long moves = 0;
    for (auto _ : state) {
        w.Move(x + (moves % 2 == 0 ? 100.0f : -100.0f), y + 50.0f);
        ++moves;
    }
    w.Report(state, moves);
    if (w.count.paints != 0) state.SkipWithError("a move that changes nothing painted");
}
BENCHMARK(BM_Hover_Move_Within_A_Grid_Point)->Unit(benchmark::kMicrosecond);
