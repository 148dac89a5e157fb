#pragma once
// The print dialog "印 刷". It edits the project's print options, starts the
// print run and opens the preview. It is only ever hidden, never closed, so
// its choices last until the program ends.

#include <QDialog>
#include <functional>

#include "checks/report_pages.h"
#include "model/project.h"
#include "ports/printer.h"
#include "ports/settings_store.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tarvelo {

class Print_Menu : public QDialog {
public:
    // Loads the dialog hidden: every choice at its default (the project's
    // print options too), the printers listed with the current one chosen,
    // the stored place.
    Print_Menu(Project& p, Settings_Store& s, Printer_Port& printer);

    // Shows the dialog modally; returns when it hides itself.
    void Show_Modal();
    // Stores the place unless minimised.
    void Unload();

    // Opens the preview of button i (PV_ON(i)); the program sets it.
    std::function<void(int)> open_preview;
    // The pages the run prints.
    const Report_Pages* pages = &Program_Report_Pages();

    QCheckBox* Check1(int i) const;
    QPushButton* PV_ON(int i) const;
    QRadioButton* HaitiOpt(int i) const;
    // "接合耐力の計算方法": (0) "金物表より", (1) "5.3xN".
    QRadioButton* Opt_Tai(int index) const;
    // The paper button of a group (Group_...) for a Paper_Code 0..2.
    QRadioButton* Paper_Option(int group, int paper_code) const;
    QCheckBox* Col_Chk_F() const { return col_f_; }
    QCheckBox* Col_Chk_J() const { return col_j_; }
    QCheckBox* Check2() const { return check2_; }
    // Scale boxes 1, 2, 4 and 5.
    QComboBox* Combo(int n) const;
    QComboBox* Combo3() const { return combo3_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* Command4() const { return command4_; }

    // "出力開始": the print run, then the dialog hides.
    void Command2_Click();
    // "ｷｬﾝｾﾙ": stores the place and hides.
    void Command3_Click();

protected:
    // Esc and the window manager's close only hide it.
    void reject() override { Command3_Click(); }

private:
    // The printer list shows the port's current printer (and the port
    // takes the shown one when its own is not listed).
    void Show_Current_Printer();
    void Store_Place();
    void Leave();

    Project& p_;
    Settings_Store& s_;
    Printer_Port& printer_;
    QCheckBox* check1_[7];
    QPushButton* pv_on_[5];
    QRadioButton* haiti_[2];
    QRadioButton* opt_tai_[2];
    QRadioButton* paper_[5][3] = {};
    QCheckBox* col_f_;
    QCheckBox* col_j_;
    QCheckBox* check2_;
    QComboBox* combo_[6] = {};
    QComboBox* combo3_;
    QPushButton* command2_;
    QPushButton* command3_;
    QPushButton* command4_;
};

}  // namespace tarvelo
