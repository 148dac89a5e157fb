#pragma once
// The outer zone found from the columns, and the offer of its areas to the
// overview boxes (menu 外区入力: 自動入力 and 面積再計算).
//
// The trace runs clockwise round the columns of one storey: it starts at the
// lowest column of the leftmost X line that holds columns, heading up, and at
// each step turns outward at the nearest column beyond which the columns
// reach further out, or else inward at the farthest column that still has
// columns on the inner side. A notch (a concave shape) is not always found.

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace tarvelo {

inline const char* const Zone_Trace_Failed =
    "外区の形状が自動認識できませんでした\r\nチェック後再実行するか,手動で入力してください";
inline const char* const Zone_Auto_Title = "外区入力(自動)";
inline const char* const Zone_Offer_Title = "外区登録";

struct Grid_Point {
    int x = 0, y = 0;
    friend bool operator==(const Grid_Point&, const Grid_Point&) = default;
};

// The zone traced from storey fl's columns, vertex 0 first in the order of
// the trace; nullopt when the columns give no outline (none at all, one line
// of them, a trace that turns in place or does not close, more than 49
// vertices). Reads only Hashira and the module counts.
std::optional<std::vector<Grid_Point>> Trace_Outer_Zone(const Project& p, int fl);

// The first question of 自動入力: whether an existing zone is to be replaced.
std::string Zone_Auto_Question(const Project& p, int fl);

// 自動入力 after the user said yes: traces storey fl and, in one undo step,
// stores the zone and puts it in clockwise order. Returns its area in m2, or
// nullopt when the trace failed (nothing written, no undo snapshot) or the
// zone has no area (the step is undone, the former zone is back).
std::optional<Single> Auto_Outer_Zone(Project& p, int fl);

// 面積再計算: puts storey fl's zone in clockwise order (one undo step) and
// returns its area in m2; 0 without a zone.
Single Recalc_Outer_Zone(Project& p, int fl);

// The offers after either command, answered by the user:
// "床面積は<a>です\r\n転送しますか" and "1/4ゾーンの面積を転送しますか".
std::string Floor_Area_Offer(Single a);
inline const char* const Zone_Area_Offer = "1/4ゾーンの面積を転送しますか";
// Writes the answers accepted into the overview boxes of storey fl: the floor
// area a, and the areas of the four 1/4 zones of its zone.
void Transfer_Zone_Areas(Project& p, int fl, Single a, bool floor_area, bool zone_areas);
// The two offers in turn, each answered Yes transferred at once: the floor
// area a of storey fl, then the storey's four 1/4-zone areas. Shared by the
// outer zone drawn by hand, the automatic trace and the area recalculation.
void Offer_Zone_Areas(Project& p, int fl, Single a);

}  // namespace tarvelo
