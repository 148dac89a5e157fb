/*
 * Tests for the main window's display-options panel. Each test drives a check box, the colour
 * swatch or a button, then checks what it wrote into the project's Ctl settings, how many times
 * the plan window refreshed, and which tool windows were loaded or shown. The scripted colour
 * dialog (colors) and message boxes (boxes) are loaded with answers before an action and record
 * what was asked. The last tests cover the desktop-following tick, with a substituted
 * Desktop_Probe, and the transient-parent link from each tool window to the main window. Every
 * test calls Launch_Program before it touches any window.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include "main_window/ui/desktop_following_ui.h"
#include "main_window/ui/display_options.h"
#include "main_window/ui/overview_inputs.h"
#include "menus_fixture.h"
#include "model/overview.h"
#include "wind/ui/form3.h"
#include "support/window_place.h"

using namespace tarvelo;
using namespace tarvelo::test;
using B = Overview_Box;

namespace {

// opt() reaches the options panel. plan_refreshes reads the edit_screen window's refresh counter,
// so tests compare it against a value taken before the action.
struct Options : Menus_Fixture {
    Display_Options& opt() { return main().Options(); }
    int plan_refreshes() { return windows().edit_screen.get().refresh_count; }
};

// Sends only a left-button press at the widget's centre, with no release; the swatch tests below
// pass with the press alone.
void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// The swatch tests read the palette's Window role as the colour the widget shows.
QColor Shown_Color(QWidget* w) { return w->palette().color(QPalette::Window); }

// The probe answers false at first, so the main window reads as off the current desktop until a
// test sets answer to true.
struct Off_Desktop : Desktop_Probe {
    std::optional<bool> answer = false;
    std::optional<bool> main_window_on_current_desktop() override { return answer; }
};

}  // namespace

// D_Chk(3) starts ticked with both Omomi boxes enabled. Each click flips the project flag, enables
// or disables both weight boxes, and adds exactly one plan refresh.
TEST_F(Options, CentroidOptionEnablesBothStoreyWeightsAndRefreshesThePlan) {
    Launch_Program();
    QLineEdit* w1 = main().Overview().Box(B::Omomi, 0);
    QLineEdit* w2 = main().Overview().Box(B::Omomi, 1);
    ASSERT_TRUE(opt().D_Chk(3)->isChecked());
    ASSERT_TRUE(w1->isEnabled() && w2->isEnabled());
    const int before = plan_refreshes();

    opt().D_Chk(3)->click();
    EXPECT_FALSE(p().Ctl.D_Chk(3));
    EXPECT_FALSE(w1->isEnabled());
    EXPECT_FALSE(w2->isEnabled());
    EXPECT_EQ(plan_refreshes(), before + 1);

    opt().D_Chk(3)->click();
    EXPECT_TRUE(w1->isEnabled());
    EXPECT_TRUE(w2->isEnabled());
    EXPECT_EQ(plan_refreshes(), before + 2);

    // The other options reach the project the same way.
    opt().D_Chk(1)->click();
    opt().Chk_Col()->click();
    opt().Chk_Kabe_Bai()->click();
    opt().Sun_Chk()->click();
    // One click each leaves D_Chk(1), Chk_Col and Sun_Chk false and Chk_Kabe_Bai true, so the
    // first three started ticked and the last unticked.
    EXPECT_FALSE(p().Ctl.D_Chk(1));
    EXPECT_FALSE(p().Ctl.Chk_Col);
    EXPECT_TRUE(p().Ctl.Chk_Kabe_Bai);
    EXPECT_FALSE(p().Ctl.Sun_Chk);
    // Only three of these four clicks refresh the plan: the count goes from before + 2 after the
    // D_Chk(3) round trip to before + 5.
    EXPECT_EQ(plan_refreshes(), before + 5);
}

// The swatch starts grey (128, 128, 128). A cancelled dialog leaves it grey; a picked colour goes
// into both Ctl.H_Col and the swatch.
TEST_F(Options, CancelledColourDialogKeepsTheGreySwatch) {
    Launch_Program();
    QWidget* swatch = opt().H_Col();
    ASSERT_EQ(Shown_Color(swatch), QColor(128, 128, 128));

    // A nullopt entry plays a cancelled dialog. colors.starts records the colour each dialog
    // opened with.
    colors.colors = {std::nullopt};
    Click(swatch);
    EXPECT_EQ(colors.starts, (std::vector<Rgb_Color>{RGB(128, 128, 128)}));
    EXPECT_EQ(p().Ctl.H_Col, RGB(128, 128, 128));
    EXPECT_EQ(Shown_Color(swatch), QColor(128, 128, 128));

    colors.colors = {RGB(0, 64, 255)};
    Click(swatch);
    EXPECT_EQ(p().Ctl.H_Col, RGB(0, 64, 255));
    EXPECT_EQ(Shown_Color(swatch), QColor(0, 64, 255));
    // A new project keeps the colour.
    boxes.answers = {Answer::Yes};
    // The queued Yes answers whatever question New raises, so the menu command runs to the end.
    menus().Item("mnuFileNew")->trigger();
    EXPECT_EQ(Shown_Color(swatch), QColor(0, 64, 255));
}

TEST_F(Options, RealTimeCheckRunsTheCheckOnceWhenTicked) {
    Launch_Program();
    // Returns 0 while s_disp is not loaded, so the count can be taken before the window exists.
    auto draws = [this] { return windows().s_disp.loaded() ? windows().s_disp.loaded()->draws() : 0; };
    const int before = draws();
    // Calc_Complete is set first, so its drop to false shows the check really ran.
    p().Kabe_Ryou.Calc_Complete = true;
    opt().Rt_Chk()->click();
    EXPECT_TRUE(p().Ctl.Rt_Chk);
    EXPECT_EQ(draws(), before + 1);
    EXPECT_FALSE(p().Kabe_Ryou.Calc_Complete);  // it ran, silently
    EXPECT_TRUE(boxes.messages.empty());
    // Unticking does not run the check again: draws stays at before + 1.
    opt().Rt_Chk()->click();
    EXPECT_FALSE(p().Ctl.Rt_Chk);
    EXPECT_EQ(draws(), before + 1);
}

// Chk_Size is three-state. Project value 1 shows Checked and 2 shows PartiallyChecked. A click
// from partial lands on ticked or unticked and writes 1 or 0 to match.
TEST_F(Options, AutomaticSizingBoxShowsTheGreyedValueAndAClickTicksOrUnticks) {
    Launch_Program();
    QCheckBox* box = opt().Chk_Size();
    EXPECT_TRUE(box->isEnabled());
    box->click();
    EXPECT_EQ(p().Ctl.Chk_Size, 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    // Setting the project value directly makes the box follow, with no click.
    Set_Chk_Size(p(), 2);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    box->click();
    EXPECT_NE(box->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p().Ctl.Chk_Size, box->isChecked() ? 1 : 0);
}

// With the page already open, Command6 raises exactly one message box on the freshly launched
// project, clears Calc_Complete, redraws the page and keeps it shown.
TEST_F(Options, BraceCheckButtonRecalculatesAndRepaintsAnOpenPageBeforeShowingIt) {
    Launch_Program();
    S_Disp& page = windows().s_disp.get();
    page.show();
    const int before = page.draws();
    p().Kabe_Ryou.Calc_Complete = true;

    opt().Command6()->click();
    EXPECT_EQ(boxes.messages, (std::vector<std::string>{"木構造計算システムTarvelo|入力が不足している,または正しくありません!"}));
    EXPECT_FALSE(p().Kabe_Ryou.Calc_Complete);
    EXPECT_GT(page.draws(), before);
    EXPECT_TRUE(Shown(windows().s_disp));

    // From hidden (not loaded), the button loads and shows it.
    windows().s_disp.unload();
    // After unload, loaded() is null; the button loads a new page and shows it.
    opt().Command6()->click();
    EXPECT_TRUE(Shown(windows().s_disp));
}

TEST_F(Options, TheBraceCheckWindowsCloseBoxUnloadsItAndTheButtonLoadsItAgain) {
    Launch_Program();
    opt().Command6()->click();
    ASSERT_TRUE(Shown(windows().s_disp));
    // 30 px from the left is 450 twips at 15 twips per pixel; close() stores that as Sdisp_Left.
    test::Drag_To(*windows().s_disp.loaded(), 30, 45);
    EXPECT_TRUE(windows().s_disp.loaded()->close());
    EXPECT_EQ(windows().s_disp.loaded(), nullptr);
    EXPECT_EQ(settings.get(Settings_App, Settings_Section, "Sdisp_Left", ""), "450");
    // Flushes deferred deletes so the closed window is really gone before the button loads a new
    // one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    opt().Command6()->click();
    EXPECT_TRUE(Shown(windows().s_disp));
    // The reloaded window opens at the place stored at close, (30, 45).
    EXPECT_EQ(test::Place_Of(*windows().s_disp.loaded()), QPoint(30, 45));
}

// Command1 shows only edit_screen and Command7 shows edit_jiku. Koushin_Flag stays 0, so showing
// editors does not mark the project changed.
TEST_F(Options, EditorButtonsShowTheirEditors) {
    Launch_Program();
    windows().edit_screen.hide();
    windows().edit_jiku.hide();
    opt().Command1()->click();
    EXPECT_TRUE(Shown(windows().edit_screen));
    EXPECT_FALSE(Shown(windows().edit_jiku));
    opt().Command7()->click();
    EXPECT_TRUE(Shown(windows().edit_jiku));
    EXPECT_EQ(p().Koushin_Flag, 0);
}

TEST_F(Options, WindFacingAreaButtonTransfersTheTotalsIntoBothBoxesOfTheDirection) {
    Launch_Program();
    p().Floor_Count = 2;  // storey-2 rows count only in a two-storey building
    p().Mituke_N(0) = 2;
    p().Mituke_Row(0, 1) = "1,9.1,2.7,9.1,0,0,0.65,";
    p().Mituke_Row(0, 2) = "2,9.1,1.35,0,4.55,0,3.5,";
    p().Mituke_N(1) = 1;
    p().Mituke_Row(1, 1) = "1,7.28,2.7,7.28,0,0,0.65,";
    // One Yes for each direction's transfer question: X first, then Y.
    boxes.answers = {Answer::Yes, Answer::Yes};
    bool modal = false;
    // Runs when Form3 opens modally. It clicks Command3 for X, switches to Y with Chenge_XY(1),
    // then clicks Command3 again.
    When_Modal([&](QWidget* w) {
        auto* form = dynamic_cast<Form3*>(w);
        ASSERT_NE(form, nullptr);
        modal = form->isModal() || form->windowModality() != Qt::NonModal;
        form->Command3()->click();
        form->Chenge_XY(1)->trigger();
        form->Command3()->click();
    });
    main().Overview().Command9()->click();
    // Lets queued events finish, including the close of the modal dialog.
    Settle();

    EXPECT_TRUE(modal);
    EXPECT_EQ(boxes.questions, (std::vector<std::string>{"Tarvelo 2|X方向の計算結果を転送しますか？",
                                                         "Tarvelo 2|Y方向の計算結果を転送しますか？"}));
    // Expected text of overview boxes 0 to 3. Each value must appear both in the project's Gaiyou
    // and in the overview line edit.
    const std::pair<int, const char*> boxes_after[] = {{0, "30.71"}, {1, "19.66"}, {2, "6.14"}, {3, "0"}};
    for (const auto& [i, text] : boxes_after) {
        EXPECT_EQ(p().Gaiyou.MitukeMenseki(i), text) << i;
        EXPECT_EQ(main().Overview().Box(B::MitukeMenseki, i)->text(), QString::fromUtf8(text)) << i;
    }
    // The transfer marks the project changed, and closing Form3 stores its Mituke place;
    // stored_main returns "(none)" for a missing key.
    EXPECT_EQ(p().Koushin_Flag, 1);
    EXPECT_NE(stored_main("Mituke_Left"), "(none)");
}

TEST_F(Options, DesktopFollowingHidesTheToolWindowsOffTheDesktopAndBringsBackThree) {
    Launch_Program();
    // The platform probe is kept and put back at the end, so Following is not left pointing at the
    // local probe after the test.
    Desktop_Probe* platform_probe = main().Following().probe;
    Off_Desktop probe;
    main().Following().probe = &probe;
    windows().s_disp.show();

    // Following off: nothing happens wherever the main window is.
    main().Following().Tick();
    EXPECT_EQ(p().Win.Hide_State, 0);
    EXPECT_TRUE(Shown(windows().edit_screen));

    // Tick acts only once Win_Ver is set to 10.0. Off the desktop it sets Hide_State to 1 and
    // hides all four tool windows.
    p().Win_Ver = 10.0f;
    main().Following().Tick();
    EXPECT_EQ(p().Win.Hide_State, 1);
    EXPECT_FALSE(Shown(windows().edit_screen));
    EXPECT_FALSE(Shown(windows().edit_jiku));
    EXPECT_FALSE(Shown(windows().form1));
    EXPECT_FALSE(Shown(windows().s_disp));

    // Back on the desktop, Hide_State returns to 0 and edit_screen, edit_jiku, form1 and the main
    // window reappear; s_disp does not.
    probe.answer = true;
    main().Following().Tick();
    EXPECT_EQ(p().Win.Hide_State, 0);
    EXPECT_TRUE(Shown(windows().edit_screen));
    EXPECT_TRUE(Shown(windows().edit_jiku));
    EXPECT_TRUE(Shown(windows().form1));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(Shown(windows().s_disp));  // waits for its own command

    // The platform's own probe always finds the main window here.
    main().Following().probe = platform_probe;
    main().Following().Tick();
    EXPECT_EQ(p().Win.Hide_State, 0);
    EXPECT_TRUE(Shown(windows().edit_screen));
}

// Each window's QWindow has the main window's handle as its transient parent. get() loads a window
// on demand, so s_disp is checked on first load and again after unload.
TEST_F(Options, ToolWindowsBelongToTheMainWindow) {
    Launch_Program();
    QWindow* owner = main().windowHandle();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(windows().edit_screen.get().windowHandle()->transientParent(), owner);
    EXPECT_EQ(windows().edit_jiku.get().windowHandle()->transientParent(), owner);
    EXPECT_EQ(windows().form1.get().windowHandle()->transientParent(), owner);
    // Also a window loaded later, and again after it was unloaded.
    EXPECT_EQ(windows().s_disp.get().windowHandle()->transientParent(), owner);
    windows().s_disp.unload();
    EXPECT_EQ(windows().s_disp.get().windowHandle()->transientParent(), owner);
    EXPECT_EQ(windows().print_menu.get().windowHandle()->transientParent(), owner);
}
