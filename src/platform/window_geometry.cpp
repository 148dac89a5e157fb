#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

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
                      const std::vector<QRect>& screens) {
    // Far beyond any screen (where a pixel count would not even hold) is off
    // every screen too.
    const auto reach = [](double twips) { return std::isfinite(twips) && std::fabs(twips / Twips_Per_Pixel) <= Pixel_Reach; };
    QRect client(QPoint(To_Pixels(default_left), To_Pixels(default_top)), w.client.size());
    const QRect kept(QPoint(To_Pixels(left), To_Pixels(top)), w.client.size());
    if (reach(left) && reach(top) && On_A_Screen(kept.marginsAdded(w.frame), screens)) client = kept;
    const bool at_a_top = std::any_of(screens.begin(), screens.end(), [&client](const QRect& s) {
        return s.top() == client.top() && s.left() <= client.right() && client.left() <= s.right();
    });
    return {client.topLeft(), at_a_top};
}

void Move_Twips(QWidget& w, double left, double top, double default_left, double default_top) {
    const Window_Move to = Place_For(Frame_Of(w), left, top, default_left, default_top);
    if (to.frame) w.move(to.at);
    else w.setGeometry(QRect(to.at, w.size()));
}

}  // namespace tarvelo
