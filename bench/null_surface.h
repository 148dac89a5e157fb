/*
 * Gives drawing routines a Surface with a caller-chosen device size and resolution, whose every
 * primitive and page hook returns at once without doing anything.
 */
#pragma once
// A surface that draws nothing: what a benchmark measures is the drawing
// routine's own work.
#include <string>
#include <vector>

#include "draw/surface.h"

namespace tarvelo::bench {

class Null_Surface : public Surface {
public:
    // The default resolution of 96 / 25.4 is about 3.78 dots per millimetre, the density of a
    // 96-dpi screen.
    Null_Surface(double w, double h, double dots_per_mm = 96 / 25.4) : w_(w), h_(h), dpm_(dots_per_mm) {}
    double device_width_px() const override { return w_; }
    double device_height_px() const override { return h_; }
    double dots_per_mm() const override { return dpm_; }
    double w_, h_, dpm_;

protected:
    // Each hook ignores its arguments, so no call leaves a trace that could be counted or checked
    // afterwards.
    void do_line(float, float, float, float, Rgb_Color) override {}
    void do_box(float, float, float, float, Rgb_Color, bool) override {}
    void do_circle(float, float, float, Rgb_Color, float, float, float) override {}
    void do_polygon(const std::vector<Point_F>&) override {}
    void do_text(float, float, const std::string&) override {}
    void do_clear() override {}
    void do_new_page() override {}
};

}  // namespace tarvelo::bench
