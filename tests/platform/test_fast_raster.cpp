#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "platform/fast_raster.h"
#include "platform/painter_surface.h"

using namespace tarvelo;

namespace {

// The same drawing on an image (drawn directly into its pixels) and on a
// pixmap (drawn by the painter).
struct Both {
    QImage direct;
    QImage painted;
};

Both Draw_Both(const std::function<void(Surface&)>& draw, int w = 200, int h = 120) {
    Both r;
    r.direct = QImage(w, h, QImage::Format_RGB32);
    {
        Painter_Surface s(&r.direct);
        s.set_scale(0, 0, static_cast<float>(w), static_cast<float>(h));
        s.clear();
        draw(s);
    }
    QPixmap pm(w, h);
    {
        Painter_Surface s(&pm);
        s.set_scale(0, 0, static_cast<float>(w), static_cast<float>(h));
        s.clear();
        draw(s);
    }
    r.painted = pm.toImage().convertToFormat(QImage::Format_RGB32);
    return r;
}

int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
    return n;
}

// Drawn pixels of a without a pixel of the same colour within one pixel in b.
int Far_From(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = a.pixel(x, y) & 0xFFFFFF;
            if (c == 0xFFFFFFu) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && (b.pixel(x + dx, y + dy) & 0xFFFFFF) == c;
            if (!near) ++n;
        }
    }
    return n;
}

int Count(const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) ++n;
    return n;
}

}  // namespace

TEST(FastRaster, FillsAndHatchesMatchThePainter) {
    Both b = Draw_Both([](Surface& s) {
        s.fill_box(10.3f, 12.6f, 60.5f, 40.2f, RGB(200, 0, 0));
        s.fill_style = 7;
        s.fill_color = RGB(0, 150, 0);
        s.draw_style = 5;  // no outline: the hatch alone
        s.box(70, 10, 150, 90, RGB(0, 0, 0));
        s.fill_style = 2;
        s.box(150, 40, 195, 110, RGB(0, 0, 0));
        s.fill_style = 0;
        s.fill_color = RGB(10, 20, 30);
        s.box(20, 60, 50, 100, RGB(0, 0, 0));
    });
    EXPECT_EQ(Differing(b.direct, b.painted), 0);
}

TEST(FastRaster, LinesCirclesAndArcsFollowThePainterClosely) {
    Both b = Draw_Both([](Surface& s) {
        for (int i = 0; i < 12; ++i) s.line(5.0f + i * 7, 5, 190.0f - i * 9, 110, RGB(0, 0, 255));
        s.draw_style = 1;
        s.line(5, 60, 195, 62, RGB(255, 0, 0));
        s.draw_style = 0;
        s.circle(60, 60, 30, RGB(0, 120, 0));
        s.circle(150, 50, 25, RGB(0, 120, 0), 0.5f, 2.5f);
        s.circle(-50, -50, 20, RGB(0, 120, 0));  // outside: nothing, no harm
        s.line(-1e9f, 50, 1e9f, 50, RGB(90, 90, 90));
    });
    const int drawn = b.direct.width() * b.direct.height() - Count(b.direct, qRgb(255, 255, 255));
    ASSERT_GT(drawn, 1000);
    // Where a line or curve passes between pixels the two may pick
    // neighbouring ones; they never stray further.
    EXPECT_LE(Far_From(b.direct, b.painted), drawn / 100);
    EXPECT_LE(Far_From(b.painted, b.direct), drawn / 100);
    EXPECT_EQ(b.direct.pixel(100, 50) & 0xFFFFFF, 0x5A5A5Au);  // the long line, clipped
    // The dashed line is broken, the solid ones are not.
    int red = 0;
    for (int x = 20; x < 180; ++x)
        if ((b.direct.pixel(x, 60) & 0xFFFFFF) == 0xFF0000u || (b.direct.pixel(x, 61) & 0xFFFFFF) == 0xFF0000u) ++red;
    EXPECT_GT(red, 80);
    EXPECT_LT(red, 140);
}

TEST(FastRaster, XorDrawnTwiceGivesThePictureBack) {
    QImage img(160, 120, QImage::Format_RGB32);
    Painter_Surface s(&img);
    s.set_scale(0, 0, 160, 120);
    s.clear();
    s.fill_box(0, 0, 80, 120, RGB(196, 196, 128));
    const QImage before = img.copy();
    auto marks = [&] {
        s.line(5, 5, 150, 100, RGB(68, 238, 68));
        s.line(5, 100, 150, 5, RGB(68, 238, 68));
        s.box(30, 30, 120, 90, RGB(68, 238, 68));
        s.fill_box(40, 40, 70, 60, RGB(68, 0, 68));
        s.circle(80, 60, 26, RGB(200, 10, 100));
        s.circle(80, 60, 40, RGB(200, 10, 100), 0.3f, 4.0f);
        s.fill_style = 0;
        s.fill_color = s.fore_color = RGB(39, 28, 14);
        s.polygon({{10, 10}, {150, 20}, {120, 110}, {30, 90}, {60, 50}});
        s.fill_style = 1;
    };
    s.pen_mode = Pen_Mode::Xor;
    marks();
    s.release();
    EXPECT_GT(Differing(img, before), 2000);
    s.bind(&img);
    marks();
    s.release();
    EXPECT_EQ(Differing(img, before), 0);
}

TEST(FastRaster, TextLandsWhereThePainterPutsIt) {
    Both b = Draw_Both([](Surface& s) {
        s.font_size = 12;
        s.fore_color = RGB(196, 0, 0);
        s.current_x = 10;
        s.current_y = 20;
        s.print("壁量ろ?");
    });
    auto bounds = [](const QImage& img) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu) r |= QRect(x, y, 1, 1);
        return r;
    };
    QRect d = bounds(b.direct), p = bounds(b.painted);
    ASSERT_FALSE(d.isEmpty());
    EXPECT_LE(std::abs(d.left() - p.left()), 1);
    EXPECT_LE(std::abs(d.top() - p.top()), 1);
    EXPECT_LE(std::abs(d.right() - p.right()), 1);
    EXPECT_LE(std::abs(d.bottom() - p.bottom()), 1);
}

// Characters are blended into the image by the rounded mix of colour and
// pixel, channel by channel: (d (255 - a) + s a) / 255 rounded, worked out
// as t = d (255 - a) + s a + 128, (t + t / 256) / 256; coverage 0 leaves
// the pixel as it was, 255 puts the colour.
TEST(FastRaster, EveryCoverageBlendsToTheRoundedMix) {
    // Every coverage once, then a row all covered and a row not at all.
    QImage mask(16, 18, QImage::Format_Alpha8);
    for (int a = 0; a < 256 + 32; ++a) mask.scanLine(a / 16)[a % 16] = static_cast<uchar>(a < 256 ? a : a < 272 ? 255 : 0);
    const std::uint32_t unders[] = {0xFFFFFFFFu, 0xFF000000u, 0xFF8040C0u, 0x12FF7F01u};
    const std::uint32_t colours[] = {0x000000u, 0xFFFFFFu, 0xC40000u, 0x3F00BFu, 0x01FE80u};
    for (std::uint32_t under : unders) {
        for (std::uint32_t colour : colours) {
            QImage img(16, 18, QImage::Format_ARGB32);
            img.fill(under);
            Fast_Raster f;
            f.attach(&img);
            f.blend_mask(mask, 0, 0, colour);
            for (int i = 0; i < 256 + 32; ++i) {
                const int a = i < 256 ? i : i < 272 ? 255 : 0;
                std::uint32_t want = under;
                if (a > 0) {
                    want = 0xFF000000u;
                    for (int shift : {16, 8, 0}) {
                        const std::uint32_t d = under >> shift & 255, s = colour >> shift & 255;
                        const auto c = static_cast<std::uint32_t>(a);
                        const std::uint32_t t = d * (255 - c) + s * c + 128;
                        want |= ((t + (t >> 8)) >> 8) << shift;
                    }
                }
                ASSERT_EQ(img.pixel(i % 16, i / 16), want) << std::hex << under << " " << colour << " a " << std::dec << a;
            }
        }
    }
}

// The broken line styles of a thin pen, pixel by pixel along a line, their
// pattern running on from one line to the next.
TEST(FastRaster, BrokenLineStylesKeepTheirPattern) {
    const struct Style {
        std::vector<int> runs;
        const char* pixels;  // of 24 pixels: # drawn
    } styles[] = {
        {{4, 2}, "####..####..####..####.."},
        {{1, 2}, "#..#..#..#..#..#..#..#.."},
        {{4, 2, 1, 2}, "####..#..####..#..####.."},
        {{4, 2, 1, 2, 1, 2}, "####..#..#..####..#..#.."},
    };
    for (const Style& st : styles) {
        QImage img(30, 2, QImage::Format_RGB32);
        img.fill(Qt::white);
        Fast_Raster f;
        f.attach(&img);
        Fast_Raster::Dashes d{st.runs.data(), static_cast<int>(st.runs.size()), 0};
        f.line(0.5, 0.5, 9.5, 0.5, 0x000000u, false, &d);    // pixels 0..9
        f.line(10.5, 0.5, 23.5, 0.5, 0x000000u, false, &d);  // 10..23, the pattern going on
        std::string got;
        for (int x = 0; x < 24; ++x) got += (img.pixel(x, 0) & 0xFFFFFF) == 0 ? '#' : '.';
        EXPECT_EQ(got, st.pixels);
    }
}
