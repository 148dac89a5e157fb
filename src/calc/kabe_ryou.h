#pragma once
// Wall quantity of every storey and direction, and the wall arrangement by
// the 1/4-zone method. The walls are cut into runs between columns, tallied
// per 1/4 zone and per direction, summed into existing quantities and set
// against the required quantities of the overview; results go to
// p.Kabe_Ryou (Kabe_Ryou_Result).

#include <array>
#include <optional>
#include <string>

#include "model/project.h"

namespace tarvelo {

inline const char* const Kabe_Ryou_Error_Text = "入力が不足している,または正しくありません!";
inline const char* const Kabe_Ryou_Panel_Empty = "壁量 X=-- Y=--";

// Rebuilds the wall quantities of storeys Floor_Count-1 down to 0 (upper
// first) and the wall-quantity panel text. Stops at the first error (a 1/4
// zone without a required quantity, a full tally, an overflow, an index
// outside a table), keeping what was written before it; message_flag 0 then
// shows the error message, any other value is silent. Records in
// Calc_Complete whether the run went through. Writes the panel text into
// status panel 5 of the plan editor.
void Calc_Kabe_Ryou(Project& p, int message_flag);

// The real-time check: a silent Calc_Kabe_Ryou, then a repaint of the
// brace-check page (results_changed). The windows run it when the model
// says it is due (realtime_check_due); the editors run it after a redraw.
void Refresh_Kabe(Project& p);

// 1/4-zone lines of storey fl from the extent of its outer zone, and the
// outer zone squeezed into each of the four strips. Skips what it cannot
// compute: without an outer zone the lines keep their previous values.
void Calc_Zone_Lines(Project& p, int fl);

// Signed area in m2 (2 decimals, a tie to even) of 1/4 zone z (0..3) of
// storey fl; Calc_Zone_Lines(p, fl) must have run just before. Raises
// Index_Error for a zone of more than 49 vertices.
Single Calc_Zone_Menseki(Project& p, int fl, int z);

// The areas of the four 1/4 zones of storey fl (X1, X2, Y1, Y2), measured
// together on its zone lines computed afresh. The clipped polygons are shared
// by both storeys and every wall-quantity run rebuilds them, the 1F last; so
// whoever writes the areas into the overview, where each box may run the
// real-time check, takes all four first.
std::array<Single, 4> Calc_Zone_Areas(Project& p, int fl);

// The wall-quantity text of the plan editor's status panel for the storey
// shown: "壁量 X=" value " Y=" value, each value "OK" or "NG" (existing
// against the larger of the quake and wind requirements), or, with
// "壁量ﾁｪｯｸ=倍率" ticked, existing over required as "0.00". Empty when that
// ratio cannot be formed (a requirement of 0).
std::optional<std::string> Kabe_Ryou_Panel_Text(const Project& p);

}  // namespace tarvelo
