/*
 * Tests for the main window: minimise and restore of tool windows, the exit sequence with its
 * questions and stored places, typing into the overview boxes, start-up placement, the icon, and
 * layout size. A fixture replaces the program's file_save with a counting stub whose success each
 * test can choose. Places are stored in twips, 15 per pixel, so a drag to (100, 80) stores "1500"
 * and "1200". Scripted boxes answer questions in queue order and record every title|text pair they
 * show.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "main_window/ui/main_menus.h"
#include "platform/program_icon.h"
#include "main_window/ui/overview_inputs.h"
#include "model/overview.h"
#include "program_fixture.h"
#include "support/window_place.h"

using namespace tarvelo;
using namespace tarvelo::test;
using B = Overview_Box;

namespace {

struct Main_Window_Test : Program_Fixture {
    int saves = 0;
    bool save_works = true;
    // The save stub counts calls and returns save_works. Only a successful save clears
    // Koushin_Flag, as a real save would leave the project unmodified.
    void Configure(Program& prog) override {
        prog.file_save = [this](Project& p, int) {
            ++saves;
            if (save_works) p.Koushin_Flag = 0;
            return save_works;
        };
    }
    Overview_Inputs& ov() { return main().Overview(); }
};

// selectAll, then one KeyPress per character, so each keystroke goes through the box's change
// rules on its own.
void Type(QLineEdit* e, const QString& text) {
    e->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &press);
    }
}

}  // namespace

TEST_F(Main_Window_Test, MinimisingHidesEveryToolWindowAndRestoringBringsBackThreeAndTheBackdrop) {
    // Set before Launch so the palette window form2 is open at start and comes back on restore.
    settings.set(Settings_App, Settings_Section, "Palet_on", "1");
    Launch();
    auto& w = windows();
    w.s_disp.show();
    w.print_pv.show();
    w.edit_moju.show();
    w.copy_data.show();

    // Minimising sets Hide_State 2 and hides all eight tool windows. Restoring sets it back to 0
    // and shows only form2, edit_jiku, edit_screen and form1.
    main().setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(p().Win.Hide_State, 2);
    EXPECT_FALSE(Shown(w.form2));
    EXPECT_FALSE(Shown(w.copy_data));
    EXPECT_FALSE(Shown(w.edit_moju));
    EXPECT_FALSE(Shown(w.edit_jiku));
    EXPECT_FALSE(Shown(w.edit_screen));
    EXPECT_FALSE(Shown(w.form1));
    EXPECT_FALSE(Shown(w.print_pv));
    EXPECT_FALSE(Shown(w.s_disp));

    main().setWindowState(Qt::WindowNoState);
    EXPECT_EQ(p().Win.Hide_State, 0);
    EXPECT_TRUE(Shown(w.form2));
    EXPECT_TRUE(Shown(w.edit_jiku));
    EXPECT_TRUE(Shown(w.edit_screen));
    EXPECT_TRUE(Shown(w.form1));
    // These wait for their own commands.
    EXPECT_FALSE(Shown(w.s_disp));
    EXPECT_FALSE(Shown(w.print_pv));
    EXPECT_FALSE(Shown(w.edit_moju));
    EXPECT_FALSE(Shown(w.copy_data));
}

TEST_F(Main_Window_Test, ClosedCommandPaletteIsLoadedAgainWhenTheMainWindowIsRestored) {
    Launch();
    Drag_To(windows().form1.get(), 40, 60);
    windows().form1.get().close();
    // 40 px and 60 px are stored as 600 and 900 twips when form1 closes.
    EXPECT_EQ(stored("Comm_Left"), "600");
    EXPECT_EQ(stored("Comm_Top"), "900");
    EXPECT_EQ(windows().form1.loaded(), nullptr);
    // Flushes deferred deletes so form1 is truly gone; restoring the main window must load it
    // again at the stored place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    main().setWindowState(Qt::WindowMinimized);
    main().setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(Shown(windows().form1));
    EXPECT_EQ(Place_Of(*windows().form1.loaded()), QPoint(40, 60));
}

TEST_F(Main_Window_Test, ExitAsksItsQuestionsAndStoresPlacesAndNames) {
    struct Case {
        const char* name;
        bool modified;
        bool save_works;
        std::vector<Answer> answers;
        bool minimised;
        bool auto_save;
        bool ends;
        int saves;
        const char* main_left;  // "MainLeft" afterwards
        const char* office;     // "事務所名" afterwards
    };
    using A = Answer;
    // Answers are used in queue order: the save question comes first when the project is modified,
    // then the exit question. In the failing-save case the single Yes goes to the save question,
    // an error message follows, and the exit question is never reached.
    const std::vector<Case> cases = {
        {"unsaved, no and no: keeps running", true, true, {A::No, A::No}, false, true, false, 0, "777", "(none)"},
        {"unmodified, yes", false, true, {A::Yes}, false, false, true, 0, "1500", "(none)"},
        {"with auto-save", false, true, {A::Yes}, false, true, true, 0, "1500", "山田設計"},
        {"minimised: the place stays", false, true, {A::Yes}, true, false, true, 0, "777", "(none)"},
        {"saved, then ends", true, true, {A::Yes, A::Yes}, false, false, true, 1, "1500", "(none)"},
        {"save fails: stays open", true, false, {A::Yes}, false, true, false, 1, "777", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case launches afresh, so settings, boxes, the ended flag and the save count are
        // reset first.
        settings = Memory_Settings{};
        boxes = Scripted_Boxes{};
        ended = false;
        saves = 0;
        save_works = c.save_works;
        // Preset to 777, so "777" afterwards shows exit did not store the main window's place.
        // 1500 is the drag to x = 100.
        settings.set(Settings_Title_App, Settings_Title_Section, "MainLeft", "777");
        Launch();
        Drag_To(main(), 100, 80);
        Drag_To(windows().edit_screen.get(), 30, 45);
        // The office name is stored only when auto-save (Check2) is on and the program ends; the
        // other auto-save cases do not end and store nothing.
        Set_Overview_Text(p(), B::Title_Jimusyo, 0, "山田設計");
        Set_Check2(p(), c.auto_save);
        p().Koushin_Flag = c.modified ? 1 : 0;
        // A minimised main window ends without storing its place, so MainLeft stays 777.
        if (c.minimised) main().setWindowState(Qt::WindowMinimized);
        boxes.answers.assign(c.answers.begin(), c.answers.end());

        main().close();

        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(stored_main("MainLeft"), c.main_left);
        if (c.ends && !c.minimised) {
            EXPECT_EQ(stored_main("MainTop"), "1200");
        }
        EXPECT_EQ(stored("事務所名"), c.office);
        if (c.ends) {
            // Every tool window stored its place and is closed.
            EXPECT_EQ(stored("Screen_Left"), "450");
            EXPECT_EQ(stored("Screen_Top"), "675");
            EXPECT_NE(stored("Ejiku_Height"), "(none)");
            EXPECT_NE(stored("Comm_Width"), "(none)");
            EXPECT_EQ(windows().edit_screen.loaded(), nullptr);
            EXPECT_EQ(windows().form1.loaded(), nullptr);
        } else {
            EXPECT_EQ(stored("Screen_Left"), "(none)");
            EXPECT_TRUE(main().isVisible());
            EXPECT_TRUE(Shown(windows().edit_screen));
            EXPECT_EQ(p().Koushin_Flag, c.modified ? 1 : 0);
        }
        if (!c.save_works) {
            ASSERT_EQ(boxes.messages.size(), 1u);
            // Messages are recorded as title|text; only the title is compared.
            EXPECT_EQ(boxes.messages[0].substr(0, boxes.messages[0].find('|')), "木構造計算システムTarvelo");
            EXPECT_EQ(boxes.questions.size(), 1u);  // the exit question is not asked
        }
        if (c.modified) {
            ASSERT_FALSE(boxes.questions.empty());
            EXPECT_EQ(boxes.questions[0], "警告|(注)更新されています。保存しますか？");
        }
        if (c.ends) {
            EXPECT_EQ(boxes.questions.back(), "Ｔａｒｖｅｌｏ|終了しますか？");
        }
    }
}

TEST_F(Main_Window_Test, TypingIntoTheBoxesGoesThroughTheChangeRules) {
    Launch();
    Type(ov().Box(B::JisinKeisuu, 0), QStringLiteral("33"));
    EXPECT_EQ(p().Gaiyou.JisinKeisuu(0), "33");
    EXPECT_EQ(p().Koushin_Flag, 1);

    p().Koushin_Flag = 0;
    Type(ov().Box(B::Omomi, 1), QStringLiteral("12"));
    EXPECT_EQ(p().Gaiyou.Omomi(1), "12");
    EXPECT_EQ(p().Koushin_Flag, 1);  // the weights are saved with the project

    // Each keystroke is a change: "6" is taken, "60" is refused and stays shown.
    Type(ov().Box(B::MJ_Count, 0), QStringLiteral("60"));
    EXPECT_EQ(ov().Box(B::MJ_Count, 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(ov().HScroll(0)->value(), 6);
    EXPECT_EQ(p().Grid_NX, 6);
    Type(ov().Box(B::MJ_Count, 0), QStringLiteral("12"));
    EXPECT_EQ(ov().HScroll(0)->value(), 12);
    EXPECT_EQ(p().Grid_NX, 12);

    ov().HScroll(1)->setValue(33);  // as a drag of the thumb
    EXPECT_EQ(ov().Box(B::MJ_Count, 1)->text(), QStringLiteral("33"));
    EXPECT_EQ(p().Grid_NY, 33);

    // Two storeys, then entry 0 of Combo1 fills the seismic boxes. Going back to one storey sets
    // box 0 anew and empties the storey-2 box.
    ov().KAI_Opt(1)->click();
    EXPECT_EQ(p().Floor_Count, 2);
    emit ov().Combo1()->activated(0);  // "重い屋根"
    EXPECT_EQ(ov().Box(B::JisinKeisuu, 0)->text(), QStringLiteral("33"));
    EXPECT_EQ(ov().Box(B::JisinKeisuu, 1)->text(), QStringLiteral("21"));
    EXPECT_EQ(ov().Box(B::ZoonKeisuu, 7)->text(), QStringLiteral("21"));
    ov().KAI_Opt(0)->click();
    EXPECT_EQ(ov().Box(B::JisinKeisuu, 0)->text(), QStringLiteral("15"));
    EXPECT_EQ(ov().Box(B::JisinKeisuu, 1)->text(), QString());

    // Each click flips its project flag: Check1 starts on, Check2 starts off.
    ov().Check1()->click();  // "連 動" off
    EXPECT_FALSE(p().Ctl.Check1);
    ov().Check2()->click();
    EXPECT_TRUE(p().Ctl.Check2);

    // D_Chk(3) set through the project also disables or enables the weight boxes.
    Set_D_Chk(p(), 3, false);
    EXPECT_FALSE(ov().Box(B::Omomi, 0)->isEnabled());
    Set_D_Chk(p(), 3, true);
    EXPECT_TRUE(ov().Box(B::Omomi, 1)->isEnabled());
}

TEST_F(Main_Window_Test, AStoredPlaceOffEveryScreenOpensAtTheFirstStartsPlace) {
    struct Case {
        const char* left;
        const char* top;
        QPoint expected;
    };
    // 1500 and 750 twips open at (100, 50). A place off every screen in either axis falls back to
    // the first start's place, (67, 67).
    const Case cases[] = {{"1500", "750", {100, 50}}, {"9000000", "750", {67, 67}}, {"1500", "-30000", {67, 67}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        settings.set(Settings_Title_App, Settings_Title_Section, "MainLeft", c.left);
        settings.set(Settings_Title_App, Settings_Title_Section, "MainTop", c.top);
        // Drops the previous program so each case launches a new one that reads the new settings.
        program.reset();
        Launch();
        EXPECT_EQ(Place_Of(main()), c.expected);
    }
}

// Each window is stored at exit where it was put at start, also after New
// put the main window back at its place.
TEST_F(Main_Window_Test, EveryWindowIsStoredWhereItWasPutAtStart) {
    const char* const tools[] = {"Screen_", "Ejiku_", "Comm_"};
    settings.set(Settings_Title_App, Settings_Title_Section, "MainLeft", "1500");
    settings.set(Settings_Title_App, Settings_Title_Section, "MainTop", "750");
    for (const char* t : tools) {
        // Each tool window starts at 3000, 4500 twips, that is (200, 300) px, and must store the
        // same numbers at exit.
        settings.set(Settings_App, Settings_Section, std::string(t) + "Left", "3000");
        settings.set(Settings_App, Settings_Section, std::string(t) + "Top", "4500");
    }
    Launch();
    const QPoint at_start = Place_Of(main());
    boxes.answers = {Answer::Yes};
    main().Menus().Item("mnuFileNew")->trigger();
    EXPECT_EQ(Place_Of(main()), at_start);
    boxes.answers = {Answer::No, Answer::Yes};  // not saved, ended
    main().close();
    ASSERT_TRUE(ended);
    EXPECT_EQ(stored_main("MainLeft"), "1500");
    EXPECT_EQ(stored_main("MainTop"), "750");
    for (const char* t : tools) {
        EXPECT_EQ(stored(std::string(t) + "Left"), "3000") << t;
        EXPECT_EQ(stored(std::string(t) + "Top"), "4500") << t;
    }
}

TEST_F(Main_Window_Test, TheMainWindowAndTheTaskBarShowTheProgramsIcon) {
    Launch();
    // QIcon has no equality, so icons are compared as 32 x 32 ARGB images.
    const auto image = [](const QIcon& i) { return i.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(image(main().windowIcon()), image(Program_Icon()));
    EXPECT_EQ(image(QApplication::windowIcon()), image(Program_Icon()));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tarvelo"));
}

TEST_F(Main_Window_Test, LaidOutAtTheDesignSizeWithEveryCaptionWhole) {
    Launch();
    Main_Window& w = main();
    // 4755 x 6585 twips, larger only as far as the controls need.
    EXPECT_EQ(w.size(), QSize(317, 439).expandedTo(w.minimumSizeHint()));
    // The window may grow for its controls, but by at most 8 px in width and 110 px in height.
    EXPECT_LE(w.width(), 317 + 8);
    EXPECT_LE(w.height(), 439 + 110);
    EXPECT_EQ(QFontInfo(w.font()).pointSize(), 9);
    QTabWidget* tabs = w.SSTab1();
    // Each tab is made current in turn, so its children are visible for the caption check.
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        EXPECT_TRUE(tabs->tabBar()->tabRect(t).right() < tabs->tabBar()->width());
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            const auto* b = qobject_cast<QAbstractButton*>(c);
            const auto* l = qobject_cast<QLabel*>(c);
            if (!b && !l) continue;
            const QString text = b ? b->text() : l->text();
            // Labels that show a pixmap and widgets with empty text are skipped; only text
            // captions are checked.
            if (text.isEmpty() || (l && l->pixmap().isNull() == false)) continue;
            // A caption is whole when its widget is as wide as its own size hint.
            EXPECT_GE(c->width(), qobject_cast<QPushButton*>(c) ? c->fontMetrics().horizontalAdvance(text) + 8
                                                                  : c->sizeHint().width())
                << text.toStdString();
        }
    }
}
