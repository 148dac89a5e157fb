#include "platform/painter_surface.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/page_heap.h"

namespace tarvelo {

namespace {

QColor To_QColor(Rgb_Color c) { return QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)); }

// 0xRRGGBB, as image pixels hold it.
std::uint32_t To_Pixel(Rgb_Color c) {
    return static_cast<std::uint32_t>(Rgb_R(c)) << 16 | static_cast<std::uint32_t>(Rgb_G(c)) << 8 |
           static_cast<std::uint32_t>(Rgb_B(c));
}

constexpr double Pi = 3.14159265358979323846;

// Device points the painter can place; an element with any other is skipped
// (a scale that is no number would put every point there).
bool Placeable(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The painter's dash patterns for a one-pixel pen: on, off, on, ...
constexpr int Dash_Runs[5][6] = {{0}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
constexpr int Dash_Count[5] = {0, 2, 2, 4, 6};

// The rows of a hatch brush as the painter lays it from the image's origin.
const std::uint8_t* Hatch_Rows(int fill_style) {
    static std::uint8_t rows[8][8];
    static bool made[8] = {};
    if (fill_style < 2 || fill_style > 7) return nullptr;
    if (!made[fill_style]) {
        static const Qt::BrushStyle styles[8] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter pt(&img);
            pt.fillRect(QRect(0, 0, 8, 8), QBrush(Qt::black, styles[fill_style]));
        }
        for (int y = 0; y < 8; ++y) {
            std::uint8_t bits = 0;
            for (int x = 0; x < 8; ++x)
                if (qGray(img.pixel(x, y)) < 128) bits = static_cast<std::uint8_t>(bits | 1u << x);
            rows[fill_style][y] = bits;
        }
        made[fill_style] = true;
    }
    return rows[fill_style];
}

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

Painter_Surface::~Painter_Surface() { release(); }

void Painter_Surface::bind(QPaintDevice* dev, QPagedPaintDevice* paged) {
    release();
    clear_intact_ = false;
    dev_ = dev;
    paged_ = paged;
    raster_ = false;
    fast_.detach();
    if (!dev_) return;
    // Direct drawing takes the image's pixels before the painter does.
    if (dev_->devType() == QInternal::Image) fast_.attach(static_cast<QImage*>(dev_));
    if (paged_) Keep_Heap_For_Pages();
    painter_.begin(dev_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    raster_ = dev_->devType() == QInternal::Image;
    dev_width_ = dev_->width();
    dev_height_ = dev_->height();
    dev_dpm_ = dev_->logicalDpiX() / 25.4;
    pen_set_ = false;
    xor_set_ = false;
    brush_style_ = -1;
    painter_font_set_ = false;
    // Characters are laid out for the device they are drawn on.
    for (auto& [key, f] : fonts_) f.shapes.clear();
}

void Painter_Surface::release() {
    if (!painter_.isActive()) return;
    settle_clear();
    flush_all();
    painter_.end();
    fast_.detach();
    if (paged_) Return_Free_Heap();
}

void Painter_Surface::device_changed() {
    if (!dev_) return;
    dev_width_ = dev_->width();
    dev_height_ = dev_->height();
    dev_dpm_ = dev_->logicalDpiX() / 25.4;
}

double Painter_Surface::device_width_px() const { return dev_ ? dev_width_ : 0.0; }
double Painter_Surface::device_height_px() const { return dev_ ? dev_height_ : 0.0; }
double Painter_Surface::dots_per_mm() const { return dev_ ? dev_dpm_ : 96 / 25.4; }

void Painter_Surface::end_doc() { release(); }

// Only while painting, so the device's size is the one taken when painting began.
QPointF Painter_Surface::dev(float x, float y) const {
    return QPointF(to_device_x(x, dev_width_), to_device_y(y, dev_height_));
}

QPen Painter_Surface::pen_for(Rgb_Color c) const {
    QPen pen(To_QColor(c));
    pen.setWidthF(draw_width < 1 ? 1.0 : draw_width);
    // As on a picture box, the broken line styles apply to thin pens only: a
    // wider pen draws them solid.
    const int style = draw_width > 1 && draw_style >= 1 && draw_style <= 4 ? 0 : draw_style;
    switch (style) {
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

const QBrush& Painter_Surface::fill_brush() {
    if (brush_style_ == fill_style && brush_color_ == fill_color) return brush_;
    QColor c = To_QColor(fill_color);
    switch (fill_style) {
        case 0: brush_ = QBrush(c, Qt::SolidPattern); break;
        case 2: brush_ = QBrush(c, Qt::HorPattern); break;
        case 3: brush_ = QBrush(c, Qt::VerPattern); break;
        case 4: brush_ = QBrush(c, Qt::BDiagPattern); break;
        case 5: brush_ = QBrush(c, Qt::FDiagPattern); break;
        case 6: brush_ = QBrush(c, Qt::CrossPattern); break;
        case 7: brush_ = QBrush(c, Qt::DiagCrossPattern); break;
        default: brush_ = QBrush(Qt::NoBrush); break;
    }
    brush_style_ = fill_style;
    brush_color_ = fill_color;
    return brush_;
}

void Painter_Surface::flush_lines() {
    if (lines_.isEmpty()) return;
    painter_.drawLines(lines_);
    lines_.clear();
}

void Painter_Surface::flush_all() {
    flush_text();
    flush_lines();
}

void Painter_Surface::use_mode() {
    bool want = pen_mode == Pen_Mode::Xor;
    if (want == xor_set_) return;
    flush_lines();
    painter_.setCompositionMode(want ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
    xor_set_ = want;
}

void Painter_Surface::use_pen(Rgb_Color c) {
    if (pen_set_ && pen_color_ == c && pen_width_ == draw_width && pen_style_ == draw_style) return;
    flush_lines();
    painter_.setPen(pen_for(c));
    pen_set_ = true;
    pen_color_ = c;
    pen_width_ = draw_width;
    pen_style_ = draw_style;
}

void Painter_Surface::use_brush(const QBrush& b) {
    if (painter_.brush() != b) painter_.setBrush(b);
}

Fast_Raster::Dashes Painter_Surface::dashes() const {
    Fast_Raster::Dashes d;
    if (draw_style >= 1 && draw_style <= 4) {
        d.runs = Dash_Runs[draw_style];
        d.count = Dash_Count[draw_style];
    }
    return d;
}

void Painter_Surface::fast_polyline(const QPolygonF& pts, Rgb_Color c) {
    Fast_Raster::Dashes d = dashes();
    for (int i = 1; i < pts.size(); ++i)
        fast_.line(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y(), To_Pixel(c), xor_mode(), &d);
}

void Painter_Surface::do_line(float x1, float y1, float x2, float y2, Rgb_Color c) {
    if (!painter_.isActive()) return;
    settle_clear();
    const QPointF a = dev(x1, y1), b = dev(x2, y2);
    if (!Placeable(a) || !Placeable(b)) return;
    flush_text();
    if (fast_pen()) {
        flush_lines();
        if (no_pen()) return;
        Fast_Raster::Dashes d = dashes();
        fast_.line(a.x(), a.y(), b.x(), b.y(), To_Pixel(c), xor_mode(), &d);
        return;
    }
    use_mode();
    use_pen(c);
    // Lines in one pen go to the painter together.
    lines_.append(QLineF(a, b));
    if (lines_.size() >= 4096) flush_lines();
}

void Painter_Surface::do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) {
    if (!painter_.isActive()) return;
    settle_clear();
    const QPointF a = dev(x1, y1), b = dev(x2, y2);
    if (!Placeable(a) || !Placeable(b)) return;
    flush_all();
    use_mode();
    QRectF r = QRectF(a, b).normalized();
    if (filled) {
        if (fast_.ok()) fast_.fill_rect(r.left(), r.top(), r.right(), r.bottom(), To_Pixel(c), xor_mode());
        else {
            // What the painter's fillRect draws, without its putting pen and
            // brush back after every box: they reach the page again only
            // where they change.
            if (painter_.pen().style() != Qt::NoPen) {
                painter_.setPen(Qt::NoPen);
                pen_set_ = false;
            }
            use_brush(QBrush(To_QColor(c)));
            painter_.drawRect(r);
        }
        return;
    }
    if (fast_pen() && (fill_style <= 7)) {
        // The inside first, then the outline over it.
        if (fill_style == 0)
            fast_.fill_rect(r.left(), r.top(), r.right(), r.bottom(), To_Pixel(fill_color), xor_mode());
        else if (const std::uint8_t* rows = Hatch_Rows(fill_style))
            fast_.pattern_rect(r.left(), r.top(), r.right(), r.bottom(), rows, To_Pixel(fill_color), xor_mode());
        if (no_pen()) return;
        const double l = std::floor(r.left()), t = std::floor(r.top());
        const double rr = std::floor(r.right()), b = std::floor(r.bottom());
        const std::uint32_t px = To_Pixel(c);
        if (draw_style == 0 || draw_style > 5) {
            // The outline's pixels, each once.
            fast_.fill_rect(l, t, rr + 1, t + 1, px, xor_mode());
            if (b > t) fast_.fill_rect(l, b, rr + 1, b + 1, px, xor_mode());
            if (b - t > 1) {
                fast_.fill_rect(l, t + 1, l + 1, b, px, xor_mode());
                if (rr > l) fast_.fill_rect(rr, t + 1, rr + 1, b, px, xor_mode());
            }
        } else {
            QPolygonF outline;
            outline << QPointF(l, t) << QPointF(rr, t) << QPointF(rr, b) << QPointF(l, b) << QPointF(l, t);
            fast_polyline(outline, c);
        }
        return;
    }
    use_pen(c);
    use_brush(fill_brush());
    painter_.drawRect(r);
}

void Painter_Surface::do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) {
    if (!painter_.isActive()) return;
    settle_clear();
    double rx = std::fabs(units_to_px_x(r));
    double ry = rx * aspect;
    if (aspect > 1) {
        ry = rx;
        rx = rx / aspect;
    }
    QPointF ctr = dev(x, y);
    if (!Placeable(ctr) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    flush_all();
    use_mode();
    QRectF rect(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
    const bool whole_circle = start == 0 && end == 0;
    const bool drawable = std::isfinite(rx) && std::isfinite(ry) && std::fabs(ctr.x()) < 1e6 &&
                          std::fabs(ctr.y()) < 1e6 && rx < 1e6 && ry < 1e6;
    if (whole_circle && fast_pen() && fill_style == 1 && drawable) {
        if (no_pen()) return;
        if (draw_style == 0 || draw_style > 5) {
            fast_.ellipse(static_cast<int>(std::lround(rect.x())), static_cast<int>(std::lround(rect.y())),
                          static_cast<int>(std::lround(rect.width())), static_cast<int>(std::lround(rect.height())),
                          To_Pixel(c), xor_mode());
            return;
        }
    }
    use_pen(c);
    if (whole_circle && !(fast_pen() && fill_style == 1 && drawable)) {
        use_brush(fill_brush());
        painter_.drawEllipse(rect);
        return;
    }
    double a0 = std::fabs(static_cast<double>(start)) * 180.0 / Pi;
    double a1 = std::fabs(static_cast<double>(end)) * 180.0 / Pi;
    double span = whole_circle ? 360.0 : a1 - a0;
    if (span <= 0) span += 360.0;
    if (!raster_ || !drawable) {
        painter_.drawArc(rect, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
        return;
    }
    // On an image the arc is a polyline of steps about two pixels long.
    const double t0 = a0 * Pi / 180.0, ts = span * Pi / 180.0;
    const int n = static_cast<int>(std::clamp(std::ceil(ts * std::max(rx, ry) / 2.0), 2.0, 720.0));
    QPolygonF arc;
    arc.reserve(n + 1);
    // Points by turning one step at a time.
    const double cs = std::cos(ts / n), sn = std::sin(ts / n);
    double u = std::cos(t0), v = std::sin(t0);
    for (int i = 0; i <= n; ++i) {
        arc << QPointF(ctr.x() + rx * u, ctr.y() - ry * v);
        const double nu = u * cs - v * sn;
        v = u * sn + v * cs;
        u = nu;
    }
    if (fast_pen()) {
        if (!no_pen()) fast_polyline(arc, c);
        return;
    }
    painter_.drawPolyline(arc);
}

void Painter_Surface::do_polygon(const std::vector<Point_F>& pts) {
    if (!painter_.isActive()) return;
    settle_clear();
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(pts.size()));
    for (const auto& p : pts) {
        poly << dev(p.x, p.y);
        if (!Placeable(poly.back())) return;
    }
    flush_all();
    use_mode();
    if (pen_mode == Pen_Mode::Xor && fast_pen() && fill_style == 0 && fore_color == fill_color &&
        (draw_style == 0 || draw_style == 5)) {
        // One colour inside and round: the polygon's pixels, each XORed once.
        fast_.xor_polygon(poly, To_Pixel(fill_color), draw_style == 0);
        return;
    }
    if (pen_mode == Pen_Mode::Xor) {
        // Fill and outline must not overlap, or the XOR would take the
        // outline's pixels back out of the fill.
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        QPainterPathStroker stroker;
        stroker.setWidth(draw_width < 1 ? 1.0 : draw_width);
        QPainterPath outline = stroker.createStroke(path);
        const QBrush& b = fill_brush();
        if (b.style() != Qt::NoBrush) painter_.fillPath(path.subtracted(outline), b);
        painter_.fillPath(outline, To_QColor(fore_color));
        return;
    }
    use_pen(fore_color);
    use_brush(fill_brush());
    painter_.drawPolygon(poly);
}

std::shared_ptr<Painter_Surface::Glyph_Masks> Painter_Surface::Masks_Of(const Font_Key& key) {
    thread_local std::map<Font_Key, std::shared_ptr<Glyph_Masks>> masks;
    auto it = masks.find(key);
    if (it != masks.end()) return it->second;
    // A long run of ever new sizes starts the collection afresh; a surface
    // keeps those of its own fonts.
    if (masks.size() >= 64) masks.clear();
    return masks.emplace(key, std::make_shared<Glyph_Masks>()).first->second;
}

const QFont& Painter_Surface::text_font(double em_px) {
    if (font_ && font_key_px_ == em_px && font_key_name_ == font_name && font_key_bold_ == font_bold) return font_->font;
    const int px = std::max(1, static_cast<int>(std::lround(em_px)));
    Font_Key key{font_name, px, font_bold};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // A long run of ever new sizes starts the collection afresh.
        if (fonts_.size() >= 64) fonts_.clear();
        QFont f(Substitute_Font(font_name));
        f.setPixelSize(px);
        f.setBold(font_bold);
        f.setStyleStrategy(QFont::PreferOutline);
        it = fonts_.emplace(key, Text_Font{f, Masks_Of(key), {}}).first;
    }
    font_ = &it->second;
    font_key_px_ = em_px;
    font_key_name_ = font_name;
    font_key_bold_ = font_bold;
    painter_font_set_ = false;
    return font_->font;
}

const Painter_Surface::Glyph& Painter_Surface::glyph(const std::string& ch) {
    auto& glyphs = *font_->masks;
    auto it = glyphs.find(ch);
    if (it != glyphs.end()) return it->second;
    if (glyphs.size() > 4096) glyphs.clear();
    const QFont& font = font_->font;
    // The character drawn once by the painter, kept as its coverage.
    const QFontMetricsF fm(font);
    const double em = font.pixelSize();
    const int pad = static_cast<int>(std::ceil(em * 0.5)) + 1;
    const int w = static_cast<int>(std::ceil(std::max(fm.horizontalAdvance(QString::fromStdString(ch)), em))) + 2 * pad;
    const int h = static_cast<int>(std::ceil(fm.ascent() + fm.descent())) + 2 * pad;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter gp(&img);
        gp.setRenderHint(QPainter::TextAntialiasing, true);
        gp.setFont(font);
        gp.setPen(Qt::black);
        gp.drawText(QPointF(pad, pad + fm.ascent()), QString::fromStdString(ch));
    }
    // Kept only as far as the character covers anything.
    const QImage alpha = img.convertToFormat(QImage::Format_Alpha8);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!line[x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    Glyph g;
    if (right >= 0) {
        // As wide as a whole number of fours, uncovered on the right: the
        // blend goes four pixels at a time.
        g.mask = alpha.copy(left, top, (right - left + 4) / 4 * 4, bottom - top + 1);
        g.offset = QPointF(left - pad, top - (pad + fm.ascent()));
    }
    return glyphs.emplace(ch, std::move(g)).first->second;
}

const std::vector<Painter_Surface::Font_Glyphs>& Painter_Surface::shaped(const std::string& ch) {
    auto& shapes = font_->shapes;
    auto it = shapes.find(ch);
    if (it != shapes.end()) return it->second;
    if (shapes.size() > 4096) shapes.clear();
    // The character laid out alone, as the painter lays out a text of its
    // own: the same shaping, the same fallback font where the font lacks it.
    QTextLayout layout(QString::fromStdString(ch), font_->font, dev_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<Font_Glyphs> runs;
    if (line.isValid()) {
        const QPointF pen(line.x(), line.y() + line.ascent());
        for (const QGlyphRun& r : line.glyphRuns()) {
            Font_Glyphs g{r.rawFont(), r.glyphIndexes(), r.positions()};
            for (QPointF& p : g.places) p -= pen;
            runs.push_back(std::move(g));
        }
    }
    return shapes.emplace(ch, std::move(runs)).first->second;
}

void Painter_Surface::flush_text() {
    if (run_glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(run_font_);
    run.setGlyphIndexes(run_glyphs_);
    run.setPositions(run_places_);
    // Glyphs take the pen's colour, nothing else of it.
    const QColor colour = To_QColor(run_color_);
    if (painter_.pen().style() == Qt::NoPen || painter_.pen().color() != colour) {
        pen_set_ = false;
        painter_.setPen(colour);
    }
    painter_.drawGlyphRun(QPointF(0, 0), run);
    run_glyphs_.clear();
    run_places_.clear();
}

void Painter_Surface::do_text(float x, float y, const std::string& utf8) {
    if (!painter_.isActive()) return;
    settle_clear();
    // Cell top at y; the baseline 0.86 em below it; advance by the byte rule.
    const QPointF at = dev(x, y);
    double em_px = static_cast<double>(font_size) * 25.4 / 72.0 * dots_per_mm();
    if (!Placeable(at) || !(em_px > 0) || !std::isfinite(em_px)) return;
    flush_lines();
    if (xor_set_) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        xor_set_ = false;
    }
    text_font(em_px);
    double bx = at.x();
    double by = at.y() + 0.86 * em_px;
    if (!fast_.ok() && !text_per_character_) {
        // Each character's glyphs at its own place, gathered into runs that
        // reach the painter together (a run ends where the font or the
        // colour changes, or anything else is drawn).
        auto add = [this](const std::vector<Font_Glyphs>& glyphs, double px, double py) {
            for (const Font_Glyphs& g : glyphs) {
                if (!run_glyphs_.isEmpty() && (run_color_ != fore_color || run_font_ != g.font)) flush_text();
                if (run_glyphs_.isEmpty()) {
                    run_font_ = g.font;
                    run_color_ = fore_color;
                }
                run_glyphs_.append(g.indexes);
                for (const QPointF& p : g.places) run_places_.append(QPointF(px + p.x(), py + p.y()));
            }
        };
        // The pages hand most texts over a character at a time: one laid
        // out already is found whole. A bold the font lacks is drawn twice,
        // each glyph a second time just beside itself: bold goes a character
        // at a time, so that each one's two strokes stay together for
        // whoever reads the text out of the page.
        if (auto it = font_->shapes.find(utf8); it != font_->shapes.end()) {
            add(it->second, bx, by);
            if (font_bold) flush_text();
        } else {
            for (const std::string& ch : Utf8_Chars(utf8)) {
                add(shaped(ch), bx, by);
                if (font_bold) flush_text();
                bx += Char_Bytes(ch) * em_px / 2.0;
            }
        }
        if (run_glyphs_.size() >= 4096) flush_text();
        return;
    }
    if (fast_.ok()) {
        // Characters drawn straight into an image, each from its coverage.
        auto put = [&](const Glyph& g, double px) {
            if (!g.mask.isNull())
                fast_.blend_mask(g.mask, static_cast<int>(std::lround(px + g.offset.x())),
                                 static_cast<int>(std::lround(by + g.offset.y())), To_Pixel(fore_color));
        };
        // The plan's marks are a character each: one drawn already is found whole.
        if (auto it = font_->masks->find(utf8); it != font_->masks->end()) {
            put(it->second, bx);
            return;
        }
        for (const std::string& ch : Utf8_Chars(utf8)) {
            put(glyph(ch), bx);
            bx += Char_Bytes(ch) * em_px / 2.0;
        }
        return;
    }
    pen_set_ = false;
    painter_.setPen(To_QColor(fore_color));
    for (const std::string& ch : Utf8_Chars(utf8)) {
        // One painter call for each character, the painter placing it.
        if (!painter_font_set_) {
            painter_.setFont(font_->font);
            painter_font_set_ = true;
        }
        painter_.drawText(QPointF(bx, by), QString::fromStdString(ch));
        bx += Char_Bytes(ch) * em_px / 2.0;
    }
}

void Painter_Surface::do_clear() {
    if (!painter_.isActive()) return;
    flush_all();
    clear_intact_ = true;
    if (fast_.ok()) {
        clear_pending_ = true;
        clear_pixel_ = To_Pixel(back_color);
        return;
    }
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.resetTransform();
    painter_.fillRect(QRectF(0, 0, dev_->width(), dev_->height()), To_QColor(back_color));
    painter_.restore();
}

void Painter_Surface::settle_clear() {
    if (!clear_pending_) return;
    clear_pending_ = false;
    fast_.fill_rect(0, 0, dev_width_, dev_height_, clear_pixel_, false);
}

void Painter_Surface::do_new_page() {
    settle_clear();
    flush_all();
    if (paged_) paged_->newPage();
}

void Painter_Surface::keep_layers(bool on) {
    keep_layers_ = on;
    if (!on) layers_.clear();
}

bool Painter_Surface::put_layer(std::uint64_t key) {
    if (!keep_layers_ || !clear_intact_ || !fast_.ok() || !painter_.isActive()) return false;
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
        if (it->key != key || it->width != dev_->width() || it->height != dev_->height()) continue;
        if (!fast_.copy_in(it->pixels)) return false;
        clear_pending_ = false;
        std::rotate(it, it + 1, layers_.end());
        clear_intact_ = false;
        ++layers_put_;
        return true;
    }
    return false;
}

bool Painter_Surface::begin_layer() {
    // Drawn straight onto the image, which holds nothing but the clear.
    layering_ = keep_layers_ && clear_intact_ && fast_.ok() && painter_.isActive() && !paged_;
    return layering_;
}

void Painter_Surface::end_layer(std::uint64_t key, bool keep) {
    if (!layering_) return;
    layering_ = false;
    clear_intact_ = false;
    if (!keep || !fast_.ok()) return;
    // What the painter holds goes down before the picture is taken.
    settle_clear();
    flush_lines();
    Kept_Layer kept;
    // The oldest picture's pixels are used again for the new one.
    if (layers_.size() >= 2) {
        kept = std::move(layers_.front());
        layers_.erase(layers_.begin());
    }
    kept.key = key;
    kept.width = dev_->width();
    kept.height = dev_->height();
    fast_.copy_out(kept.pixels);
    std::erase_if(layers_, [&](const Kept_Layer& l) { return l.key == key; });
    layers_.push_back(std::move(kept));
}

}  // namespace tarvelo
