#include "checks/sheet_filter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tarvelo {

namespace {

// Only half- and full-width blanks: no ink.
bool Blank(std::string_view t) {
    while (!t.empty()) {
        if (t.front() == ' ') t.remove_prefix(1);
        else if (t.starts_with("\u3000")) t.remove_prefix(std::string_view("\u3000").size());
        else return false;
    }
    return true;
}

}  // namespace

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

void Sheet_Filter::reach(float left, float top, float right, float bottom) {
    const double past = std::max({-static_cast<double>(std::min(left, right)),
                                  -static_cast<double>(std::min(top, bottom)), std::max(left, right) - width_,
                                  std::max(top, bottom) - height_});
    if (past > overrun_) overrun_ = static_cast<float>(std::min(past, 1.0e9));
}

void Sheet_Filter::do_line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    reach(x1, y1, x2, y2);
    if (Surface* o = pass()) o->line(x1, y1, x2, y2, c);
}

void Sheet_Filter::do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) {
    reach(x1, y1, x2, y2);
    Surface* o = pass();
    if (!o) return;
    if (filled) o->fill_box(x1, y1, x2, y2, c);
    else o->box(x1, y1, x2, y2, c);
}

void Sheet_Filter::do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    // The ellipse as the surfaces draw it: r across, r x aspect high, or r
    // high and r / aspect across when it is taller than wide.
    float rx = std::fabs(r), ry = rx * std::fabs(aspect);
    if (std::fabs(aspect) > 1) ry = rx, rx = rx / std::fabs(aspect);
    reach(x - rx, y - ry, x + rx, y + ry);
    if (Surface* o = pass()) o->circle(x, y, r, c, start, end, aspect);
}

void Sheet_Filter::do_polygon(const std::vector<Point_F>& pts) {
    for (const Point_F& q : pts) reach(q.x, q.y, q.x, q.y);
    if (Surface* o = pass()) o->polygon(pts);
}

void Sheet_Filter::do_text(float x, float y, const std::string& utf8) {
    if (!Blank(utf8)) reach(x, y, x + text_width(utf8), y + text_height());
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
