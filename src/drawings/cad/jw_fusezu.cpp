/*
 * Sends the framing plans and the brace-foot mark into the CAD buffer by wrapping it in a
 * Cad_Surface at paper mm per model mm and reusing the printed sheet's drawing with the CAD
 * profile.
 */
#include "drawings/cad/jw_fusezu.h"

#include "draw/report_text.h"
#include "drawings/sheet_common.h"
#include "drawings/cad/cad_surface.h"
#include "drawings/fusezu.h"

namespace tarvelo {

void Set_Mark_Cad(const Project& p, Cad_Buffer& b, std::int16_t Px, std::int16_t Py, std::int16_t Nw, float Sc,
                  std::int16_t Kn, std::uint8_t pen) {
    Cad_Surface s(b, Sc);
    s.cad_lines.pen = pen;
    Set_Mark(s, p, Cad_Profile(), Px, Py, Nw, Sc, Kn, 0);
}

void Cad_Fusezu(const Project& p, Cad_Buffer& b, float scale) {
    Cad_Surface s(b, 1.0f / scale);
    Draw_Fusezu_At(p, s, Cad_Profile(), scale);
}

}  // namespace tarvelo
