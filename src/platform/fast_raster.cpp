/*
 * Draws lines, boxes, patterned boxes, XOR polygons, ellipses and mask blends straight into the
 * 32-bit pixel rows of an image given to attach beforehand; every drawing call returns at once
 * while nothing is attached. All writes go through row(), which uses the bits_, stride_, w_ and h_
 * set by attach. Each primitive first brings its coordinates inside the image, by Liang-Barsky
 * clipping of segments or by clamping boxes, so the inner loops write without bounds checks.
 * copy_out and copy_in save and restore the whole image as one flat picture.
 */
#include "platform/fast_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvelo {

namespace {

// Clips the segment to the box [lo_x, hi_x] x [lo_y, hi_y] (Liang-Barsky);
// false when nothing of it is inside.
bool Clip(double& x1, double& y1, double& x2, double& y2, double lo_x, double lo_y, double hi_x, double hi_y) {
    // t0 and t1 are positions along the segment, 0 at the first end and 1 at the second, bounding
    // the part still inside.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Both ends inside: no edge below moves t0 from 0 or t1 from 1, so the
    // segment comes out as the last lines make it, without the divisions.
    if (x1 >= lo_x && x1 <= hi_x && x2 >= lo_x && x2 <= hi_x && y1 >= lo_y && y1 <= hi_y && y2 >= lo_y &&
        y2 <= hi_y) {
        x2 = x1 + dx;
        y2 = y1 + dy;
        return true;
    }
    // For each box edge, p is the segment's run against that edge and q is the first end's
    // distance inside it; p == 0 means parallel, kept only when the end is inside. A negative p
    // enters the box and raises t0, a positive one leaves it and lowers t1. Example: x from -10 to
    // 10 with lo_x 0 gives edge(-20, -10), so r = 0.5, t0 = 0.5, and x1 becomes 0.
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, x1 - lo_x) || !edge(dx, hi_x - x1) || !edge(-dy, y1 - lo_y) || !edge(dy, hi_y - y1)) return false;
    // The first end is kept before x1 changes, because the second end is also computed from it.
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx, y1 = oy + t0 * dy;
    x2 = ox + t1 * dx, y2 = oy + t1 * dy;
    return true;
}

int Floor_Int(double v) { return static_cast<int>(std::floor(v)); }

// Qt's rounding of fill coordinates: halves away from zero.
int Round_Int(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

}  // namespace

void Fast_Raster::attach(QImage* img) {
    // Cleared first, so a refused image leaves the raster detached instead of drawing into the
    // image before.
    bits_ = nullptr;
    if (!img || img->isNull()) return;
    const QImage::Format f = img->format();
    // Only the three formats holding one 32-bit word per pixel are taken, which row() relies on.
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) return;
    bits_ = img->bits();
    stride_ = img->bytesPerLine();
    w_ = img->width();
    h_ = img->height();
}

void Fast_Raster::line(double x1, double y1, double x2, double y2, std::uint32_t rgb, bool xor_mode, Dashes* dashes) {
    // An end that is not finite draws nothing and leaves the dash phase as it was.
    if (!bits_ || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // Clipped to the pixels of the image, so the steps below stay inside it.
    const double hi_x = w_ - 1e-6, hi_y = h_ - 1e-6;
    const bool dashed = dashes && dashes->count > 0;
    int period = 0;
    if (dashed) {
        for (int i = 0; i < dashes->count; ++i) period += dashes->runs[i];
        // Runs summing to zero or less draw nothing.
        if (period <= 0) return;
        // The pattern runs from the line's start, also where the start is clipped away.
        const double ox = x1, oy = y1;
        double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
        if (!Clip(cx1, cy1, cx2, cy2, 0.0, 0.0, hi_x, hi_y)) {
            dashes->phase = (dashes->phase + static_cast<int>(std::fmod(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)), period))) % period;
            return;
        }
        // For a clipped start, the phase moves on by the pixels cut off before the visible part.
        dashes->phase = (dashes->phase + static_cast<int>(std::fmod(std::max(std::fabs(cx1 - ox), std::fabs(cy1 - oy)), period))) % period;
        x1 = cx1, y1 = cy1, x2 = cx2, y2 = cy2;
    } else if (!Clip(x1, y1, x2, y2, 0.0, 0.0, hi_x, hi_y)) {
        return;
    }
    // The clamp keeps both ends on the image even where the clip's rounding lands on an edge.
    int ax = std::clamp(Floor_Int(x1), 0, w_ - 1), ay = std::clamp(Floor_Int(y1), 0, h_ - 1);
    const int bx = std::clamp(Floor_Int(x2), 0, w_ - 1), by = std::clamp(Floor_Int(y2), 0, h_ - 1);
    // Integer Bresenham: dy is negative, so e2 >= dy steps x, e2 <= dx steps y, and a diagonal
    // step does both.
    const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    // Copy mode writes the colour opaque; XOR mode combines only rgb's bits with the pixel.
    const std::uint32_t px = 0xFF000000u | rgb;
    int err = dx + dy;
    int phase = dashed ? dashes->phase : 0;
    // Which pixels of the pattern's period are on, one bit each, where the
    // period is short enough (as every line style's is).
    std::uint64_t on_bits = 0;
    // The bit table needs a period of at most 64 and no negative run; other patterns are walked
    // run by run for each pixel.
    const bool by_bits = dashed && period <= 64 && std::all_of(dashes->runs, dashes->runs + dashes->count, [](int r) { return r >= 0; });
    if (by_bits) {
        int at = 0;
        // Even-numbered runs are on: runs {3, 2} set bits 0 to 2, so on_bits is 7 with a period of
        // 5.
        for (int i = 0; i < dashes->count; ++i)
            for (int k = 0; k < dashes->runs[i]; ++k, ++at)
                if (i % 2 == 0) on_bits |= std::uint64_t{1} << at;
    }
    for (;;) {
        bool on = true;
        if (by_bits) {
            on = (on_bits >> phase & 1) != 0;
            if (++phase == period) phase = 0;
        } else if (dashed) {
            // at walks through the runs until it falls inside one; an even-numbered run means on.
            int at = phase;
            for (int i = 0; i < dashes->count; ++i) {
                if (at < dashes->runs[i]) {
                    on = i % 2 == 0;
                    break;
                }
                at -= dashes->runs[i];
            }
            if (++phase == period) phase = 0;
        }
        if (on) {
            std::uint32_t* p = row(ay) + ax;
            *p = xor_mode ? (*p ^ rgb) : px;
        }
        // The end pixel is drawn too, so a line from a point to itself sets one pixel.
        if (ax == bx && ay == by) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
    // Leaves the phase where this line stopped, so the next line of the same pattern carries on
    // from it.
    if (dashed) dashes->phase = phase;
}

void Fast_Raster::fill_rect(double left, double top, double right, double bottom, std::uint32_t rgb, bool xor_mode) {
    if (!bits_ || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return;
    // Reversed corners are swapped, so either order gives the same box.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Limited to one pixel beyond the image before rounding, so a huge value cannot overflow the
    // int, then clamped to the image. Example: left 2.5 and right 5.4 round to 3 and 5, painting
    // columns 3 and 4; an empty range leaves the loops empty.
    const int x1 = std::max(0, Round_Int(std::max(left, -1.0))), x2 = std::min(w_, Round_Int(std::min(right, w_ + 1.0)));
    const int y1 = std::max(0, Round_Int(std::max(top, -1.0))), y2 = std::min(h_, Round_Int(std::min(bottom, h_ + 1.0)));
    const std::uint32_t px = 0xFF000000u | rgb;
    for (int y = y1; y < y2; ++y) {
        std::uint32_t* p = row(y);
        if (xor_mode) {
            for (int x = x1; x < x2; ++x) p[x] ^= rgb;
        } else if (x2 - x1 <= 4) {
            // The plan's walls and marks are a few pixels wide.
            for (int x = x1; x < x2; ++x) p[x] = px;
        } else {
            std::fill(p + x1, p + x2, px);
        }
    }
}

void Fast_Raster::pattern_rect(double left, double top, double right, double bottom, const std::uint8_t rows[8],
                               std::uint32_t rgb, bool xor_mode) {
    if (!bits_ || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int x1 = std::max(0, Round_Int(std::max(left, -1.0))), x2 = std::min(w_, Round_Int(std::min(right, w_ + 1.0)));
    const int y1 = std::max(0, Round_Int(std::max(top, -1.0))), y2 = std::min(h_, Round_Int(std::min(bottom, h_ + 1.0)));
    if (x1 >= x2) return;
    const std::uint32_t px = 0xFF000000u | rgb;
    for (int y = y1; y < y2; ++y) {
        // The pattern row is chosen by the image row, so neighbouring boxes line up.
        const std::uint8_t bits = rows[y & 7];
        // A pattern row with no bits set paints nothing in this image row.
        if (!bits) continue;
        std::uint32_t* p = row(y);
        for (int k = 0; k < 8; ++k) {
            if (!(bits >> k & 1)) continue;
            // The first x at or after x1 with x % 8 == k; the second modulo keeps it non-negative.
            // Example: x1 = 10, k = 3 gives (3 - 10) % 8 = -7, then 1, so x = 11, and 11 % 8 == 3.
            int x = x1 + ((k - x1) % 8 + 8) % 8;
            for (; x < x2; x += 8) p[x] = xor_mode ? (p[x] ^ rgb) : px;
        }
    }
}

void Fast_Raster::xor_polygon(const QPolygonF& pts, std::uint32_t rgb, bool outline) {
    const int n = static_cast<int>(pts.size());
    // An empty polygon draws nothing, and a single non-finite point skips the whole polygon.
    if (!bits_ || n < 1) return;
    for (const QPointF& q : pts)
        if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return;
    // The outline's pixels, by row.
    std::vector<std::pair<int, int>> edge_px;
    // Outline pixels are gathered rather than drawn, since a pixel shared by two edges would
    // otherwise be XORed twice and vanish.
    if (outline) {
        struct Collect {
            std::vector<std::pair<int, int>>& out;
            int w, h;
        } col{edge_px, w_, h_};
        for (int i = 0; i < n; ++i) {
            // The last point joins back to the first.
            double x1 = pts[i].x(), y1 = pts[i].y(), x2 = pts[(i + 1) % n].x(), y2 = pts[(i + 1) % n].y();
            if (!Clip(x1, y1, x2, y2, -1.0, -1.0, w_ + 1.0, h_ + 1.0)) continue;
            int ax = Floor_Int(x1), ay = Floor_Int(y1);
            const int bx = Floor_Int(x2), by = Floor_Int(y2);
            const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
            const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
            int err = dx + dy;
            for (;;) {
                if (ax >= 0 && ay >= 0 && ax < col.w && ay < col.h) col.out.emplace_back(ay, ax);
                if (ax == bx && ay == by) break;
                const int e2 = 2 * err;
                if (e2 >= dy) err += dy, ax += sx;
                if (e2 <= dx) err += dx, ay += sy;
            }
        }
        // Sorted by row and then column and made unique, so each outline pixel is XORed at most
        // once, in the row order the scan below follows.
        std::sort(edge_px.begin(), edge_px.end());
        edge_px.erase(std::unique(edge_px.begin(), edge_px.end()), edge_px.end());
    }
    double top = pts[0].y(), bottom = pts[0].y();
    for (const QPointF& q : pts) top = std::min(top, q.y()), bottom = std::max(bottom, q.y());
    // Clamped before the conversion, so a far-off point cannot overflow an int.
    top = std::clamp(top, -1.0, static_cast<double>(h_));
    bottom = std::clamp(bottom, -1.0, static_cast<double>(h_));
    // Rows run from the polygon's top to one past its bottom, within the image.
    const int y_from = std::max(0, Floor_Int(top)), y_to = std::min(h_ - 1, Floor_Int(bottom) + 1);
    std::vector<double> xs;
    std::size_t e = 0;
    // After y_to, y jumps to the row of the next outline pixel not yet handled, so every collected
    // outline pixel is reached.
    for (int y = y_from; y <= y_to || e < edge_px.size(); ++y) {
        if (y > y_to) y = edge_px[e].first;
        if (y >= h_) break;
        // Where the pixel centres of this row cross the edges.
        xs.clear();
        const double yc = y + 0.5;
        for (int i = 0; i < n; ++i) {
            const QPointF& a = pts[i];
            const QPointF& b = pts[(i + 1) % n];
            // A horizontal edge crosses no pixel centre.
            if (a.y() == b.y()) continue;
            // The span is half-open in y, so a vertex shared by two edges is counted once and the
            // crossings stay in pairs.
            if (yc < std::min(a.y(), b.y()) || yc >= std::max(a.y(), b.y())) continue;
            xs.push_back(a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        std::uint32_t* p = row(y);
        auto inside = [&](int x) {
            const double c = x + 0.5;
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
                if (c >= xs[k] && c < xs[k + 1]) return true;
            return false;
        };
        // Pixels whose centre lies in [xs[k], xs[k+1]) are XORed, starting at ceil(xs[k] - 0.5).
        // Example: crossings 2.3 and 5.6 give ceil(1.8) = 2 and ceil(5.1) = 6, so pixels 2 to 5,
        // with centres 2.5 to 5.5.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int a = std::max(0, static_cast<int>(std::ceil(std::max(xs[k], -2.0) - 0.5)));
            const int b = std::min(w_, static_cast<int>(std::ceil(std::min(xs[k + 1], w_ + 2.0) - 0.5)));
            for (int x = a; x < b; ++x) p[x] ^= rgb;
        }
        while (e < edge_px.size() && edge_px[e].first < y) ++e;
        // Outline pixels inside a span were already changed by the fill, so only those outside it
        // are XORed here, and each pixel changes once.
        for (; e < edge_px.size() && edge_px[e].first == y; ++e)
            if (!inside(edge_px[e].second)) p[edge_px[e].second] ^= rgb;
    }
}

void Fast_Raster::ellipse(int x, int y, int w, int h, std::uint32_t rgb, bool xor_mode) {
    if (!bits_ || w <= 0 || h <= 0) return;
    // Far outside the image: nothing to draw.
    if (x > w_ || y > h_ || static_cast<long long>(x) + w < 0 || static_cast<long long>(y) + h < 0) return;
    // Half-axes rounded down; with w = 7, a = 3 and the centre column is x + 3, so columns x to x
    // + 6 are reached.
    const long long a = w / 2, b = h / 2;
    const int cx = x + static_cast<int>(a), cy = y + static_cast<int>(b);
    // The four mirror images of (px, py), each pixel once (XOR needs that).
    auto plot4 = [&](int px, int py) {
        plot(cx + px, cy + py, rgb, xor_mode);
        if (px != 0) plot(cx - px, cy + py, rgb, xor_mode);
        if (py != 0) {
            plot(cx + px, cy - py, rgb, xor_mode);
            if (px != 0) plot(cx - px, cy - py, rgb, xor_mode);
        }
    };
    // A zero half-axis leaves a straight line across the box, which line() draws.
    if (a == 0 || b == 0) {
        line(cx - a, cy - b, cx + a, cy + b, rgb, xor_mode);
        return;
    }
    // The midpoint ellipse: region 1 steps in x while the slope is shallow,
    // region 2 steps in y.
    const long long a2 = a * a, b2 = b * b;
    long long px = 0, py = b;
    // dx and dy are 2 b² px and 2 a² py; region 1 ends where dx reaches dy, the point where the
    // slope reaches -1.
    long long dx = 0, dy = 2 * a2 * py;
    double d1 = static_cast<double>(b2) - static_cast<double>(a2 * b) + 0.25 * static_cast<double>(a2);
    while (dx < dy) {
        plot4(static_cast<int>(px), static_cast<int>(py));
        ++px;
        dx += 2 * b2;
        // A negative d1 puts the midpoint inside the ellipse, so py stays.
        if (d1 < 0) {
            d1 += static_cast<double>(dx + b2);
        } else {
            --py;
            dy -= 2 * a2;
            d1 += static_cast<double>(dx - dy + b2);
        }
    }
    // Region 2 restarts its decision at the midpoint (px + 0.5, py - 1).
    double d2 = static_cast<double>(b2) * (static_cast<double>(px) + 0.5) * (static_cast<double>(px) + 0.5) +
                static_cast<double>(a2) * static_cast<double>((py - 1) * (py - 1)) - static_cast<double>(a2 * b2);
    // Runs down to py 0, so the points on the horizontal axis are drawn as well.
    while (py >= 0) {
        plot4(static_cast<int>(px), static_cast<int>(py));
        --py;
        dy -= 2 * a2;
        if (d2 > 0) {
            d2 += static_cast<double>(a2 - dy);
        } else {
            ++px;
            dx += 2 * b2;
            d2 += static_cast<double>(dx - dy + a2);
        }
    }
}

void Fast_Raster::blend_mask(const QImage& mask, int x, int y, std::uint32_t rgb) {
    // Only Alpha8 masks, one coverage byte per pixel, are blended.
    if (!bits_ || mask.format() != QImage::Format_Alpha8) return;
    // mx0 to mx1 and my0 to my1 are the mask coordinates that fall inside the image. Example: x =
    // -3 with a 10-wide mask on a 100-wide image gives columns 3 to 9.
    const int mx0 = std::max(0, -x), my0 = std::max(0, -y);
    const int mx1 = std::min(mask.width(), w_ - x), my1 = std::min(mask.height(), h_ - y);
    if (mx0 >= mx1 || my0 >= my1) return;
    const uchar* const mask_bits = mask.constBits();
    const qsizetype mask_stride = mask.bytesPerLine();
    const std::uint32_t solid = 0xFF000000u | rgb;
    // One pixel: v * a / 255 rounded, as t = d (255 - a) + s a + 128 and
    // (t + t / 256) / 256 in each channel; coverage 0 leaves it as it was.
    auto one = [&](std::uint32_t& px, std::uint32_t a) {
        if (a == 0) return;
        std::uint32_t out = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            // Example: a black pixel under white at a = 128 gives t = 255 · 128 + 128 = 32768, and
            // (32768 + 128) >> 8 = 128.
            const std::uint32_t t = ((px >> shift) & 255) * (255 - a) + ((rgb >> shift) & 255) * a + 128;
            out |= ((t + (t >> 8)) >> 8) << shift;
        }
        px = out;
    };
#if defined(__SSE2__)
    // Four pixels at a time, a channel to each 16-bit lane: in each lane
    // d (255 - a) + s a + 128 stays below 65536, and so does t + t / 256.
    // The alpha channel mixes towards 255 and is then set opaque anyway.
    const __m128i zero = _mm_setzero_si128();
    // The colour's channels widened to 16-bit lanes, two copies, matching the two pixels each mix
    // works on.
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(solid)), zero);
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto mix = [&](__m128i d, __m128i a) {
        const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), _mm_mullo_epi16(s, a)), c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
#endif
    // The rows lie far apart in the image: all of them are asked for first,
    // so that they arrive together rather than one after the other.
    for (int my = my0; my < my1; ++my) {
        const auto* first = reinterpret_cast<const char*>(row(y + my) + x + mx0);
        // Fetched for writing, at the first and last byte of the row's span.
        __builtin_prefetch(first, 1);
        __builtin_prefetch(first + 4 * (mx1 - mx0) - 1, 1);
    }
    for (int my = my0; my < my1; ++my) {
        const uchar* m = mask_bits + static_cast<std::ptrdiff_t>(my) * mask_stride;
        std::uint32_t* p = row(y + my) + x;
        int mx = mx0;
#if defined(__SSE2__)
        for (; mx + 4 <= mx1; mx += 4) {
            std::uint32_t cover;
            std::memcpy(&cover, m + mx, 4);
            // Coverage 0 on all four leaves the pixels as they were; full coverage on all four
            // writes the solid colour with no arithmetic.
            if (cover == 0) continue;
            if (cover == 0xFFFFFFFFu) {
                std::fill(p + mx, p + mx + 4, solid);
                continue;
            }
            // Each pixel's coverage in its four bytes.
            __m128i a = _mm_cvtsi32_si128(static_cast<int>(cover));
            // Unpacking each byte twice spreads each pixel's coverage over its four channel bytes.
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a);
            __m128i under;
            std::memcpy(&under, p + mx, 16);
            // lo holds pixels 0 and 1 and hi holds pixels 2 and 3; packus narrows them back to
            // bytes and alpha is then forced opaque.
            const __m128i lo = mix(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(a, zero));
            const __m128i hi = mix(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(a, zero));
            const __m128i mixed = _mm_or_si128(_mm_packus_epi16(lo, hi), opaque);
            // Pixels with coverage 0 in a mixed group keep their old value exactly, alpha
            // included, as one() does.
            const __m128i bare = _mm_cmpeq_epi32(a, zero);
            const __m128i out = _mm_or_si128(_mm_and_si128(bare, under), _mm_andnot_si128(bare, mixed));
            std::memcpy(p + mx, &out, 16);
        }
#endif
        // The remaining columns, or all of them without SSE2, go pixel by pixel.
        for (; mx < mx1; ++mx) one(p[mx], m[mx]);
    }
}

void Fast_Raster::copy_out(Picture& pixels) const {
    // Cleared first, so a detached raster yields an empty picture.
    pixels.clear();
    if (!bits_) return;
    const auto w = static_cast<std::size_t>(w_);
    pixels.reserve(w * static_cast<std::size_t>(h_));
    for (int y = 0; y < h_; ++y) {
        // Each row is copied without the stride's padding, w_ pixels at a time.
        const auto* from = reinterpret_cast<const std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_);
        pixels.insert(pixels.end(), from, from + w);
    }
}

bool Fast_Raster::copy_in(const Picture& pixels) {
    const auto w = static_cast<std::size_t>(w_);
    // Nothing is written unless the picture holds exactly w_ × h_ pixels.
    if (!bits_ || pixels.size() != w * static_cast<std::size_t>(h_)) return false;
    for (int y = 0; y < h_; ++y) {
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(w * static_cast<std::size_t>(y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(w), row(y));
    }
    return true;
}

}  // namespace tarvelo
