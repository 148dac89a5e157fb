/*
 * Checks the program icon and where it is used: the icon renders at each asked size with set
 * colours on its frame and brace, the about box's picIcon label shows it at 32 px on a white
 * background, and the desktop entry in the source tree names the program, its launch command and
 * its icon file. Rendered images are saved so they can be looked at.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include "main_window/ui/about_box.h"
#include "model/project.h"
#include "platform/program_icon.h"

using namespace tarvelo;

namespace {

// Renders the icon at size by size and converts it to ARGB32, so that images compare pixel by
// pixel in one format.
QImage At(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(Program_Icon, AFrameWithABraceAtEverySize) {
    const QIcon icon = Program_Icon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    const QImage big = At(icon, 64);
    // Images go to TARVELO_SCREENSHOT_DIR when it is set, else beside the test binary.
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    big.save(QDir(dir).filePath(QStringLiteral("program_icon.png")));
    // The brace crosses the middle, the posts stand at the sides, the beam lies on top.
    EXPECT_EQ(big.pixelColor(32, 34), QColor(0x2e, 0x9d, 0x3f));
    EXPECT_EQ(big.pixelColor(14, 30), QColor(0xc9, 0x8a, 0x4b));
    EXPECT_EQ(big.pixelColor(50, 30), QColor(0xc9, 0x8a, 0x4b));
    EXPECT_EQ(big.pixelColor(32, 14), QColor(0xb0, 0x6f, 0x32));
}

TEST(Program_Icon, TheAboutBoxShowsItOnWhite) {
    QIcon::setThemeName(QString());
    auto p = Make_Project();
    About_Box box(*p, nullptr);
    auto* pic = box.findChild<QLabel*>(QStringLiteral("picIcon"));
    ASSERT_NE(pic, nullptr);
    // The label's pixmap must equal a 32 px rendering of the same icon.
    EXPECT_EQ(pic->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), At(Program_Icon(), 32));
    EXPECT_EQ(pic->palette().color(QPalette::Window), QColor(Qt::white));
    box.show();
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    box.grab().save(QDir(dir).filePath(QStringLiteral("about_box.png")));
}

TEST(Program_Icon, TheDesktopFileNamesTheProgramAndItsIcon) {
    QFile desktop(QStringLiteral(TARVELO_SOURCE_DIR "/resources/tarvelo.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
    // The group header must be the file's very first line, not merely present somewhere in it.
    EXPECT_EQ(lines.front(), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=tarvelo")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=tarvelo %f")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=木造構造計算システム Tarvelo 2")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(TARVELO_SOURCE_DIR "/resources/tarvelo.svg")));
}
