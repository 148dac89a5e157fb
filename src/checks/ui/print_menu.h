#pragma once
// The print dialog. It is only ever hidden, so its choices last until the
// program ends.

#include <QDialog>

#include "model/project.h"
#include "ports/settings_store.h"

class QComboBox;
class QRadioButton;

namespace tarvelo {

class Print_Menu : public QDialog {
public:
    // Loads the dialog hidden: the printers, the current one chosen, the
    // stored place, "金物表より" chosen.
    Print_Menu(Project& p, Settings_Store& s);

    // Shows the dialog modally; returns when it hides itself.
    void Show_Modal();
    // Stores the place unless minimised.
    void Unload();

    // "接合耐力の計算方法": (0) "金物表より", (1) "5.3xN".
    QRadioButton* Opt_Tai(int index) const;
    QComboBox* Combo3() const { return combo3_; }

    // "ｷｬﾝｾﾙ": stores the place and hides.
    void Command3_Click();

protected:
    void reject() override { Command3_Click(); }

private:
    void Store_Place();

    Project& p_;
    Settings_Store& s_;
    QRadioButton* opt_tai_[2];
    QComboBox* combo3_;
};

}  // namespace tarvelo
