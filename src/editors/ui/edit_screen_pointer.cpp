// The plan editor window's pointer moves and releases on the plan, and the
// overlay of hover marks and rubber bands painted over the plan image.
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include "editors/plan_input.h"
#include "editors/ui/edit_screen.h"
#include "editors/ui/plan_overlay_paint.h"

namespace tarvelo {

namespace {

// The button a release lets go of.
Integer Released_Button(const QMouseEvent* e) {
    switch (e->button()) {
        case Qt::LeftButton: return Button_Left;
        case Qt::RightButton: return Button_Right;
        case Qt::MiddleButton: return Button_Middle;
        default: return 0;
    }
}

// Calls back when the pointer leaves the watched widget.
class Leave_Watch : public QObject {
public:
    Leave_Watch(QObject* parent, std::function<void()> on_leave) : QObject(parent), on_leave_(std::move(on_leave)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Leave) on_leave_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> on_leave_;
};

}  // namespace

void Edit_Screen::Hook_Pointer() {
    // Moves without a button held reach the plan too (hover marks, room band).
    bord_->setMouseTracking(true);
    bord_->on_move = [this](QMouseEvent* e) {
        const Surface& map = std::as_const(*bord_).mapping();
        editor_.Bord_MouseMove(Mouse_Button_Bits(e), Mouse_Key_Bits(e), map.to_user_x(e->position().x()),
                               map.to_user_y(e->position().y()));
        Show_Overlay_Changes();
    };
    bord_->on_release = [this](QMouseEvent* e) {
        const Surface& map = std::as_const(*bord_).mapping();
        editor_.Bord_MouseUp(Released_Button(e), Mouse_Key_Bits(e), map.to_user_x(e->position().x()),
                             map.to_user_y(e->position().y()));
        Show_Overlay_Changes();
        Show_Status();
    };
    bord_->installEventFilter(new Leave_Watch(bord_, [this] {
        editor_.Bord_MouseLeave();
        Show_Overlay_Changes();
    }));
    bord_->paint_overlay = [this](QPainter& g) { Paint_Overlay(g, editor_.Overlay, std::as_const(*bord_).mapping()); };
}

// Only the places of the figures that appeared or went away are painted again.
void Edit_Screen::Show_Overlay_Changes() {
    const Surface& map = std::as_const(*bord_).mapping();
    for (const Overlay_Figure& f : editor_.Overlay.take_changes()) bord_->update(Overlay_Device_Rect(f, map));
}

}  // namespace tarvelo
