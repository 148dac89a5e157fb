#pragma once
// The room-name picker "部屋名の入力": an editable list of common room names
// with "O  K" and "キャンセル". It is loaded at its first use and afterwards
// only hidden, so its box keeps the last text: a new room is offered the
// name entered last.

#include <QDialog>
#include <array>

#include "ports/room_name_picker.h"

class QComboBox;
class QPushButton;

namespace tarvelo {

class Inp_Menu : public QDialog, public Room_Name_Picker {
public:
    explicit Inp_Menu(QWidget* parent = nullptr);

    // The names of the list, in order; the last one is empty.
    static const std::array<const char*, 29> Names;

    // Room_Name_Picker: caption, the box's text when a name is given, shown
    // modally. OK (or Enter) gives the box's text; "キャンセル", Esc and the
    // window manager's close give a cancel.
    std::optional<std::string> pick(const std::string& caption, const std::optional<std::string>& name) override;

    QComboBox& Combo1() { return *combo1_; }
    QPushButton& Command1() { return *command1_; }
    QPushButton& Command2() { return *command2_; }

private:
    QComboBox* combo1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

}  // namespace tarvelo
