#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "editors/plan_fixture.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/inp_menu.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Window_Fixture {
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    std::unique_ptr<Edit_Screen> es;

    Window_Fixture() {
        settings.set(Settings_App, Settings_Section, "Screen_Width", "13500");
        settings.set(Settings_App, Settings_Section, "Screen_Height", "9000");
        es = std::make_unique<Edit_Screen>(p, settings);
        es->show();
        es->Form_Resize();
        QApplication::processEvents();
    }

    // Where the model point (x, y) in mm lies on the plan widget.
    QPointF Device(float x, float model_y) {
        Surface& s = es->bord();
        QPointF at(s.to_device_x(x), s.to_device_y(Flip_Y(p, model_y)));
        es->Bord().finish();
        return at;
    }
    void Press(float x, float model_y, Qt::MouseButton b, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        Plan_Canvas& c = es->Bord();
        const QPointF at = Device(x, model_y);
        QMouseEvent press(QEvent::MouseButtonPress, at, c.mapToGlobal(at), b, b, keys);
        QApplication::sendEvent(&c, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, c.mapToGlobal(at), b, Qt::NoButton, keys);
        QApplication::sendEvent(&c, &release);
        QApplication::processEvents();
    }
    QColor At(float x, float model_y) {
        const QPointF d = Device(x, model_y);
        return es->Bord().image().pixelColor(static_cast<int>(d.x()), static_cast<int>(d.y()));
    }
    // Whether the colour c lies within two pixels of the model point: a
    // one-pixel outline lands a pixel either way with the plan's scale.
    bool Near(float x, float model_y, QColor c) {
        const QPointF d = Device(x, model_y);
        const QImage& img = es->Bord().image();
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint q(static_cast<int>(d.x()) + dx, static_cast<int>(d.y()) + dy);
                if (img.valid(q) && img.pixelColor(q) == c) return true;
            }
        return false;
    }
    // Whether any pixel between the model points (x1, y1) and (x2, y2) differs
    // from the image before.
    bool Changed_Within(const QImage& before, float x1, float y1, float x2, float y2) {
        const QPointF a = Device(x1, y1), b = Device(x2, y2);
        const QImage& img = es->Bord().image();
        const QRect r = QRectF(a, b).normalized().toAlignedRect().intersected(img.rect());
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (img.pixel(x, y) != before.pixel(x, y)) return true;
        return false;
    }
    // A click on grid point (i, j).
    void Press_Point(int i, int j, Qt::MouseButton b = Qt::LeftButton) { Press(p.Grid_X(i), p.Grid_Y(j), b); }

    // A key going where the platform sends it: to the widget with the focus
    // once the plan editor is the active window.
    QWidget* Key_Target() {
        es->activateWindow();
        QApplication::processEvents();
        QWidget* w = QApplication::focusWidget();
        return w ? w : es->focusWidget();
    }
    void Key(QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(Key_Target(), &e);
        QApplication::processEvents();
    }
    void Tap(int key) {
        Key(QEvent::KeyPress, key);
        Key(QEvent::KeyRelease, key);
    }
};

QString Screenshot_Path(const QString& name) {
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

}  // namespace

TEST(PlanInputWindow, ClicksBuildTheModelAndUndoRevertsThem) {
    Window_Fixture w;
    Project& p = w.p;
    const float x2 = p.Grid_X(2), y0 = p.Grid_Y(0), y1 = p.Grid_Y(1);
    const QColor before = w.At(x2, y1);

    // A column at (2, 1).
    p.Edit.Edit_Mode = 0;
    p.Edit.Cur_Hashira_Type = 1;
    w.Press(x2 + 100, y1 - 120, Qt::LeftButton);
    EXPECT_EQ(p.Hashira(0, 2, 1), Hashira_Kuda);
    EXPECT_EQ(w.At(x2, y1), QColor(0, 0, 0));
    EXPECT_EQ(w.fx.hooks.count("elevation"), 1);

    // A wall of row 2 between (2, 0) and (2, 1), its foot nearer the click at line 1.
    p.Edit.Edit_Mode = 1;
    p.Edit.Cur_Kabe_Type = 2;
    w.Press(x2, y0 + 700, Qt::LeftButton);
    EXPECT_EQ(p.Kabe(0, 1, 2, 1), 12);
    // Shift flips it back; the middle button flips it again.
    w.Press(x2, y0 + 400, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(p.Kabe(0, 1, 2, 1), 2);
    w.Press(x2, y0 + 400, Qt::MiddleButton);
    EXPECT_EQ(p.Kabe(0, 1, 2, 1), 12);
    EXPECT_EQ(w.At(x2, y0 + 455), QColor(Rgb_R(Row_Color(2)), Rgb_G(Row_Color(2)), Rgb_B(Row_Color(2))));
    EXPECT_EQ(w.fx.hooks.count("elevation"), 4);

    // Far left of the grid nothing happens.
    w.Press(p.Grid_X(0) - 600, y1, Qt::RightButton);
    EXPECT_EQ(w.fx.hooks.count("elevation"), 4);

    // Four clicks, four steps back.
    for (int k = 0; k < 4; ++k) Undo_Redo(p, -1);
    w.es->Form_Resize();
    EXPECT_EQ(p.Kabe(0, 1, 2, 1), 0);
    EXPECT_EQ(p.Hashira(0, 2, 1), 0);
    EXPECT_EQ(w.At(x2, y1), before);
}

TEST(PlanInputWindow, SpaceHeldShowsTheOtherStoreyAndItsRepeatsChangeNothing) {
    Window_Fixture w;
    Project& p = w.p;
    // Inside the 1F outer zone, outside the 2F one (X spans 1..2).
    const float x = p.Grid_X(3) + 455, y = p.Grid_Y(1) + 455;
    const QColor own = w.At(x, y);
    ASSERT_NE(own, QColor(Qt::white));
    EXPECT_EQ(w.Key_Target(), &w.es->Bord());

    w.Key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(w.es->Editor().Peek_Flag, 1);
    EXPECT_EQ(w.At(x, y), QColor(Qt::white));
    EXPECT_EQ(w.es->Status_Text(1), QStringLiteral("2 階"));
    const QImage other = w.es->Bord().image();
    EXPECT_TRUE(w.es->grab().save(Screenshot_Path(QStringLiteral("plan_peek_2f.png"))));

    // A held key repeats as release and press pairs: none of them counts.
    for (int k = 0; k < 3; ++k) {
        w.Key(QEvent::KeyRelease, Qt::Key_Space, true);
        EXPECT_EQ(w.es->Editor().Peek_Flag, 1) << k;
        EXPECT_EQ(w.es->Bord().image(), other) << k;
        w.Key(QEvent::KeyPress, Qt::Key_Space, true);
    }
    EXPECT_EQ(w.es->Status_Text(1), QStringLiteral("2 階"));

    w.Key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(w.es->Editor().Peek_Flag, 0);
    EXPECT_EQ(w.At(x, y), own);
    EXPECT_EQ(w.es->Status_Text(1), QStringLiteral("1 階"));
    EXPECT_EQ(p.Cur_Floor, 0);
}

TEST(PlanInputWindow, EscDropsThePendingFirstPoints) {
    Window_Fixture w;
    Project& p = w.p;

    // A two-point wall: after Esc the next click is a first point again.
    p.Edit.Edit_Mode = 1;
    p.Edit.Kabe_Inp_Method = 1;
    p.Edit.Cur_Kabe_Type = 2;
    w.Press_Point(1, 1);
    ASSERT_EQ(p.Edit.Pt1_Set, 1);
    w.Tap(Qt::Key_Escape);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
    w.Press_Point(3, 1);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    EXPECT_EQ(p.Kabe(0, 0, 2, 1), 0);
    w.Tap(Qt::Key_Escape);

    // A two-point opening, and its pending mark on the plan.
    p.Edit.Edit_Mode = 21;
    w.Press_Point(1, 2);
    ASSERT_EQ(p.Edit.Pt2_Set, 1);
    const float mark_x = p.Grid_X(1) + 240, mark_y = p.Grid_Y(2);
    EXPECT_TRUE(w.Near(mark_x, mark_y, QColor(200, 0, 100)));
    w.Tap(Qt::Key_Escape);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);
    EXPECT_FALSE(w.Near(mark_x, mark_y, QColor(200, 0, 100)));

    // A room's first corner.
    p.Edit.Edit_Mode = 24;
    w.Press_Point(1, 1);
    ASSERT_EQ(p.Edit.Pt2_Set, 1);
    w.Tap(Qt::Key_Escape);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);

    // An outer zone being drawn is part of the building: Esc leaves its
    // vertices, which right clicks take away.
    p.Edit.Edit_Mode = 2;
    p.Gaiku_N(0) = 0;
    p.Gaiku_X(0, 0) = -1;
    w.Press_Point(0, 0);
    w.Press_Point(2, 0);
    w.Tap(Qt::Key_Escape);
    EXPECT_EQ(p.Gaiku_N(0), 2);
    w.Press_Point(2, 0, Qt::RightButton);
    EXPECT_EQ(p.Gaiku_N(0), 1);
}

TEST(PlanInputWindow, AGableZoneAndTwoNamedRoomsDrawnByClicks) {
    Window_Fixture w;
    Project& p = w.p;
    Inp_Menu picker;
    p.Picker = &picker;

    // The 1F outline again by hand, as a gable: the apex (2, 3) stays.
    w.es->G_Inp_Hand_Click();
    for (auto [i, j] : {std::pair{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}, {0, 0}}) w.Press_Point(i, j);
    ASSERT_EQ(p.Gaiku_N(0), 5);
    EXPECT_EQ(p.Gaiku_X(0, 2), 2);
    EXPECT_EQ(p.Gaiku_Y(0, 2), 3);
    EXPECT_EQ(p.Gaiyou.YukaMenseki(0), "8.28");
    EXPECT_EQ(p.Edit.Edit_Mode, -1);
    EXPECT_EQ(w.es->Status_Text(2), QStringLiteral("未選択"));
    // Outside the eaves, under the roof slope: inside the zone.
    EXPECT_EQ(w.At(p.Grid_X(2), p.Grid_Y(2) + 600), w.At(p.Grid_X(1) + 455, p.Grid_Y(1) + 455));

    // Two rooms; the picker is answered as a user would.
    auto name_it = [&picker](const QString& name) {
        QTimer::singleShot(0, &picker, [&picker, name] {
            picker.Combo1().lineEdit()->selectAll();
            picker.Combo1().lineEdit()->insert(name);
            picker.Command1().click();
        });
    };
    const QImage without_rooms = w.es->Bord().image().copy();
    w.es->F_Type_Click(1);
    ASSERT_EQ(p.Edit.Edit_Mode, 24);
    w.Press_Point(2, 2);
    name_it(QStringLiteral("和室"));
    w.Press_Point(0, 0);
    w.es->F_Type_Click(3);
    w.Press_Point(2, 0);
    name_it(QStringLiteral("ＤＫ"));
    w.Press_Point(4, 2);
    ASSERT_EQ(p.Room_Count(0), 2);
    EXPECT_EQ(p.Room_Name(0, 0), "和室");
    EXPECT_EQ(p.Room_Type(0, 0), 2);
    EXPECT_EQ(p.Room_Name(0, 1), "ＤＫ");
    EXPECT_EQ(p.Room_Type(0, 1), 4);
    EXPECT_TRUE(w.Changed_Within(without_rooms, p.Grid_X(0), p.Grid_Y(0), p.Grid_X(2), p.Grid_Y(2)));
    EXPECT_TRUE(w.es->grab().save(Screenshot_Path(QStringLiteral("plan_gable_rooms.png"))));

    // The picker's own look, as the rename shows it.
    QTimer::singleShot(0, &picker, [&picker] {
        EXPECT_TRUE(picker.grab().save(Screenshot_Path(QStringLiteral("inp_menu.png"))));
        picker.Command2().click();
    });
    EXPECT_EQ(picker.pick("部屋名の変更", std::string("和室")), std::nullopt);
}
