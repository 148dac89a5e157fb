/*
 * Builds the command palette: a column of slot labels, the auto-record check box, the record
 * button and two ON/OFF button pairs, then loads the slots and the geometry from the settings
 * store. Presses on the labels are caught by this window's event filter. A press goes to
 * Slot_MouseDown at once, while a click counts only when the release matches the armed slot and
 * button and lands inside the label. A click replays the slot through Editor_Commands, which
 * forwards each command to the editor windows reached through Form1_Links.
 */
#include "editors/ui/form1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/ui/edit_jiku.h"
#include "editors/ui/edit_screen.h"
#include "platform/window_geometry.h"

namespace tarvelo {

// A slot replays through the editors' own menu commands, so the menus' ticks
// and status bars follow as after a menu choice.
class Form1::Editor_Commands : public Slot_Commands {
public:
    // Holds a reference to the palette's links; an instance is built on the stack for one click
    // only.
    explicit Editor_Commands(const Form1_Links& links) : links_(links) {}
    void c_type_Click(int index) override { screen([&](Edit_Screen& w) { w.c_type_Click(index); }); }
    void w_type_Click(int index) override { screen([&](Edit_Screen& w) { w.w_type_Click(index); }); }
    void F_Type_Click(int index) override { screen([&](Edit_Screen& w) { w.F_Type_Click(index); }); }
    void Madori_inp_Click(int index) override { screen([&](Edit_Screen& w) { w.Madori_inp_Click(index); }); }
    void G_Inp_Hand_Click() override { screen([](Edit_Screen& w) { w.G_Inp_Hand_Click(); }); }
    void Moj_Ins_Click() override { screen([](Edit_Screen& w) { w.Moj_Ins_Click(); }); }
    void Moj_Bunkatu_Click() override { screen([](Edit_Screen& w) { w.Moj_Bunkatu_Click(); }); }
    void Moj_Del_Click() override { screen([](Edit_Screen& w) { w.Moj_Del_Click(); }); }
    void Moj_HEN_Click() override { screen([](Edit_Screen& w) { w.Moj_HEN_Click(); }); }
    void Moj_TOUGOU_Click() override { screen([](Edit_Screen& w) { w.Moj_TOUGOU_Click(); }); }
    void Moj_Hensyuu_Click() override { screen([](Edit_Screen& w) { w.Moj_Hensyuu_Click(); }); }
    void J_TATEGU_Click() override { jiku([](Edit_Jiku& w) { w.Editor().J_TATEGU_Click(); }); }
    void J_IPPANKABE_Click() override { jiku([](Edit_Jiku& w) { w.Editor().J_IPPANKABE_Click(); }); }

private:
    // Calls f only when the link is set; an empty link makes the command do nothing.
    template <class F>
    void screen(F f) {
        if (links_.edit_screen) f(links_.edit_screen());
    }
    template <class F>
    void jiku(F f) {
        if (links_.edit_jiku) f(links_.edit_jiku());
    }
    const Form1_Links& links_;
};

Form1::Form1(Project& p, Settings_Store& s, Form1_Links links)
    : Tool_Window(p, s, QStringLiteral("コマンド"), {"Comm_Left", "Comm_Top", "Comm_Width", "Comm_Height"},
                  Close_Box::Unloads),
      links_(std::move(links)),
      check1_(new QCheckBox(QStringLiteral("自動記録"))),
      command1_(new QPushButton(QStringLiteral("記 録"))) {
    // The 9-point font is set on the window, so every child widget takes it.
    QFont font(Substitute_Font("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    setFont(font);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    for (int k = 0; k < Command_Slots::Count; ++k) {
        auto* label = new QLabel;
        // The labels are plain text so slot labels show literally; the filter sends their mouse
        // events to eventFilter, and the minimum width of 1 lets the column narrow.
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setFixedHeight(22);
        label->setMinimumWidth(1);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
        label->setTextFormat(Qt::PlainText);
        label->installEventFilter(this);
        label1_[static_cast<std::size_t>(k)] = label;
        column->addWidget(label);
    }
    column->addSpacing(4);
    // Auto-record starts ticked; its state goes to every Slot_MouseDown.
    check1_->setChecked(true);
    column->addWidget(check1_);
    column->addWidget(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    const char* const frames[] = {"伏図", "軸組図"};
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(QString::fromUtf8(frames[f]));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(4, 2, 4, 4);
        row->setSpacing(2);
        for (int b = 0; b < 2; ++b) {
            // index = f * 2 + b: 伏図 ON 0, OFF 1, 軸組図 ON 2, OFF 3, matching Command2_Click.
            const int index = f * 2 + b;
            auto* button = new QPushButton(b == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
            button->setMinimumWidth(1);
            command2_[static_cast<std::size_t>(index)] = button;
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
        }
        column->addWidget(frame);
    }
    column->addStretch(1);

    // The slots are loaded before they are shown; the default size is 2550 × 6000 twips.
    Load_Slots(slots_, s_);
    Show_Slots();
    Load_Geometry({To_Pixels(2550), To_Pixels(6000)});
}

Form1::~Form1() = default;

void Form1::Command1_Click() { Store_Slots(slots_, s_); }

void Form1::Command2_Click(int index) {
    switch (index) {
        // A missing link leaves that button without effect.
        case 0: if (links_.edit_screen) links_.edit_screen().show(); break;
        case 1: if (links_.edit_screen) links_.edit_screen().hide(); break;
        case 2: if (links_.edit_jiku) links_.edit_jiku().show(); break;
        case 3: if (links_.edit_jiku) links_.edit_jiku().hide(); break;
        default: break;
    }
}

void Form1::Show_Slots() {
    for (int k = 0; k < Command_Slots::Count; ++k)
        label1_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(slots_.Label1(k)));
}

// Returns -1 for any widget that is not a slot label, so eventFilter passes it on.
int Form1::Slot_Of(QObject* o) const {
    for (int k = 0; k < Command_Slots::Count; ++k)
        if (label1_[static_cast<std::size_t>(k)] == o) return k;
    return -1;
}

void Form1::Label1_MouseDown(int k, int button, int shift) {
    // Disarming first means a press that ends in a question box can never become a click.
    armed_slot_ = -1;
    const bool asked = Slot_MouseDown(p_, slots_, s_, check1_->isChecked(), k, button, shift);
    Show_Slots();
    // A question box took the press; the middle button makes no click.
    if (!asked && (button == Slot_Left || button == Slot_Right)) {
        armed_slot_ = k;
        armed_button_ = button == Slot_Left ? Qt::LeftButton : Qt::RightButton;
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    const int k = Slot_Of(watched);
    // Events for other watched objects go to the base filter unchanged.
    if (k < 0) return Tool_Window::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is neither a press nor a click.
            armed_slot_ = -1;
            return true;
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            int button = 0;
            if (me->button() == Qt::LeftButton) button = Slot_Left;
            else if (me->button() == Qt::RightButton) button = Slot_Right;
            else if (me->button() == Qt::MiddleButton) button = Slot_Middle;
            // Buttons other than left, right and middle are swallowed without any action.
            if (button == 0) return true;
            const Qt::KeyboardModifiers m = me->modifiers();
            // The modifiers combine as bits, e.g. Shift+Ctrl gives Slot_Shift | Slot_Ctrl.
            const int shift = (m & Qt::ShiftModifier ? Slot_Shift : 0) | (m & Qt::ControlModifier ? Slot_Ctrl : 0) |
                              (m & Qt::AltModifier ? Slot_Alt : 0);
            Label1_MouseDown(k, button, shift);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            // A left press on slot 3 released outside its label, or with another button, gives no
            // click.
            const bool click = armed_slot_ == k && me->button() == armed_button_ &&
                               label1_[static_cast<std::size_t>(k)]->rect().contains(me->position().toPoint());
            // Every release disarms, so one press can give at most one click.
            armed_slot_ = -1;
            if (click) {
                Editor_Commands commands(links_);
                Slot_Click(slots_, k, commands);
            }
            return true;
        }
        // Swallowed so the right button is handled only as a slot press, with no context menu.
        case QEvent::ContextMenu:
            return true;
        default:
            return Tool_Window::eventFilter(watched, e);
    }
}

}  // namespace tarvelo
