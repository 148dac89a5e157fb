#pragma once
// The overview boxes of the main window: the tabs "基本設定1" and "基本設定2"
// and the storey weights below the tabs. Every box shows its text from the
// project; typing, scrolling and clicking go through the project's change
// rules, and texts written by code come back through show_text.

#include <QObject>
#include <array>
#include <vector>

#include "model/overview_box.h"
#include "model/project.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace tarvelo {

class Overview_Inputs : public QObject {
public:
    explicit Overview_Inputs(Project& p, QObject* parent = nullptr);

    // The pages and the weight row; the caller takes ownership.
    QWidget* Tab1() const { return tab1_; }
    QWidget* Tab2() const { return tab2_; }
    QWidget* Weights() const { return weights_; }

    QLineEdit* Box(Overview_Box box, int index = 0) const;
    QRadioButton* KAI_Opt(int index) const;
    QScrollBar* HScroll(int index) const;
    QComboBox* Combo1() const { return combo1_; }
    QCheckBox* Check1() const { return check1_; }
    QCheckBox* Check2() const { return check2_; }
    QPushButton* Command9() const { return command9_; }

    // A box shows its text again.
    void Show_Text(Overview_Box box, int index);
    // Option buttons, scroll bars, roof choice, ticks and the weights' state.
    void Show_Controls();
    void Show_All();

private:
    QLineEdit* Make_Box(Overview_Box box, int index, int chars);
    QWidget* Build_Tab1();
    QWidget* Build_Tab2();
    QWidget* Build_Weights();

    Project& p_;
    std::array<std::vector<QLineEdit*>, 12> boxes_;
    std::array<QRadioButton*, 2> kai_opt_{};
    std::array<QScrollBar*, 2> hscroll_{};
    QComboBox* combo1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QPushButton* command9_ = nullptr;
    QWidget* tab1_;
    QWidget* tab2_;
    QWidget* weights_;
};

}  // namespace tarvelo
