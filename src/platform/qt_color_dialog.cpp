/*
 * Opens Qt's colour picker over the active window at the given colour; cancelling gives nothing,
 * otherwise the chosen channels are packed back.
 */
#include "platform/qt_color_dialog.h"

#include <QApplication>
#include <QColorDialog>

namespace tarvelo {

std::optional<Rgb_Color> Qt_Color_Dialog::choose_color(Rgb_Color initial) {
    const QColor start(Rgb_R(initial), Rgb_G(initial), Rgb_B(initial));
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!c.isValid()) return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace tarvelo
