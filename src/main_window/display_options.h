#pragma once
// The display options below the main window's tabs that choose what the plan
// shows. None of them changes the building or marks the project modified.
// The options "伏図表示", "背景図表示", "部屋表示", "図心⇒重心", the real-time
// check and the automatic sizing have their rules with the overview
// (Set_D_Chk, Set_Rt_Chk, Set_Chk_Size).

#include "model/project.h"

namespace tarvelo {

// "他階外区を表示する" and "壁量ﾁｪｯｸ=倍率": a change refreshes the plan editor.
void Set_Chk_Col(Project& p, bool ticked);
void Set_Chk_Kabe_Bai(Project& p, bool ticked);
// "寸法": taken at the next redraw; no rule of its own.
void Set_Sun_Chk(Project& p, bool ticked);

// The swatch of the background drawing's colour: the colour dialog starts at
// the swatch's colour; a colour chosen goes to the swatch and the plan is
// redrawn. A cancel leaves swatch and plan as they were. False on cancel.
bool H_Col_Click(Project& p, Dialogs& dialog);

// The colour of the swatch at start (grey); it is kept until the program ends.
inline constexpr Long H_Col_Start = 0x808080;

}  // namespace tarvelo
