#pragma once
// Direct drawing into a 32-bit image for the primitives a plan has by the
// thousand: thin solid lines, filled boxes, thin solid ellipses and cached
// character images, in copy or XOR mode. Each call costs a few dozen
// nanoseconds where a painter call costs a microsecond. Pixels follow the
// painter's aliased rules: a coordinate c falls in pixel floor(c), a filled
// box covers the pixels from round(left) up to round(right).

#include <QImage>
#include <QPolygonF>
#include <cstdint>
#include <vector>

#include "platform/large_pages.h"

namespace tarvelo {

class Fast_Raster {
public:
    // Draws into img from now on; images of other formats are not drawn into
    // (ok() is false). The image must stay alive and unshared meanwhile.
    void attach(QImage* img);
    void detach() { bits_ = nullptr; }
    bool ok() const { return bits_ != nullptr; }

    // A dash pattern: on and off runs in pixels, from an on run; empty or
    // count 0 draws solid. phase counts the pixels already drawn of it.
    struct Dashes {
        const int* runs = nullptr;
        int count = 0;
        int phase = 0;
    };

    // rgb is 0xRRGGBB; xor_mode combines it with the pixels instead. The
    // phase of dashes moves on by the pixels the line takes.
    void line(double x1, double y1, double x2, double y2, std::uint32_t rgb, bool xor_mode, Dashes* dashes = nullptr);
    void fill_rect(double left, double top, double right, double bottom, std::uint32_t rgb, bool xor_mode);
    // A box filled with an 8 x 8 pattern anchored at the image's origin: bit
    // k of rows[y % 8] set means pixel x with x % 8 == k is painted.
    void pattern_rect(double left, double top, double right, double bottom, const std::uint8_t rows[8],
                      std::uint32_t rgb, bool xor_mode);
    // XORs rgb once into every pixel of the polygon (centres inside, even-odd
    // rule) and of its outline, so that drawing it twice gives the picture back.
    void xor_polygon(const QPolygonF& pts, std::uint32_t rgb, bool outline);
    // The outline of the ellipse inside the box of whole pixels (x, y, w, h).
    void ellipse(int x, int y, int w, int h, std::uint32_t rgb, bool xor_mode);
    // Blends colour rgb through an 8-bit coverage mask with its top-left at (x, y).
    void blend_mask(const QImage& mask, int x, int y, std::uint32_t rgb);

    // Every pixel of the image, row after row: a picture kept to be put
    // back. Puts back a picture copied out of an image of this size (false
    // for any other).
    using Picture = std::vector<std::uint32_t, Large_Page_Allocator<std::uint32_t>>;
    void copy_out(Picture& pixels) const;
    bool copy_in(const Picture& pixels);

private:
    void plot(int x, int y, std::uint32_t rgb, bool xor_mode) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        std::uint32_t* p = row(y) + x;
        *p = xor_mode ? (*p ^ rgb) : (0xFF000000u | rgb);
    }
    std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_); }

    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int w_ = 0, h_ = 0;
};

}  // namespace tarvelo
