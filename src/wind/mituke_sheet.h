#pragma once
// The wind-facing area sheet "◆ 見付面積算定書": for the X and then the Y
// direction the elevation of the wind rows at the sheet's scale with the
// ground and floor-level lines, and the table "見付面積計算" of each storey's
// rows with a bracket and the storey's total. One page, drawn on the printer
// and in the preview alike.
//
// A row is listed and totalled for the storey it counts for in the list
// window's totals (Mituke_Storey); in a one-storey building storey-2 rows
// are drawn but neither listed nor totalled, as the transfer leaves them out.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Field `field` (from 1) of row `row` of direction `dir` as a number; 0 when
// the direction, the row or the field is missing or no number.
Single Get_Mituke_Value(const Project& p, int dir, int row, int field);

// The kind of a row as the sheet prints it: 0 "長方形", 1 "三角形",
// 2 "逆三角形", 3 "台形".
int Get_Mituke_Shape(const Project& p, int dir, int row);

// The sheet's scale denominator from its scale text, kept within 50..300.
Single Mituke_Sheet_Scale(const std::string& combo4);

void Draw_Mitukemenseki(const Project& p, Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
