#pragma once
// The drawing buffer of the Jw_cad exports: lines, arcs and texts in paper
// millimetres (y up), in the order they were laid in. Each export empties it
// first; it lives as long as the main window.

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
};

// Empties the buffer: every count 0, every entry 0 or the empty text.
void Init_Cad(Cad_Buffer& b);

}  // namespace tarvelo
