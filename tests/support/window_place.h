#pragma once
// A window's place as the program keeps it: the top left of its client area
// (the frame round it is the window manager's).

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace tarvelo::test {

// Puts a window's client area at (x, y), as a drag of its caption leaves it.
inline void Drag_To(QWidget& w, int x, int y) { w.setGeometry(QRect(QPoint(x, y), w.size())); }

// Where a window's client area stands.
inline QPoint Place_Of(const QWidget& w) { return w.geometry().topLeft(); }

}  // namespace tarvelo::test
