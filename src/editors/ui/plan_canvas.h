#pragma once
// A drawing surface of the plan editor on screen: a persistent image that the
// redraw paints through the Qt surface, shown as it stands on every repaint.
// What is drawn stays until the next clear.

#include <QImage>
#include <QInputEvent>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/painter_surface.h"

namespace tarvelo {

// The buttons held and the keys held with a mouse event, as the editors'
// inputs take them (bit sets: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
std::int16_t Mouse_Button_Bits(const QMouseEvent* e);
std::int16_t Mouse_Key_Bits(const QInputEvent* e);

class Plan_Canvas : public QWidget {
public:
    explicit Plan_Canvas(QWidget* parent);

    // Places the canvas; a new size gives a new (white) image. The surface
    // is painting on the image afterwards.
    void place(const QRect& r);
    // The surface, painting on the image (the drawing state outlives images).
    Painter_Surface& surface();
    // The surface's scale as the last drawing left it, without painting.
    const Surface& mapping() const { return surface_; }
    // Ends painting and shows what the image holds.
    void finish();
    const QImage& image() const { return image_; }

    // Marks painted over the image on every repaint (hover marks, rubber
    // bands); they never enter the image.
    std::function<void(QPainter&)> paint_overlay;

    std::function<void(QMouseEvent*)> on_press;
    std::function<void(QMouseEvent*)> on_release;
    std::function<void(QMouseEvent*)> on_move;
    // Keys while the canvas has the focus; without a handler a key goes on
    // to the window.
    std::function<void(QKeyEvent*)> on_key_press;
    std::function<void(QKeyEvent*)> on_key_release;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QImage image_;
    Painter_Surface surface_;
};

}  // namespace tarvelo
