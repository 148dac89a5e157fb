#pragma once
// The shape dialog's arithmetic: one wind row written from one of seven
// shapes above a base level, and the shape and base level read back from a
// row. All of it in Single arithmetic.

#include <array>
#include <string>

#include "model/project.h"

namespace tarvelo {

// Shapes in the order of the dialog's list.
enum : int {
    Shape_Rectangle = 0,      // "長方形"
    Shape_Even_Trapezoid,     // "均等台形"
    Shape_Uneven_Trapezoid,   // "不均等台形"
    Shape_Isosceles,          // "二等辺三角形"
    Shape_Scalene,            // "不等辺三角形"
    Shape_Right_Left,         // "直角三角形(左)"
    Shape_Right_Right,        // "直角三角形(右)"
};
inline const std::array<const char*, 7> Shape_Names = {"長方形",       "均等台形",       "不均等台形",     "二等辺三角形",
                                                       "不等辺三角形", "直角三角形(左)", "直角三角形(右)"};
// Base levels in the order of the dialog's list.
inline const std::array<const char*, 5> Base_Names = {"2FL+1.35m", "2FL", "1FL+1.35m", "1FL", "GL"};
inline const std::array<const char*, 3> Storey_Names = {"--", "１", "２"};

// The height of base level `index` above GL; h1 is 1FL above GL, h2 2FL
// above 1FL. 0 for no level chosen (-1) or an index outside the list.
Single Base_Height(int index, Single h1, Single h2);

// The highest base level at or below the height y.
int Base_Of(Single y, Single h1, Single h2);

// The shape of a row from its widths and offset (exact comparisons; a top
// within 0.001 of centred is an even trapezoid).
int Shape_Of(Single w1, Single w2, Single dw);

// The storey choice of a row's first cell: 0 "--", 1, 2; -1 when the cell's
// number rounds to none of these.
int Storey_Choice_Of(const std::string& cell);

// What the dialog holds for one row.
struct Shape_Input {
    std::string W1, H, W2, dw, dx, dy;  // the boxes' texts
    int shape = -1;                     // -1: none chosen
    int base = -1;
    int storey = 0;
};

// Cells 1..7 of the row the transfer writes: the storey ("", "1", "2"), then
// W1, H, W2, dw, X and Y in the plain Single form, W2 and dw derived from the
// shape and Y = dy + the base height.
std::array<std::string, 7> Shape_Row_Cells(const Shape_Input& in, Single h1, Single h2);

// dy shown above a base: y minus the base height, 0 within 0.001.
Single Dy_Above(Single y, int base, Single h1, Single h2);

// The change signature of the dialog's input.
std::string Shape_Signature(const Shape_Input& in, Single abs_dy);

}  // namespace tarvelo
