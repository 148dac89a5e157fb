/*
 * Implements the dialogs port with Qt's own modal dialogs over the active window. The message,
 * question and input boxes turn UTF-8 strings into QStrings and map Qt's results back to the
 * port's answers. Choosing a file goes to a File_Dialog made once per object from the program's
 * folder, and choosing a colour goes to Qt's colour picker.
 */
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/qt_dialogs.h"

#include "platform/file_dialog.h"

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Defaults to the folder that holds the executable.
Qt_Dialogs::Qt_Dialogs() : Qt_Dialogs(QCoreApplication::applicationDirPath()) {}

Qt_Dialogs::Qt_Dialogs(const QString& program_folder) : file_dialog_(std::make_unique<File_Dialog>(program_folder)) {}

Qt_Dialogs::~Qt_Dialogs() = default;

// Box_Icon::None, and any value outside the enum, end at no icon.
QMessageBox::Icon Qt_Icon(Box_Icon icon) {
    switch (icon) {
    case Box_Icon::Question: return QMessageBox::Question;
    case Box_Icon::Warning: return QMessageBox::Warning;
    case Box_Icon::Information: return QMessageBox::Information;
    case Box_Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

void Qt_Dialogs::message(const std::string& text, const std::string& title, Box_Icon icon) {
    QMessageBox box(Qt_Icon(icon), Q(title), Q(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Answer Qt_Dialogs::question(const std::string& text, const std::string& title, bool with_cancel, Answer def,
                            Box_Icon icon) {
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (with_cancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(Qt_Icon(icon), Q(title), Q(text), buttons, QApplication::activeWindow());
    // Only an explicit No makes No the default button; a def of Yes or Cancel makes Yes the
    // default.
    box.setDefaultButton(def == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any other result gives Cancel when a Cancel button was offered, and otherwise the caller's
    // default.
    default: return with_cancel ? Answer::Cancel : def;
    }
}

std::optional<std::string> Qt_Dialogs::input_box(const std::string& prompt, const std::string& title,
                                            const std::string& default_text) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt), QLineEdit::Normal,
                                               Q(default_text), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

// A parent set through set_file_dialog_parent wins; without one, the window active at the moment
// of the call is used.
std::string Qt_Dialogs::choose_file(const File_Dialog_Request& request) { return file_dialog_->run(parent_ ? parent_ : QApplication::activeWindow(), request); }

std::optional<Rgb_Color> Qt_Dialogs::choose_color(Rgb_Color initial) {
    const QColor start(Rgb_R(initial), Rgb_G(initial), Rgb_B(initial));
    const QColor c = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!c.isValid()) return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace tarvelo
