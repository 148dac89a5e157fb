#pragma once
// The floor-data page "◆ 床関連(重心位置用)の計算": per storey, the rooms
// with their weights (room method) or the outer-zone vertices with the
// coordinate-method terms (outline method, "図心⇒重心" ticked), and their sums.

#include <string>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

void Draw_Jyuusin_Page(const Project& p, Surface& s, const Page_Profile& pp);

// The name cell of a room row: the text shown and its height.
struct Room_Name_Cell {
    std::string Text;
    float Height = 3.0f;
};
Room_Name_Cell Room_Name_Text(const std::string& name);

// A grid-line label: the letter and the index right-aligned in two places.
std::string Grid_Line_Label(const char* letter, Integer line);

}  // namespace tarvelo
