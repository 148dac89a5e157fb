#include "checks/sheet_filter.h"

#include <cmath>

namespace tarvelo {

Sheet_Filter::Sheet_Filter(Surface* out, Sheet_Size printable, int keep)
    : out_(out), width_(printable.width), height_(printable.height), dpm_(1), keep_(out ? keep : 0) {
    if (out_) {
        const double k = std::fabs(out_->units_to_px_y(1.0f));
        if (std::isfinite(k) && k > 0) dpm_ = k;
        // A text of the same height there: out counts points at its own dots per mm.
        const double out_dpm = out_->dots_per_mm();
        if (std::isfinite(out_dpm) && out_dpm > 0) font_factor_ = dpm_ / out_dpm;
    }
    set_scale_mm();
}

Surface* Sheet_Filter::pass() {
    drawn_ = true;
    if (sheet_ != keep_) return nullptr;
    Surface& o = *out_;
    // The whole drawing state, the font at the window's dots.
    static_cast<Drawing_State&>(o) = *this;
    o.font_size = static_cast<float>(font_size * font_factor_);
    return &o;
}

void Sheet_Filter::do_line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (Surface* o = pass()) o->line(x1, y1, x2, y2, c);
}

void Sheet_Filter::do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) {
    Surface* o = pass();
    if (!o) return;
    if (filled) o->fill_box(x1, y1, x2, y2, c);
    else o->box(x1, y1, x2, y2, c);
}

void Sheet_Filter::do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    if (Surface* o = pass()) o->circle(x, y, r, c, start, end, aspect);
}

void Sheet_Filter::do_polygon(const std::vector<Point_F>& pts) {
    if (Surface* o = pass()) o->polygon(pts);
}

void Sheet_Filter::do_text(float x, float y, const std::string& utf8) {
    Surface* o = pass();
    if (!o) return;
    o->current_x = x;
    o->current_y = y;
    o->print(utf8);
}

void Sheet_Filter::do_anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po,
                                    int pi) {
    if (Surface* o = pass()) o->anchored_text(utf8, x, y, si, sc, ra, po, pi);
}

}  // namespace tarvelo
