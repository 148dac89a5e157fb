/*
 * Builds the main window: five tabs (two from Overview_Inputs, the module tab, and the wall and
 * floor List_Tabs), the display options under them, the menus and desktop following. It then packs
 * the layout closely and sizes the window to its design size. Form_Load must run once to set up
 * the project and show the tool windows. After that, minimise, show and resize events hide or show
 * the tool windows through Form_Resize. The first activation starts a 300 ms timer that drives
 * desktop following. Closing asks about saving, unloads the other windows and stores the window's
 * position before end_program runs.
 */
#include "main_window/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "main_window/start_stop.h"
#include "main_window/ui/list_tab.h"
#include "main_window/ui/module_tab.h"
#include "main_window/ui/overview_inputs.h"
#include "main_window/ui/program_windows.h"
#include "main_window/ui/desktop_following_ui.h"
#include "main_window/ui/display_options.h"
#include "main_window/ui/main_menus.h"
#include "model/init_data.h"
#include "model/overview.h"
#include "platform/system_facts.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

// The window's controls drawn as closely as a dialog of fixed positions:
// thin margins and gaps, boxes and buttons one text line high.
void Lay_Out_Closely(QWidget& root) {
    const int line = root.fontMetrics().height();
    for (QLayout* l : root.findChildren<QLayout*>()) {
        // A left margin that makes room for something drawn there stays.
        const QMargins m = l->contentsMargins();
        // For example, a left margin of 22 stays and one of 9 becomes 3.
        l->setContentsMargins(m.left() > 12 ? m.left() : 3, 2, 3, 2);
        l->setSpacing(2);
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            g->setHorizontalSpacing(3);
            g->setVerticalSpacing(2);
        }
    }
    // With a 13-pixel line, edit and combo boxes become 19 pixels high and buttons 21.
    for (QLineEdit* e : root.findChildren<QLineEdit*>()) e->setFixedHeight(line + 6);
    for (QComboBox* c : root.findChildren<QComboBox*>()) c->setFixedHeight(line + 6);
    for (QPushButton* b : root.findChildren<QPushButton*>()) {
        // No button wider than its caption needs unless the row has room.
        b->setFixedHeight(line + 8);
        // The caption's width plus 14 pixels is the least a button may shrink to.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

// The program's style with less room beside each tab caption.
class Close_Tabs_Style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Ten pixels of horizontal space per tab; every other metric comes from the base style.
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// The window flags give a title bar, a system menu and minimise and close buttons, but no maximise
// button.
Main_Window::Main_Window(Project& p, Settings_Store& s, Program_Windows& windows)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      p_(p),
      s_(s),
      windows_(windows) {
    setWindowTitle(QStringLiteral("木造構造計算システム Tarvelo 2"));
    overview_ = new Overview_Inputs(p_, this);

    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 4);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(overview_->Tab1(), QStringLiteral("基本設定1"));
    tabs_->addTab(overview_->Tab2(), QStringLiteral("基本設定2"));
    module_tab_ = new Module_Tab(p_);
    wall_tab_ = new List_Tab(p_, List_Kind::Jiku);
    floor_tab_ = new List_Tab(p_, List_Kind::Yuka);
    tabs_->addTab(module_tab_, QStringLiteral("ﾓｼﾞｭｰﾙ設定"));
    tabs_->addTab(wall_tab_, QStringLiteral("壁設定"));
    tabs_->addTab(floor_tab_, QStringLiteral("床設定"));
    v->addWidget(tabs_, 1);
    options_ = new Display_Options(p_, s_, windows_, *this);
    v->addWidget(options_);
    setCentralWidget(central);
    menus_ = new Main_Menus(p_, s_, windows_, *this);
    following_ = std::make_unique<Desktop_Following>(p_, windows_, *this);
    windows_.Set_Owner(this);

    // Runs after every control exists. It resets v's margins to 3, 2, 3, 2 because 4 is not above
    // 12, so v is set to 2 afterwards.
    Lay_Out_Closely(*central);
    v->setContentsMargins(2, 2, 2, 2);
    // The tabs' captions close together, so that all five show in the width.
    auto* close_tabs = new Close_Tabs_Style;
    // setStyle does not take ownership; making the tab widget the parent deletes the style along
    // with it.
    close_tabs->setParent(tabs_);
    tabs_->tabBar()->setStyle(close_tabs);
    tabs_->setUsesScrollButtons(false);
    Fit_To_Design();

    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The default quits the application; it runs at the end of closeEvent and may be replaced.
    end_program = [] { QCoreApplication::quit(); };
}

Main_Window::~Main_Window() = default;

void Main_Window::Form_Load() {
    if (Read_Task_View(s_)) {
        // Desktop following needs Windows 8 or later; the platform reports 0.
        p_.Win_Ver = Windows_Version();
    }
    Init_Data(p_, s_);
    p_.Kanamono_Moji = "いろはにほへとちりぬ?";
    p_.Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    p_.Edit.Cur_Hashira_Type = 1;
    p_.Edit.Cur_Kabe_Type = 1;
    // When full-window dragging is off, size checking is set to 2 and the flag chk_size_enabled_
    // is cleared.
    if (Drag_Full_Windows_Off(Drag_Full_Windows())) {
        Set_Chk_Size(p_, 2);
        chk_size_enabled_ = false;
    }
    p_.Koushin_Flag = 0;
    windows_.form1.show();
    windows_.edit_screen.show();
    windows_.edit_jiku.show();
    Set_Chk_Size(p_, Read_Size_On(s_));
    options_->Show_Controls();
    menus_->Show_Ticks();
}

void Main_Window::File_Load(const std::string& path) {
    std::string unquoted = path;
    // Removes every double quote, so "a b.txt" in quotes arrives as a b.txt.
    unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
    if (file_load) file_load(p_, unquoted);
}

// Minimised sets Hide_State 2 and hides the tool windows. Visible sets 0 and shows them, passing
// whether Back_Palet is 1. A hidden, non-minimised window changes nothing.
void Main_Window::Form_Resize() {
    if (isMinimized()) {
        p_.Win.Hide_State = 2;
        windows_.Hide_Tool_Windows();
    } else if (isVisible()) {
        p_.Win.Hide_State = 0;
        windows_.Show_Tool_Windows(p_.Win.Back_Palet == 1);
    }
}

void Main_Window::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
    // The first activation starts following the virtual desktops.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !timer1_.isActive()) timer1_.start(300);
}

void Main_Window::Fit_To_Design() {
    // The design size, wider or taller only where the controls need it.
    const QSize design(To_Pixels(4755), To_Pixels(6585));
    // activate brings minimumSizeHint up to date; expandedTo then takes the larger of the design
    // and hint in each dimension.
    layout()->activate();
    resize(design.expandedTo(minimumSizeHint()));
}

void Main_Window::showEvent(QShowEvent* e) {
    // The controls hold their first texts now: the size follows them.
    if (!e->spontaneous() && !shown_once_) {
        shown_once_ = true;
        Fit_To_Design();
    }
    QMainWindow::showEvent(e);
    Form_Resize();
}

void Main_Window::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void Main_Window::Timer1_Timer() { following_->Tick(); }

void Main_Window::closeEvent(QCloseEvent* e) {
    // The save callback fails when no file_save hook is set. A false result from Ask_Before_Exit
    // keeps the window open and skips the rest.
    if (!Ask_Before_Exit(p_, [this](int overwrite) { return file_save && file_save(p_, overwrite); })) {
        e->ignore();
        return;
    }
    windows_.Unload_For_Exit();
    Store_Main_Window_Settings(p_, s_, isMinimized(), Left_Twips(*this), Top_Twips(*this));
    e->accept();
    if (end_program) end_program();
}

}  // namespace tarvelo
