#include "platform/painter_surface.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainterPath>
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

Painter_Surface::Painter_Surface(QPaintDevice* dev, QPagedPaintDevice* paged) : dev_(dev), paged_(paged) {
    painter_.begin(dev_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

Painter_Surface::~Painter_Surface() {
    if (painter_.isActive()) painter_.end();
}

double Painter_Surface::device_width_px() const { return dev_->width(); }
double Painter_Surface::device_height_px() const { return dev_->height(); }
double Painter_Surface::dots_per_mm() const { return dev_->logicalDpiX() / 25.4; }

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

void Painter_Surface::do_line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    painter_.setPen(pen_for(c));
    painter_.drawLine(dev(x1, y1), dev(x2, y2));
}

void Painter_Surface::do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) {
    QRectF r = QRectF(dev(x1, y1), dev(x2, y2)).normalized();
    if (filled) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QBrush(To_QColor(c)));
        painter_.drawRect(r);
        painter_.setBrush(Qt::NoBrush);
        return;
    }
    painter_.setPen(pen_for(c));
    painter_.setBrush(fill_brush());
    painter_.drawRect(r);
    painter_.setBrush(Qt::NoBrush);
}

void Painter_Surface::do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    double rx = std::fabs(units_to_px_x(r));
    double ry = rx * aspect;
    if (aspect > 1) {
        ry = rx;
        rx = rx / aspect;
    }
    QPointF ctr = dev(x, y);
    QRectF rect(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
    painter_.setPen(pen_for(c));
    if (start == 0 && end == 0) {
        painter_.setBrush(fill_brush());
        painter_.drawEllipse(rect);
        painter_.setBrush(Qt::NoBrush);
        return;
    }
    double a0 = std::fabs(static_cast<double>(start)) * 180.0 / Pi;
    double a1 = std::fabs(static_cast<double>(end)) * 180.0 / Pi;
    double span = a1 - a0;
    if (span <= 0) span += 360.0;
    painter_.drawArc(rect, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void Painter_Surface::do_polygon(const std::vector<Point_F>& pts) {
    QPolygonF poly;
    for (const auto& p : pts) poly << dev(p.x, p.y);
    painter_.setPen(pen_for(fore_color));
    painter_.setBrush(fill_brush());
    painter_.drawPolygon(poly);
    painter_.setBrush(Qt::NoBrush);
}

void Painter_Surface::do_text(float x, float y, const std::string& utf8) {
    double em_px = static_cast<double>(font_size) * 25.4 / 72.0 * dots_per_mm();
    if (em_px <= 0) return;
    QFont f(Substitute_Font(font_name));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(em_px))));
    f.setBold(font_bold);
    f.setStyleStrategy(QFont::PreferOutline);
    painter_.setFont(f);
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
    painter_.save();
    painter_.resetTransform();
    painter_.fillRect(QRectF(0, 0, dev_->width(), dev_->height()), To_QColor(back_color));
    painter_.restore();
}

void Painter_Surface::do_new_page() {
    if (paged_) paged_->newPage();
}

}  // namespace tarvelo
