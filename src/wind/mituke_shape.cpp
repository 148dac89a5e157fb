/*
 * Converts between the shape dialog's boxes and a wind row's cells: Shape_Row_Cells writes W2, dw
 * and Y from the chosen shape and base level, while Base_Of, Shape_Of, Storey_Choice_Of and
 * Dy_Above read a row back into dialog choices, all sharing Base_Height's level table.
 */
#include "wind/mituke_shape.h"

#include <cmath>

#include "base/numbers.h"

namespace tarvelo {

namespace {

Single Num(const std::string& text) { return To_Single(Val(text)).value_or(0.0f); }

}  // namespace

Single Base_Height(int index, Single h1, Single h2) {
    switch (index) {
    case 0: return h1 + h2 + 1.35f;
    case 1: return h1 + h2;
    case 2: return h1 + 1.35f;
    case 3: return h1;
    default: return 0.0f;
    }
}

int Base_Of(Single y, Single h1, Single h2) {
    // Each later test overrides the earlier: with h1 = 3 and h2 = 2.8, a height of 5 passes 3 and
    // 4.35 but not 5.8, giving 2 (1FL+1.35m); below h1 it stays 4, GL.
    int base = 4;
    if (y >= h1) base = 3;
    if (y >= h1 + 1.35f) base = 2;
    if (y >= h1 + h2) base = 1;
    if (y >= h1 + h2 + 1.35f) base = 0;
    return base;
}

int Shape_Of(Single w1, Single w2, Single dw) {
    int shape = Shape_Rectangle;
    if (w2 == 0.0f) {
        if (dw == w1 / 2.0f) shape = Shape_Isosceles;
        else if (dw == 0.0f) shape = Shape_Right_Left;
        else if (dw == w1) shape = Shape_Right_Right;
        else shape = Shape_Scalene;
    } else if (w2 != w1) {
        shape = std::fabs(dw - (w1 - w2) / 2.0f) < 0.001f ? Shape_Even_Trapezoid : Shape_Uneven_Trapezoid;
    }
    // A zero lower width reads as a rectangle whatever else is set, and equal nonzero widths reach
    // no test, so they stay a rectangle even when dw is not 0.
    if (w1 == 0.0f) shape = Shape_Rectangle;
    return shape;
}

int Storey_Choice_Of(const std::string& cell) {
    const auto n = To_Integer(Val(cell));
    return n && *n >= 0 && *n <= 2 ? *n : -1;
}

std::array<std::string, 7> Shape_Row_Cells(const Shape_Input& in, Single h1, Single h2) {
    const Single w1 = Num(in.W1);
    const Single h = Num(in.H);
    Single w2 = Num(in.W2);
    Single dw = Num(in.dw);
    const Single dx = Num(in.dx);
    const Single dy = Num(in.dy);
    // Shapes with a fixed top override the typed W2 and dw: an isosceles triangle with W1 4 writes
    // W2 0 and dw 2; no shape chosen (-1) keeps both as typed.
    switch (in.shape) {
    case Shape_Rectangle: w2 = w1, dw = 0.0f; break;
    case Shape_Even_Trapezoid: dw = (w1 - w2) / 2.0f; break;
    case Shape_Uneven_Trapezoid: break;
    case Shape_Isosceles: w2 = 0.0f, dw = w1 / 2.0f; break;
    case Shape_Scalene: w2 = 0.0f; break;
    case Shape_Right_Left: w2 = 0.0f, dw = 0.0f; break;
    case Shape_Right_Right: w2 = 0.0f, dw = w1; break;
    default: break;
    }
    const Single y = dy + Base_Height(in.base, h1, h2);
    const char* const storey[] = {"", "1", "2"};
    return {in.storey >= 0 && in.storey <= 2 ? storey[in.storey] : "",
            Shown_Single(w1),
            Shown_Single(h),
            Shown_Single(w2),
            Shown_Single(dw),
            Shown_Single(dx),
            Shown_Single(y)};
}

Single Dy_Above(Single y, int base, Single h1, Single h2) {
    Single v = y - Base_Height(base, h1, h2);
    if (std::fabs(v) < 0.001f) v = 0.0f;
    return v;
}

std::string Shape_Signature(const Shape_Input& in, Single abs_dy) {
    return in.W1 + "/" + in.W2 + "/" + in.H + "/" + in.dx + "/" + Shown_Single(abs_dy) + "/" + in.dw + "/" +
           std::to_string(in.shape) + std::to_string(in.base) + std::to_string(in.storey);
}

}  // namespace tarvelo
