#pragma once
// The building overview and the main-window controls around it: what each
// box and control does when it changes.
//
// A text written from code takes the same path as a typed one: the text is
// stored, the box shows it, and the box's change rule runs. Writing the text a
// box already holds runs nothing. The change rules, by box:
//   areas, coefficients, wind boxes: real-time check when ticked, then the
//                                    project is marked modified
//   names (Title, office, designer): marked modified
//   Omomi: the plan is refreshed; marked modified
//   MJ_Count: the scroll bar takes the count when it lies in 1..50 (which
//             sets Grid_NX / Grid_NY and refreshes both editors); marked
//             modified in any case

#include <string>

#include "model/overview_box.h"
#include "model/project.h"

namespace tarvelo {

// Number of boxes of a kind (1, 2, 4 or 8).
int Overview_Size(Overview_Box box);
// The text of one box; Index_Error when index lies outside the box's layout.
const std::string& Overview_Text(const Project& p, Overview_Box box, int index = 0);

// Writes a box and runs its change rule (nothing when the text is the same).
void Set_Overview_Text(Project& p, Overview_Box box, int index, const std::string& text);

// Module-count scroll bar (index 0 X, 1 Y) moved to value. A value outside
// 1..50 is refused (false, nothing changes); the same value changes nothing.
// A new value rewrites the count box, sets Grid_NX or Grid_NY and refreshes
// the plan and then the elevation.
bool Set_HScroll(Project& p, int index, int value);

// Storey option clicked (0 one storey, 1 two): Floor_Count, the direct-below
// menu for one storey, the roof presets again when a roof is chosen, both
// editors, the real-time check when ticked, marked modified.
void Set_KAI_Opt(Project& p, int index);

// Roof weight chosen: index 0 "重い屋根", 1 "軽い屋根", -1 no choice (nothing
// runs). A choice runs the presets.
void Set_Combo1(Project& p, int index);
// The roof presets of the seismic coefficients for the chosen roof, the
// storey count and "連 動", written box by box through Set_Overview_Text.
void Run_Roof_Presets(Project& p);

// "連 動" and "自動保存": plain ticks with no rule of their own.
void Set_Check1(Project& p, bool ticked);
void Set_Check2(Project& p, bool ticked);

// Display option index 0..3 ("伏図表示", "背景図表示", "部屋表示",
// "図心⇒重心"): on a change the plan is refreshed and the storey weights
// follow "図心⇒重心" (see Omomi_Enabled); a change of "図心⇒重心" marks the
// project modified.
void Set_D_Chk(Project& p, int index, bool ticked);
// The storey weights can be typed only while "図心⇒重心" is ticked.
inline bool Omomi_Enabled(const Project& p) { return p.Ctl.D_Chk(3); }

// "ﾘｱﾙﾀｲﾑﾁｪｯｸ": ticking it runs the real-time check once.
void Set_Rt_Chk(Project& p, bool ticked);

// "軸組,伏図サイズ自動調整": 0 unticked, 1 ticked, 2 greyed (counts as on).
// Ticking it redraws both editors.
void Set_Chk_Size(Project& p, Integer value);

}  // namespace tarvelo
