#pragma once
// The totals of the wind-facing area rows and their transfer into the main
// window's wind-facing area boxes.
//
// A row (Mituke_Row) holds eight fields: storey, bottom width W1, height H,
// top width W2, offset, X, Y and the area as last shown. The area of a row is
// (W1 + W2) / 2 x H; the rows of storey 1 and of storey 2 are summed apart in
// Mituke_Sum(d, 0) and Mituke_Sum(d, 1). The wind-facing area of 1F is the sum
// of both, that of 2F the second.

#include <string>
#include <string_view>

#include "model/project.h"

namespace tarvelo {

// The area of a row in m2: two decimals (a tie to the even hundredth),
// positive; 0 when the fields give no finite area.
Single Mituke_Area(std::string_view row);
// The storey index of a row: the number of its first field minus 1, rounded
// half to even; -1 when that is neither 0 nor 1.
int Mituke_Storey(std::string_view row);

// The area cell of a row as the list shows it: empty for an area of 0,
// "----" for a row without a storey, else the area as "#,##0.00".
std::string Mituke_Area_Text(std::string_view row);

// Adds a row's area to Mituke_Sum(d, storey) when the row counts for a
// storey; a row that would take the sum beyond a Single adds nothing.
// Returns the storey index the row counts for, or -1.
int Add_Mituke_Row(Project& p, int d, std::string_view row);

// Rebuilds Mituke_Sum(d, 0) and Mituke_Sum(d, 1) from rows 1..Mituke_N(d).
void Calc_Mituke_Sum(Project& p, int d);

// A one-storey building: its storey-2 rows count for no wind-facing area,
// neither in the transfer nor on the sheet.
inline bool Mituke_One_Storey(const Project& p) { return p.Floor_Count == 1; }

// The wind-facing areas of direction d as the main window takes them: 1F the
// rows of both storeys, 2F those of storey 2; in a one-storey building 1F
// the rows of storey 1 and 2F none.
inline Single Mituke_1F(const Project& p, int d) {
    return Mituke_One_Storey(p) ? p.Mituke_Sum(d, 0) : p.Mituke_Sum(d, 1) + p.Mituke_Sum(d, 0);
}
inline Single Mituke_2F(const Project& p, int d) { return Mituke_One_Storey(p) ? 0.0f : p.Mituke_Sum(d, 1); }

// "面積 転送": asks; Yes writes the two totals of direction d into the main
// window's boxes MitukeMenseki(d) (1F) and MitukeMenseki(d + 2) (2F) as plain
// numbers, each through the box's change rule. True when they were written.
bool Transfer_Mituke(Project& p, int d);

inline const char* const Mituke_Transfer_Question = "方向の計算結果を転送しますか？";
inline const char* const Mituke_Title = "Tarvelo 2";

}  // namespace tarvelo
