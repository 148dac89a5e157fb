/*
 * Builds a borderless splash window: a boxed frame of centred, coloured labels and the program's
 * version, centred on the primary screen. A click on it sets the project's Splash_Close flag.
 * Wait_For_Splash runs a local event loop that ends when its time runs out or when a 20 ms poll
 * finds that flag set, so the splash and any backdrop keep painting and taking clicks while the
 * program waits. The constructor also reads the backdrop preference into the project and may show
 * the backdrop before any wait begins.
 */
#include "main_window/ui/splash_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "main_window/start_stop.h"
#include "platform/painter_surface.h"
#include "main_window/ui/styled_label.h"
#include "model/program_version.h"
#include "platform/system_facts.h"
#include "platform/window_geometry.h"

namespace tarvelo {

namespace {

// Every splash label is bold and centred; the caller's layout takes the returned label, which has
// no parent yet.
QLabel* Make_Label(const QString& text, double points, QColor color) {
    QLabel* label = Styled_Label(text, points, true, color);
    label->setAlignment(Qt::AlignCenter);
    // Clicks reach the splash itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

Splash_Window::Splash_Window(Project& p, const Settings_Store& s, const std::function<void()>& show_backdrop)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), p_(p) {
    setFixedSize(To_Pixels(5685), To_Pixels(3990));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->addStretch(1);
    inner->addWidget(Make_Label(QStringLiteral("木造構造計算システム"), 24, QColor(0, 192, 0)));
    inner->addWidget(Make_Label(QStringLiteral("Tarvelo 2"), 18, QColor(0, 128, 0)));
    inner->addWidget(Make_Label(QStringLiteral("ｆｏｒ Ｗｉｎｄｏｗｓ"), 15.75, QColor(0, 128, 0)));
    inner->addStretch(1);
    // The label is kept in version_ so lblVersion can reach it after construction.
    version_ = Make_Label(QStringLiteral("Version %1.%2.%3").arg(Version_Major).arg(Version_Minor).arg(Version_Revision),
                          12, QColor(0, 128, 128));
    inner->addWidget(version_);
    inner->addStretch(1);

    // primaryScreen can return null when no screen is known; the window then keeps its default
    // place. The screen's centre minus half the window's size puts the window's centre on the
    // screen's, and g.center includes the screen's origin on a multi-screen desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move(g.center() - rect().center());
    }

    // The preference is stored first, so it is set even when no callback was given; the backdrop
    // is shown only for the value 1 and a non-empty callback.
    p_.Win.Back_Palet = Read_Palet_On(s);
    if (p_.Win.Back_Palet == 1 && show_backdrop) show_backdrop();
}

void Splash_Window::mousePressEvent(QMouseEvent* e) {
    // Only a flag is set here; Wait_For_Splash notices it on its next poll, at most about 20 ms
    // later.
    p_.Win.Splash_Close = 1;
    e->accept();
}

void Wait_For_Splash(Project& p, int ms) {
    // Events are handled once before any check, so the splash paints even when ms is zero or
    // negative, or when a click already came.
    QApplication::processEvents();
    if (ms <= 0 || p.Win.Splash_Close == 1) return;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer watch;
    // The lambda captures loop and p by reference, which holds because exec blocks until one of
    // the two timers quits the loop, before the function returns.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (p.Win.Splash_Close == 1) loop.quit();
    });
    end.start(ms);
    watch.start(20);
    loop.exec();
}

}  // namespace tarvelo
