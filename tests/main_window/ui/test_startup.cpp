/*
 * Starts the program with and without a command-line path and with stored preferences, and checks
 * what start-up does: which file it asks to load, which windows are up and when, the project's
 * defaults, and the main window's place. The Start fixture replaces the program's file loader with
 * a recorder, so no file is read. At the moment of loading, the recorder also notes whether the
 * main window and the three tool windows were shown. The splash test builds the splash and
 * backdrop windows directly, without starting a program.
 */
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "editors/plan_input.h"
#include "main_window/ui/splash_window.h"
#include "program_fixture.h"
#include "support/window_place.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Records each path the program asks to load and the window visibility at that moment, in place of
// reading the file.
struct Start : Program_Fixture {
    std::vector<std::string> loaded_paths;
    bool main_shown_at_load = true;
    bool tools_shown_at_load = false;
    void Configure(Program& prog) override {
        // Installed through Configure, so the recorder also sees the load made for a command-line
        // path.
        prog.file_load = [this, &prog](Project&, const std::string& path) {
            loaded_paths.push_back(path);
            main_shown_at_load = prog.main_window()->isVisible();
            // True only if all three tool windows are shown when the load happens.
            tools_shown_at_load = Shown(prog.windows().form1) && Shown(prog.windows().edit_screen) &&
                                  Shown(prog.windows().edit_jiku);
        };
    }
};

}  // namespace

TEST_F(Start, QuotedCommandLinePathIsOpenedWithoutAQuestion) {
    // The surrounding quotes are stripped and the space inside the path is kept.
    Launch({"tarvelo", "\"/tmp/My Houses/山田邸.tvf\""});
    EXPECT_EQ(loaded_paths, std::vector<std::string>{"/tmp/My Houses/山田邸.tvf"});
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_TRUE(boxes.messages.empty());
    // The tool windows came up before the project was read, the main window after.
    EXPECT_TRUE(tools_shown_at_load);
    EXPECT_FALSE(main_shown_at_load);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(p().Koushin_Flag, 0);
}

// A relative path names a file of the folder the program was started in: the
// project is opened by its whole path, so that the file dialog later starts
// in that project's folder.
TEST_F(Start, ARelativeCommandLinePathIsTakenFromTheCurrentFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Restores the previous working folder when the test ends, even when an ASSERT returns early,
    // so later tests do not run from the removed temporary folder.
    struct Current_Folder {
        QString before = QDir::currentPath();
        ~Current_Folder() { QDir::setCurrent(before); }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Read back after setCurrent, so the expected prefix is the form of the current path the
    // program itself sees.
    const std::string here = QDir::currentPath().toStdString();
    Launch({"tarvelo", "examples/sample_house.tvf"});
    // The file need not exist, because the recorder only logs the path.
    EXPECT_EQ(loaded_paths, std::vector<std::string>{here + "/examples/sample_house.tvf"});
}

// Checks what a start with no file leaves behind: which windows are up, the project defaults,
// editors refreshed at least once, the size option enabled and the default place.
TEST_F(Start, WithoutAPathTheMainWindowAndToolWindowsComeUpUnmodified) {
    Launch();
    EXPECT_TRUE(loaded_paths.empty());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("木造構造計算システム Tarvelo 2"));
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(Shown(windows().form1));
    EXPECT_TRUE(Shown(windows().edit_screen));
    EXPECT_TRUE(Shown(windows().edit_jiku));
    EXPECT_FALSE(Shown(windows().s_disp));
    EXPECT_EQ(windows().form2.loaded(), nullptr);  // no backdrop preference
    EXPECT_EQ(p().Win.Hide_State, 0);
    EXPECT_EQ(p().Koushin_Flag, 0);
    EXPECT_EQ(p().Edit.Cur_Hashira_Type, 1);
    EXPECT_EQ(p().Edit.Cur_Kabe_Type, 1);
    EXPECT_EQ(p().Kanamono_Moji, "いろはにほへとちりぬ?");
    EXPECT_EQ(p().Kabe_Fugou, "①②③④⑤⑥⑦⑧⑨");
    EXPECT_EQ(p().Win_Ver, 0.0f);
    EXPECT_TRUE(main().Chk_Size_Enabled());
    EXPECT_EQ(p().Gaiyou.Title, "邸新築工事");
    EXPECT_EQ(p().Gaiyou.HuuatuKeisuu, "50");
    // Both editors were refreshed by the defaults.
    EXPECT_GE(windows().edit_screen.get().refresh_count, 1);
    EXPECT_GE(windows().edit_jiku.get().refresh_count, 1);
    // The main window stands where the defaults put it: 1000 twips.
    EXPECT_EQ(Place_Of(main()), QPoint(67, 67));
}

// The stored place of 3000 and 1500 twips becomes 200 and 100 pixels. This is the same 15 twips
// per pixel that turns the default of 1000 into 67.
TEST_F(Start, StoredPreferencesAreTakenAtStart) {
    settings.set(Settings_App, Settings_Section, "Palet_on", "1");
    settings.set(Settings_App, Settings_Section, "Size_on", "1");
    settings.set(Settings_App, Settings_Section, "TaskView", "1");
    settings.set(Settings_App, Settings_Section, "事務所名", "山田設計");
    settings.set(Settings_Title_App, Settings_Title_Section, "MainLeft", "3000");
    settings.set(Settings_Title_App, Settings_Title_Section, "MainTop", "1500");
    Launch();
    EXPECT_EQ(p().Win.Back_Palet, 1);
    EXPECT_TRUE(Shown(windows().form2));
    EXPECT_EQ(windows().form2.get().windowTitle(), QStringLiteral("Tarvelo 2"));
    EXPECT_EQ(p().Ctl.Chk_Size, 1);
    EXPECT_EQ(p().Win_Ver, 0.0f);  // the platform reports no Windows version
    EXPECT_EQ(p().Gaiyou.Title_Jimusyo, "山田設計");
    EXPECT_EQ(Place_Of(main()), QPoint(200, 100));
}

TEST_F(Start, AnOutOfRangeBackdropPreferenceLeavesTheBackdropOff) {
    // Values outside the accepted range are treated as off, so neither the backdrop nor the size
    // check comes on.
    settings.set(Settings_App, Settings_Section, "Palet_on", "70000");
    settings.set(Settings_App, Settings_Section, "Size_on", "3");
    Launch();
    EXPECT_EQ(p().Win.Back_Palet, 0);
    EXPECT_EQ(windows().form2.loaded(), nullptr);
    EXPECT_EQ(p().Ctl.Chk_Size, 0);
}

// A click on either window sets Win.Splash_Close to 1, the flag Wait_For_Splash checks. The
// version label must read "Version" and three dot-separated numbers.
TEST(Splash, AClickOnTheSplashOrTheBackdropEndsTheWait) {
    auto p = Make_Project();
    Memory_Settings s;
    bool backdrop_asked = false;
    Splash_Window splash(*p, s, [&] { backdrop_asked = true; });
    EXPECT_FALSE(backdrop_asked);
    EXPECT_TRUE(splash.lblVersion()->text().contains(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))))
        << splash.lblVersion()->text().toStdString();
    splash.show();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&splash, &click);
    EXPECT_EQ(p->Win.Splash_Close, 1);
    Wait_For_Splash(*p, 600000);  // returns at once: the splash was clicked

    // Reset so the backdrop click is shown to set the flag on its own.
    p->Win.Splash_Close = 0;
    Backdrop_Window backdrop(*p);
    QCoreApplication::sendEvent(&backdrop, &click);
    EXPECT_EQ(p->Win.Splash_Close, 1);

    // With Palet_on stored as 1, constructing the splash calls its backdrop callback at once and
    // sets Back_Palet to 1.
    s.set(Settings_App, Settings_Section, "Palet_on", "1");
    Splash_Window with_backdrop(*p, s, [&] { backdrop_asked = true; });
    EXPECT_TRUE(backdrop_asked);
    EXPECT_EQ(p->Win.Back_Palet, 1);
}

// An empty title is replaced by the program title, and a given title is kept. The queued Yes wins
// over the question's default of No.
TEST_F(Start, BoxesWithoutATitleOfTheirOwnShowTheProgramTitle) {
    Launch();
    boxes.answers = {Answer::Yes};
    p().Dialog->message("次回起動時より機能します", "");
    EXPECT_EQ(p().Dialog->question("2階建に切替えますか？", "", false, Answer::No), Answer::Yes);
    p().Dialog->message("読み込んだ物件データは旧形式です。", "Tarvelo 2");
    EXPECT_EQ(boxes.messages, (std::vector<std::string>{"木構造計算システムTarvelo|次回起動時より機能します",
                                                        "Tarvelo 2|読み込んだ物件データは旧形式です。"}));
    EXPECT_EQ(boxes.questions, std::vector<std::string>{"木構造計算システムTarvelo|2階建に切替えますか？"});
}

// The room picker is created the first time a room needs a name, and afterwards it is hidden and
// reused rather than destroyed. F_Type_Click(0) enters edit mode 24. In that mode the second of
// two clicks at grid points asks for the room's name.
TEST_F(Start, TheRoomPickerIsLoadedAtItsFirstUseAndKeepsItsText) {
    Launch();
    Project& p = this->p();
    EXPECT_EQ(windows().inp_menu.loaded(), nullptr);
    Edit_Screen& es = windows().edit_screen.get();
    es.F_Type_Click(0);
    ASSERT_EQ(p.Edit.Edit_Mode, 24);
    auto click = [&](int i, int j) {
        // Clicks at grid intersection (i, j), with the Y coordinate passed through Flip_Y as the
        // editor expects.
        es.Editor().Bord_MouseDown(Button_Left, 0, p.Grid_X(i), Flip_Y(p, p.Grid_Y(j)));
    };
    std::vector<QString> shown;
    auto answer = [&shown](const QString& typed) {
        QTimer::singleShot(0, [&shown, typed] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* picker = dynamic_cast<Inp_Menu*>(modal);
            // If a different window is modal, the test fails and that window is closed so the run
            // does not hang.
            if (!picker) {
                ADD_FAILURE() << "no picker up";
                if (modal) modal->close();
                return;
            }
            shown.push_back(picker->windowTitle() + "|" + picker->Combo1().currentText());
            // A null QString leaves the offered text unchanged before the button is pressed.
            if (!typed.isNull()) picker->Combo1().setEditText(typed);
            picker->Command1().click();
        });
    };
    click(1, 1);
    // answer() is queued before the click that opens the picker. Its zero-delay timer fires inside
    // the picker's modal loop, where it records the title and text, types the name and presses the
    // button.
    answer(QStringLiteral("和室"));
    click(3, 2);
    ASSERT_NE(windows().inp_menu.loaded(), nullptr);
    click(3, 2);
    answer(QString());
    click(5, 4);
    ASSERT_EQ(p.Room_Count(0), 2);
    EXPECT_EQ(p.Room_Name(0, 0), "和室");
    EXPECT_EQ(p.Room_Name(0, 1), "和室");
    // The second time, the picker offers the name entered the first time.
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("部屋名の入力|"), QStringLiteral("部屋名の入力|和室")}));
    EXPECT_FALSE(windows().inp_menu.loaded()->isVisible());
}
