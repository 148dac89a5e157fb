/*
 * Tests for the Edit_Moju palette. Palette_Window builds a project, an in-memory settings store
 * and the palette over both. Tests drive the widgets with synthetic Qt events and check two
 * things: the text the widgets show, and the project's Moju_Ctl fields the widgets write into.
 * Show_Values copies project state back into the widgets, so a check on widget text usually
 * follows a call to it. The pointer tests instead build an Edit_Screen on a Plan_Fixture and send
 * mouse events to its board.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "editors/module_palette.h"
#include "editors/plan_fixture.h"
#include "editors/ui/edit_moju.h"
#include "editors/ui/edit_screen.h"
#include "platform/window_geometry.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Builds QString from UTF-8 so the Japanese captions compare as text.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Members are built in declaration order, so the project and settings already exist when the
// palette is constructed over them.
struct Palette_Window {
    std::unique_ptr<Project> p = Make_Project();
    Memory_Settings settings;
    Edit_Moju w{*p, settings};

    // Sends one KeyPress per character, with key code 0 and the character as event text, so the
    // line edit inserts it as typed input; no KeyRelease is sent.
    void Type(QLineEdit& box, const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&box, &press);
        }
    }
    // Sends a lone double-click event 5 pixels inside the box, with no preceding press or release.
    void Double_Click(QLineEdit& box) {
        const QPointF at(5, 5);
        QMouseEvent e(QEvent::MouseButtonDblClick, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    }
};

}  // namespace

TEST(EditMoju, ShowsTheOriginTheReadoutAndTheDistances) {
    Palette_Window t;
    Edit_Moju& w = t.w;
    EXPECT_EQ(w.windowTitle(), Q("モジュール座標入力"));
    EXPECT_EQ(w.Label1(6).text(), Q("Ｘ通り＝"));
    EXPECT_EQ(w.Label1(7).text(), Q("Ｙ通り＝"));
    const char* labels[] = {"X0", "Y0", "X0", "Y0", "0", "0"};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.Label1(i).text(), Q(labels[i]));
    EXPECT_EQ(w.Text1(0).text(), Q("455"));
    EXPECT_EQ(w.Text1(1).text(), Q("455"));
    EXPECT_EQ(w.Check1(0).text(), Q("DX"));
    EXPECT_EQ(w.Check1(1).text(), Q("DY"));
    EXPECT_FALSE(w.Check1(0).isChecked());
    EXPECT_EQ(w.HScroll1().maximum(), 40);
    EXPECT_EQ(w.VScroll1().maximum(), 40);
    // Line 40 at the top of the vertical bar.
    EXPECT_EQ(w.VScroll1().value(), 40);
    EXPECT_TRUE(QFontInfo(w.Text1(0).font()).family().startsWith(Q("IPA")));
    EXPECT_TRUE(w.Label1(4).alignment() & Qt::AlignRight);
    EXPECT_EQ(w.Label1(4).palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(w.Text1(0).palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));

    // The scroll bars move the origin.
    w.HScroll1().setValue(7);
    // The vertical bar is stored inverted against its maximum of 40: a value of 37 becomes 40 - 37
    // = 3, while the horizontal value 7 is copied as is.
    w.VScroll1().setValue(37);
    EXPECT_EQ(t.p->Moju_Ctl.HScroll1, 7);
    EXPECT_EQ(t.p->Moju_Ctl.VScroll1, 3);
    w.Show_Values();
    EXPECT_EQ(w.Label1(0).text(), Q("X7"));
    EXPECT_EQ(w.Label1(1).text(), Q("Y3"));

    // What the plan editor wrote is shown again.
    t.p->Edit.Edit_Mode = 9;
    // Edit_Mode 9 is set first so the readout accepts the point; grid point (0,0) is passed with
    // its Y flipped into plan coordinates.
    Moju_Readout(*t.p, t.p->Grid_X(0), Flip_Y(*t.p, t.p->Grid_Y(0)));
    w.Show_Values();
    EXPECT_EQ(w.HScroll1().value(), 7);
    EXPECT_EQ(w.VScroll1().value(), 37);
    EXPECT_EQ(w.Label1(2).text(), Q("X0"));

    w.show();
    QApplication::processEvents();
    // The up arrow moves the Y origin up the plan.
    QScrollBar& v = w.VScroll1();
    // A point 3 pixels below the top of the vertical bar lies on its up arrow; one press and
    // release steps the bar from 37 to 36, which stores as 40 - 36 = 4.
    const QPointF top(v.width() / 2.0, 3);
    QMouseEvent press(QEvent::MouseButtonPress, top, v.mapToGlobal(top), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, top, v.mapToGlobal(top), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&v, &release);
    EXPECT_EQ(t.p->Moju_Ctl.VScroll1, 4);
    // The screenshot goes to the directory in the environment variable or beside the executable;
    // mkpath creates it if needed.
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    EXPECT_TRUE(w.grab().toImage().save(QDir(dir).filePath(Q("edit_moju.png"))));
}

TEST(EditMoju, TypingTicksAndADoubleClickTurnsTheSign) {
    Palette_Window t;
    Edit_Moju& w = t.w;
    w.show();
    // Selecting all first makes the typed character replace the 455 rather than add to it.
    QLineEdit& dy = w.Text1(1);
    dy.selectAll();
    t.Type(dy, Q("x"));
    // Typing alone stores the text and ticks the matching box in the project, before any
    // Show_Values.
    EXPECT_EQ(t.p->Moju_Ctl.Text1(1), "x");
    EXPECT_TRUE(t.p->Moju_Ctl.Check1(1));
    w.Show_Values();
    EXPECT_TRUE(w.Check1(1).isChecked());
    EXPECT_FALSE(w.Check1(0).isChecked());

    // The user unticks the box again.
    w.Check1(1).click();
    EXPECT_FALSE(t.p->Moju_Ctl.Check1(1));

    QLineEdit& dx = w.Text1(0);
    // Each double click negates the value: 455 becomes -455 and ticks DX, and a second double
    // click restores 455.
    t.Double_Click(dx);
    w.Show_Values();
    EXPECT_EQ(dx.text(), Q("-455"));
    EXPECT_TRUE(w.Check1(0).isChecked());
    t.Double_Click(dx);
    w.Show_Values();
    EXPECT_EQ(dx.text(), Q("455"));
    dx.selectAll();
    t.Type(dx, Q("0"));
    // Negating 0 leaves "0", not "-0".
    t.Double_Click(dx);
    w.Show_Values();
    EXPECT_EQ(dx.text(), Q("0"));
}

TEST(EditMoju, PointerOverThePlanInModeNineShowsTheDistance) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    // 13500 by 9000 at 15 units per pixel gives the board a 900 by 600 pixel window.
    settings.set(Settings_App, Settings_Section, "Screen_Width", "13500");
    settings.set(Settings_App, Settings_Section, "Screen_Height", "9000");
    Edit_Screen es(p, settings);
    es.show();
    es.Form_Resize();
    QApplication::processEvents();
    Set_Moju_Origin(p, 0, 1);

    // Converts a model point to board pixels, flipping Y, and sends a button-less move there.
    auto move = [&](float x, float model_y) {
        Surface& s = es.bord();
        const QPointF at(s.to_device_x(x), s.to_device_y(Flip_Y(p, model_y)));
        es.Bord().finish();
        QMouseEvent e(QEvent::MouseMove, at, es.Bord().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&es.Bord(), &e);
    };
    // Outside mode 9 a move leaves the readout at its initial X0.
    p.Edit.Edit_Mode = 0;
    move(p.Grid_X(4), p.Grid_Y(3));
    EXPECT_EQ(p.Moju_Ctl.Label1(2), "X0");
    p.Edit.Edit_Mode = 9;
    // A point 100 off grid point (4,3) still reads X4 and Y3, and the distances are shown with a
    // thousands separator.
    move(p.Grid_X(4) - 100, p.Grid_Y(3) + 100);
    EXPECT_EQ(p.Moju_Ctl.Label1(2), "X4");
    EXPECT_EQ(p.Moju_Ctl.Label1(3), "Y3");
    EXPECT_EQ(p.Moju_Ctl.Label1(4), "2,730");
    EXPECT_EQ(p.Moju_Ctl.Label1(5), "2,730");
}

TEST(EditMoju, LeftClickInModeNinePlacesALineOnThePlan) {
    Plan_Fixture fx;
    Project& p = fx.p;
    Memory_Settings settings;
    Edit_Screen es(p, settings);
    es.show();
    es.Form_Resize();
    QApplication::processEvents();
    p.Edit.Edit_Mode = 9;
    // Sets the X distance the click uses for the new line.
    Set_Moju_Text(p, 0, "300");
    Surface& s = es.bord();
    const QPointF at(s.to_device_x(p.Grid_X(2)), s.to_device_y(Flip_Y(p, p.Grid_Y(1))));
    es.Bord().finish();
    QMouseEvent press(QEvent::MouseButtonPress, at, es.Bord().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&es.Bord(), &press);
    // The redraw after the click lays the grid out again with the new line.
    EXPECT_EQ(p.Grid_NX, 5);
    EXPECT_EQ(p.Grid_X(3) - p.Grid_X(2), 300.0f);
    EXPECT_EQ(p.Grid_X(4) - p.Grid_X(3), 610.0f);
    EXPECT_EQ(p.Hashira(0, 5, 0), 1);  // the corner column of old line 4
}

// With no stored place the palette opens at the corner with its whole window
// on the screen: it is placed at the size it shows with, so no window manager
// puts its caption above the screen when it grows to its contents.
TEST(EditMoju, OpensWithTheWholeWindowOnTheScreen) {
    Palette_Window t;
    Edit_Moju& w = t.w;
    // The size is taken before show so the check can tell whether showing resizes the window.
    const QSize placed = w.size();
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    w.show();
    EXPECT_EQ(w.size(), placed);
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(Screen_Areas().front().contains(w.frameGeometry()));
}
