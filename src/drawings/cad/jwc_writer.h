#pragma once
// The Jw_cad (JWC) file of the drawing buffer: a fixed head of 2389 bytes with
// the counts, the scale and the table of text styles, one record per line,
// arc and text, the block of texts, 2048 zero bytes and the sixteen
// layer-group names. Coordinates are written in file units of 841/518 paper
// mm; texts in Shift-JIS.

#include <cstdint>
#include <string>

#include "drawings/cad/cad_buffer.h"
#include "model/project.h"

namespace tarvelo {

inline constexpr int Jwc_Head_Bytes = 2389;
inline constexpr int Jwc_Line_Bytes = 22;
inline constexpr int Jwc_Arc_Bytes = 32;
inline constexpr int Jwc_Text_Bytes = 24;
inline constexpr int Jwc_Tail_Bytes = 2048 + 256;

// The length of a text on paper in mm for height Si, width Sc percent and
// character spacing Pi: each Shift-JIS byte takes w = Si * Sc / 200 plus the
// gap w * Pi / 100, except the last character, which takes its bytes * w.
float Calc_Moji_L(const std::string& Ts, float Si, float Sc, float Pi);

// The text-style table: entries 0..10 of (colour, width, height, spacing),
// entry 0 all zero, 1..10 filled in the order new styles appear (entry 10
// taken over by each further new style once ten exist).
struct Jwc_Styles {
    std::int16_t colour[11] = {}, width[11] = {}, height[11] = {}, spacing[11] = {};
};
Jwc_Styles Jwc_Style_Table(const Cad_Buffer& b);

// The whole file of the buffer at scale 1/Cad_Scale.
std::string Jwc_Bytes(const Cad_Buffer& b, std::int16_t Cad_Scale);

// What the file question of an export answered.
enum class Cad_Out_Result { Written, Cancelled, Refused, Failed };

inline const char* const Jwc_Filter = "Jwcﾌｧｲﾙ(*.jwc)|*.jwc";
inline const char* const Jwc_Start_Name = "*.jwc";
inline const char* const Jwc_Overwrite_Title = "ファイルの記録";
inline const char* const Jwc_Incomplete =
    "図面の要素が多すぎるため、一部を出力できませんでした。図面は不完全です。";

// Asks for the target (".jwc" added when the name has no extension), asks
// before replacing an existing file, and writes the buffer as JWC through a
// temporary file beside the target. A failed write is reported and the old
// file kept; elements the buffer had to drop are reported after the write.
Cad_Out_Result Cad_Out(Project& p, const Cad_Buffer& b, std::int16_t Cad_Scale);

// The path with ".jwc" appended when its file name has no extension.
std::string Jwc_Target_Path(const std::string& chosen);

}  // namespace tarvelo
