#pragma once
// The elevation editor without its window: the elevation redraw Disp_T, the
// common elevation refresh Form_Resize, the choice of the line shown (通り変更
// with the option, number box, scroll bar and 連動 box), the menu commands and
// the mouse on the drawing. The window (Elevation_Window) gives it the
// surfaces and the frame sizes; the rest of the program reaches it through
// the window's public methods.

#include <string>

#include "editors/elevation_window.h"
#include "model/project.h"

namespace tarvelo {

class Elevation_Editor {
public:
    Elevation_Editor(Project& p, Elevation_Window& w) : p_(p), w_(w) {}

    // --- the window's own controls ---------------------------------------------
    // "連動": follow every change of the option or the number at once. (Not the
    // main window's real-time check box.)
    bool Rendou_Chk = true;
    // The scroll bar beside the number box, 0..50.
    int HScroll1 = 0;

    // --- redraw --------------------------------------------------------------------
    // Recomputes the grid lines, both outer-zone areas and the joint hardware,
    // lays the window out and draws grid line tn (txy 0: a Y line, 1: an X
    // line); ends with the real-time check when it is ticked.
    void Disp_T(int txy, int tn);
    // The common elevation refresh: Disp_T of the line shown, twice while the
    // automatic sizing box is grey.
    void Form_Resize();

    // --- the line shown ------------------------------------------------------------
    // 通り変更: the line chosen by the option and the number box. A number box
    // that holds no whole number 0..50 keeps the line shown.
    void Command1_Click();
    // Option "Ｙ" (0) or "Ｘ" (1) chosen.
    void Option1_Click(int index);
    // The number box now holds text (typed, or written by the scroll bar).
    // Writing the text it already holds changes nothing.
    void Set_Text1(const std::string& text);
    // The scroll bar moved to value.
    void HScroll1_Change(int value);
    // The plan editor's rulers chose the option and wrote the number box.
    void Line_Picked();

    // --- menu commands -------------------------------------------------------------
    void c_type_Click(int index);  // 柱入力: 0 管 柱, 1 通し柱
    void w_type_Click(int index);  // 壁入力: wall-list row index + 1; the tenth item selects nothing
    void J_TATEGU_Click();         // 間仕切: 建具開口部
    void J_IPPANKABE_Click();      // 間仕切: 一般壁

    // --- input on the drawing --------------------------------------------------------
    // A mouse-down on the drawing (buttons and keys as bit sets, x and y in
    // drawing units): the click's action, then this editor's Form_Resize and
    // the plan editor's.
    void Bord_MouseDown(Integer button, Integer shift, float x, float y);

    // Status panel 1 for a line: "Y3 通り", "X0 通り".
    static std::string Line_Status_Text(int txy, int tn);

private:
    void Disp_T_Steps(int txy, int tn);
    void Text1_Change();
    void Partition_Input(Integer code, const char* text);

    Project& p_;
    Elevation_Window& w_;
    bool in_disp_ = false;
};

}  // namespace tarvelo
