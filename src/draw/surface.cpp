/*
 * Resolves the shared drawing state before handing primitives to a backend: each primitive drops
 * non-finite input, lets any pending page break out, calls the backend and moves the current
 * position. new_page marks a break pending only when the page has been drawn on, and flush_page
 * emits it before the next element. Scale conversions treat a zero scale as one unit per pixel.
 * layer() replays a kept picture just after a clear when a digest of content, background, scale,
 * device and state matches, remembering at most four end states.
 */
#include "draw/surface.h"

#include <cmath>

#include "base/digest.h"
#include "base/text.h"

namespace tarvelo {

namespace {

// An element with a coordinate that is no number is not drawn at all: no
// backend could place it, and a stray infinity would fill a whole page.
template <typename... T>
bool Finite(T... v) {
    // A fold over the arguments; true only when every one is finite.
    return (std::isfinite(v) && ...);
}

}  // namespace

void Surface::set_scale(float left, float top, float width, float height) {
    scale_left_ = left;
    scale_top_ = top;
    scale_width_ = width;
    scale_height_ = height;
}

void Surface::set_scale_mm() {
    double dpm = dots_per_mm();
    set_scale(0, 0, static_cast<float>(device_width_px() / dpm), static_cast<float>(device_height_px() / dpm));
}

double Surface::units_to_px_x(float w) const { return Units_To_Px(w, scale_width_, device_width_px()); }
double Surface::units_to_px_y(float h) const { return Units_To_Px(h, scale_height_, device_height_px()); }

float Surface::to_user_x(double px) const {
    double w = device_width_px();
    // With no scale set or no device size, pixels pass through unchanged, matching Units_To_Px.
    if (scale_width_ == 0 || w <= 0) return static_cast<float>(px);
    // E.g. left 0, width 210, device 2480 px: pixel 1240 maps to 105.
    return static_cast<float>(scale_left_ + px * static_cast<double>(scale_width_) / w);
}

float Surface::to_user_y(double py) const {
    double h = device_height_px();
    if (scale_height_ == 0 || h <= 0) return static_cast<float>(py);
    return static_cast<float>(scale_top_ + py * static_cast<double>(scale_height_) / h);
}

float Surface::text_height() const {
    // Points to millimetres, then to pixels: 9 pt is 3.175 mm.
    double em_px = static_cast<double>(font_size) * 25.4 / 72.0 * dots_per_mm();
    double per_unit = std::fabs(units_to_px_y(1.0f));
    return per_unit > 0 ? static_cast<float>(em_px / per_unit) : 0.0f;
}

float Surface::text_width(const std::string& utf8) const {
    double em_px = static_cast<double>(font_size) * 25.4 / 72.0 * dots_per_mm();
    double per_unit = std::fabs(units_to_px_x(1.0f));
    if (per_unit <= 0) return 0.0f;
    // Half an em per CP932 byte: at 9 pt on a millimetre scale, 4 bytes give 6.35 mm.
    return static_cast<float>(Cp932_Bytes(utf8) * em_px / 2.0 / per_unit);
}

void Surface::flush_page() {
    // Drawing ends freshness, so layer() draws rather than replays until the next clear.
    fresh_ = false;
    if (page_pending_) {
        page_pending_ = false;
        do_new_page();
    }
    // A later new_page now records a break.
    drawn_on_page_ = true;
}

void Surface::line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (!Finite(x1, y1, x2, y2)) return;
    flush_page();
    do_line(x1, y1, x2, y2, c);
    current_x = x2;
    current_y = y2;
}

void Surface::box(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (!Finite(x1, y1, x2, y2)) return;
    flush_page();
    do_box(x1, y1, x2, y2, c, false);
    current_x = x2;
    current_y = y2;
}

void Surface::fill_box(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (!Finite(x1, y1, x2, y2)) return;
    flush_page();
    do_box(x1, y1, x2, y2, c, true);
    current_x = x2;
    current_y = y2;
}

void Surface::circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    if (!Finite(x, y, r, start, end, aspect)) return;
    flush_page();
    do_circle(x, y, r, c, start, end, aspect);
    current_x = x;
    current_y = y;
}

void Surface::polygon(const std::vector<Point_F>& pts) {
    // A polygon leaves the current position alone; an empty one or one with any non-finite vertex
    // is dropped whole.
    if (pts.empty()) return;
    for (const Point_F& p : pts)
        if (!Finite(p.x, p.y)) return;
    flush_page();
    do_polygon(pts);
}

void Surface::print(const std::string& utf8) {
    if (utf8.empty() || !Finite(current_x, current_y)) return;
    flush_page();
    do_text(current_x, current_y, utf8);
    // Advancing by the byte-rule width lets consecutive prints follow on.
    current_x += text_width(utf8);
}

void Surface::anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po,
                            int pi) {
    if (utf8.empty() || !Finite(x, y, si, sc, ra)) return;
    flush_page();
    do_anchored_text(utf8, x, y, si, sc, ra, po, pi);
}

void Surface::clear() {
    do_clear();
    // The cleared colour goes into the layer key, so a clear in another colour never replays a
    // kept layer.
    fresh_ = true;
    back_color_cleared_ = back_color;
    current_x = scale_left_;
    current_y = scale_top_;
}

void Surface::new_page() {
    // After new_page, layer() draws instead of replaying until the next clear.
    fresh_ = false;
    // A new_page on a page with nothing drawn adds no break, so repeated calls give at most one.
    if (drawn_on_page_) {
        page_pending_ = true;
        drawn_on_page_ = false;
    }
    current_x = scale_left_;
    current_y = scale_top_;
}

Surface::State Surface::state() const { return State{*this, drawn_on_page_}; }

void Surface::set_state(const State& s) {
    // Only the Drawing_State base is overwritten.
    static_cast<Drawing_State&>(*this) = s.drawing;
    drawn_on_page_ = s.drawn_on_page;
}

std::uint64_t Surface::layer_key(std::uint64_t content, const State& s) const {
    Digest d;
    d.add(content);
    d.add(back_color_cleared_);
    for (float v : {scale_left_, scale_top_, scale_width_, scale_height_}) d.add(v);
    for (double v : {device_width_px(), device_height_px(), dots_per_mm()}) d.add(v);
    d.add_record(s.drawing);
    d.add(s.drawn_on_page);
    return d.value();
}

void Surface::layer(std::uint64_t content, const std::function<void()>& draw) {
    // A layer inside a layer, or one after drawing since the clear, draws directly.
    if (layering_ || !fresh_) {
        draw();
        return;
    }
    const std::uint64_t key = layer_key(content, state());
    for (auto it = layer_ends_.begin(); it != layer_ends_.end(); ++it) {
        if (it->key != key || !put_layer(key)) continue;
        const Layer_End kept = *it;
        // The reused entry moves to the end, so the eviction below drops the least recently used.
        layer_ends_.erase(it);
        layer_ends_.push_back(kept);
        // The state is left as draw() left it when the layer was recorded.
        set_state(kept.end);
        fresh_ = false;
        return;
    }
    if (!begin_layer()) {
        draw();
        return;
    }
    layering_ = true;
    try {
        draw();
    } catch (...) {
        layering_ = false;
        end_layer(key, false);
        throw;
    }
    layering_ = false;
    end_layer(key, true);
    // An older entry with this key goes, then the oldest entry if four remain, keeping at most
    // four.
    std::erase_if(layer_ends_, [&](const Layer_End& l) { return l.key == key; });
    if (layer_ends_.size() >= 4) layer_ends_.erase(layer_ends_.begin());
    layer_ends_.push_back(Layer_End{key, state()});
}

}  // namespace tarvelo
