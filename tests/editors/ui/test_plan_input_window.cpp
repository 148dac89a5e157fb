#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "editors/plan_fixture.h"
#include "editors/ui/edit_screen.h"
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
};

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
