#include "platform/window_geometry.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numbers.h"

namespace tarvelo {

namespace {
// Pixel counts beyond this lie far beyond any screen.
constexpr double Pixel_Reach = 100000;
}  // namespace

int To_Pixels(double twips) {
    if (!std::isfinite(twips)) return 0;
    const double px = std::round(twips / Twips_Per_Pixel);
    // Far beyond any screen: keep the window reachable.
    if (std::fabs(px) > Pixel_Reach) return 0;
    return static_cast<int>(px);
}

int To_Twips(int pixels) { return pixels * Twips_Per_Pixel; }

double Stored_Value(const Settings_Store& s, const std::string& key) {
    return Val(s.get(Settings_App, Settings_Section, key, ""));
}

double Stored_Size(const Settings_Store& s, const std::string& key) {
    const double twips = Stored_Value(s, key);
    if (!std::isfinite(twips)) return 0;
    const double px = std::round(twips / Twips_Per_Pixel);
    return px >= 1 && px <= Pixel_Reach ? twips : 0;
}

void Store_Twips(Settings_Store& s, const std::string& key, int twips) {
    s.set(Settings_App, Settings_Section, key, std::to_string(twips));
}

QSize Screen_Twips() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return {To_Twips(px.width()), To_Twips(px.height())};
}

Window_Frame Frame_Of(const QWidget& w) {
    const QRect client = w.geometry(), frame = w.frameGeometry();
    return {client, QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom())};
}

namespace {

// The frame the window system reports for a shown window: none until a
// window manager has framed it (or a size of one pixel while it is doing
// so, which gives sides below zero).
bool Plausible(const QMargins& m) { return m.top() > 0 && m.left() >= 0 && m.right() >= 0 && m.bottom() >= 0; }

QMargins Reported_Frame(const QWidget& w) {
    const QWindow* h = w.windowHandle();
    return h && w.isVisible() ? h->frameMargins() : QMargins();
}

}  // namespace

bool Frame_Known(const QWidget& w) { return Plausible(Reported_Frame(w)); }

QMargins Expected_Frame(const QWidget& w) {
    // The last frame seen, of a window of any kind: kept for the session.
    static QMargins last;
    const QMargins own = Reported_Frame(w);
    if (Plausible(own)) return last = own;
    std::optional<QMargins> alike;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &w) continue;
        const QMargins m = Reported_Frame(*other);
        if (!Plausible(m)) continue;
        last = m;
        if (other->windowType() == w.windowType()) alike = m;
    }
    if (alike) return *alike;
    if (Plausible(last)) return last;
    const QStyle* style = QApplication::style();
    return QMargins(0, style ? std::max(1, style->pixelMetric(QStyle::PM_TitleBarHeight)) : 20, 0, 0);
}

QPoint Place_Twips(const Window_Frame& w) { return {To_Twips(w.client.x()), To_Twips(w.client.y())}; }

int Left_Twips(const QWidget& w) { return Place_Twips(Frame_Of(w)).x(); }
int Top_Twips(const QWidget& w) { return Place_Twips(Frame_Of(w)).y(); }

std::vector<QRect> Screen_Areas() {
    std::vector<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        if (!s->availableGeometry().isEmpty()) areas.push_back(s->availableGeometry());
    if (areas.empty()) areas.emplace_back(0, 0, 1024, 768);
    return areas;
}

QSize Fit_Size(QSize px, const std::vector<QRect>& screens) {
    int w = 1, h = 1;
    for (const QRect& s : screens) {
        w = std::max(w, s.width());
        h = std::max(h, s.height());
    }
    return px.boundedTo(QSize(w, h)).expandedTo(QSize(1, 1));
}

QSize Fit_Within(QSize px, QSize area) {
    px = px.expandedTo(QSize(1, 1));
    area = area.expandedTo(QSize(1, 1));
    if (px.width() <= area.width() && px.height() <= area.height()) return px;
    return px.scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool On_A_Screen(const QRect& frame, const std::vector<QRect>& screens) {
    // The strip along the top edge where the caption lies.
    constexpr int Strip = 24, Reach = 48;
    const QRect strip(frame.topLeft(), QSize(std::max(1, frame.width()), Strip));
    for (const QRect& s : screens) {
        if (frame.top() < s.top() || frame.top() > s.bottom()) continue;
        const QRect seen = strip.intersected(s);
        if (seen.width() >= std::min(Reach, strip.width()) && seen.height() >= std::min(Strip, s.height())) return true;
    }
    return false;
}

Window_Move Place_For(const Window_Frame& w, double left, double top, double default_left, double default_top,
                      const std::vector<QRect>& screens, Fit fit) {
    // Far beyond any screen (where a pixel count would not even hold) is off
    // every screen too.
    const auto reach = [](double twips) { return std::isfinite(twips) && std::fabs(twips / Twips_Per_Pixel) <= Pixel_Reach; };
    // A client area at the top of a screen has its frame put there instead.
    const auto at_a_top = [&screens](const QRect& client) {
        return std::any_of(screens.begin(), screens.end(), [&client](const QRect& s) {
            return s.top() == client.top() && s.left() <= client.right() && client.left() <= s.right();
        });
    };
    const auto frame_of = [&](const QRect& client) {
        QRect frame = client.marginsAdded(w.frame);
        if (at_a_top(client)) frame.moveTopLeft(client.topLeft());
        return frame;
    };
    QRect client(QPoint(To_Pixels(default_left), To_Pixels(default_top)), w.client.size());
    const QRect kept(QPoint(To_Pixels(left), To_Pixels(top)), w.client.size());
    if (reach(left) && reach(top) && On_A_Screen(frame_of(kept), screens)) client = kept;
    bool frame_placed = at_a_top(client);
    if (fit == Fit::Whole) {
        QRect frame = frame_of(client);
        for (const QRect& s : screens) {
            if (!s.contains(frame.topLeft())) continue;
            const int dx = std::clamp(frame.right() - s.right(), 0, frame.left() - s.left());
            const int dy = std::clamp(frame.bottom() - s.bottom(), 0, frame.top() - s.top());
            if (dx == 0 && dy == 0) break;
            frame.translate(-dx, -dy);
            client.moveTopLeft(frame.topLeft() + QPoint(w.frame.left(), w.frame.top()));
            frame_placed = false;
            break;
        }
    }
    return {client.topLeft(), frame_placed};
}

void Move_Twips(QWidget& w, double left, double top, double default_left, double default_top, Fit fit) {
    // A window the program has not sized takes now the size it would be
    // shown at: the place is tried with it, and placing the client area must
    // not fix the size it has before its layout was asked.
    if (!w.testAttribute(Qt::WA_Resized)) w.adjustSize();
    const Window_Move to =
        Place_For({w.geometry(), Expected_Frame(w)}, left, top, default_left, default_top, Screen_Areas(), fit);
    if (!to.frame) {
        w.setGeometry(QRect(to.at, w.size()));
    } else if (!w.testAttribute(Qt::WA_WState_Created)) {
        // The window system puts the frame there when the window is first shown.
        w.move(to.at);
    } else {
        // A window that already has its native window is placed by its
        // client area: Qt no longer asks for a frame's place then.
        const QMargins m = Expected_Frame(w);
        w.setGeometry(QRect(to.at + QPoint(m.left(), m.top()), w.size()));
    }
}

}  // namespace tarvelo
