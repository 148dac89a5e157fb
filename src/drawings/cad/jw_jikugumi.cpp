#include "drawings/cad/jw_jikugumi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/attempt.h"
#include "drawings/cad/cad_surface.h"

namespace tarvelo {

void Cad_T(Elevation_Model& m, Cad_Buffer& b, int K, int Txy, int Tn, float Bx, float By, float Sc, float Sz) {
    Cad_Surface s(b, Sc);
    // The surface turns paper y (down) into the buffer's y (up).
    Draw_Elevation_Storey(s, Cad_Profile(), m, K, Txy, Tn, Bx, -By, Sc, Sz);
}

void Cad_Jikugumi(const Project& p, Cad_Buffer& b, float scale) {
    const float Sc = 1.0f / scale;
    const float t = 3 * std::pow(100.0f / scale, 0.4f);
    Elevation_Model m = Prepare_Elevation_Model(p, false);
    float X = 20;
    const float Y0 = 40;
    // dir 0: the Y grid lines (their X walls); dir 1: the X grid lines.
    for (int dir = 0; dir < 2; ++dir) {
        const int lines = dir == 0 ? p.Grid_NY : p.Grid_NX;
        for (int tn = 0; tn <= lines; ++tn) {
            bool walls = false;
            Attempt([&] { walls = Line_Has_Wall(p, dir, tn); });
            if (!walls) continue;
            float By = Y0 + 3000 * Sc;
            for (int K = p.Floor_Count - 1; K >= 0; --K) {
                Attempt([&] { Cad_T(m, b, K, dir, tn, X, By, Sc, t); });
                By -= 3000 * Sc;
            }
            Attempt([&] { X += Sc * (dir == 0 ? p.Grid_X(p.Grid_NX) : p.Grid_Y(p.Grid_NY)) + 15; });
        }
    }
}

}  // namespace tarvelo
