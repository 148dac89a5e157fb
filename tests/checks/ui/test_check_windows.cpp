#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QApplication>
#include <cmath>

#include "calc/kabe_ryou.h"
#include "checks/ui/print_menu.h"
#include "checks/ui/print_pv.h"
#include "checks/ui/s_disp.h"
#include "checks/preview.h"
#include "model/init_data.h"
#include "model/overview.h"
#include "platform/window_geometry.h"
#include "platform/window_slot.h"
#include "support/recording_printer.h"
#include "support/window_place.h"

using namespace tarvelo;

namespace {

std::string Stored(const Settings_Store& s, const char* key) { return s.get(Settings_App, Settings_Section, key, "(none)"); }

struct Check_Page_Hooks : Window_Orders {
    Window_Slot<S_Disp>* slot = nullptr;
    void unload_check_window() override { slot->unload(); }
};

}  // namespace

TEST(S_Disp_Window, GeometryFromTheStoredSettings) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;
        QPoint pos;
        QSize size;
        QSize bord;
    };
    const QSize screen = Screen_Twips();
    const int h_default = To_Pixels(screen.height() * 0.7);
    const int w_default = To_Pixels(screen.height() * 0.7 * 0.707);
    const std::vector<Case> cases = {
        {"stored",
         {{"Sdisp_Left", "1500"}, {"Sdisp_Top", "3000"}, {"Sdisp_Height", "6000"}, {"Sdisp_Width", "4500"},
          {"bord_Width", "4200"}, {"bord_Height", "6300"}},
         {100, 200}, {300, 400}, {300, 426}},  // the resize fits the page to the width
        {"width from the height",
         {{"Sdisp_Height", "6000"}},
         {0, 0}, {To_Pixels(6000 * 0.707), 400}, {To_Pixels(6000 * 0.707), static_cast<int>(std::lround(To_Pixels(6000 * 0.707) * 1.42))}},
        {"off screen and too small",
         {{"Sdisp_Left", "9999999"}, {"Sdisp_Top", "abc"}, {"Sdisp_Height", "100"}},
         {0, 0}, {w_default, h_default}, {w_default, static_cast<int>(std::lround(w_default * 1.42))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Make_Project();
        Memory_Settings s;
        for (auto [k, v] : c.stored) s.set(Settings_App, Settings_Section, k, v);
        S_Disp w(*p, s);
        // The place as loaded (at the top of the screen it is the frame's).
        const QPoint placed = test::Place_Of(w);
        w.show();
        EXPECT_EQ(placed, c.pos);
        EXPECT_EQ(w.size(), c.size);
        EXPECT_EQ(w.bord()->size(), c.bord);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("筋違チェック"));
    }
}

TEST(S_Disp_Window, PageIsPreparedInMillimetresAndRedrawnOnRequest) {
    auto p = Make_Project();
    Memory_Settings s;
    S_Disp w(*p, s);
    float scale_w = 0, scale_h = 0;
    std::string font;
    w.draw_page = [&](Surface& surface) {
        scale_w = surface.scale_width();
        scale_h = surface.scale_height();
        font = surface.font_name;
        surface.fill_box(0, 0, 99, 285, RGB(255, 0, 0));
    };
    const int before = w.draws();
    w.Bord_Resize();
    EXPECT_EQ(w.draws(), before + 1);
    EXPECT_EQ(scale_w, 198.0f);
    EXPECT_EQ(scale_h, 285.0f);
    EXPECT_EQ(font, "ＭＳ ゴシック");
    // The left half of the page is red.
    const QImage& page = w.page();
    EXPECT_EQ(page.pixelColor(page.width() / 4, page.height() / 2), QColor(255, 0, 0));
    EXPECT_NE(page.pixelColor(page.width() * 3 / 4, page.height() / 2), QColor(255, 0, 0));
}

TEST(S_Disp_Window, ANewProjectUnloadsItAndItStoresItsPlaceUnlessMinimised) {
    auto p = Make_Project();
    Memory_Settings s;
    Window_Slot<S_Disp> slot([&] { return std::make_unique<S_Disp>(*p, s); });
    Check_Page_Hooks hooks;
    hooks.slot = &slot;
    p->Order = &hooks;

    slot.get().show();
    test::Drag_To(slot.get(), 20, 40);
    slot.get().resize(300, 420);
    Init_Data(*p, s);
    EXPECT_EQ(slot.loaded(), nullptr);
    EXPECT_EQ(Stored(s, "Sdisp_Left"), "300");
    EXPECT_EQ(Stored(s, "Sdisp_Top"), "600");
    EXPECT_EQ(Stored(s, "Sdisp_Width"), "4500");
    EXPECT_EQ(Stored(s, "Sdisp_Height"), "6300");
    EXPECT_EQ(Stored(s, "bord_Width"), "4500");
    EXPECT_EQ(Stored(s, "bord_Height"), std::to_string(To_Twips(static_cast<int>(std::lround(300 * 1.42)))));

    // Loaded again with what it stored.
    EXPECT_EQ(test::Place_Of(slot.get()), QPoint(20, 40));
    slot.get().setWindowState(Qt::WindowMinimized);
    s.set(Settings_App, Settings_Section, "Sdisp_Left", "1");
    slot.unload();
    EXPECT_EQ(Stored(s, "Sdisp_Left"), "1");
}

TEST(Print_Menu_Dialog, CapacityRuleChoiceReachesTheProject) {
    auto p = Make_Project();
    p->Print.Opt_Tai = 1;
    Memory_Settings s;
    s.set(Settings_App, Settings_Section, "Menu_Left", "300");
    s.set(Settings_App, Settings_Section, "Menu_Top", "150");
    test::Recording_Printer printer;
    Print_Menu menu(*p, s, printer);
    // Loading chooses "金物表より".
    EXPECT_TRUE(menu.Opt_Tai(0)->isChecked());
    EXPECT_EQ(p->Print.Opt_Tai, 0);
    EXPECT_EQ(menu.Opt_Tai(0)->text(), QStringLiteral("金物表より"));
    EXPECT_EQ(menu.Opt_Tai(1)->text(), QStringLiteral("5.3xN"));
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("印 刷"));
    EXPECT_EQ(menu.pos(), QPoint(20, 10));
    EXPECT_THROW(menu.Opt_Tai(2), Index_Error);

    menu.Opt_Tai(1)->click();
    EXPECT_EQ(p->Print.Opt_Tai, 1);

    // Shown modally; "ｷｬﾝｾﾙ" stores the place and hides, the choice stays.
    QTimer::singleShot(0, &menu, [&] {
        test::Drag_To(menu, 60, 45);
        menu.Command3_Click();
    });
    menu.Show_Modal();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(Stored(s, "Menu_Left"), "900");
    EXPECT_EQ(Stored(s, "Menu_Top"), "675");
    EXPECT_TRUE(menu.Opt_Tai(1)->isChecked());
    EXPECT_EQ(p->Print.Opt_Tai, 1);
}

TEST(Print_PV_Window, StoresItsPlaceUnlessMinimised) {
    auto p = Make_Project();
    Memory_Settings s;
    s.set(Settings_App, Settings_Section, "PV_Left", "450");
    {
        Print_PV pv(*p, s);
        EXPECT_EQ(pv.pos(), QPoint(30, 0));
        EXPECT_EQ(pv.windowTitle(), QStringLiteral("印刷プレビュー ( マウス左右クリックでページ切替 )"));
        pv.move(10, 20);
        pv.Unload();
    }
    EXPECT_EQ(Stored(s, "PV_Left"), "150");
    EXPECT_EQ(Stored(s, "PV_Top"), "300");
    Print_PV pv(*p, s);
    pv.setWindowState(Qt::WindowMinimized);
    pv.move(50, 50);
    pv.Unload();
    EXPECT_EQ(Stored(s, "PV_Left"), "150");
}

TEST(S_Disp_Window, StoredSizesBeyondTheScreensAreHeldToThem) {
    const QRect screen = Screen_Areas().front();
    auto p = Make_Project();
    Memory_Settings s;
    for (const char* key : {"Sdisp_Height", "Sdisp_Width", "bord_Width", "bord_Height"})
        s.set(Settings_App, Settings_Section, key, "600000");
    S_Disp w(*p, s);
    EXPECT_LE(w.bord()->width(), screen.width());
    EXPECT_LE(w.bord()->height(), screen.height());
    w.show();
    EXPECT_LE(w.width(), screen.width());
    EXPECT_LE(w.height(), screen.height());
    EXPECT_LE(w.bord()->height(), std::lround(screen.width() * 1.42));
}

namespace {

struct Bord_Notices : Change_Notices {
    S_Disp* w = nullptr;
    void results_changed() override { w->Bord_Resize(); }
    void realtime_check_due(Project& p) override { Refresh_Kabe(p); }  // as the program's windows do
};

// Pixels of clearly red ink (glyph edges are smoothed into the white).
int Red_Pixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120) ++n;
        }
    return n;
}

}  // namespace

// The page on white, "NG" in red, redrawn after each edit while the real-time
// check is on, and its bottom reachable at a wide window.
TEST(S_Disp_Window, ChecksInRedFollowEditsAndScrollToTheBottom) {
    auto p = Make_Project();
    Memory_Settings s;
    Init_Data(*p, s);
    p->Floor_Count = 1;
    S_Disp w(*p, s);
    Bord_Notices notices;
    notices.w = &w;
    p->Notify = &notices;
    w.resize(700, 500);
    w.show();
    w.Bord_Resize();
    // An edit recalculates and redraws: without 1/4 zones the run stops, and
    // the page says so in red instead of judging.
    p->Ctl.Rt_Chk = true;
    const int before = w.draws();
    Set_Overview_Text(*p, Overview_Box::YukaMenseki, 0, "50");
    EXPECT_EQ(w.draws(), before + 1);
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);
    EXPECT_GT(Red_Pixels(w.page()), 20);

    // A complete run that every check passes: white page, no red.
    auto& r = p->Kabe_Ryou;
    r.Calc_Complete = true;
    r.Heki_Ritu_Hi(0, 0) = r.Heki_Ritu_Hi(0, 1) = 1;
    w.Bord_Resize();
    EXPECT_EQ(w.page().pixelColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(Red_Pixels(w.page()), 0);
    // A requirement that no wall meets: "NG" in red.
    r.Hituyo_Kabe_Jisin(0) = 900;
    w.Bord_Resize();
    EXPECT_GT(Red_Pixels(w.page()), 20);

    // Scrolled to the end, the page's bottom edge meets the status strip.
    auto* scroll = w.findChild<QScrollBar*>();
    auto* status = w.findChild<QStatusBar*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(status, nullptr);
    scroll->setValue(scroll->maximum());
    const int page_bottom = w.bord()->y() + w.bord()->height();
    EXPECT_NEAR(page_bottom, status->y(), 2);
}

// On a 1080-pixel screen the preview's whole window, frame and all, takes
// the sheet's share: 0.98 of the height for a portrait sheet, 0.87 for a
// landscape one.
TEST(Print_PV_Window, ItsFrameFitsTheSheetsShareOfTheScreen) {
    const QRect screen = Screen_Areas().front();
    ASSERT_EQ(screen.height(), 1080);
    for (const bool portrait : {true, false}) {
        SCOPED_TRACE(portrait);
        auto p = Make_Project();
        p->Print.Paper(Group_Jikugumi) = portrait ? Paper_A4_Portrait : Paper_A4_Landscape;
        Memory_Settings s;
        Print_PV pv(*p, s);
        pv.Set_Sheet(Start_Preview(*p, 1), screen.height());
        QRect frame;
        QSize client;
        QTimer::singleShot(0, &pv, [&] {
            frame = pv.frameGeometry();
            client = pv.size();
            pv.close();
        });
        pv.Show_Modal();
        const Window_Size share = Preview_Window_Size(screen.height(), pv.sheet());
        EXPECT_EQ(frame.size(), QSize(static_cast<int>(std::lround(share.width)), static_cast<int>(std::lround(share.height))));
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_LT(client.height(), frame.height());
        EXPECT_EQ(pv.image().size(), client);  // the sheet is drawn to the client area
    }
}

// The scroll bar stands at the right edge, and the close box stores the
// geometry and unloads the window; the next showing loads it at that place.
TEST(S_Disp_Window, ScrollBarAtTheRightEdgeAndTheCloseBoxStoresAndUnloads) {
    auto p = Make_Project();
    Memory_Settings s;
    Window_Slot<S_Disp> slot([&] {
        auto w = std::make_unique<S_Disp>(*p, s);
        w->closed_by_user = [&] { slot.closed_by_itself(); };
        return w;
    });
    S_Disp& w = slot.get();
    w.show();
    test::Drag_To(w, 20, 40);
    w.resize(300, 420);
    auto* scroll = w.findChild<QScrollBar*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->geometry().right(), w.width() - 1);
    EXPECT_GT(scroll->width(), 8);

    EXPECT_TRUE(w.close());
    EXPECT_EQ(slot.loaded(), nullptr);
    EXPECT_EQ(Stored(s, "Sdisp_Left"), "300");
    EXPECT_EQ(Stored(s, "Sdisp_Top"), "600");
    EXPECT_EQ(Stored(s, "Sdisp_Width"), "4500");
    EXPECT_EQ(Stored(s, "Sdisp_Height"), "6300");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(test::Place_Of(slot.get()), QPoint(20, 40));
    EXPECT_EQ(slot.get().size(), QSize(300, 420));
}

// A stored size that cannot size a window counts as none: the window opens
// at its default size, not at one pixel.
TEST(S_Disp_Window, UnusableStoredSizesGiveTheDefaultSize) {
    const QSize screen = Screen_Twips();
    const QSize default_size(To_Pixels(screen.height() * 0.7 * 0.707), To_Pixels(screen.height() * 0.7));
    const QSize from_height(To_Pixels(6000 * 0.707), 400);
    struct Case {
        const char* key;
        const char* value;
        QSize size;
    };
    const Case cases[] = {
        {"Sdisp_Height", "1e30", default_size}, {"Sdisp_Height", "-1e30", default_size},
        {"Sdisp_Height", "1e999", default_size}, {"Sdisp_Width", "1e30", from_height},
        {"Sdisp_Width", "-4500", from_height},   {"Sdisp_Width", "7", from_height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        auto p = Make_Project();
        Memory_Settings s;
        if (std::string(c.key) == "Sdisp_Width") s.set(Settings_App, Settings_Section, "Sdisp_Height", "6000");
        s.set(Settings_App, Settings_Section, c.key, c.value);
        s.set(Settings_App, Settings_Section, "bord_Width", c.value);
        s.set(Settings_App, Settings_Section, "bord_Height", c.value);
        S_Disp w(*p, s);
        EXPECT_EQ(w.size(), c.size);
        // The page takes the window's inner width before any resize.
        EXPECT_EQ(w.bord()->width(), c.size.width());
    }
}
