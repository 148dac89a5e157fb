#pragma once
// The shape dialog "図形入力": one row of the wind-facing area list entered
// as one of seven shapes above a base level. Modal over the list window; it
// steps through the rows and directions, asks before it drops unsaved input
// and closes only with "キャンセル". The arithmetic is in wind/mituke_shape.h.

#include <QDialog>
#include <array>

#include "wind/mituke_shape.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tarvelo {

class Form3;

class Form4 : public QDialog {
public:
    // Opens on the list's current row and direction.
    explicit Form4(Form3& list);

    void Set_Value();          // loads the list's current row
    std::string Get_Sum() const;
    void Combo2_Click();       // base level chosen
    void Command1_Click();     // "ALLクリア"
    void Command2_Click();     // "転    送"
    void Command3_Click();     // "キャンセル"
    void HScroll1_Change(int n);
    void News_Click(int index);

    QLineEdit* T_W1() const { return t_w1_; }
    QLineEdit* T_H() const { return t_h_; }
    QLineEdit* T_W2() const { return t_w2_; }
    QLineEdit* T_dw() const { return t_dw_; }
    QLineEdit* T_dx() const { return t_dx_; }
    QLineEdit* T_dy() const { return t_dy_; }
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* Combo3() const { return combo3_; }
    Single Abs_Dy() const { return abs_dy_; }

protected:
    void reject() override { Command3_Click(); }

private:
    Shape_Input Input() const;
    Single H1() const;
    Single H2() const;
    bool Unsaved(const char* second_line);
    void Show_Shape();

    class Sketch;

    Form3& f_;
    Sketch* sketch_ = nullptr;
    Single abs_dy_ = 0;
    std::string saved_sum_;
    bool dy_lock_ = false;
    bool stepping_ = false;
    QLineEdit *t_w1_, *t_h_, *t_w2_, *t_dw_, *t_dx_, *t_dy_;
    QComboBox *combo1_, *combo2_, *combo3_;
    QLabel* label5_;
    QScrollBar* hscroll1_;
    std::array<QRadioButton*, 2> news_{};
};

}  // namespace tarvelo
