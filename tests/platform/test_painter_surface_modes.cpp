/*
 * Checks Painter_Surface pen modes and binding: XOR drawing combines each colour channel with what
 * is already on the image and undoes itself when repeated, and the drawing state set on a surface
 * stays across a release and a bind to another image of a different size.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/painter_surface.h"

using namespace tarvelo;

namespace {

QColor Xor(QColor a, QColor b) { return QColor(a.red() ^ b.red(), a.green() ^ b.green(), a.blue() ^ b.blue()); }

}  // namespace

TEST(PainterSurfaceModes, XorCombinesWithThePictureAndTwiceGivesItBack) {
    QImage img(200, 100, QImage::Format_RGB32);
    Painter_Surface s(&img);
    // Ten pixels per unit on the 200 by 100 px image, so pixel (70, 50) lies at (7, 5), inside
    // both squares.
    s.set_scale(0, 0, 20, 10);
    s.clear();
    s.fill_style = 0;
    s.fill_color = RGB(196, 196, 128);
    s.fore_color = RGB(196, 196, 128);
    s.polygon({{1, 1}, {9, 1}, {9, 9}, {1, 9}});
    s.pen_mode = Pen_Mode::Xor;
    s.fill_color = RGB(39, 28, 14);
    s.fore_color = RGB(39, 28, 14);
    s.polygon({{5, 1}, {15, 1}, {15, 9}, {5, 9}});
    s.fill_box(16, 2, 19, 8, RGB(68, 0, 68));
    s.fill_box(16, 2, 19, 8, RGB(68, 0, 68));
    s.pen_mode = Pen_Mode::Copy;
    // Copy mode again: pixel (110, 2) lies at (11, 0.2), inside this box, so it must come out
    // plain black.
    s.fill_box(10, 0, 12, 0.5f, RGB(0, 0, 0));
    s.end_doc();

    QColor zone0(196, 196, 128), zone1(39, 28, 14), white(255, 255, 255);
    EXPECT_EQ(img.pixelColor(30, 50), zone0);
    EXPECT_EQ(img.pixelColor(70, 50), Xor(zone0, zone1));   // overlap
    EXPECT_EQ(img.pixelColor(120, 50), Xor(white, zone1));  // upper zone alone on white
    // Edges too: the outline is not XORed away from the fill.
    EXPECT_EQ(img.pixelColor(120, 10), Xor(white, zone1));
    EXPECT_EQ(img.pixelColor(175, 50), white);  // drawn twice: gone
    EXPECT_EQ(img.pixelColor(110, 2), QColor(0, 0, 0));  // back to copy
}

TEST(PainterSurfaceModes, StateOutlivesTheDeviceItPaintsOn) {
    Painter_Surface s;
    s.draw_style = 4;
    s.fore_color = RGB(10, 20, 30);
    s.font_size = 12;
    QImage a(50, 50, QImage::Format_RGB32);
    s.bind(&a);
    EXPECT_TRUE(s.bound());
    EXPECT_EQ(s.device_width_px(), 50);
    s.clear();
    s.release();
    QImage b(80, 40, QImage::Format_RGB32);
    s.bind(&b);
    EXPECT_EQ(s.device_width_px(), 80);
    EXPECT_EQ(s.draw_style, 4);
    EXPECT_EQ(s.fore_color, RGB(10, 20, 30));
    EXPECT_EQ(s.font_size, 12);
    // One pixel per unit on the 80 by 40 px image, so pixel (15, 15) lies inside the box from 10
    // to 20.
    s.set_scale(0, 0, 80, 40);
    s.clear();
    s.fill_box(10, 10, 20, 20, RGB(255, 0, 0));
    s.release();
    EXPECT_EQ(b.pixelColor(15, 15), QColor(255, 0, 0));
    // Unbound, drawing goes nowhere and fails nothing.
    s.line(0, 0, 10, 10);
    s.print("壁");
}
