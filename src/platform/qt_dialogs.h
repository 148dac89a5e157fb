#pragma once
// The dialogs port as Qt's message boxes, input box, file dialog and colour
// dialog, over the active window.

#include <QMessageBox>
#include <QString>
#include <memory>

#include "ports/dialogs.h"

class QWidget;

namespace tarvelo {

class File_Dialog;

// The Qt picture of a box icon.
QMessageBox::Icon Qt_Icon(Box_Icon icon);

class Qt_Dialogs : public Dialogs {
public:
    Qt_Dialogs();
    explicit Qt_Dialogs(const QString& program_folder);
    ~Qt_Dialogs() override;
    // The window the file dialog belongs to (else the active window).
    void set_file_dialog_parent(QWidget* w) { parent_ = w; }

    void message(const std::string& text, const std::string& title, Box_Icon icon = Box_Icon::None) override;
    Answer question(const std::string& text, const std::string& title, bool with_cancel, Answer def,
                    Box_Icon icon = Box_Icon::None) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::string choose_file(const File_Dialog_Request& request) override;
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override;

private:
    std::unique_ptr<File_Dialog> file_dialog_;
    QWidget* parent_ = nullptr;
};

}  // namespace tarvelo
