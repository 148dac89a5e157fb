#pragma once
// The one drawing surface every plan, page and sheet is written against.
//
// It behaves like a picture box or a printer page: a user scale over the
// drawable area, a current position, a pen (width in device pixels, line
// style 0..4), a fill (style and colour), a fore colour, a font (name, size in
// points) and the primitives line, box, filled box, circle/arc, polygon and
// text at the current position. Text is placed by its cell top-left and
// advances by the byte rule (half an em per CP932 byte), never by font metrics.
//
// The state lives here so that every backend resolves it the same way; a
// backend only turns resolved primitives into output. The state persists
// between drawing steps and between redraws, as the editors rely on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/rgb_color.h"

namespace tarvelo {

struct Point_F {
    float x = 0;
    float y = 0;
};

// Line styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
// Fill styles: 0 solid, 1 transparent (the default), 2..7 hatches.
// Pen modes: copy paints the colour; XOR combines it with what is there, so
// drawing the same thing twice gives the picture back.
enum class Pen_Mode { Copy, Xor };

// The drawing state of a surface: what its primitives are drawn with besides
// their own arguments. One record, so that what keeps or hands on the state
// (a kept layer, the preview's sheet filter) takes every field of it, a
// field added here as well.
struct Drawing_State {
    float current_x = 0;
    float current_y = 0;
    Pen_Mode pen_mode = Pen_Mode::Copy;  // lines, boxes, circles and polygons
    int draw_width = 1;            // pen width in device pixels
    int draw_style = 0;            // 0..4
    int fill_style = 1;            // 0 solid, 1 transparent
    Rgb_Color fill_color = 0;
    Rgb_Color fore_color = 0;      // line colour when none is given, and text colour
    Rgb_Color back_color = RGB(255, 255, 255);  // what clear() paints
    std::string font_name = "ＭＳ ゴシック";
    float font_size = 9;           // points
    bool font_bold = false;
    // A CAD drawing has layers and pens in place of colours and widths: the
    // layer and pen of the lines, boxes and arcs that follow, and those of the
    // texts. Surfaces that put ink on paper or screen ignore them.
    struct Cad_Attr {
        std::uint8_t layer = 0;
        std::uint8_t pen = 1;
        friend bool operator==(const Cad_Attr&, const Cad_Attr&) = default;
    };
    Cad_Attr cad_lines;
    Cad_Attr cad_texts;

    friend bool operator==(const Drawing_State&, const Drawing_State&) = default;
};

// The surface's drawing state is its Drawing_State, read and set field by
// field (s.fore_color = ...) as a picture box's properties are.
class Surface : public Drawing_State {
public:
    virtual ~Surface() = default;

    // A surface compares with nothing, neither another surface nor a state:
    // the state's == would compare the drawing states alone and say nothing
    // of what was drawn. Where the states are meant, compare them as such:
    // static_cast<const Drawing_State&>(s) == ...
    friend bool operator==(const Surface&, const Drawing_State&) = delete;

    // --- user scale --------------------------------------------------------
    // Maps the user rectangle (left, top, width, height) onto the whole
    // drawable area; width or height may be negative to flip an axis.
    void set_scale(float left, float top, float width, float height);
    // One unit is one millimetre, origin at the top-left of the drawable area.
    void set_scale_mm();
    float scale_left() const { return scale_left_; }
    float scale_top() const { return scale_top_; }
    float scale_width() const { return scale_width_; }
    float scale_height() const { return scale_height_; }

    // Size of the drawable area in device pixels and the device resolution.
    virtual double device_width_px() const = 0;
    virtual double device_height_px() const = 0;
    virtual double dots_per_mm() const = 0;

    // User units to device pixels (and one user unit's length in pixels).
    double to_device_x(float x) const { return to_device_x(x, device_width_px()); }
    double to_device_y(float y) const { return to_device_y(y, device_height_px()); }
    double units_to_px_x(float w) const;
    double units_to_px_y(float h) const;
    // Device pixels back to user units (a mouse position on the surface).
    float to_user_x(double px) const;
    float to_user_y(double py) const;

    // Height of one text cell (one em) and width of a text by the byte rule,
    // both in user units along the vertical and horizontal axes.
    float text_height() const;
    float text_width(const std::string& utf8) const;

    // --- primitives ------------------------------------------------------------
    // Each leaves the current position as a picture box does: line and box at
    // their second corner, circle at its centre, text after its last character.
    // An element with a coordinate (or radius, angle, aspect) that is infinite
    // or no number is skipped whole and leaves the current position as it was.
    void line(float x1, float y1, float x2, float y2) { line(x1, y1, x2, y2, fore_color); }
    void line(float x1, float y1, float x2, float y2, Rgb_Color c);
    void box(float x1, float y1, float x2, float y2, Rgb_Color c);
    void fill_box(float x1, float y1, float x2, float y2, Rgb_Color c);
    // Circle or arc about (x, y) with radius r in horizontal user units; angles
    // in radians counter-clockwise; start == end == 0 draws the full circle;
    // aspect is height / width of the ellipse.
    void circle(float x, float y, float r, Rgb_Color c, float start = 0, float end = 0, float aspect = 1);
    // Closed polygon outlined with the fore colour and filled with the fill style and colour.
    void polygon(const std::vector<Point_F>& pts);
    // Text with its cell top-left at the current position.
    void print(const std::string& utf8);
    // A whole text handed over with its anchor point (x, y), its height si
    // (user units), width sc (per cent), angle ra (radians), anchor code po
    // (1..9 in keypad layout) and character spacing pi, for a surface that
    // places texts itself (a CAD drawing). Other surfaces draw nothing; the
    // report pages use it only where their profile says so.
    void anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po, int pi);
    void clear();
    // Starts a new page; backends emit it lazily, only once something is drawn after it.
    void new_page();
    // Ends the document (printer and PDF backends finish the job).
    virtual void end_doc() {}

    // --- kept layers -----------------------------------------------------------
    // Draws a layer over a surface just cleared, such as the plan's under
    // layers: draw() draws it, and content is a digest of everything draw()
    // reads other than this surface. Over a clear, what draw() puts down
    // depends on nothing else, so a backend that keeps layers keeps the
    // result; asked again, just after a clear in the same colour, for the
    // same content with the same scale, device size and drawing state, it
    // puts the kept picture down without calling draw() and leaves the
    // drawing state as draw() left it. Elsewhere (something drawn since the
    // clear, a backend that keeps no layers) draw() simply draws. A layer
    // inside a layer is part of it.
    void layer(std::uint64_t content, const std::function<void()>& draw);

protected:
    // The same on a device of the given size in pixels, for a backend that
    // knows its own.
    double to_device_x(float x, double device_width) const {
        return Units_To_Px(x - scale_left_, scale_width_, device_width);
    }
    double to_device_y(float y, double device_height) const {
        return Units_To_Px(y - scale_top_, scale_height_, device_height);
    }
    // A length in user units on an axis of the given scale and device size.
    static double Units_To_Px(float units, float scale, double device) {
        if (scale == 0) return units;
        return static_cast<double>(units) * device / static_cast<double>(scale);
    }

    // Backends receive resolved primitives in user units; the state above is current.
    virtual void do_line(float x1, float y1, float x2, float y2, Rgb_Color c) = 0;
    virtual void do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) = 0;
    virtual void do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) = 0;
    virtual void do_polygon(const std::vector<Point_F>& pts) = 0;
    virtual void do_text(float x, float y, const std::string& utf8) = 0;
    virtual void do_anchored_text(const std::string&, float, float, float, float, float, int, int) {}
    virtual void do_clear() = 0;
    virtual void do_new_page() = 0;
    // Kept layers, for a backend that keeps them, asked only just after a
    // clear. put_layer puts down the picture kept under key (false: none
    // kept, or the device was touched since the clear). begin_layer tells
    // that a layer is drawn next (false: it will not be kept); end_layer
    // that it is drawn, to be kept under key unless keep is false.
    virtual bool put_layer(std::uint64_t) { return false; }
    virtual bool begin_layer() { return false; }
    virtual void end_layer(std::uint64_t, bool) {}

private:
    // The state a layer starts from and leaves: the drawing state and
    // whether the page has been drawn on.
    struct State {
        Drawing_State drawing;
        bool drawn_on_page;
    };
    State state() const;
    void set_state(const State& s);
    std::uint64_t layer_key(std::uint64_t content, const State& s) const;
    // An element is drawn: a pending page break goes out first.
    void flush_page();

    bool page_pending_ = false;
    bool drawn_on_page_ = false;
    // Nothing drawn since the last clear, which painted back_color_cleared_.
    bool fresh_ = false;
    Rgb_Color back_color_cleared_ = 0;
    bool layering_ = false;
    // The state each kept layer left, newest last (a few).
    struct Layer_End {
        std::uint64_t key;
        State end;
    };
    std::vector<Layer_End> layer_ends_;
    float scale_left_ = 0;
    float scale_top_ = 0;
    float scale_width_ = 0;   // 0 until a scale is set: then one unit is one pixel
    float scale_height_ = 0;
};

}  // namespace tarvelo
