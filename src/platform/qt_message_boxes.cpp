/*
 * Implements the message-box port with modal Qt message and input boxes over the active window. It
 * converts UTF-8 strings to QStrings and Qt's results back to the port's values.
 */
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/message_boxes.h"

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Unlisted enum values also end at no icon.
QMessageBox::Icon Qt_Icon(Box_Icon icon) {
    switch (icon) {
    case Box_Icon::Question: return QMessageBox::Question;
    case Box_Icon::Warning: return QMessageBox::Warning;
    case Box_Icon::Information: return QMessageBox::Information;
    case Box_Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

void Qt_Message_Boxes::message(const std::string& text, const std::string& title, Box_Icon icon) {
    QMessageBox box(Qt_Icon(icon), Q(title), Q(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Answer Qt_Message_Boxes::question(const std::string& text, const std::string& title, bool with_cancel, Answer def,
                                  Box_Icon icon) {
    // Yes and No are always offered; Cancel only when the caller asks for it.
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (with_cancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(Qt_Icon(icon), Q(title), Q(text), buttons, QApplication::activeWindow());
    // def picks the default button: No only for Answer::No, Yes otherwise.
    box.setDefaultButton(def == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // A result other than the three buttons maps to Cancel if it was offered, otherwise to def.
    default: return with_cancel ? Answer::Cancel : def;
    }
}

std::optional<std::string> Qt_Message_Boxes::input(const std::string& prompt, const std::string& title,
                                                   const std::string& default_text) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt), QLineEdit::Normal,
                                               Q(default_text), &ok);
    // ok is false when the user cancels, which yields no text, as distinct from an empty entry.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

}  // namespace tarvelo
