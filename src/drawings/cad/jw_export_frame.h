#pragma once
// The common start of the two Jw_cad exports of the file menu: the drawing
// buffer is emptied, the wall quantity runs with its message on, and the
// scale of the drawing is asked.

#include <cstdint>
#include <optional>
#include <string>

#include "drawings/cad/cad_buffer.h"
#include "model/project.h"

namespace tarvelo {

inline const char* const Jw_Scale_Prompt = "Scale=1/?";
inline const char* const Jw_Scale_Title = "出力設定";
inline const char* const Jw_Scale_Default = "100";
inline constexpr float Jw_Scale_Min = 5.0f;
inline constexpr float Jw_Scale_Max = 500.0f;

// The scale denominator from the input box's answer: the number the text
// starts with, clamped to 5..500; a cancel, an empty text or a text that is
// no number gives 5.
float Jw_Scale(const std::optional<std::string>& answer);

// The whole scale written into the file: the scale denominator rounded, a
// half to the even neighbour (150.5 gives 150, 151.5 gives 152).
std::int16_t Jw_Cad_Scale(float scale);

// Empties the buffer, runs the wall quantity with its message on (the export
// goes on whatever it finds) and asks for the scale.
float Jw_Export_Start(Project& p, Cad_Buffer& buffer);

// "Jwc出力(伏図)(&H)": the plans of every storey with the wall list, laid at
// the whole scale and written through the file question.
void Jw_Fuse_Click(Project& p, Cad_Buffer& buffer);
// "Jwc出力(軸組図)(&J)": the elevations of every grid line with walls, laid
// at the whole scale and written through the file question.
void Jw_Jiku_Click(Project& p, Cad_Buffer& buffer);

}  // namespace tarvelo
