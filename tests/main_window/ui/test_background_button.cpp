#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cmath>

#include "files/background_reader.h"
#include "main_window/ui/display_options.h"
#include "program_fixture.h"
#include "support/drawing_files.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Background_Button : Program_Fixture {};

}  // namespace

TEST_F(Background_Button, AsksForTheCurrentStorey) {
    Launch();
    QPushButton* b = main().Options().Command10();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("背景図読込"));
    EXPECT_TRUE(b->isVisible());
    boxes.answers = {Answer::No};
    b->click();
    EXPECT_EQ(boxes.questions.back(), "Tarvelo 2|1階の背景図を読込みますか？");
    EXPECT_EQ(p().Koushin_Flag, 0);
}

TEST_F(Background_Button, TheLoadedDrawingShowsUnderThePlan) {
    Launch();
    // A room outline with a door swing and a column circle, lying 1000 mm
    // from the file's origin; on the plan it starts at the first grid lines.
    Dxf_Writer w(Dxf_Version::R2000);
    w.begin();
    w.begin_entities();
    w.line("WALL", "", 1000, 1000, 8000, 1000);
    w.line("WALL", "", 8000, 1000, 8000, 6460);
    w.line("WALL", "", 8000, 6460, 1000, 6460);
    w.line("WALL", "", 1000, 6460, 1000, 1000);
    w.line("GRID", "CENTER", 1000, 3730, 8000, 3730);
    w.arc("WALL", "", 3730, 1000, 910, 0, 90);
    w.circle("WALL", "DASHED", 6000, 5000, 600);
    w.end_section();
    w.end();
    Temp_Dir dir;
    const std::string path = dir.file("plan.dxf");
    Temp_Dir::write(path, w.t.out);

    Project& q = p();
    ASSERT_EQ(Load_Haikeizu(q, 0, path), Background_Load::Loaded);
    q.Haikei(0).Haikei_File = path;
    q.Haikei(0).Haikei_Off_X = -500;  // x 0 of the drawing on grid line X0 (500)
    windows().edit_screen.show();
    Edit_Screen& es = windows().edit_screen.get();
    es.resize(900, 650);
    q.Notify->plan_changed();
    QApplication::processEvents();

    // The drawing's right edge, x 7000, lies at plan x 7500 between grid
    // lines; it is drawn in the swatch's grey along its length (looked at
    // between the grid's Y lines).
    Surface& s = es.bord();
    const QImage& img = es.Bord().image();
    es.Bord().finish();
    int grey = 0;
    for (float y = 655; y < 5460; y += 910) {
        const int px = static_cast<int>(std::floor(s.to_device_x(7500)));
        const int py = static_cast<int>(std::floor(s.to_device_y(Flip_Y(q, y))));
        bool found = false;
        for (int dx = -1; dx <= 1; ++dx) found = found || img.pixelColor(px + dx, py) == QColor(128, 128, 128);
        grey += found;
    }
    EXPECT_EQ(grey, 6);

    const QString dir_out = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    const QString file = QDir(dir_out).filePath(QStringLiteral("plan_background.png"));
    EXPECT_TRUE(es.grab().save(file)) << file.toStdString();
}
