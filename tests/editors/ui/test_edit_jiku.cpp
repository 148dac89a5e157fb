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

#include <QKeyEvent>

#include "editors/edit_mode.h"
#include "editors/plan_draw.h"
#include "editors/ui/edit_jiku.h"
#include "files/project_file.h"
#include "main_window/ui/program_fixture.h"
#include "model/init_data.h"
#include "model/overview.h"
#include "platform/window_geometry.h"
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
        Attach_Ui(p, hooks);
        Set_Start_Controls(p);
        Init_Data(p, settings);
        File_Load(p, settings, Sample_Path);
        p.Kanamono_Moji = "いろはにほへとちりぬ?";
        settings.set(Settings_App, Settings_Section, "Ejiku_Width", "15000");
        settings.set(Settings_App, Settings_Section, "Ejiku_Height", "6750");
        ej = std::make_unique<Edit_Jiku>(p, settings);
    }

    // Chooses a line with the window's own controls.
    void Show_Line(int option, const char* number) {
        ej->Option1(option).click();
        Type(ej->Text1(), QString::fromUtf8(number));
        ej->Command1().click();
        QApplication::processEvents();
    }
    // Replaces the text of a box key by key, as a user types it.
    static void Type(QLineEdit& box, const QString& text) {
        box.selectAll();
        if (text.isEmpty()) {
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(&box, &del);
        }
        for (QChar ch : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&box, &key);
        }
    }
    void Press(float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        Plan_Canvas& c = ej->Bord();
        Surface& s = ej->bord();
        const QPointF at(s.to_device_x(x) + 0.5, s.to_device_y(y) + 0.5);
        c.finish();
        QMouseEvent press(QEvent::MouseButtonPress, at, c.mapToGlobal(at), b, b, keys);
        QApplication::sendEvent(&c, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, c.mapToGlobal(at), b, Qt::NoButton, keys);
        QApplication::sendEvent(&c, &release);
        QApplication::processEvents();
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

// Where crossing line i of the line shown stands on the drawing.
float X_Of(const Project& p, int i) { return 500.0f + p.Grid_X(i) - p.Grid_X(0); }

TEST(EditJiku, SampleHouseLineShowsBothStoreysAtTheirPlaces) {
    Sample_Fixture s;
    Project& p = s.p;
    s.ej->show();
    s.Show_Line(0, "0");
    ASSERT_FALSE(s.ej->Bord().image().isNull());
    EXPECT_EQ(s.ej->Status_Text(1), QStringLiteral("Y0 通り"));
    EXPECT_EQ(p.Edit.Jiku_Txy, 0);
    EXPECT_EQ(p.Edit.Jiku_Tn, 0);

    // The corner columns of both storeys are teal; the beams and sill grey.
    EXPECT_EQ(s.At(X_Of(p, 0), 5000), QColor(0, 127, 127));
    EXPECT_EQ(s.At(X_Of(p, 0), 2000), QColor(0, 127, 127));
    EXPECT_EQ(s.At(X_Of(p, 1) + 455, 575), QColor(127, 127, 127));  // eaves beam over the 2F
    EXPECT_EQ(s.At(X_Of(p, 11) + 455, 6450), QColor(127, 127, 127));  // sill over the 1F
    EXPECT_EQ(s.At(X_Of(p, 10) + 455, 575), QColor(255, 255, 255));  // no 2F there: no eaves beam
    // Openings fill their spans in cyan.
    const Rgb_Color opening = RGB(0, 255, 255);
    int cyan = 0;
    for (int i = 1; i <= p.Grid_NX; ++i)
        if (p.Kabe(0, 0, i, 0) == Kabe_Opening) {
            ++cyan;
            EXPECT_EQ(s.At((X_Of(p, i - 1) + X_Of(p, i)) / 2, 5000), QColor(Rgb_R(opening), Rgb_G(opening), Rgb_B(opening)));
        }
    EXPECT_GT(cyan, 0);

    const QString dir = Screenshot_Dir();
    EXPECT_TRUE(s.ej->grab().save(QDir(dir).filePath(QStringLiteral("edit_jiku.png"))));
    s.Show_Line(1, "8");
    EXPECT_EQ(s.ej->Status_Text(1), QStringLiteral("X8 通り"));
    EXPECT_TRUE(s.ej->grab().save(QDir(dir).filePath(QStringLiteral("edit_jiku_x8.png"))));
}

TEST(EditJiku, ControlsOfTheLineChoice) {
    Sample_Fixture s;
    Project& p = s.p;
    s.ej->show();
    QApplication::processEvents();
    // Typing follows at once while 連動 is ticked.
    QLineEdit& text = s.ej->Text1();
    Sample_Fixture::Type(text, QStringLiteral("5"));
    EXPECT_EQ(p.Edit.Jiku_Tn, 5);
    EXPECT_EQ(s.ej->HScroll1().value(), 5);
    EXPECT_EQ(s.ej->Status_Text(1), QStringLiteral("Y5 通り"));
    // Typing 60: "6" shows line 6, "60" is no line and keeps it.
    Sample_Fixture::Type(text, QStringLiteral("60"));
    EXPECT_EQ(p.Edit.Jiku_Tn, 6);
    EXPECT_EQ(s.ej->HScroll1().value(), 6);
    EXPECT_EQ(text.text(), QStringLiteral("60"));
    // The scroll bar writes the number box.
    s.ej->HScroll1().setValue(7);
    EXPECT_EQ(text.text(), QStringLiteral("7"));
    EXPECT_EQ(p.Edit.Jiku_Tn, 7);
    s.ej->Option1(1).click();
    EXPECT_EQ(p.Edit.Jiku_Txy, 1);
    // Unticked: the line waits for 通り変更.
    s.ej->Rendou_Chk().click();
    EXPECT_FALSE(s.ej->Editor().Rendou_Chk);
    s.ej->HScroll1().setValue(2);
    EXPECT_EQ(p.Edit.Jiku_Tn, 7);
    s.ej->Command1().click();
    EXPECT_EQ(p.Edit.Jiku_Tn, 2);
    EXPECT_EQ(s.ej->Status_Text(1), QStringLiteral("X2 通り"));
}

TEST(EditJiku, ClicksPlaceColumnsAndWallsThenThePlanIsRefreshed) {
    Sample_Fixture s;
    Project& p = s.p;
    s.ej->show();
    s.Show_Line(0, "1");  // Y line 1 of the sample house
    Set_Hashira_Input(p, 0);
    const int i = 3;
    const Integer before = p.Hashira(0, i, 1);
    s.hooks.log.clear();
    s.Press(X_Of(p, i) + 100, 5000, Qt::RightButton);
    EXPECT_EQ(p.Hashira(0, i, 1), 0) << before;
    EXPECT_EQ(s.hooks.log, (std::vector<std::string>{"plan"}));  // after the elevation's own redraw
    s.Press(X_Of(p, i) + 100, 5000, Qt::LeftButton);
    EXPECT_EQ(p.Hashira(0, i, 1), 1);
    EXPECT_EQ(s.At(X_Of(p, i), 5500), QColor(0, 0, 0));

    // The menus are those of the elevation editor.
    for (const char* caption : {"管 柱", "通し柱", "建具開口部", "一般壁", "Exit", "---END---"})
        EXPECT_NE(s.ej->Menu_Item(QString::fromUtf8(caption)), nullptr) << caption;
    EXPECT_NE(s.ej->Menu_Item(QString::fromStdString(p.Jiku_Name(1))), nullptr);

    // Exit keeps the place and size and hides the window.
    s.ej->move(30, 45);
    s.ej->Menu_Item(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(s.ej->isVisible());
    EXPECT_EQ(s.settings.get(Settings_App, Settings_Section, "Ejiku_Left", ""), std::to_string(Left_Twips(*s.ej)));
    EXPECT_EQ(s.settings.get(Settings_App, Settings_Section, "Ejiku_Width", ""), "15000");
}

namespace {
struct Program_With_Elevation : Program_Fixture {
    void Configure(Program& prog) override {
        prog.file_load = [this](Project& p, const std::string& path) { File_Load(p, settings, path); };
    }
};
}  // namespace

TEST_F(Program_With_Elevation, RulerPickAndAutomaticSizingReachTheElevationEditor) {
    Launch();
    Edit_Jiku& ej = windows().edit_jiku.get();
    Edit_Screen& es = windows().edit_screen.get();
    QApplication::processEvents();
    // At start the editor shows the drawing of Y line 0, not a blank frame.
    ASSERT_FALSE(ej.Bord().image().isNull());
    EXPECT_EQ(ej.Bord().image().pixelColor(0, 0), QColor(255, 255, 255));
    bool grey_line = false;
    const QImage& img = ej.Bord().image();
    for (int x = 0; x < img.width() && !grey_line; ++x)
        for (int y = 0; y < img.height() && !grey_line; ++y) grey_line = img.pixelColor(x, y) == QColor(127, 127, 127);
    EXPECT_TRUE(grey_line);

    // A pick on the plan's X ruler shows that X line.
    Surface& pic_x = es.pic_x();
    const float x3 = p().Grid_X(3) + Ruler_Offset_X(es.bord(), pic_x);
    es.Pic_X().finish();
    es.Editor().Pic_X_MouseDown(x3);
    EXPECT_EQ(p().Edit.Jiku_Txy, 1);
    EXPECT_EQ(p().Edit.Jiku_Tn, 3);
    EXPECT_TRUE(ej.Option1(1).isChecked());
    EXPECT_EQ(ej.Text1().text(), QStringLiteral("3"));
    EXPECT_EQ(ej.HScroll1().value(), 3);
    EXPECT_EQ(ej.Status_Text(1), QStringLiteral("X3 通り"));

    // Automatic sizing fits the window to the line shown.
    Set_Chk_Size(p(), 1);
    QApplication::processEvents();
    const float length = p().Grid_Y(p().Grid_NY) - p().Grid_Y(0);
    const float bord_twips = static_cast<float>(To_Twips(ej.Bord().height()));
    EXPECT_NEAR(ej.width(), To_Pixels((length + 1400) * bord_twips / 7000), 2);
}

TEST_F(Program_With_Elevation, SampleHouseOpenedFromTheCommandLineShowsItsFirstLine) {
    Launch({"tarvelo", Sample_Path});
    Edit_Jiku& ej = windows().edit_jiku.get();
    QApplication::processEvents();
    // The 1F corner column of Y line 0 at X line 0, in teal.
    Surface& s = ej.bord();
    const QPoint at(static_cast<int>(s.to_device_x(500)), static_cast<int>(s.to_device_y(5000)));
    ej.Bord().finish();
    EXPECT_EQ(ej.Bord().image().pixelColor(at), QColor(0, 127, 127));
    EXPECT_TRUE(ej.grab().save(QDir(Screenshot_Dir()).filePath(QStringLiteral("edit_jiku_program.png"))));
}
