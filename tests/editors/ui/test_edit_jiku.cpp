#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "editors/ui/edit_jiku.h"
#include "files/project_file.h"
#include "model/init_data.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const std::string Sample_Path = std::string(TARVELO_SOURCE_DIR) + "/examples/sample_house.tvf";

QString Screenshot_Dir() {
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    return dir;
}

// The sample house opened as the command line opens it, in an elevation
// editor of 1000 x 450 pixels.
struct Sample_Fixture {
    Recording_Hooks hooks;
    std::unique_ptr<Project> owner = Make_Project();
    Project& p = *owner;
    Memory_Settings settings;
    std::unique_ptr<Edit_Jiku> ej;

    Sample_Fixture() {
        p.Ui = &hooks;
        Set_Start_Controls(p);
        Init_Data(p, settings);
        File_Load(p, settings, Sample_Path);
        p.Kanamono_Moji = "いろはにほへとちりぬ?";
        settings.set(Settings_App, Settings_Section, "Ejiku_Width", "15000");
        settings.set(Settings_App, Settings_Section, "Ejiku_Height", "6750");
        ej = std::make_unique<Edit_Jiku>(p, settings);
    }

    // The colour of the image at a drawing position.
    QColor At(float x, float y) {
        Surface& s = ej->bord();
        const QImage& img = ej->Bord().image();
        const int px = static_cast<int>(std::floor(s.to_device_x(x)));
        const int py = static_cast<int>(std::floor(s.to_device_y(y)));
        ej->Bord().finish();
        return img.pixelColor(px, py);
    }
};

}  // namespace

TEST(EditJiku, SampleHouseLineShowsBothStoreys) {
    Sample_Fixture s;
    s.ej->show();
    s.ej->Option1(0).click();
    s.ej->Text1().setText("0");
    s.ej->Command1().click();
    QApplication::processEvents();
    ASSERT_FALSE(s.ej->Bord().image().isNull());
    EXPECT_EQ(s.ej->Status_Text(1), QStringLiteral("Y0 通り"));
    EXPECT_TRUE(s.ej->grab().save(QDir(Screenshot_Dir()).filePath(QStringLiteral("edit_jiku.png"))));
}
