#pragma once
// The drawing surface on a QPainter: screen images, printers and PDF files.

#include <QFont>
#include <QPainter>

#include "model/surface.h"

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

    QPainter& painter() { return painter_; }

    // Ends painting on the current device, if any, and starts on dev.
    void bind(QPaintDevice* dev, QPagedPaintDevice* paged = nullptr);
    // Ends painting; the drawing state is kept for the next bind().
    void release();
    bool bound() const { return dev_ != nullptr && painter_.isActive(); }

protected:
    void do_line(float x1, float y1, float x2, float y2, Rgb_Color c) override;
    void do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) override;
    void do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) override;
    void do_polygon(const std::vector<Point_F>& pts) override;
    void do_text(float x, float y, const std::string& utf8) override;
    void do_clear() override;
    void do_new_page() override;

private:
    QPen pen_for(Rgb_Color c) const;
    QBrush fill_brush() const;
    QPointF dev(float x, float y) const;
    void use_pen(Rgb_Color c);
    void use_brush(const QBrush& b);
    void use_mode();
    const QFont& text_font(double em_px);

    QPaintDevice* dev_ = nullptr;
    QPagedPaintDevice* paged_ = nullptr;
    QPainter painter_;
    // What the painter was last given, so that long runs of lines in one pen
    // do not rebuild it for every line.
    bool pen_set_ = false;
    Rgb_Color pen_color_ = 0;
    int pen_width_ = 0;
    int pen_style_ = 0;
    bool xor_set_ = false;
    QFont font_;
    std::string font_key_name_;
    double font_key_px_ = -1;
    bool font_key_bold_ = false;
};

}  // namespace tarvelo
