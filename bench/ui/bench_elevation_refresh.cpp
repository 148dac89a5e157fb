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
#include <QImage>
#include <cmath>
#include <memory>

#include "editors/elevation_editor.h"
#include "editors/plan_editor.h"
#include "largest_model.h"
#include "model/init_data.h"
#include "platform/painter_surface.h"
#include "ports/settings_store.h"

using namespace tarvelo;

namespace {

std::unique_ptr<Project> Largest_Model() {
    auto p = Make_Project();
    Memory_Settings settings;
    Set_Start_Controls(*p);
    Init_Data(*p, settings);
    bench::Fill_Largest_Model(*p);
    p->Edit.Jiku_Txy = 0;
    p->Edit.Jiku_Tn = 25;
    return p;
}

// An image and the surface that paints on it, sized by the layout (twips).
struct Canvas {
    QImage img;
    Painter_Surface s;
    void fit(const Plan_Rect& r) {
        QSize size(static_cast<int>(std::lround(r.width / 15)), static_cast<int>(std::lround(r.height / 15)));
        if (img.size() != size) {
            s.release();
            img = QImage(size, QImage::Format_RGB32);
        }
        if (!s.bound()) s.bind(&img);
    }
};

// The elevation window reduced to its two images: the drawing is 1920 x 700.
class Elevation_Images : public Elevation_Window {
public:
    Elevation_Frame f{28800, 11670, 11370, 450, 420};
    Canvas bord_c, pic_c;
    Elevation_Frame frame() const override { return f; }
    void set_window_width(float) override {}
    void place(const Elevation_Layout& l) override {
        bord_c.fit(l.bord);
        pic_c.fit(l.pic_xy);
    }
    Surface& bord() override { return bord_c.s; }
    Surface& pic_xy() override { return pic_c.s; }
    void drawn() override {
        bord_c.s.release();
        pic_c.s.release();
    }
};

// The plan window reduced to its three images: the plan is 1920 x 1080.
class Plan_Images : public Plan_Window {
public:
    Plan_Frame f{29415, 29415, 17055, 16755, 29415, 300, 615, 0, 555};
    Canvas bord_c, pic_x_c, pic_y_c;
    Plan_Frame frame() const override { return f; }
    void set_window_width(float) override {}
    void place(const Plan_Layout& l) override {
        f.pic_y_height = l.pic_y.height;
        bord_c.fit(l.bord);
        pic_x_c.fit(l.pic_x);
        pic_y_c.fit(l.pic_y);
    }
    Surface& bord() override { return bord_c.s; }
    Surface& pic_x() override { return pic_x_c.s; }
    Surface& pic_y() override { return pic_y_c.s; }
    void drawn() override {
        bord_c.s.release();
        pic_x_c.s.release();
        pic_y_c.s.release();
    }
};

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
