#pragma once
// The plan editor without its window: the plan redraw Disp, the common
// refresh Form_Resize, the menu commands, the rulers and the storey button.
// The window (Plan_Window) gives it the surfaces and the frame sizes; the
// rest of the program reaches it through the window's public methods.

#include "editors/plan_overlay.h"
#include "editors/plan_window.h"
#include "model/project.h"

namespace tarvelo {

class Plan_Editor {
public:
    Plan_Editor(Project& p, Plan_Window& w) : p_(p), w_(w) {}

    // --- the window's own state ---------------------------------------------
    // 1 while the other storey is shown by Space or the storey button.
    Integer Peek_Flag = 0;
    // Menu ticks: "直下位置表示", and the wall input methods 自動入力 / ２点指示.
    bool Disp_Chokka = false;
    bool W_MODE[2] = {true, false};

    // --- redraw ------------------------------------------------------------------
    // Redraws storey k (-1: the current storey) and runs the checks the plan
    // shows, in their fixed order.
    void Disp(int k = -1);
    // The common refresh: grid lines, silent wall quantity, Disp, outer-zone
    // status.
    void Form_Resize();

    // --- menu commands -------------------------------------------------------------
    void K_Change_Click();                // 階変更
    void Disp_Chokka_Click();             // 直下位置表示
    void H_Move_Click();                  // 背景図移動
    void H_Reset_Click();                 // 背景図配置リセット
    void H_Del_Click();                   // 背景図削除
    void Com_Click();                     // コマンド
    void c_type_Click(int index);         // 柱入力: 0 管 柱, 1 通し柱
    void W_MODE_Click(int index);         // 壁入力: 0 自動入力, 1 ２点指示
    void w_type_Click(int index);         // 壁入力: wall-list row index + 1
    void G_Inp_Hand_Click();              // 外区入力 手動入力
    void Madori_inp_Click(int index);     // 間取入力 20..23
    void F_Type_Click(int index);         // 部屋入力(矩形): floor-list row index + 1
    void Moj_Ins_Click();
    void Moj_Bunkatu_Click();
    void Moj_Del_Click();
    void Moj_HEN_Click();
    void Moj_TOUGOU_Click();
    void Moj_Hensyuu_Click();
    void COPY_Click();                    // 一括 転送
    void G_Inp_Auto_Click();              // 外区入力 自動入力
    void Re_Calc_G_Click();               // 外区入力 面積再計算
    void Moj_saiteki_Click();             // ﾓｼﾞｭｰﾙ 最適化
    void Past_Click();                    // 一括 複写 (the storey shown)
    void Riv_Click();                     // 一括 反転 (both storeys)

    // --- input on the plan ------------------------------------------------------------
    // A mouse-down on the plan (buttons and keys as bit sets, x in mm, y as
    // the surface gives it): the click's action, then the common refresh of
    // both editors (silent wall quantity, this editor's Form_Resize, the
    // elevation editor's) unless the click lay outside the grid.
    void Bord_MouseDown(Integer button, Integer shift, float x, float y);
    // Keys on the plan (key codes as Key_Space, Key_Escape; Shift is not
    // looked at): Space shows the other storey until it is released, Esc
    // drops the pending first points. The window passes no repeats of a held
    // key, so a held Space shows the other storey once.
    void Bord_KeyDown(Integer key_code, Integer shift);
    void Bord_KeyUp(Integer key_code, Integer shift);
    // Pointer moves (buttons held as a bit set, 0 none) and button releases
    // (the button released), x and y as for the mouse-down. A move gives
    // feedback on the overlay (range box, room rectangle, hover mark), reads
    // out module coordinates and drags the background; a release finishes
    // the range transfer and ends a background drag.
    void Bord_MouseMove(Integer button, Integer shift, float x, float y);
    void Bord_MouseUp(Integer button, Integer shift, float x, float y);
    // The pointer left the plan: its hover mark goes.
    void Bord_MouseLeave();
    // Hover marks and rubber bands over the plan image; a redraw clears it.
    Plan_Overlay Overlay;

    // --- rulers and storey button ---------------------------------------------------
    // A click at ruler coordinate x on Pic_X (y on Pic_Y) chooses that grid
    // line for the elevation editor.
    void Pic_X_MouseDown(float x);
    void Pic_Y_MouseDown(float y);
    // The 階 button: the left button shows the other storey while pressed,
    // any other button toggles the storey.
    void Command1_MouseDown(bool left_button);
    void Command1_MouseUp();

    // Captions of the 間取入力 items 20..23; empty outside.
    static const char* Madori_Caption(int index);

private:
    void Disp_Steps(int k);
    void Module_Mode(const char* text, int mode);
    void Show_Storey(int fl);
    void Peek_Start();
    void Peek_End();
    void Offer_Zone_Areas(Single a);

    Project& p_;
    Plan_Window& w_;
    bool in_disp_ = false;
};

}  // namespace tarvelo
