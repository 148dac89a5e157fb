#include "drawings/cad/jw_export_frame.h"

#include "drawings/cad/jw_fusezu.h"
#include "drawings/cad/jw_jikugumi.h"
#include "drawings/cad/jwc_writer.h"
#include "calc/kabe_ryou.h"
#include "base/numbers.h"

namespace tarvelo {

float Jw_Scale(const std::optional<std::string>& answer) {
    const double v = answer ? Val(*answer) : 0.0;
    // Written so that a value that is no number at all also ends at the minimum.
    if (!(v >= Jw_Scale_Min)) return Jw_Scale_Min;
    if (v > Jw_Scale_Max) return Jw_Scale_Max;
    return static_cast<float>(v);
}

std::int16_t Jw_Cad_Scale(float scale) { return To_Integer_Or(static_cast<double>(scale), 5); }

float Jw_Export_Start(Project& p, Cad_Buffer& buffer) {
    Init_Cad(buffer);
    Calc_Kabe_Ryou(p, 0);
    return Jw_Scale(p.Dialog->input_box(Jw_Scale_Prompt, Jw_Scale_Title, Jw_Scale_Default));
}

void Jw_Fuse_Click(Project& p, Cad_Buffer& buffer) {
    // The drawing is laid at the whole scale written into the file, so that
    // the two agree.
    const std::int16_t cad_scale = Jw_Cad_Scale(Jw_Export_Start(p, buffer));
    Cad_Fusezu(p, buffer, static_cast<float>(cad_scale));
    Cad_Out(p, buffer, cad_scale);
}

void Jw_Jiku_Click(Project& p, Cad_Buffer& buffer) {
    const std::int16_t cad_scale = Jw_Cad_Scale(Jw_Export_Start(p, buffer));
    Cad_Jikugumi(p, buffer, static_cast<float>(cad_scale));
    Cad_Out(p, buffer, cad_scale);
}

}  // namespace tarvelo
