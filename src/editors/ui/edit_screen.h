#pragma once
// The plan editor "伏図編集": one storey on its module grid, with rulers,
// menus of the input modes and a status bar of six panels. The drawing and
// the commands are the core's Plan_Editor; this window gives it three
// persistent images to draw on and shows them.

#include <QStatusBar>
#include <array>

#include "editors/plan_editor.h"
#include "editors/ui/plan_canvas.h"
#include "editors/ui/tool_window.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tarvelo {

class Edit_Screen : public Tool_Window, public Plan_Window {
public:
    Edit_Screen(Project& p, Settings_Store& s);
    ~Edit_Screen() override;

    // The common refresh: silent wall quantity, plan redraw, outer-zone status.
    void Form_Resize();
    // The plan redraw of storey k (-1: the current storey).
    void Disp(int k = -1);
    int refresh_count = 0;

    // Menu commands other windows replay; each keeps the menu ticks in step.
    void c_type_Click(int index);
    void w_type_Click(int index);
    void F_Type_Click(int index);
    void Madori_inp_Click(int index);
    void G_Inp_Hand_Click();
    void Moj_Ins_Click();
    void Moj_Bunkatu_Click();
    void Moj_Del_Click();
    void Moj_HEN_Click();
    void Moj_TOUGOU_Click();
    void Moj_Hensyuu_Click();
    // Exit: stores the geometry, hides the transfer settings and the module
    // palette, and hides the window.
    void Exit_Click();

    // The main window unticks "直下位置表示" when the building becomes one-storey.
    void Set_Disp_Chokka(bool ticked);
    // The status bar shows the panel texts as the core left them.
    void Show_Status();
    // The wall-type and room-type items follow the lists' row names.
    void Show_Type_Menus();

    Plan_Editor& Editor() { return editor_; }
    Plan_Canvas& Bord() { return *bord_; }
    Plan_Canvas& Pic_X() { return *pic_x_; }
    Plan_Canvas& Pic_Y() { return *pic_y_; }
    QPushButton& Command1() { return *command1_; }
    // A menu item by its caption (menus searched in order), or nullptr.
    QAction* Menu_Item(const QString& caption) const;
    QString Status_Text(int panel) const;

    // Plan_Window
    Plan_Frame frame() const override;
    void set_window_width(float twips) override;
    void place(const Plan_Layout& layout) override;
    Surface& bord() override { return bord_->surface(); }
    Surface& pic_x() override { return pic_x_->surface(); }
    Surface& pic_y() override { return pic_y_->surface(); }
    void popup_wall_menu() override;
    void drawn() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void After_Menu_Command() override { Sync_Ticks(); }

private:
    void Build_Menus();
    // Pointer moves and releases on the plan, the pointer leaving it, and the
    // overlay painted over the plan image (edit_screen_pointer.cpp).
    void Hook_Pointer();
    void Show_Overlay_Changes();
    void Lay_Out_Frame();
    void Sync_Ticks();
    int Menu_Bar_Height() const;

    Plan_Editor editor_;
    QMenuBar* menu_bar_;
    Plan_Canvas* bord_;
    Plan_Canvas* pic_x_;
    Plan_Canvas* pic_y_;
    QPushButton* command1_;
    QStatusBar* status_;
    std::array<QLabel*, 6> panels_{};
    QMenu* w_in_ = nullptr;
    QAction* disp_chokka_ = nullptr;
    std::array<QAction*, 2> w_mode_{};
    std::array<QAction*, 10> w_type_{};
    std::array<QAction*, 10> f_type_{};
};

}  // namespace tarvelo
