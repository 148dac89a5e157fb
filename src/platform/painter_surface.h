#pragma once
// The drawing surface on a QPainter: screen images, printers and PDF files.

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QRawFont>
#include <QVector>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "draw/surface.h"
#include "platform/fast_raster.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace tarvelo {

// The family a Windows font name is drawn with here.
QString Substitute_Font(const std::string& windows_name);

class Painter_Surface : public Surface {
public:
    // Starts painting on dev. For a QPrinter or QPdfWriter pass it as paged
    // so that new pages reach it.
    explicit Painter_Surface(QPaintDevice* dev, QPagedPaintDevice* paged = nullptr);
    // A surface not yet painting anywhere: bind() gives it a device. Its
    // drawing state lives on from one device (or image size) to the next.
    Painter_Surface();
    ~Painter_Surface() override;
    Painter_Surface(const Painter_Surface&) = delete;
    Painter_Surface& operator=(const Painter_Surface&) = delete;

    double device_width_px() const override;
    double device_height_px() const override;
    double dots_per_mm() const override;
    void end_doc() override;

    // The painter, with everything drawn so far handed to it.
    QPainter& painter() {
        settle_clear();
        flush_all();
        clear_intact_ = false;
        return painter_;
    }

    // Ends painting on the current device, if any, and starts on dev.
    void bind(QPaintDevice* dev, QPagedPaintDevice* paged = nullptr);
    // Ends painting; the drawing state is kept for the next bind().
    void release();
    bool bound() const { return dev_ != nullptr && painter_.isActive(); }

    // Text on a printer or PDF goes to the painter as runs of glyphs, each
    // character at the place the byte rule gives it. With this on, each
    // character is handed to the painter as a text of its own instead, the
    // painter laying it out: the same places, the way to check them.
    void set_text_per_character(bool on) { text_per_character_ = on; }

    // Whether layers are kept (on an image, the default) or always drawn
    // straight, as the plan was drawn before layers were kept.
    void keep_layers(bool on);
    // How many times a kept layer was put down in place of drawing it.
    int layers_put() const { return layers_put_; }

protected:
    void do_line(float x1, float y1, float x2, float y2, Rgb_Color c) override;
    void do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) override;
    void do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) override;
    void do_polygon(const std::vector<Point_F>& pts) override;
    void do_text(float x, float y, const std::string& utf8) override;
    void do_clear() override;
    void do_new_page() override;
    bool put_layer(std::uint64_t key) override;
    bool begin_layer() override;
    void end_layer(std::uint64_t key, bool keep) override;
    // The device's size or resolution changed (a printer's new sheet in
    // another orientation): take them again.
    void device_changed();

private:
    // One character as laid out once in the current font: drawn again and
    // again without shaping it anew.
    struct Glyph {
        QImage mask;       // coverage, 8 bits
        QPointF offset;    // of the mask's top-left from the pen position on the baseline
    };
    // The glyphs one font gives a character, placed from the pen position on
    // the baseline.
    struct Font_Glyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> places;
    };
    // The characters of one font drawn into images so far. They depend on
    // the font alone, so every surface of the thread shares them: a page
    // drawn on a new surface finds its characters ready.
    using Glyph_Masks = std::unordered_map<std::string, Glyph>;
    // A font of the texts with what was made of its characters so far.
    struct Text_Font {
        QFont font;
        std::shared_ptr<Glyph_Masks> masks;
        std::unordered_map<std::string, std::vector<Font_Glyphs>> shapes;
    };
    using Font_Key = std::tuple<std::string, int, bool>;  // name, pixel size, bold
    static std::shared_ptr<Glyph_Masks> Masks_Of(const Font_Key& key);

    QPen pen_for(Rgb_Color c) const;
    const QBrush& fill_brush();
    QPointF dev(float x, float y) const;
    void use_pen(Rgb_Color c);
    void use_brush(const QBrush& b);
    void use_mode();
    void flush_lines();
    bool solid_thin_pen() const { return draw_style == 0 && draw_width <= 1; }
    // Drawn straight into the image's pixels: thin pens of the five line
    // styles (and no pen at all) on an image.
    bool fast_pen() const { return fast_.ok() && draw_width <= 1; }
    bool no_pen() const { return draw_style == 5; }
    // The dash pattern of the line style in effect, from its start.
    Fast_Raster::Dashes dashes() const;
    void fast_polyline(const QPolygonF& pts, Rgb_Color c);
    bool xor_mode() const { return pen_mode == Pen_Mode::Xor; }
    const QFont& text_font(double em_px);
    const Glyph& glyph(const std::string& ch);
    const std::vector<Font_Glyphs>& shaped(const std::string& ch);
    // Hands the glyphs gathered so far to the painter.
    void flush_text();
    void flush_all();

    QPaintDevice* dev_ = nullptr;
    QPagedPaintDevice* paged_ = nullptr;
    QPainter painter_;
    bool raster_ = false;  // painting on an image: the fast forms apply
    Fast_Raster fast_;
    // The device's size and resolution, as they were when painting began.
    double dev_width_ = 0, dev_height_ = 0, dev_dpm_ = 96 / 25.4;
    // What the painter was last given, so that long runs of lines in one pen
    // do not rebuild it for every line.
    bool pen_set_ = false;
    Rgb_Color pen_color_ = 0;
    int pen_width_ = 0;
    int pen_style_ = 0;
    bool xor_set_ = false;
    // Lines waiting to be drawn together, all in the pen and mode set.
    QVector<QLineF> lines_;
    // The brush of the fill style and colour last asked for.
    QBrush brush_;
    int brush_style_ = -1;
    Rgb_Color brush_color_ = 0;
    // The fonts of the texts drawn so far, the current one, and what it was
    // asked for by.
    std::map<Font_Key, Text_Font> fonts_;
    Text_Font* font_ = nullptr;
    std::string font_key_name_;
    double font_key_px_ = -1;
    bool font_key_bold_ = false;
    bool painter_font_set_ = false;  // the painter has font_ (painting resets it)
    bool text_per_character_ = false;
    // Glyphs waiting to be drawn together, all in one font and colour.
    QRawFont run_font_;
    Rgb_Color run_color_ = 0;
    QList<quint32> run_glyphs_;
    QList<QPointF> run_places_;
    // Kept layers: pictures drawn over a clear, the last two, newest last;
    // and whether the image holds just what the last clear painted.
    struct Kept_Layer {
        std::uint64_t key = 0;
        int width = 0, height = 0;
        Fast_Raster::Picture pixels;
    };
    bool keep_layers_ = true;
    int layers_put_ = 0;
    std::vector<Kept_Layer> layers_;
    bool clear_intact_ = false;
    bool layering_ = false;
    // A clear of an image is painted when something is drawn after it, or
    // the image is let go; a kept picture put down in its place saves it.
    bool clear_pending_ = false;
    std::uint32_t clear_pixel_ = 0;
    void settle_clear();
};

}  // namespace tarvelo
