#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "base/numbers.h"

namespace tarvelo {

int To_Pixels(double twips) {
    if (!std::isfinite(twips)) return 0;
    const double px = std::round(twips / Twips_Per_Pixel);
    // Far beyond any screen: keep the window reachable.
    if (std::fabs(px) > 100000) return 0;
    return static_cast<int>(px);
}

int To_Twips(int pixels) { return pixels * Twips_Per_Pixel; }

double Stored_Value(const Settings_Store& s, const std::string& key) {
    return Val(s.get(Settings_App, Settings_Section, key, ""));
}

void Store_Twips(Settings_Store& s, const std::string& key, int twips) {
    s.set(Settings_App, Settings_Section, key, std::to_string(twips));
}

QSize Screen_Twips() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return {To_Twips(px.width()), To_Twips(px.height())};
}

int Left_Twips(const QWidget& w) { return To_Twips(w.frameGeometry().x()); }
int Top_Twips(const QWidget& w) { return To_Twips(w.frameGeometry().y()); }

void Move_Twips(QWidget& w, double left, double top) { w.move(To_Pixels(left), To_Pixels(top)); }

}  // namespace tarvelo
