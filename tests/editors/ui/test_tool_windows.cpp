/*
 * Checks the geometry behaviour shared by five tool windows, each built from the Kinds table with
 * a project and an in-memory settings store. Each tool-window test loops over that table, seeds
 * the store under the window's key prefix, builds the window, and compares its position, size,
 * close behaviour and the values written back. Stored values are in twips and the window works in
 * pixels, and the expected numbers convert at 15 twips a pixel. One test checks On_A_Screen and
 * Fit_Size directly against a fixed layout of two screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editors/ui/copy_data.h"
#include "editors/ui/edit_jiku.h"
#include "editors/ui/edit_moju.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/form1.h"
#include "platform/window_geometry.h"
#include "support/window_place.h"

using namespace tarvelo;

namespace {

// One row of the table: the caption the window must show, the settings-key prefix, whether the
// window stores its size, and the factory that builds it.
struct Kind {
    const char* caption;
    const char* prefix;  // keys prefix + "Left", "Top", "Width", "Height"
    // When false, the size is not compared with stored values and is not written back on Unload;
    // only Left and Top round-trip.
    bool keeps_size;
    std::function<std::unique_ptr<Tool_Window>(Project&, Settings_Store&)> make;
};

// Wraps a window class in a factory of one common signature, so rows of different window types fit
// one vector.
template <class W>
std::function<std::unique_ptr<Tool_Window>(Project&, Settings_Store&)> Maker() {
    return [](Project& p, Settings_Store& s) { return std::make_unique<W>(p, s); };
}

// Built once, on first call, as a function-local static that every test shares; a new tool window
// needs a row here to be covered.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"伏図編集", "Screen_", true, Maker<Edit_Screen>()},
        {"軸組図編集", "Ejiku_", true, Maker<Edit_Jiku>()},
        {"コマンド", "Comm_", true, Maker<Form1>()},
        {"モジュール座標入力", "Mojyu_", false, Maker<Edit_Moju>()},
        {"転送設定", "Copy_", false, Maker<Copy_Data>()},
    };
    return kinds;
}

// Builds a settings key, e.g. prefix "Screen_" with "Left" gives "Screen_Left".
std::string Key(const Kind& k, const char* what) { return std::string(k.prefix) + what; }

}  // namespace

TEST(Tool_Windows, EachRestoresAndStoresItsGeometryInTwips) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.caption);
        auto p = Make_Project();
        Memory_Settings s;
        s.set(Settings_App, Settings_Section, Key(k, "Left"), "1500");
        // Leading blanks are skipped and the number is read as far as it goes, so this is 750.4
        // twips, which comes out at 50 pixels.
        s.set(Settings_App, Settings_Section, Key(k, "Top"), "  750.4xyz");
        s.set(Settings_App, Settings_Section, Key(k, "Width"), "4500");
        s.set(Settings_App, Settings_Section, Key(k, "Height"), "3000");
        {
            auto w = k.make(*p, s);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(k.caption));
            // 1500 and 750.4 twips at 15 twips a pixel give (100, 50); 4500 by 3000 twips gives
            // 300 by 200.
            EXPECT_EQ(w->pos(), QPoint(100, 50));
            if (k.keeps_size) {
                EXPECT_EQ(w->size(), QSize(300, 200));
            }
            w->move(7, 9);
            w->resize(210, 140);
            // Unload writes the pixel geometry back in twips: 7 x 15 = 105, 9 x 15 = 135, 210 x 15
            // = 3150, 140 x 15 = 2100; windows that keep no size leave the seeded 4500 and 3000.
            w->Unload();
        }
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Left"), ""), "105");
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Top"), ""), "135");
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Width"), ""), k.keeps_size ? "3150" : "4500");
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Height"), ""), k.keeps_size ? "2100" : "3000");

        // Minimised, nothing is stored.
        auto w = k.make(*p, s);
        // A minimised window stores nothing on Unload, so Left keeps the 105 from above instead of
        // 70 x 15.
        w->setWindowState(Qt::WindowMinimized);
        w->move(70, 90);
        w->Unload();
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Left"), ""), "105");
    }
}

TEST(Tool_Windows, WithoutStoredValuesTheyStartAtTheCornerWithTheirDefaultSize) {
    const QSize screen = Screen_Twips();
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.caption);
        auto p = Make_Project();
        Memory_Settings s;
        // With no Left or Top stored, the window starts at the top-left corner, and a width not
        // above 0 falls back to the default.
        s.set(Settings_App, Settings_Section, Key(k, "Width"), "-5");  // not greater than 0: the default
        auto w = k.make(*p, s);
        EXPECT_EQ(w->pos(), QPoint(0, 0));
        EXPECT_GT(w->width(), 0);
        EXPECT_GT(w->height(), 0);
        // The plan editor's default is 55% of the screen width by 4356 twips, each converted to
        // pixels.
        if (std::string(k.prefix) == "Screen_") {
            EXPECT_EQ(w->size(), QSize(To_Pixels(screen.width() * 0.55), To_Pixels(4356)));
        }
        if (std::string(k.prefix) == "Ejiku_") {
            EXPECT_EQ(w->height(), To_Pixels(screen.height() * 0.38));
        }
    }
}

// Each window is shown, dragged to (15, 30) and asked to close. Only Comm_ and Copy_ accept:
// close() returns true, closed_by_user fires, they hide and store Left as 15 x 15 = 225. The
// others refuse, stay visible and store nothing.
TEST(Tool_Windows, OnlyThePaletteAndTheTransferSettingsCloseFromTheirTitleBar) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.caption);
        auto p = Make_Project();
        Memory_Settings s;
        auto w = k.make(*p, s);
        bool closed = false;
        w->closed_by_user = [&] { closed = true; };
        w->show();
        test::Drag_To(*w, 15, 30);
        const bool closes = std::string(k.prefix) == "Comm_" || std::string(k.prefix) == "Copy_";
        EXPECT_EQ(w->close(), closes);
        EXPECT_EQ(closed, closes);
        EXPECT_EQ(w->isVisible(), !closes);
        EXPECT_EQ(s.get(Settings_App, Settings_Section, Key(k, "Left"), "(none)"), closes ? "225" : "(none)");
    }
}

// The second screen spans x 1920 to 3200 and y 200 to 1224. At x -250, 50 pixels of the caption
// stay on screen and count; at -290, 10 pixels do not. At x 2000, y 100 lies over no screen.
TEST(Window_Geometry, AWindowIsReachableWhenItsCaptionLiesOnAScreen) {
    // Two screens side by side, the second one lower.
    const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
    struct Case {
        QRect frame;
        bool on;
    };
    const Case cases[] = {
        {{100, 100, 300, 200}, true},      {{-250, 10, 300, 200}, true},   // partly off the left edge
        {{-290, 10, 300, 200}, false},     {{100, -5, 300, 200}, false},   // caption above the screen
        {{2000, 100, 300, 200}, false},    {{2000, 300, 300, 200}, true},  // the gap above the second screen
        {{1900, 300, 300, 200}, true},     {{3300, 300, 300, 200}, false},
        {{100, 1070, 300, 200}, false},    {{40000, 40000, 10, 10}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(On_A_Screen(c.frame, screens), c.on) << c.frame.x() << "," << c.frame.y();
    // Fit_Size holds a width of 40000 to 1920 and keeps a height of 500 that fits; sizes not above
    // 0 become 1 x 1.
    EXPECT_EQ(Fit_Size(QSize(40000, 500), screens), QSize(1920, 500));
    EXPECT_EQ(Fit_Size(QSize(-5, 0), screens), QSize(1, 1));
}

// Left 9999999 twips puts the caption on no screen, so the window takes the default place; the
// 600000-twip sizes are cut to the first screen area.
TEST(Tool_Windows, StoredPlacesAndSizesBeyondTheScreensAreHeldToThem) {
    const QRect screen = Screen_Areas().front();
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.caption);
        auto p = Make_Project();
        Memory_Settings s;
        s.set(Settings_App, Settings_Section, Key(k, "Left"), "9999999");
        s.set(Settings_App, Settings_Section, Key(k, "Top"), "-45000");
        s.set(Settings_App, Settings_Section, Key(k, "Width"), "600000");
        s.set(Settings_App, Settings_Section, Key(k, "Height"), "600000");
        auto w = k.make(*p, s);
        EXPECT_EQ(w->pos(), QPoint(0, 0));  // the default place
        EXPECT_LE(w->width(), screen.width());
        EXPECT_LE(w->height(), screen.height());
    }
}

// Only windows that store their size are tried. Each value is out of range, or is 3 twips, under
// one pixel. Each must give the size the window takes with an empty store.
TEST(Tool_Windows, UnusableStoredSizesGiveTheDefaultSize) {
    for (const Kind& k : Kinds()) {
        if (!k.keeps_size) continue;
        SCOPED_TRACE(k.caption);
        auto p = Make_Project();
        Memory_Settings none;
        const QSize default_size = k.make(*p, none)->size();
        for (const char* value : {"1e30", "-1e30", "1e999", "3"}) {
            SCOPED_TRACE(value);
            Memory_Settings s;
            s.set(Settings_App, Settings_Section, Key(k, "Width"), value);
            s.set(Settings_App, Settings_Section, Key(k, "Height"), value);
            EXPECT_EQ(k.make(*p, s)->size(), default_size);
        }
    }
}
