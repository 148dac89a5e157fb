/*
 * Tests Painter_Surface on PDF pages and images, Windows font substitution and Qt_Settings
 * storage. The PDF checks read the output back with the pdftotext and pdffonts tools through
 * Run_Tool. An empty result from Run_Tool means the tool could not be run. The image checks
 * compare pixels at points worked out from each test's own scale.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <limits>

#include "draw/text_output.h"
#include "platform/painter_surface.h"
#include "platform/qt_settings.h"

using namespace tarvelo;

namespace {

// waitForFinished also returns false when the program cannot start, so a missing tool yields an
// empty string.
QString Run_Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(PainterSurface, PdfCarriesJapaneseTextInIpaFontsAtTheCellTop) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter w(path);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        // Zero margins make page coordinates millimetres from the page edge once set_scale_mm is
        // applied.
        w.setResolution(1200);
        Painter_Surface s(&w, &w);
        s.set_scale_mm();
        s.font_name = "ＭＳ ゴシック";
        Print_Text(s, 50, 40, "木造構造計算", 1, 0, 5, 100, 0, 0);
        s.font_name = "ＭＳ 明朝";
        Print_Text(s, 50, 100, "壁量", 1, 0, 5, 100, 0, 0);
        s.end_doc();
    }
    QString bbox = Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    ASSERT_FALSE(bbox.isEmpty()) << "pdftotext is needed (poppler-utils)";
    // Each character is drawn on its own, so each is its own word.
    QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>木[^<]*</word>"));
    auto m = re.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    // Points become millimetres by multiplying by 25.4/72; for example, 113.39 pt gives 40.0 mm.
    double x_mm = m.captured(1).toDouble() * 25.4 / 72.0;
    double top_mm = m.captured(2).toDouble() * 25.4 / 72.0;
    EXPECT_NEAR(x_mm, 50.0, 0.3);
    EXPECT_NEAR(top_mm, 40.0, 0.3);

    // Whitespace is stripped because characters drawn one by one may be extracted with blanks
    // between them.
    QString text = Run_Tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("木造構造計算"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("壁量")));

    QString fonts = Run_Tool(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    // Each IPA font line must show " yes " in one of the flag columns that pdffonts prints.
    for (const QString& line : fonts.split('\n')) {
        if (!line.contains(QStringLiteral("IPA"))) continue;
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
    }
}

TEST(PainterSurface, ImageLinesFillsAndLazyPages) {
    QImage img(200, 100, QImage::Format_RGB32);
    // The image starts black, so the white at (5,5) proves that clear() painted the background.
    img.fill(Qt::black);
    {
        Painter_Surface s(&img);
        // Both axes work out at 10 px per unit: 200/20 and 100/10.
        s.set_scale(0, 0, 20, 10);  // 10 px per unit
        s.clear();
        s.fill_box(2, 2, 4, 4, RGB(255, 0, 0));
        s.line(0, 8, 20, 8, RGB(0, 0, 255));
        s.fill_style = 0;
        s.fill_color = RGB(0, 255, 0);
        s.polygon({{10, 1}, {15, 1}, {15, 6}, {10, 6}});
    }
    // fill_box(2,2,4,4) covers pixels 20 to 40, so (30,30) lies inside it.
    EXPECT_EQ(img.pixelColor(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 255, 255));
    // The polygon spans x 10 to 15 and y 1 to 6, which is pixels 100 to 150 by 10 to 60, so
    // (120,30) is inside.
    EXPECT_EQ(img.pixelColor(120, 30), QColor(0, 255, 0));
    QColor l = img.pixelColor(100, 80);
    // The line at y 8 is pixel row 80; loose bounds allow for edge blending.
    EXPECT_GT(l.blue(), 200);
    EXPECT_LT(l.red(), 100);
}

// The characters drawn into images are kept for the next surface that draws
// in the same font, size and weight: a second surface paints what the first
// did, and a bold character stays bold after the regular one was kept.
TEST(PainterSurface, CharactersDrawnIntoImagesAreKeptByFontSizeAndWeight) {
    auto draw = [] {
        QImage img(120, 40, QImage::Format_RGB32);
        Painter_Surface s(&img);
        s.set_scale(0, 0, 120, 40);
        s.clear();
        // Scale 1:1 here, so the bold word starts 60 px to the right.
        s.font_size = 13.5f;  // a size no other test draws in
        for (bool bold : {false, true}) {
            s.font_bold = bold;
            s.current_x = bold ? 60.0f : 0.0f;
            s.current_y = 5;
            s.print("壁量");
        }
        s.release();
        return img;
    };
    const QImage first = draw(), second = draw();
    // Equal images show that the second surface drew the kept characters exactly as the first did.
    EXPECT_EQ(first, second);
    // The regular and bold halves must differ, so a kept regular glyph was not reused for bold.
    EXPECT_NE(first.copy(0, 0, 60, 40), first.copy(60, 0, 60, 40));
}

TEST(PainterSurface, BrokenLineStylesApplyToThinPensOnly) {
    QImage img(200, 40, QImage::Format_RGB32);
    {
        Painter_Surface s(&img);
        s.clear();
        s.draw_style = 2;  // dotted
        s.line(0, 10, 200, 10, RGB(255, 0, 0));
        s.draw_width = 4;
        s.line(0, 30, 200, 30, RGB(255, 0, 0));
    }
    int thin = 0, wide = 0;
    for (int x = 10; x < 190; ++x) {
        thin += img.pixelColor(x, 10) == QColor(255, 0, 0);
        wide += img.pixelColor(x, 30) == QColor(255, 0, 0);
    }
    // Out of 180 sampled pixels, the dotted thin line must have gaps but not be mostly empty.
    EXPECT_GT(thin, 20);
    EXPECT_LT(thin, 160);  // broken
    // The 4-wide line ignores the dotted style and covers all 180.
    EXPECT_EQ(wide, 180);  // whole
}

TEST(PainterSurface, WindowsFontNamesAreSubstituted) {
    EXPECT_EQ(Substitute_Font("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    EXPECT_EQ(Substitute_Font("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    EXPECT_EQ(Substitute_Font("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    // Names with no substitute pass through unchanged.
    EXPECT_EQ(Substitute_Font("Arial"), QStringLiteral("Arial"));
}

TEST(QtSettings, StoresTextsPerApplicationAndSection) {
    QTemporaryDir dir;
    Qt_Settings s(dir.path());
    EXPECT_EQ(s.get("Kelvintra", "Tarvelo", "Screen_Left", "1000"), "1000");
    s.set("Kelvintra", "Tarvelo", "Screen_Left", "120");
    s.set("木構造計算システムTarvelo", "Settings", "MainLeft", "15");
    s.set("Kelvintra", "Tarvelo", "事務所名", "設計事務所");
    // A fresh instance reads what the first one stored in the same folder.
    Qt_Settings again(dir.path());
    EXPECT_EQ(again.get("Kelvintra", "Tarvelo", "Screen_Left", ""), "120");
    EXPECT_EQ(again.get("木構造計算システムTarvelo", "Settings", "MainLeft", ""), "15");
    EXPECT_EQ(again.get("Kelvintra", "Tarvelo", "事務所名", ""), "設計事務所");
    // A section never written returns the given default.
    EXPECT_EQ(again.get("Kelvintra", "Other", "Screen_Left", "x"), "x");
}

// A scale that is no number puts every point nowhere: nothing is painted,
// on an image or on a PDF page, and nothing fails.
TEST(PainterSurface, NothingIsPaintedWhereNoPointCanBePlaced) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    auto draw_all = [](Surface& s) {
        // A NaN width makes every mapped coordinate NaN.
        s.set_scale(0, 0, nan, 10);
        s.fill_style = 0;
        s.fill_color = RGB(0, 255, 0);
        s.line(0, 8, 20, 8, RGB(0, 0, 255));
        s.fill_box(2, 2, 4, 4, RGB(255, 0, 0));
        s.box(2, 2, 4, 4, RGB(255, 0, 0));
        s.circle(10, 5, 3, RGB(255, 0, 0));
        s.circle(10, 5, 3, RGB(255, 0, 0), 0.5f, 2.0f);
        s.polygon({{10, 1}, {15, 1}, {15, 6}, {10, 6}});
        s.draw_width = 3;
        s.line(0, 8, 20, 8, RGB(0, 0, 255));
        s.current_x = 5;
        s.current_y = 5;
        s.print("剛心");
    };
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        Painter_Surface s(&img);
        draw_all(s);
    }
    // Every pixel must still be the white from fill.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nan.pdf"));
    {
        QPdfWriter w(path);
        Painter_Surface s(&w, &w);
        // Printing an empty string starts the page, so the PDF has a page for pdftotext to read.
        s.print("");  // the page exists
        draw_all(s);
        s.end_doc();
    }
    const QString text = Run_Tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // No character from the NaN-placed text reaches the page.
    EXPECT_FALSE(text.contains(QStringLiteral("剛"))) << text.toStdString();
}
