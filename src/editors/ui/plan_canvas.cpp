/*
 * Keeps a persistent RGB32 image that the redraw paints through a Painter_Surface, and copies it
 * to the screen on each repaint with the overlay drawn on top. place() and surface() bind the
 * surface to the current image; finish() and paintEvent release it, so the surface is let go
 * before the image is shown. Mouse events go straight to the callbacks when they are set.
 */
#include "editors/ui/plan_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvelo {

std::int16_t Mouse_Button_Bits(const QMouseEvent* e) {
    // On a release, buttons() no longer holds the button released, so button() is added: a left
    // release gives 1, not 0.
    const Qt::MouseButtons b = e->buttons() | e->button();
    int bits = 0;
    if (b & Qt::LeftButton) bits |= 1;
    if (b & Qt::RightButton) bits |= 2;
    if (b & Qt::MiddleButton) bits |= 4;
    return static_cast<std::int16_t>(bits);
}

std::int16_t Mouse_Key_Bits(const QMouseEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    int bits = 0;
    if (m & Qt::ShiftModifier) bits |= 1;
    if (m & Qt::ControlModifier) bits |= 2;
    if (m & Qt::AltModifier) bits |= 4;
    return static_cast<std::int16_t>(bits);
}

Plan_Canvas::Plan_Canvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Plan_Canvas::place(const QRect& r) {
    setGeometry(r);
    // Negative sizes clamp to 0, which gives an empty size and a null image.
    const QSize size(std::max(0, r.width()), std::max(0, r.height()));
    if (size != image_.size()) {
        // The surface lets go of the old image before it is replaced; it is bound to the new one
        // below.
        surface_.release();
        if (size.isEmpty()) {
            image_ = QImage();
        } else {
            image_ = QImage(size, QImage::Format_RGB32);
            image_.fill(Qt::white);
        }
    }
    // The redraw goes on drawing through the surface it already holds.
    if (!surface_.bound()) surface_.bind(image_.isNull() ? nullptr : &image_);
}

Painter_Surface& Plan_Canvas::surface() {
    // A null image binds nullptr, so the surface draws on nothing until place() gives a size.
    if (!surface_.bound()) surface_.bind(image_.isNull() ? nullptr : &image_);
    return surface_;
}

void Plan_Canvas::finish() {
    surface_.release();
    update();
}

void Plan_Canvas::paintEvent(QPaintEvent*) {
    // A drawing left open ends here, so the image is shown whole.
    surface_.release();
    QPainter painter(this);
    if (image_.isNull()) {
        // No image yet: the widget is just white, with no overlay.
        painter.fillRect(rect(), Qt::white);
        return;
    }
    painter.drawImage(0, 0, image_);
    // The overlay is drawn on the widget only, so the image keeps nothing of it.
    if (paint_overlay) paint_overlay(painter);
}

void Plan_Canvas::mousePressEvent(QMouseEvent* e) {
    if (on_press) on_press(e);
}

void Plan_Canvas::mouseReleaseEvent(QMouseEvent* e) {
    if (on_release) on_release(e);
}

void Plan_Canvas::mouseMoveEvent(QMouseEvent* e) {
    if (on_move) on_move(e);
}

}  // namespace tarvelo
