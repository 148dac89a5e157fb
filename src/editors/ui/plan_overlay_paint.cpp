/*
 * Converts overlay figures from plan units to device pixels through the Surface mapping, and
 * paints them with the XOR raster op and no antialiasing. Each shape is built so that every pixel
 * it covers is combined exactly once. A circle takes x1,y1 as its centre and x2 as its radius; the
 * other shapes take x1,y1 and x2,y2 as opposite corners. Overlay_Device_Rect gives the pixels a
 * figure may touch, with a margin.
 */
#include "editors/ui/plan_overlay_paint.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

QColor Q_Color(Rgb_Color c) { return QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)); }

// floor rounds toward minus infinity: -0.5 gives -1, where a plain cast would give 0.
int Px(double v) { return static_cast<int>(std::floor(v)); }

// The corners of a box in device pixels, ordered, both included.
QRect Device_Box(const Overlay_Figure& f, const Surface& map) {
    const int x1 = Px(map.to_device_x(f.x1)), x2 = Px(map.to_device_x(f.x2));
    const int y1 = Px(map.to_device_y(f.y1)), y2 = Px(map.to_device_y(f.y2));
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// An outline of pen width w centred on the box edges, as four bands that
// never overlap, so that XOR touches every pixel once.
void Paint_Outline(QPainter& g, const QRect& box, int w, const QColor& c) {
    // The pen straddles the edge, with any odd pixel outside: w=3 gives in=1, out=1; w=4 gives
    // in=1, out=2.
    const int in = (w - 1) / 2, out = w - 1 - in;
    const QRect outer = box.adjusted(-in, -in, out, out);
    const QRect inner = outer.adjusted(w, w, -w, -w);
    // A small box or a thick pen leaves no hole, so the whole outer box is filled once.
    if (inner.isEmpty()) {
        g.fillRect(outer, c);
        return;
    }
    // The top and bottom bands span the full width, and the side bands only the inner height, so
    // no corner is filled twice. For a box 10..20 with w=3, the bands are rows 9..11 and 19..21.
    g.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), c);
    g.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), w), c);
    g.fillRect(QRect(outer.left(), inner.top(), w, inner.height()), c);
    g.fillRect(QRect(inner.right() + 1, inner.top(), w, inner.height()), c);
}

void Paint_Circle(QPainter& g, const Overlay_Figure& f, const Surface& map) {
    const QPointF centre(map.to_device_x(f.x1), map.to_device_y(f.y1));
    const double r = std::fabs(map.units_to_px_x(f.x2));
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    QPainterPathStroker pen;
    pen.setWidth(std::max(1, f.width));
    // The ring as one filled area: every pixel is combined once.
    g.fillPath(pen.createStroke(circle).simplified(), Q_Color(f.color));
}

}  // namespace

QRect Overlay_Device_Rect(const Overlay_Figure& f, const Surface& map) {
    // The margin is the pen width (at least 1) plus two pixels of slack.
    const int m = std::max(1, f.width) + 2;
    if (f.shape == Overlay_Figure::Shape::Circle) {
        const double r = std::fabs(map.units_to_px_x(f.x2));
        const int cx = Px(map.to_device_x(f.x1)), cy = Px(map.to_device_y(f.y1));
        // The radius is rounded up, so a fractional radius stays inside the rectangle.
        const int ri = static_cast<int>(std::ceil(r));
        return QRect(QPoint(cx - ri, cy - ri), QPoint(cx + ri, cy + ri)).adjusted(-m, -m, m, m);
    }
    return Device_Box(f, map).adjusted(-m, -m, m, m);
}

void Paint_Overlay(QPainter& g, const Plan_Overlay& o, const Surface& map) {
    if (o.shown().empty()) return;
    g.save();
    // Without antialiasing each pixel is either in a figure or not, so XOR combines it whole.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const Overlay_Figure& f : o.shown()) {
        const QColor c = Q_Color(f.color);
        switch (f.shape) {
            case Overlay_Figure::Shape::Circle: Paint_Circle(g, f, map); break;
            // A width of 0 or less still draws a 1-pixel outline.
            case Overlay_Figure::Shape::Outline: Paint_Outline(g, Device_Box(f, map), std::max(1, f.width), c); break;
            case Overlay_Figure::Shape::Filled_Box: g.fillRect(Device_Box(f, map), c); break;
        }
    }
    g.restore();
}

}  // namespace tarvelo
