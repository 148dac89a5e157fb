#pragma once
// Below the main window's tabs: the buttons that open the plan editor, the
// elevation editor and the brace-check window, the display options of the
// plan with the colour swatch of the background drawing, and the real-time
// check. The button "見付面積算定" on the first tab opens the wind-facing
// area window from here too.

#include <QWidget>
#include <array>

#include "model/project.h"
#include "ports/settings_store.h"

class QCheckBox;
class QPushButton;

namespace tarvelo {

class Main_Window;
struct Program_Windows;

class Display_Options : public QWidget {
public:
    Display_Options(Project& p, Settings_Store& s, Program_Windows& windows, Main_Window& main);

    // The boxes and the swatch follow the project's control state.
    void Show_Controls();

    // "伏 図 編 集", "軸 組 図 編 集", "筋 違 チェック", "見付面積算定".
    void Command1_Click();
    void Command7_Click();
    void Command6_Click();
    void Command9_Click();
    // "背景図読込": a drawing under the current storey's plan.
    void Command10_Click();
    // The swatch: the colour of the background drawing.
    void H_Col_Click();

    QPushButton* Command1() const { return command1_; }
    QPushButton* Command7() const { return command7_; }
    QPushButton* Command6() const { return command6_; }
    QPushButton* Command10() const { return command10_; }
    QCheckBox* Chk_Col() const { return chk_col_; }
    QCheckBox* Chk_Kabe_Bai() const { return chk_kabe_bai_; }
    QCheckBox* Chk_Size() const { return chk_size_; }
    QCheckBox* D_Chk(int index) const;
    QCheckBox* Sun_Chk() const { return sun_chk_; }
    QCheckBox* Rt_Chk() const { return rt_chk_; }
    QWidget* H_Col() const;

private:
    class Swatch;

    Project& p_;
    Settings_Store& s_;
    Program_Windows& windows_;
    Main_Window& main_;
    QPushButton* command1_;
    QPushButton* command7_;
    QPushButton* command6_;
    QPushButton* command10_;
    QCheckBox* chk_col_;
    QCheckBox* chk_kabe_bai_;
    QCheckBox* chk_size_;
    std::array<QCheckBox*, 4> d_chk_{};
    QCheckBox* sun_chk_;
    QCheckBox* rt_chk_;
    Swatch* h_col_;
};

}  // namespace tarvelo
