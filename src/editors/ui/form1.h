#pragma once
// The command palette "コマンド": ten slots, each holding a plan-editor
// command recorded from the current input mode with the right button and
// replayed by a click; "自動記録" and "記 録" keep the slots in the settings
// store; two pairs of buttons show and hide the plan and elevation editors.

#include <QEvent>
#include <array>
#include <functional>

#include "editors/command_slots.h"
#include "editors/ui/tool_window.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarvelo {

class Edit_Jiku;
class Edit_Screen;

// The editors the palette replays into and shows or hides (each loaded when
// needed). Without them the palette replays nothing.
struct Form1_Links {
    std::function<Edit_Screen&()> edit_screen;
    std::function<Edit_Jiku&()> edit_jiku;
};

class Form1 : public Tool_Window {
public:
    Form1(Project& p, Settings_Store& s, Form1_Links links = {});
    ~Form1() override;

    // "記 録": every slot into the settings store.
    void Command1_Click();
    // 0 shows the plan editor, 1 hides it, 2 shows the elevation editor, 3 hides it.
    void Command2_Click(int index);

    const Command_Slots& Slots() const { return slots_; }
    QLabel& Label1(int k) { return *label1_.at(static_cast<std::size_t>(k)); }
    QCheckBox& Check1() { return *check1_; }
    QPushButton& Command1() { return *command1_; }
    QPushButton& Command2(int index) { return *command2_.at(static_cast<std::size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Editor_Commands;
    void Label1_MouseDown(int k, int button, int shift);
    void Show_Slots();
    int Slot_Of(QObject* o) const;

    Command_Slots slots_;
    Form1_Links links_;
    std::array<QLabel*, Command_Slots::Count> label1_{};
    QCheckBox* check1_;
    QPushButton* command1_;
    std::array<QPushButton*, 4> command2_{};
    // The slot and button whose press may still end in a click.
    int armed_slot_ = -1;
    Qt::MouseButton armed_button_ = Qt::NoButton;
};

}  // namespace tarvelo
