#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "editors/ui/edit_jiku.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/form1.h"
#include "main_window/ui/program_fixture.h"
#include "platform/qt_settings.h"
#include "support/new_project.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The palette with both editors, on a project as the program starts it.
struct Palette {
    Recording_Hooks hooks;
    std::unique_ptr<Project> owner = New_Project(&hooks);
    Project& p = *owner;
    Memory_Settings memory;
    Settings_Store& s;
    std::unique_ptr<Edit_Screen> es;
    std::unique_ptr<Edit_Jiku> ej;
    std::unique_ptr<Form1> f1;

    explicit Palette(Settings_Store* store = nullptr) : s(store ? *store : memory) {
        p.Edit.Cur_Hashira_Type = 1;
        p.Edit.Cur_Kabe_Type = 1;
        p.Edit.Cur_Yuka_Type = 1;
        es = std::make_unique<Edit_Screen>(p, s);
        ej = std::make_unique<Edit_Jiku>(p, s);
        Reopen();
    }
    void Reopen() {
        f1.reset();
        f1 = std::make_unique<Form1>(p, s, Form1_Links{[this]() -> Edit_Screen& { return *es; },
                                                       [this]() -> Edit_Jiku& { return *ej; }});
    }
    void Press(int k, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QLabel& l = f1->Label1(k);
        const QPointF at(5, 5);
        QMouseEvent e(QEvent::MouseButtonPress, at, l.mapToGlobal(at), b, b, m);
        QApplication::sendEvent(&l, &e);
    }
    void Release(int k, Qt::MouseButton b, QPointF at = QPointF(5, 5)) {
        QLabel& l = f1->Label1(k);
        QMouseEvent e(QEvent::MouseButtonRelease, at, l.mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&l, &e);
    }
    void Click(int k, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Press(k, b, m);
        Release(k, b);
    }
    std::string Text(int k) { return f1->Label1(k).text().toStdString(); }
    std::string stored(const std::string& key) { return s.get(Settings_App, Settings_Section, key, "(none)"); }
};

}  // namespace

// A right click on an empty slot records and at once replays; one that was
// asked about first replays nothing, the question box having taken the press.
TEST(Form1, RightClickRecordsAndReplaysUnlessItAsked) {
    Palette f;
    Project& p = f.p;
    f.es->w_type_Click(3);
    p.Edit.Pt1_Set = 1;  // the replayed wall item drops a pending first point
    f.Click(0, Qt::RightButton);
    EXPECT_TRUE(f.hooks.questions.empty());
    EXPECT_EQ(f.Text(0), "壁入力:" + p.Jiku_Name(4));
    EXPECT_EQ(f.f1->Slots().Comm_No(0), 204);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
    EXPECT_EQ(f.stored("Comm_No_0"), "204");

    p.Edit.Pt1_Set = 1;
    f.hooks.answers = {Answer::Yes};
    f.Click(0, Qt::RightButton);
    EXPECT_EQ(f.hooks.questions.size(), 1u);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);

    // A release away from the slot, or of another button, is no click.
    f.Press(1, Qt::RightButton);
    f.Release(1, Qt::RightButton, QPointF(-3, 5));
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    f.Press(0, Qt::LeftButton);
    f.Release(0, Qt::RightButton);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    f.Click(0, Qt::LeftButton);
    EXPECT_EQ(p.Edit.Pt1_Set, 0);

    // A double click replays once: its second press makes no click.
    p.Edit.Pt1_Set = 1;
    QLabel& l = f.f1->Label1(0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), l.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&l, &dbl);
    f.Release(0, Qt::LeftButton);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
}

// A click selects the recorded command in both editors, through their menus.
TEST(Form1, ClickReplaysThroughTheEditors) {
    Palette f;
    Project& p = f.p;
    f.es->w_type_Click(3);
    f.Click(2, Qt::RightButton);
    f.es->Madori_inp_Click(21);
    f.Click(3, Qt::RightButton);
    // 間仕切 of the elevation editor: recorded with a code of its own.
    f.ej->Editor().J_TATEGU_Click();
    f.Click(4, Qt::RightButton);
    EXPECT_EQ(f.Text(4), "壁入力:建具開口部");
    EXPECT_EQ(f.f1->Slots().Comm_No(4), 170);
    f.es->Moj_Hensyuu_Click();
    f.Click(5, Qt::RightButton);
    EXPECT_EQ(f.Text(5), "モジュール座標入力");

    f.es->c_type_Click(1);
    f.Click(2, Qt::LeftButton);
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, 4);
    EXPECT_EQ(f.es->Status_Text(2).toStdString(), "壁入力(" + p.Jiku_Name(4) + ")");

    f.Click(3, Qt::LeftButton);
    EXPECT_EQ(p.Edit.Edit_Mode, 21);
    EXPECT_EQ(p.Edit.Kabe_Inp_Method, 1);
    EXPECT_TRUE(f.es->Menu_Item(QStringLiteral("２点指示"))->isChecked());

    f.Click(4, Qt::LeftButton);
    EXPECT_EQ(p.Edit.Edit_Mode, 1);
    EXPECT_EQ(p.Edit.Cur_Kabe_Type, Kabe_Opening);
    EXPECT_EQ(p.Status.Jiku(2), "建具開口部(自動)");
}

TEST(Form1, EmptyingAndTheStore) {
    Palette f;
    Project& p = f.p;
    f.f1->Check1().setChecked(false);
    p.Edit.Edit_Mode = 3;
    f.Click(0, Qt::RightButton);
    p.Edit.Edit_Mode = 5;
    f.Click(1, Qt::RightButton);
    EXPECT_EQ(f.stored("Comm_No_0"), "(none)");  // unticked: only 記 録 stores
    f.f1->Command1().click();
    EXPECT_EQ(f.stored("Comm_No_0"), "3");
    EXPECT_EQ(f.stored("Comm_Name_1"), "モジュール削除");

    f.Click(0, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(f.Text(0), "");
    f.Press(1, Qt::MiddleButton);
    EXPECT_EQ(f.Text(1), "");
    EXPECT_EQ(f.stored("Comm_No_0"), "3");
    EXPECT_EQ(p.Edit.Edit_Mode, 5);  // emptied slots replay nothing

    // Closed by its close box, the palette comes back with what was stored.
    f.Reopen();
    EXPECT_EQ(f.Text(0), "モジュール挿入");
    EXPECT_EQ(f.f1->Slots().Comm_No(1), 5);
    EXPECT_TRUE(f.f1->Check1().isChecked());

    // A filled slot answered No stays as it was, Shift or not.
    p.Edit.Edit_Mode = 8;
    f.hooks.answers = {Answer::No};
    f.Click(0, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(f.Text(0), "モジュール挿入");
    EXPECT_EQ(f.f1->Slots().Comm_No(0), 3);
    EXPECT_EQ(p.Edit.Edit_Mode, 8);
}

TEST(Form1, OnAndOffShowAndHideTheEditors) {
    Palette f;
    f.f1->Command2(0).click();
    EXPECT_TRUE(f.es->isVisible());
    f.f1->Command2(2).click();
    EXPECT_TRUE(f.ej->isVisible());
    f.f1->Command2(1).click();
    EXPECT_FALSE(f.es->isVisible());
    EXPECT_TRUE(f.ej->isVisible());
    f.f1->Command2(3).click();
    EXPECT_FALSE(f.ej->isVisible());
    EXPECT_EQ(f.f1->Command2(0).text(), QStringLiteral("ON"));
    EXPECT_EQ(f.f1->Command2(3).text(), QStringLiteral("OFF"));
    EXPECT_EQ(f.f1->Command1().text(), QStringLiteral("記 録"));
    EXPECT_EQ(f.f1->Check1().text(), QStringLiteral("自動記録"));
}

// The slots go through the INI files of the settings store and come back.
TEST(Form1, SlotsRoundTripThroughIniSettings) {
    Temp_Dir dir;
    const QString root = QString::fromStdString(dir.file("config"));
    Qt_Settings ini(root);
    {
        Palette f(&ini);
        Project& p = f.p;
        p.Jiku_Name(2) = "筋かい 45x90, 片";  // a comma and blanks inside a caption
        f.es->w_type_Click(1);
        f.Click(0, Qt::RightButton);
        f.es->F_Type_Click(4);
        f.Click(1, Qt::RightButton);
        f.es->c_type_Click(1);
        f.Click(9, Qt::RightButton);
        f.ej->Editor().J_IPPANKABE_Click();
        f.Click(8, Qt::RightButton);
        p.Edit.Edit_Mode = 6;
        f.Click(7, Qt::RightButton);
    }
    EXPECT_TRUE(QFile::exists(QDir(root).filePath(QStringLiteral("Kelvintra.ini"))));
    Qt_Settings again(root);
    Palette g(&again);
    const std::string expected[] = {"壁入力:筋かい 45x90, 片", "床入力:" + g.p.Yuka_Type_Name(5), "", "", "", "",
                                    "",  "",  "壁入力:一般壁", "通し柱"};
    const int codes[] = {202, 305, 0, 0, 0, 0, 0, 6, 160, 102};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(g.Text(k), expected[k]) << k;
        EXPECT_EQ(g.f1->Slots().Comm_No(k), codes[k]) << k;
    }
    // A stored code that is no number loads as empty and keeps its caption.
    again.set(Settings_App, Settings_Section, "Comm_No_0", "壁");
    g.Reopen();
    EXPECT_EQ(g.f1->Slots().Comm_No(0), 0);
    EXPECT_EQ(g.Text(0), "壁入力:筋かい 45x90, 片");
}

// The palette the program opens at start, closed by its close box and opened
// again from the plan editor's コマンド menu, reloads the stored slots.
struct Form1_Program : Program_Fixture {};

TEST_F(Form1_Program, ReopenedAfterItsCloseBoxItReloadsItsSlots) {
    Launch();
    Form1& f1 = windows().form1.get();
    ASSERT_TRUE(f1.isVisible());
    p().Edit.Edit_Mode = 4;
    f1.Check1().setChecked(false);
    QLabel& l = f1.Label1(0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), l.mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&l, &press);
    EXPECT_EQ(l.text(), QStringLiteral("モジュール分割"));
    f1.Command2(1).click();
    EXPECT_FALSE(windows().edit_screen.get().isVisible());
    f1.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows().form1.loaded(), nullptr);
    EXPECT_NE(stored("Comm_Left"), "(none)");

    windows().edit_screen.get().Editor().Com_Click();
    Form1& again = windows().form1.get();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Label1(0).text(), QString());  // not stored before the close
    again.Command2(0).click();
    EXPECT_TRUE(windows().edit_screen.get().isVisible());
}

// The palette at its design size: every control inside the window, the
// longest captions readable in their slots.
TEST(Form1, PaletteImageShowsEveryControl) {
    Palette f;
    Project& p = f.p;
    f.f1->show();
    p.Jiku_Name(1) = "構造用合板 片面";
    f.es->w_type_Click(0);
    f.Click(0, Qt::RightButton);
    f.es->Moj_Hensyuu_Click();
    f.Click(1, Qt::RightButton);
    f.es->Madori_inp_Click(21);
    f.Click(2, Qt::RightButton);
    f.es->c_type_Click(1);
    f.Click(3, Qt::RightButton);
    f.es->F_Type_Click(0);
    f.Click(4, Qt::RightButton);
    QApplication::processEvents();

    Form1& w = *f.f1;
    for (int k = 0; k < 5; ++k) {
        QLabel& l = w.Label1(k);
        SCOPED_TRACE(l.text().toStdString());
        EXPECT_FALSE(l.text().isEmpty());
        EXPECT_LE(l.fontMetrics().horizontalAdvance(l.text()), l.contentsRect().width());
    }
    QList<QWidget*> controls{&w.Check1(), &w.Command1()};
    for (int i = 0; i < 4; ++i) controls << &w.Command2(i);
    for (int k = 0; k < 10; ++k) controls << &w.Label1(k);
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    const QImage shot = w.grab().toImage();
    // An empty slot is white inside its border.
    const QLabel& empty = w.Label1(9);
    const QPoint inside = empty.mapTo(&w, empty.rect().center());
    EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::white));
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("command_palette.png"))));
    }
}
