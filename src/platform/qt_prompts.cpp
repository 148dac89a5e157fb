/*
 * Shows the input box and the colour dialog as modal Qt dialogs over the active window, turning a
 * cancel into nullopt.
 */
#include "platform/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>

namespace tarvelo {

std::optional<std::string> Qt_Prompts::input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                              QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(default_text), &ok);
    // ok is false only on cancel, so an empty entry still comes back as an empty text.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<Rgb_Color> Qt_Prompts::choose_color(Rgb_Color initial) {
    const QColor start(Rgb_R(initial), Rgb_G(initial), Rgb_B(initial));
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    // QColorDialog returns an invalid colour on cancel.
    if (!c.isValid()) return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace tarvelo
