#pragma once
// The drawing buffer of the Jw_cad exports: lines, arcs and texts in paper
// millimetres (y up), in the order they were laid in. Each export empties it
// first; it lives as long as the main window.
//
// Each table has a fixed capacity (10001 lines, 2001 arcs, 2001 texts). An
// element past it is not stored: the append says so and the buffer counts it,
// so the export can tell the user that the drawing is incomplete.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace tarvelo {

struct Cad_Buffer {
    static constexpr int Max_Line = 10000;
    static constexpr int Max_Arc = 2000;
    static constexpr int Max_Moji = 2000;

    std::int16_t Cad_Line_Count = 0;
    Table<std::uint8_t, Upto<Max_Line>> Cad_Line_Layer, Cad_Line_Pen, Cad_Line_Style;
    Table<float, Upto<Max_Line>> Cad_Line_X1, Cad_Line_Y1, Cad_Line_X2, Cad_Line_Y2;

    std::int16_t Cad_Arc_Count = 0;
    Table<std::uint8_t, Upto<Max_Arc>> Cad_Arc_Layer, Cad_Arc_Pen, Cad_Arc_Style;
    Table<float, Upto<Max_Arc>> Cad_Arc_X, Cad_Arc_Y, Cad_Arc_R, Cad_Arc_Start, Cad_Arc_End;

    std::int16_t Cad_Moji_Count = 0;
    Table<std::uint8_t, Upto<Max_Moji>> Cad_Moji_Layer, Cad_Moji_Pen, Cad_Moji_Po;
    Table<float, Upto<Max_Moji>> Cad_Moji_X, Cad_Moji_Y, Cad_Moji_Si, Cad_Moji_Sc, Cad_Moji_Ra;
    Table<std::string, Upto<Max_Moji>> Cad_Moji_Te;
    Table<std::int16_t, Upto<Max_Moji>> Cad_Moji_Pi;

    // Elements that did not fit since the last Init_Cad.
    long Dropped_Lines = 0;
    long Dropped_Arcs = 0;
    long Dropped_Mojis = 0;
    long dropped() const { return Dropped_Lines + Dropped_Arcs + Dropped_Mojis; }
};

// Empties the buffer: every count 0, every entry 0 or the empty text.
void Init_Cad(Cad_Buffer& b);

// Each append returns false (and counts the element as dropped) when its
// table is full. A box or hatch ends at its first line that does not fit;
// its remaining lines are counted as dropped too.
bool Set_Line(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2);
// The outline: (X1,Y1)->(X2,Y1)->(X2,Y2)->(X1,Y2)->(X1,Y1).
bool Set_Box(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2);
// 45-degree hatch lines of the rectangle (X1,Y1) lower left .. (X2,Y2) upper
// right, 300 * Sc apart, the first 150 * Sc from the upper left corner; the
// rectangle is taken as 3000 * Sc high. Sc not positive (or not a number)
// appends nothing.
bool Set_Hach(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2,
              float Sc);
// Angles in radians counter-clockwise; both 0 for a full circle.
bool Set_Arc(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X, float Y, float Ra, float rad1,
             float rad2);
// Te is UTF-8; Po the anchor code 1..9 in keypad layout; Sc the width in
// percent; Pi the character spacing.
bool Set_Text(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, float X, float Y, float Si, float Sc,
              const std::string& Te, float Ra, std::uint8_t Po, std::int16_t Pi);

}  // namespace tarvelo
