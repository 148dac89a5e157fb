#include <gtest/gtest.h>

#include <QMainWindow>

#include "platform/window_geometry.h"

using namespace tarvelo;

static void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

// A window manager frames a window once it shows it, round the client area
// where the program put it. Start, New or Open, exit, start again: the window
// keeps its place session after session.
TEST(Window_Geometry, AWindowComesBackWhereItWasLeftWhateverItsFrame) {
    const std::vector<QRect> screens = {QRect(0, 0, 1280, 1024)};
    struct Case {
        const char* frame_name;
        QMargins frame;
    };
    const Case cases[] = {{"none", {}}, {"1 px border, 20 px caption", {1, 20, 1, 5}}, {"wide", {8, 31, 8, 8}}};
    const QSize size(317, 439);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame_name);
        QPoint kept(1005, 1005);
        for (int session = 1; session <= 4; ++session) {
            SCOPED_TRACE(session);
            const Window_Move start = Place_For({QRect(QPoint(), size), {}}, kept.x(), kept.y(), 1000, 1000, screens);
            EXPECT_EQ(start.at, QPoint(67, 67));
            ASSERT_FALSE(start.frame);
            const Window_Frame shown{QRect(start.at, size), c.frame};
            // New and Open put the window back at its place: it stays where it is.
            const Window_Move again = Place_For(shown, kept.x(), kept.y(), 1000, 1000, screens);
            EXPECT_EQ(again.at, start.at);
            EXPECT_FALSE(again.frame);
            const QPoint stored = Place_Twips(shown);
            EXPECT_EQ(stored, kept);
            kept = stored;
        }
    }
}

// A place from which the caption could not be reached gives the default
// place; once the frame is known, the caption is what must lie on a screen.
// At the top of a screen the frame, not the client area, goes to the place.
TEST(Window_Geometry, ThePlaceAWindowIsGiven) {
    const std::vector<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 100, 800, 600)};
    struct Case {
        QPoint kept;          // twips
        QPoint default_place;  // twips
        QMargins frame;
        QPoint at;  // pixels
        bool frame_at;
    };
    const QMargins caption(1, 20, 1, 5);
    const Case cases[] = {
        {{150, 300}, {1000, 1000}, {}, {10, 20}, false},
        {{150, 300}, {1000, 1000}, caption, {10, 20}, false},  // the caption just reaches the top
        {{150, 150}, {1000, 1000}, caption, {67, 67}, false},  // it would lie above the screen
        {{-30000, 300}, {1000, 1000}, {}, {67, 67}, false},
        {{150, 20000}, {1000, 1000}, {}, {67, 67}, false},
        {{150, 0}, {1000, 1000}, {}, {10, 0}, true},
        {{19500, 1500}, {1000, 1000}, {}, {1300, 100}, true},  // the top of the second screen
        {{0, 0}, {0, 0}, {}, {0, 0}, true},
        {{150, 150}, {0, 0}, caption, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept.x() << "," << c.kept.y() << " caption " << c.frame.top());
        const Window_Move to = Place_For({QRect(QPoint(500, 500), QSize(300, 200)), c.frame}, c.kept.x(), c.kept.y(),
                                         c.default_place.x(), c.default_place.y(), screens);
        EXPECT_EQ(to.at, c.at);
        EXPECT_EQ(to.frame, c.frame_at);
    }
}

// The preview, nearly as tall as the screen, comes up whole on it: moved up
// and left from its place as far as it must, never past the top or the left
// edge, and by its client area once moved.
TEST(Window_Geometry, AWindowThatMustBeSeenWholeMovesOntoTheScreen) {
    const std::vector<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const QMargins frame(1, 20, 1, 5);
    struct Case {
        QPoint kept;  // twips
        QSize size;
        QPoint at;  // pixels
        bool frame_at;
    };
    const Case cases[] = {
        {{15, 300}, {708, 979}, {1, 20}, false},        // as it was left
        {{1500, 1500}, {708, 979}, {100, 40}, false},   // its bottom past the screen's
        {{9000, 300}, {708, 979}, {571, 20}, false},    // its right edge past the screen's
        {{0, 0}, {708, 979}, {0, 0}, true},             // the frame at the top
        {{0, 0}, {1270, 1200}, {0, 0}, true},           // taller than the screen: its top stays
        {{21000, 1500}, {708, 979}, {1400, 96}, false}, // on the second screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept.x() << "," << c.kept.y());
        const Window_Move to =
            Place_For({QRect(QPoint(500, 500), c.size), frame}, c.kept.x(), c.kept.y(), 0, 0, screens, Fit::Whole);
        EXPECT_EQ(to.at, c.at);
        EXPECT_EQ(to.frame, c.frame_at);
        // Without the fit the window keeps its place.
        const Window_Move kept = Place_For({QRect(QPoint(500, 500), c.size), frame}, c.kept.x(), c.kept.y(), 0, 0, screens);
        EXPECT_EQ(kept.at, QPoint(To_Pixels(c.kept.x()), To_Pixels(c.kept.y())));
    }
    // Held to an area, a size keeps its proportions.
    EXPECT_EQ(Fit_Within(QSize(1467, 891), QSize(1280, 1024)), QSize(1280, 777));
    EXPECT_EQ(Fit_Within(QSize(710, 1004), QSize(1280, 1024)), QSize(710, 1004));
    EXPECT_EQ(Fit_Within(QSize(0, 0), QSize(1280, 1024)), QSize(1, 1));
}

// Before a window manager has framed a window, its place is tried with the
// frame of the program's other windows of its kind: a place an earlier build
// left with the caption above the screen gives the default place, not a
// window whose caption cannot be reached.
TEST(Window_Geometry, APlaceIsTriedWithTheFrameTheWindowWillHave) {
    QMainWindow shown;
    shown.show();
    ASSERT_TRUE(Frame_Known(shown));
    const QMargins frame = Expected_Frame(shown);
    ASSERT_GT(frame.top(), 0);

    QMainWindow w;
    w.resize(300, 200);
    EXPECT_FALSE(Frame_Known(w));
    EXPECT_EQ(Expected_Frame(w), frame);
    const int caption_cut = To_Twips(frame.top() - 1);
    Move_Twips(w, 150, caption_cut, 1000, 1000);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(67, 67));
    Move_Twips(w, 150, To_Twips(frame.top()), 1000, 1000);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(10, frame.top()));
}
