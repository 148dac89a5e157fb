/*
 * Tests for the Edit_Screen plan editor. Screen_Fixture takes the shared plan fixture, adds walls
 * on two storeys and one room, stores a window size, and then builds the editor over that plan. At
 * maps a model point to the pixel of the board's rendered image under it. Most tests call
 * Form_Resize, and process events, before reading the image or the status panels, because those
 * checks read what that redraw left. The tests then cover image colours, menus, the storey button,
 * the ruler, closing with stored geometry, and automatic sizing.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include "editors/plan_fixture.h"
#include "editors/ui/edit_screen.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The plan fixture on screen: a window of 900 x 600 pixels.
struct Screen_Fixture {
    // p refers into fx, so fx must be declared and built first.
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    // Held by pointer so the editor is built only after the constructor has finished the plan.
    std::unique_ptr<Edit_Screen> es;

    Screen_Fixture() {
        // 13500 by 9000 at 15 units per pixel gives a 900 by 600 pixel window.
        settings.set(Settings_App, Settings_Section, "Screen_Width", "13500");
        settings.set(Settings_App, Settings_Section, "Screen_Height", "9000");
        X_Walls(p, 0, 3, 2, 2, 3);
        Y_Walls(p, 0, 4, 1, 3, 14);
        X_Walls(p, 0, 0, 1, 4, 1);
        Y_Walls(p, 0, 0, 1, 3, 1);
        X_Walls(p, 1, 0, 1, 2, 1);
        X_Walls(p, 1, 3, 1, 2, 1);
        Y_Walls(p, 1, 0, 1, 3, 1);
        Y_Walls(p, 1, 2, 1, 3, 1);
        Add_Room(p, 0, 1, 3, 2, 4, 3);
        p.Room_Name(0, 0) = "居間";
        // Created last so it opens on the completed plan and stored size.
        es = std::make_unique<Edit_Screen>(p, settings);
    }

    // Flooring the device coordinates picks the pixel that contains the model point; Y is flipped
    // from model to plan orientation first.
    QColor At(float model_x, float model_y) {
        Surface& s = es->bord();
        const QImage& img = es->Bord().image();
        int x = static_cast<int>(std::floor(s.to_device_x(model_x)));
        int y = static_cast<int>(std::floor(s.to_device_y(Flip_Y(p, model_y))));
        es->Bord().finish();
        return img.pixelColor(x, y);
    }
    float Gx(int i) { return p.Grid_X(i); }
    float Gy(int j) { return p.Grid_Y(j); }
};

// Rebuilds a QColor from the three channels of an Rgb_Color.
QColor C(Rgb_Color c) { return QColor(Rgb_R(c), Rgb_G(c), Rgb_B(c)); }

}  // namespace

TEST(EditScreen, ImageShowsZonesWallsAndColumnsAtTheirModelPositions) {
    Screen_Fixture s;
    s.es->show();
    s.es->Form_Resize();
    QApplication::processEvents();
    ASSERT_FALSE(s.es->Bord().image().isNull());

    EXPECT_EQ(s.At(s.Gx(3) + 455, s.Gy(1) + 455), QColor(196, 196, 128));  // 1F zone alone
    // Where both zones cover a point, the 1F colour is XORed channel by channel with 39, 28 and
    // 14.
    EXPECT_EQ(s.At(s.Gx(1) + 300, s.Gy(1) + 455), QColor(196 ^ 39, 196 ^ 28, 128 ^ 14));  // both zones
    EXPECT_EQ(s.At(s.Gx(1) + 455, s.Gy(3)), C(Row_Color(3)));                           // X wall band
    EXPECT_EQ(s.At(s.Gx(4), s.Gy(2) + 455), C(Row_Color(4)));                           // Y wall band
    EXPECT_EQ(s.At(s.Gx(4), s.Gy(3)), QColor(0, 127, 127));                              // corner column
    EXPECT_EQ(s.At(s.Gx(2), s.Gy(0)), QColor(0, 0, 0));                                  // plain column
    EXPECT_EQ(s.At(s.Gx(4) + 900, s.Gy(1)), QColor(255, 255, 255));                     // outside everything

    // Status panels as the redraw left them.
    EXPECT_EQ(s.es->Status_Text(1), QStringLiteral("1 階"));
    // On failure, the actual panel text is printed.
    EXPECT_TRUE(s.es->Status_Text(4).startsWith(QStringLiteral("Rex="))) << s.es->Status_Text(4).toStdString();
    EXPECT_TRUE(s.es->Status_Text(6).startsWith(QStringLiteral("直下率 柱=")));

    // A screenshot for review, beside the test program unless told otherwise.
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    const QString path = QDir(dir).filePath(QStringLiteral("edit_screen.png"));
    EXPECT_TRUE(s.es->grab().save(path)) << path.toStdString();
}

TEST(EditScreen, RedrawsAndComputesWhileHidden) {
    Screen_Fixture s;
    ASSERT_FALSE(s.es->isVisible());
    // -1 marks the value as uncomputed, so a non-negative result shows that Form_Resize computed
    // it while the window was hidden.
    s.p.Hensin.Hensin_Rx(0) = -1;
    s.es->Form_Resize();
    EXPECT_GE(s.p.Hensin.Hensin_Rx(0), 0);
    EXPECT_FALSE(s.es->Bord().image().isNull());
    EXPECT_EQ(s.At(s.Gx(3) + 455, s.Gy(1) + 455), QColor(196, 196, 128));
}

TEST(EditScreen, MenusAndTheStoreyButton) {
    Screen_Fixture s;
    s.es->show();
    ASSERT_NE(s.es->Menu_Item(QStringLiteral("階変更")), nullptr);
    // Triggering the storey item moves Cur_Floor from 0 to 1 and updates panel 1.
    s.es->Menu_Item(QStringLiteral("階変更"))->trigger();
    EXPECT_EQ(s.p.Cur_Floor, 1);
    EXPECT_EQ(s.es->Status_Text(1), QStringLiteral("2 階"));

    // The wall types carry the wall list's row names; the last is the end row.
    ASSERT_NE(s.es->Menu_Item(QStringLiteral("壁3")), nullptr);
    s.es->Menu_Item(QStringLiteral("壁3"))->trigger();
    EXPECT_EQ(s.p.Edit.Edit_Mode, 1);
    EXPECT_EQ(s.p.Edit.Cur_Kabe_Type, 3);
    EXPECT_EQ(s.es->Status_Text(2), QStringLiteral("壁入力(壁3)"));
    // Renaming the wall type changes no menu until Show_Type_Menus rebuilds the captions.
    s.p.Jiku_Name(3) = "新しい壁";
    s.es->Show_Type_Menus();
    EXPECT_NE(s.es->Menu_Item(QStringLiteral("新しい壁")), nullptr);

    // This item checks ２点指示 and unchecks 自動入力 together.
    s.es->Menu_Item(QStringLiteral("建具開口部(2点)"))->trigger();
    EXPECT_TRUE(s.es->Menu_Item(QStringLiteral("２点指示"))->isChecked());
    EXPECT_FALSE(s.es->Menu_Item(QStringLiteral("自動入力"))->isChecked());
    EXPECT_EQ(s.es->Status_Text(2), QStringLiteral("建具開口部(2点)"));

    s.es->Menu_Item(QStringLiteral("直下位置表示"))->trigger();
    EXPECT_TRUE(s.es->Menu_Item(QStringLiteral("直下位置表示"))->isChecked());
    s.es->Set_Disp_Chokka(false);
    EXPECT_FALSE(s.es->Menu_Item(QStringLiteral("直下位置表示"))->isChecked());

    // Left press on 階 peeks at the other storey, release comes back.
    QPushButton& b = s.es->Command1();
    // A left press shows the other storey only while the button is held; Cur_Floor is still 1, but
    // the panel reads 1 階 until release.
    QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, b.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &press);
    EXPECT_EQ(s.es->Editor().Peek_Flag, 1);
    EXPECT_EQ(s.es->Status_Text(1), QStringLiteral("1 階"));
    QMouseEvent release(QEvent::MouseButtonRelease, at, b.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &release);
    EXPECT_EQ(s.es->Editor().Peek_Flag, 0);
    EXPECT_EQ(s.es->Status_Text(1), QStringLiteral("2 階"));
    // Any other button toggles the storey.
    QMouseEvent right(QEvent::MouseButtonPress, at, b.mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &right);
    QMouseEvent right_up(QEvent::MouseButtonRelease, at, b.mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &right_up);
    EXPECT_EQ(s.p.Cur_Floor, 0);
    EXPECT_EQ(s.es->Status_Text(1), QStringLiteral("1 階"));
}

TEST(EditScreen, RulerClickChoosesTheElevationLine) {
    Screen_Fixture s;
    s.es->show();
    s.es->Form_Resize();
    Plan_Canvas& px = s.es->Pic_X();
    Surface& sx = s.es->pic_x();
    // The ruler surface is wider than the board; dx is the difference in model units, rounded to
    // the nearest whole unit by adding 0.5 before truncating.
    const int dx = static_cast<int>(sx.scale_width() - s.es->bord().scale_width() + 0.5f);
    const float label_x = s.p.Grid_X(3) + dx - 100 + sx.text_width("X3") / 2;
    QPointF at(sx.to_device_x(label_x), 10);
    px.finish();
    QMouseEvent press(QEvent::MouseButtonPress, at, px.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&px, &press);
    EXPECT_EQ(s.p.Jiku_Ctl.Text1, "3");
    EXPECT_FALSE(s.p.Jiku_Ctl.Option1_Y);
}

TEST(EditScreen, ExitStoresTheGeometryAndHides) {
    Screen_Fixture s;
    s.es->show();
    // The window is moved first so a left position is stored.
    s.es->move(30, 45);
    s.es->Exit_Click();
    EXPECT_FALSE(s.es->isVisible());
    EXPECT_EQ(s.settings.get(Settings_App, Settings_Section, "Screen_Width", ""), "13500");
    EXPECT_EQ(s.settings.get(Settings_App, Settings_Section, "Screen_Height", ""), "9000");
    EXPECT_NE(s.settings.get(Settings_App, Settings_Section, "Screen_Left", ""), "");
    // Exit also hides the copy and module windows, once each.
    EXPECT_EQ(s.fx.hooks.count("copy:hide"), 1);
    EXPECT_EQ(s.fx.hooks.count("moju:hide"), 1);
}

TEST(EditScreen, AutomaticSizingFitsTheGridOnceAndSettles) {
    Screen_Fixture s;
    s.es->show();
    s.es->Form_Resize();
    QApplication::processEvents();
    const int before = s.es->width();
    // Turns on automatic sizing for the next Form_Resize.
    s.p.Ctl.Chk_Size = 1;
    s.es->Form_Resize();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const int after = s.es->width();
    EXPECT_NE(after, before);
    // The width that fits the grid to the left ruler's height.
    const float pic_y_h = s.es->frame().pic_y_height;
    // The model width that gives the grid, with a 500-unit margin, the ruler's aspect, plus 615
    // units of frame; dividing by 15 gives pixels.
    const float fit = (s.p.Grid_X(4) + 500) * pic_y_h / (s.p.Grid_Y(3) + 500) + 615;
    EXPECT_NEAR(after, fit / 15, 1.0);
    // Further event processing must neither change the width nor cause more than one extra
    // refresh, so the resize does not feed back into itself.
    const int refreshes = s.es->refresh_count;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(s.es->width(), after);
    EXPECT_LE(s.es->refresh_count - refreshes, 1);
}
