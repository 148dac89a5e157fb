#pragma once
// The buttons held and the keys held with a mouse event, as the plan input
// takes them (bit sets of plan_input.h).

#include <Qt>

#include "editors/plan_input.h"

namespace tarvelo {

inline Integer Button_Bits(Qt::MouseButtons b) {
    int bits = 0;
    if (b & Qt::LeftButton) bits |= Button_Left;
    if (b & Qt::RightButton) bits |= Button_Right;
    if (b & Qt::MiddleButton) bits |= Button_Middle;
    return static_cast<Integer>(bits);
}

inline Integer Key_Bits(Qt::KeyboardModifiers m) {
    int bits = 0;
    if (m & Qt::ShiftModifier) bits |= Key_Shift;
    if (m & Qt::ControlModifier) bits |= Key_Ctrl;
    if (m & Qt::AltModifier) bits |= Key_Alt;
    return static_cast<Integer>(bits);
}

}  // namespace tarvelo
