/*
 * A frameless, unfocusable tool window painted white that sits below the other windows and records
 * a click in the project.
 */
#include "main_window/ui/backdrop_window.h"

#include <QMouseEvent>

namespace tarvelo {

Backdrop_Window::Backdrop_Window(Project& p)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                           Qt::WindowDoesNotAcceptFocus),
      p_(p) {
    setWindowTitle(QStringLiteral("Tarvelo 2"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void Backdrop_Window::Show_Behind() {
    showMaximized();
    // Lowered after showing, so the maximised window goes under the others.
    lower();
}

void Backdrop_Window::mousePressEvent(QMouseEvent* e) {
    p_.Win.Splash_Close = 1;
    e->accept();
}

}  // namespace tarvelo
