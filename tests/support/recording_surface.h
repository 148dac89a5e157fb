#pragma once
// A surface that records every primitive with the state it was drawn with.
// The device is an A4 portrait page at 10 dots per mm unless told otherwise.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "draw/surface.h"

namespace tarvelo::test {

struct Call {
    std::string kind;  // "line", "box", "fill_box", "circle", "polygon", "text", "clear", "new_page"
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float r = 0, start = 0, end = 0, aspect = 1;
    Rgb_Color color = 0;
    std::string text;
    std::string font_name;
    float font_size = 0;
    Pen_Mode pen_mode = Pen_Mode::Copy;
    int draw_width = 0;
    int draw_style = 0;
    int fill_style = 0;
    Rgb_Color fill_color = 0;
    std::vector<Point_F> pts;
};

class Recording_Surface : public Surface {
public:
    explicit Recording_Surface(double width_px = 2100, double height_px = 2970, double dots_per_mm = 10)
        : w_(width_px), h_(height_px), dpm_(dots_per_mm) {}

    // A window surface changes size with its window.
    void set_device_size(double width_px, double height_px) {
        w_ = width_px;
        h_ = height_px;
    }

    double device_width_px() const override { return w_; }
    double device_height_px() const override { return h_; }
    double dots_per_mm() const override { return dpm_; }

    std::vector<Call> calls;

    // The recorded calls of one kind, in order.
    std::vector<Call> of(const std::string& kind) const {
        std::vector<Call> r;
        for (const auto& c : calls)
            if (c.kind == kind) r.push_back(c);
        return r;
    }
    // The texts drawn, one a call in order, without the single blanks.
    std::vector<std::string> texts() const {
        std::vector<std::string> r;
        for (const auto& c : calls)
            if (c.kind == "text" && c.text != " ") r.push_back(c.text);
        return r;
    }
    // The texts drawn, concatenated in order.
    std::string all_text() const {
        std::string s;
        for (const auto& c : calls)
            if (c.kind == "text") s += c.text;
        return s;
    }

    // A text as drawn: the cell top-left of its first character and its colour.
    struct Placed {
        float left = 0, top = 0;
        Rgb_Color color = 0;
    };
    // Every place where `text` was drawn as one text: its characters one
    // after another on one line, each at most a character step from the one
    // before, and no such neighbour before or after it.
    std::vector<Placed> find_all(const std::string& text) const {
        auto next_char = [&](std::size_t a, std::size_t b) {
            const Call& x = calls[a];
            const Call& y = calls[b];
            // At most the advance of this character at spacing 100: one cell
            // height per CP932 byte (a half-width character takes one).
            const float step = (x.text.size() == 1 ? 1.05f : 2.05f) * x.font_size * 0.3528f;
            return x.kind == "text" && y.kind == "text" && x.y1 == y.y1 && y.x1 > x.x1 && y.x1 - x.x1 <= step;
        };
        std::vector<Placed> r;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind != "text" || (i > 0 && next_char(i - 1, i))) continue;
            std::string joined = calls[i].text;
            std::size_t j = i;
            while (j + 1 < calls.size() && next_char(j, j + 1)) joined += calls[++j].text;
            if (joined == text) r.push_back({calls[i].x1, calls[i].y1, calls[i].color});
        }
        return r;
    }

protected:
    Call base(const char* kind) const {
        Call c;
        c.kind = kind;
        c.font_name = font_name;
        c.font_size = font_size;
        c.pen_mode = pen_mode;
        c.draw_width = draw_width;
        c.draw_style = draw_style;
        c.fill_style = fill_style;
        c.fill_color = fill_color;
        c.color = fore_color;
        return c;
    }
    void do_line(float x1, float y1, float x2, float y2, Rgb_Color col) override {
        Call c = base("line");
        c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.color = col;
        calls.push_back(c);
    }
    void do_box(float x1, float y1, float x2, float y2, Rgb_Color col, bool filled) override {
        Call c = base(filled ? "fill_box" : "box");
        c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.color = col;
        calls.push_back(c);
    }
    void do_circle(float x, float y, float r, Rgb_Color col, float start, float end, float aspect) override {
        Call c = base("circle");
        c.x1 = x, c.y1 = y, c.r = r, c.color = col, c.start = start, c.end = end, c.aspect = aspect;
        calls.push_back(c);
    }
    void do_polygon(const std::vector<Point_F>& pts) override {
        Call c = base("polygon");
        c.pts = pts;
        calls.push_back(c);
    }
    void do_text(float x, float y, const std::string& utf8) override {
        Call c = base("text");
        c.x1 = x, c.y1 = y, c.text = utf8;
        calls.push_back(c);
    }
    void do_clear() override { calls.push_back(base("clear")); }
    void do_new_page() override { calls.push_back(base("new_page")); }

private:
    double w_, h_, dpm_;
};

// The rectangle a call covers on a recording in millimetre scale: a text's
// cell (one em tall, half an em a CP932 byte wide), a line's or box's
// corners, a circle's ellipse, a polygon's points.
struct Reach {
    float left = 0, top = 0, right = 0, bottom = 0;
};
inline Reach Reach_Of(const Call& c) {
    if (c.kind == "text") {
        const float em = c.font_size * 25.4f / 72.0f;
        return {c.x1, c.y1, c.x1 + static_cast<float>(Cp932_Bytes(c.text)) * em / 2, c.y1 + em};
    }
    if (c.kind == "circle") {
        float rx = std::fabs(c.r), ry = rx * std::fabs(c.aspect);
        if (std::fabs(c.aspect) > 1) ry = rx, rx = rx / std::fabs(c.aspect);
        return {c.x1 - rx, c.y1 - ry, c.x1 + rx, c.y1 + ry};
    }
    if (c.kind == "polygon" && !c.pts.empty()) {
        Reach r{c.pts[0].x, c.pts[0].y, c.pts[0].x, c.pts[0].y};
        for (const Point_F& q : c.pts)
            r = {std::min(r.left, q.x), std::min(r.top, q.y), std::max(r.right, q.x), std::max(r.bottom, q.y)};
        return r;
    }
    return {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
}

// The sheets of a recording, each as a recording of its own: the calls
// between one page break and the next.
inline std::vector<Recording_Surface> Split_Sheets(const std::vector<Call>& calls) {
    std::vector<Recording_Surface> r(1);
    for (const Call& c : calls) {
        if (c.kind == "new_page") r.emplace_back();
        else r.back().calls.push_back(c);
    }
    return r;
}

// An A4 portrait sheet on a millimetre scale, as the report pages draw on.
inline Recording_Surface Mm_Sheet() {
    Recording_Surface s;
    s.set_scale_mm();
    return s;
}

}  // namespace tarvelo::test
