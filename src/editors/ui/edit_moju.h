#pragma once
// The module-coordinate palette "モジュール座標入力" of input mode 9: the
// measuring origin (two scroll bars), the grid point under the pointer with
// its distances from the origin, and the division distances DX and DY. The
// values live in the core (Project::Moju_Ctl); this window shows them and
// hands every change to the core.

#include <array>

#include "editors/ui/tool_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tarvelo {

class Edit_Moju : public Tool_Window {
public:
    Edit_Moju(Project& p, Settings_Store& s);

    // The controls follow the core's values again.
    void Show_Values();

    QScrollBar& HScroll1() { return *hscroll1_; }
    QScrollBar& VScroll1() { return *vscroll1_; }
    QLabel& Label1(int index) { return *label1_.at(static_cast<std::size_t>(index)); }
    QCheckBox& Check1(int index) { return *check1_.at(static_cast<std::size_t>(index)); }
    QLineEdit& Text1(int index) { return *text1_.at(static_cast<std::size_t>(index)); }

private:
    QScrollBar* hscroll1_;
    QScrollBar* vscroll1_;
    std::array<QLabel*, 8> label1_{};
    std::array<QCheckBox*, 2> check1_{};
    std::array<QLineEdit*, 2> text1_{};
};

}  // namespace tarvelo
