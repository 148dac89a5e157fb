#include "platform/painter_surface.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

#include "model/text.h"

namespace tarvelo {

namespace {

QColor To_QColor(Rgb_Color c) { return QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)); }

constexpr double Pi = 3.14159265358979323846;

}  // namespace

QString Substitute_Font(const std::string& name) {
    if (name == "ＭＳ ゴシック") return QStringLiteral("IPAGothic");
    if (name == "ＭＳ 明朝") return QStringLiteral("IPAMincho");
    if (name == "ＭＳ Ｐゴシック") return QStringLiteral("IPAPGothic");
    if (name == "ＭＳ Ｐ明朝") return QStringLiteral("IPAPMincho");
    return QString::fromStdString(name);
}

Painter_Surface::Painter_Surface(QPaintDevice* dev, QPagedPaintDevice* paged) { bind(dev, paged); }

Painter_Surface::Painter_Surface() = default;

Painter_Surface::~Painter_Surface() {
    if (painter_.isActive()) painter_.end();
}

void Painter_Surface::bind(QPaintDevice* dev, QPagedPaintDevice* paged) {
    release();
    dev_ = dev;
    paged_ = paged;
    if (!dev_) return;
    painter_.begin(dev_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    pen_set_ = false;
    xor_set_ = false;
    font_key_px_ = -1;
}

void Painter_Surface::release() {
    if (painter_.isActive()) painter_.end();
}

double Painter_Surface::device_width_px() const { return dev_ ? dev_->width() : 0.0; }
double Painter_Surface::device_height_px() const { return dev_ ? dev_->height() : 0.0; }
double Painter_Surface::dots_per_mm() const { return (dev_ ? dev_->logicalDpiX() : 96) / 25.4; }

void Painter_Surface::end_doc() {
    if (painter_.isActive()) painter_.end();
}

QPointF Painter_Surface::dev(float x, float y) const { return QPointF(to_device_x(x), to_device_y(y)); }

QPen Painter_Surface::pen_for(Rgb_Color c) const {
    QPen pen(To_QColor(c));
    pen.setWidthF(draw_width < 1 ? 1.0 : draw_width);
    switch (draw_style) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        case 5: pen.setStyle(Qt::NoPen); break;
        default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush Painter_Surface::fill_brush() const {
    QColor c = To_QColor(fill_color);
    switch (fill_style) {
        case 0: return QBrush(c, Qt::SolidPattern);
        case 2: return QBrush(c, Qt::HorPattern);
        case 3: return QBrush(c, Qt::VerPattern);
        case 4: return QBrush(c, Qt::BDiagPattern);
        case 5: return QBrush(c, Qt::FDiagPattern);
        case 6: return QBrush(c, Qt::CrossPattern);
        case 7: return QBrush(c, Qt::DiagCrossPattern);
        default: return QBrush(Qt::NoBrush);
    }
}

void Painter_Surface::use_mode() {
    bool want = pen_mode == Pen_Mode::Xor;
    if (want == xor_set_) return;
    painter_.setCompositionMode(want ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
    xor_set_ = want;
}

void Painter_Surface::use_pen(Rgb_Color c) {
    if (pen_set_ && pen_color_ == c && pen_width_ == draw_width && pen_style_ == draw_style) return;
    painter_.setPen(pen_for(c));
    pen_set_ = true;
    pen_color_ = c;
    pen_width_ = draw_width;
    pen_style_ = draw_style;
}

void Painter_Surface::use_brush(const QBrush& b) {
    if (painter_.brush() != b) painter_.setBrush(b);
}

void Painter_Surface::do_line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (!painter_.isActive()) return;
    use_mode();
    use_pen(c);
    painter_.drawLine(dev(x1, y1), dev(x2, y2));
}

void Painter_Surface::do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) {
    if (!painter_.isActive()) return;
    use_mode();
    QRectF r = QRectF(dev(x1, y1), dev(x2, y2)).normalized();
    if (filled) {
        painter_.setPen(Qt::NoPen);
        pen_set_ = false;
        use_brush(QBrush(To_QColor(c)));
        painter_.drawRect(r);
        use_brush(Qt::NoBrush);
        return;
    }
    use_pen(c);
    use_brush(fill_brush());
    painter_.drawRect(r);
    use_brush(Qt::NoBrush);
}

void Painter_Surface::do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    if (!painter_.isActive()) return;
    use_mode();
    double rx = std::fabs(units_to_px_x(r));
    double ry = rx * aspect;
    if (aspect > 1) {
        ry = rx;
        rx = rx / aspect;
    }
    QPointF ctr = dev(x, y);
    QRectF rect(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
    use_pen(c);
    if (start == 0 && end == 0) {
        use_brush(fill_brush());
        painter_.drawEllipse(rect);
        use_brush(Qt::NoBrush);
        return;
    }
    double a0 = std::fabs(static_cast<double>(start)) * 180.0 / Pi;
    double a1 = std::fabs(static_cast<double>(end)) * 180.0 / Pi;
    double span = a1 - a0;
    if (span <= 0) span += 360.0;
    painter_.drawArc(rect, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void Painter_Surface::do_polygon(const std::vector<Point_F>& pts) {
    if (!painter_.isActive()) return;
    use_mode();
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(pts.size()));
    for (const auto& p : pts) poly << dev(p.x, p.y);
    if (pen_mode == Pen_Mode::Xor) {
        // Fill and outline must not overlap, or the XOR would take the
        // outline's pixels back out of the fill.
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        QPainterPathStroker stroker;
        stroker.setWidth(draw_width < 1 ? 1.0 : draw_width);
        QPainterPath outline = stroker.createStroke(path);
        QBrush b = fill_brush();
        if (b.style() != Qt::NoBrush) painter_.fillPath(path.subtracted(outline), b);
        painter_.fillPath(outline, To_QColor(fore_color));
        return;
    }
    use_pen(fore_color);
    use_brush(fill_brush());
    painter_.drawPolygon(poly);
    use_brush(Qt::NoBrush);
}

const QFont& Painter_Surface::text_font(double em_px) {
    if (font_key_px_ != em_px || font_key_name_ != font_name || font_key_bold_ != font_bold) {
        font_ = QFont(Substitute_Font(font_name));
        font_.setPixelSize(std::max(1, static_cast<int>(std::lround(em_px))));
        font_.setBold(font_bold);
        font_.setStyleStrategy(QFont::PreferOutline);
        font_key_px_ = em_px;
        font_key_name_ = font_name;
        font_key_bold_ = font_bold;
        painter_.setFont(font_);
    }
    return font_;
}

void Painter_Surface::do_text(float x, float y, const std::string& utf8) {
    if (!painter_.isActive()) return;
    double em_px = static_cast<double>(font_size) * 25.4 / 72.0 * dots_per_mm();
    if (em_px <= 0) return;
    if (xor_set_) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        xor_set_ = false;
    }
    text_font(em_px);
    pen_set_ = false;
    painter_.setPen(To_QColor(fore_color));
    // Cell top at y; the baseline 0.86 em below it; advance by the byte rule.
    QPointF at = dev(x, y);
    double bx = at.x();
    double by = at.y() + 0.86 * em_px;
    for (const std::string& ch : Utf8_Chars(utf8)) {
        painter_.drawText(QPointF(bx, by), QString::fromStdString(ch));
        bx += Char_Bytes(ch) * em_px / 2.0;
    }
}

void Painter_Surface::do_clear() {
    if (!painter_.isActive()) return;
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.resetTransform();
    painter_.fillRect(QRectF(0, 0, dev_->width(), dev_->height()), To_QColor(back_color));
    painter_.restore();
}

void Painter_Surface::do_new_page() {
    if (paged_) paged_->newPage();
}

}  // namespace tarvelo
