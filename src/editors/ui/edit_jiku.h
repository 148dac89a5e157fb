#pragma once
// The elevation editor "軸組図編集": one grid line as a framing elevation of
// both storeys, with the grid-line labels below it, the line choice (通り変更,
// Ｙ/Ｘ, number box, scroll bar, 連動), menus of the input types and a status
// bar of two panels. The drawing and the commands are the core's
// Elevation_Editor; this window gives it two persistent images to draw on
// and shows them, also while it is hidden.

#include <array>

#include "editors/elevation_editor.h"
#include "editors/ui/plan_canvas.h"
#include "editors/ui/tool_window.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStatusBar;

namespace tarvelo {

class Edit_Jiku : public Tool_Window, public Elevation_Window {
public:
    Edit_Jiku(Project& p, Settings_Store& s);
    ~Edit_Jiku() override;

    // The common elevation refresh: the redraw of the line shown.
    void Form_Resize();
    // The elevation redraw of grid line tn (txy 0: a Y line, 1: an X line).
    void Disp_T(int txy, int tn);
    // Disp_T of the line shown.
    void Disp_Shown();
    int refresh_count = 0;

    // The plan editor's rulers chose a line (they wrote the option and the
    // number box): the controls show it, and with 連動 the line follows.
    void Line_Picked();
    // Exit: stores the geometry and hides the window.
    void Exit_Click();
    // The status bar shows the panel texts as the core left them.
    void Show_Status();
    // The wall-type items follow the wall list's row names.
    void Show_Type_Menus();

    Elevation_Editor& Editor() { return editor_; }
    Plan_Canvas& Bord() { return *bord_; }
    Plan_Canvas& Pic_XY() { return *pic_xy_; }
    QWidget& Frame1() { return *frame1_; }
    QPushButton& Command1() { return *command1_; }
    QRadioButton& Option1(int index) { return *option1_[index == 1 ? 1 : 0]; }
    QLineEdit& Text1() { return *text1_; }
    QScrollBar& HScroll1() { return *hscroll1_; }
    QCheckBox& Rendou_Chk() { return *rendou_chk_; }
    // A menu item by its caption (menus searched in order), or nullptr.
    QAction* Menu_Item(const QString& caption) const;
    QString Status_Text(int panel) const;

    // Elevation_Window
    Elevation_Frame frame() const override;
    void set_window_width(float twips) override;
    void place(const Elevation_Layout& layout) override;
    Surface& bord() override { return bord_->surface(); }
    Surface& pic_xy() override { return pic_xy_->surface(); }
    void drawn() override;
    void show_controls() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void After_Menu_Command() override { Show_Status(); }

private:
    void Build_Menus();
    void Build_Frame1();
    void Lay_Out_Frame();
    int Menu_Bar_Height() const;

    Elevation_Editor editor_;
    QMenuBar* menu_bar_;
    Plan_Canvas* bord_;
    Plan_Canvas* pic_xy_;
    QWidget* frame1_;
    QPushButton* command1_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    QLineEdit* text1_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QCheckBox* rendou_chk_ = nullptr;
    QStatusBar* status_;
    std::array<QLabel*, 2> panels_{};
    std::array<QAction*, 10> w_type_{};
};

}  // namespace tarvelo
