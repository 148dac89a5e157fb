#pragma once
// The editors' windows reduced to their images, for the refresh benchmarks:
// each surface paints into an image sized by the editor's layout (twips).
#include <QImage>
#include <cmath>

#include "editors/elevation_window.h"
#include "editors/plan_window.h"
#include "platform/painter_surface.h"

namespace tarvelo::bench {

// An image and the surface that paints on it.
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

// The plan window's three images: the plan is 1920 x 1080.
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

// The elevation window's two images: the drawing is 1920 x 700.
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

}  // namespace tarvelo::bench
