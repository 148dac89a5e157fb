#include "drawings/cad/jw_jikugumi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "drawings/sheet_common.h"
#include "editors/elevation_line.h"
#include "editors/wall_runs.h"

namespace tarvelo {

void Cad_T(Elevation_Model& m, Cad_Buffer& b, int K, int Txy, int Tn, float Bx, float By, float Sc, float Sz) {
    Project& p = *m.p;
    const Elevation_Line line{Txy == 0 ? 0 : 1, Tn};
    const int d = line.txy;
    const int fl = K == 0 ? 0 : 1;
    int n = -1;
    if (!Attempt([&] { n = std::clamp(line.Last(p), 0, 50); })) return;
    auto u = [&](int g) { return Bx + line.Offset(p, g) * Sc; };
    auto w = [&](float h) { return By + h * Sc; };

    // Wall runs: panel hatch, braces, row symbol.
    Framed_Run_Walker walker;
    for (int g = 1; g <= n; ++g) {
        const auto run = walker.step(p, fl, d, Tn, g);
        if (!run) continue;
        Attempt([&] {
            const int first = run->first % 10, last = run->last % 10;
            const Integer kind = p.Jiku_Type(first);
            const int foot = run->first / 10;
            const float x1 = u(run->a), x2 = u(run->b);
            if (kind >= 20) Set_Hach(b, 0, 1, 1, x1, By, x2, w(3000), Sc);
            if (kind > 0) {
                const bool both = (kind >= 11 && kind <= 14) || (kind >= 31 && kind <= 34);
                const float f0 = K == 0 ? 50.0f : -50.0f;
                if ((foot == 0 && kind != 20) || both) Set_Line(b, 0, 1, 0, x1, w(f0), x2, w(2900));
                if ((foot == 1 && kind != 20) || both) Set_Line(b, 0, 1, 0, x1, w(2900), x2, w(f0));
            }
            Set_Text(b, 0, 1, (x1 + x2) / 2, w(1700), Sz, 100, Symbol_Char(p.Kabe_Fugou, last), 0, 5, 0);
        });
    }

    auto letter = [&](int g, int code) {
        Set_Text(b, 2, 1, u(g) + 80 * Sc, w(1400), Sz, 100, Symbol_Char(p.Kanamono_Moji, code + 1), 0, 4, 0);
    };
    int first_label = -1, last_label = -1;
    for (int g = 0; g <= n; ++g) {
        const int px = line.Point_X(g), py = line.Point_Y(g);
        if (fl == 0) {
            Attempt([&] {
                const bool label = line.Column(p, 0, g) > 0 || line.Column(p, 1, g) > 0 ||
                                   Is_On_Gaiku(p, 0, px, py, Txy == 0 ? 1 : 0);
                if (!label) return;
                Set_Text(b, 0, 1, u(g), By - (g % 2 == 0 ? 6.0f : 2.0f), Sz, 100,
                         (Txy == 0 ? "X" : "Y") + std::to_string(g), 0, 8, 0);
                last_label = g;
                if (first_label < 0) first_label = g;
            });
        }
        if (fl == 1) {
            Attempt([&] {
                const Integer c1 = line.Column(p, 1, g);
                if (c1 <= 0) return;
                const float hw = (10.0f * static_cast<float>(c1) + 50) * Sc;
                Set_Box(b, 0, 1, 0, u(g) - hw, w(2850), u(g) + hw, w(0));
                if (p.Gaiku_N(1) > 0) letter(g, p.Kanamono.Kanamono(1, px, py));
            });
        } else {
            Attempt([&] {
                const Integer c0 = line.Column(p, 0, g);
                if (c0 <= 0) return;
                const float hw = (10.0f * static_cast<float>(c0) + 50) * Sc;
                const float top = line.Column(p, 1, g) == Hashira_Toosi ? 3000.0f : 2850.0f;
                Set_Box(b, 0, 1, 0, u(g) - hw, w(top), u(g) + hw, w(100));
                if (m.letters_1f)
                    letter(g, std::max(p.Kanamono.Kanamono(0, px, py), p.Kanamono.Kanamono(1, px, py)));
            });
        }
        if (g >= n) continue;
        Attempt([&] {
            if (!Span_Has_Beam(m, line, fl, g)) return;
            const float W = line.M(p, g + 1);
            if (fl == 1) {
                Set_Box(b, 0, 1, 0, u(g) - 50 * Sc, w(3000), u(g) + (W + 50) * Sc, w(2850));
                return;
            }
            const float e0 = Beam_Overhang(p, line, g);
            const float e1 = Beam_Overhang(p, line, g + 1);
            Set_Box(b, 0, 1, 0, u(g) - e0 * Sc, w(3000), u(g) + (W + e1) * Sc, w(2850));
            Set_Box(b, 0, 1, 0, u(g) - 50 * Sc, w(0), u(g) + (W + 50) * Sc, w(100));
        });
    }
    if (fl != 0) return;
    Attempt([&] {
        const int a = first_label >= 0 ? first_label : 0, z = first_label >= 0 ? last_label : n;
        const float xc = (u(a) + u(z)) / 2;
        Set_Box(b, 0, 1, 0, xc - 20.4f, By - 12, xc + 20.4f, By - 18);
        Set_Text(b, 0, 1, xc, By - 15, 3.4f, 100, Elevation_Title(Txy, Tn, Sc), 0, 5, 20);
    });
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
        const int across = dir == 0 ? p.Grid_NX : p.Grid_NY;
        for (int tn = 0; tn <= lines; ++tn) {
            bool walls = false;
            for (int c = 0; c <= across && !walls; ++c) {
                Attempt([&] {
                    const int i = dir == 0 ? c : tn, j = dir == 0 ? tn : c;
                    walls = p.Kabe(0, dir, i, j) > 0 || p.Kabe(1, dir, i, j) > 0;
                });
            }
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
