#include "drawings/cad/jw_fusezu.h"

#include <array>
#include <cmath>
#include <string>

#include "base/attempt.h"
#include "base/numbers.h"
#include "calc/geometry.h"
#include "drawings/sheet_common.h"

namespace tarvelo {

namespace {

bool Single_Brace(Integer type) { return (type >= 1 && type <= 4) || (type >= 21 && type <= 24); }

struct Cad_Plan {
    const Project& p;
    Cad_Buffer& b;
    float Sc = 0.01f;
    float t = 3, tw = 3.3f, h = 0.75f, R = 1.8f;
    std::array<bool, 10> used{};

    float x(int i) const { return p.Grid_X(i) * Sc + 30; }
    float base(int k) const {
        return (p.Grid_Y(0) - static_cast<float>(k) * p.Grid_Y(p.Grid_NY)) * Sc - 22 - 15.0f * static_cast<float>(k);
    }
    float y(int j, int k) const { return (p.Grid_Y(j) - p.Grid_Y(0)) * Sc + base(k); }
};

// Walls along one grid line of storey fl drawn k-th: dir 0 the X walls on Y
// line `line`, dir 1 the Y walls on X line `line`.
void Cad_Line_Walls(Cad_Plan& d, int fl, int k, int dir, int line) {
    const Project& p = d.p;
    const int last = dir == 0 ? p.Grid_NX : p.Grid_NY;
    int run = 0;
    for (int n = 1; n <= last; ++n) {
        Attempt([&] {
            const Integer c = dir == 0 ? p.Kabe(fl, 0, n, line) : p.Kabe(fl, 1, line, n);
            const int m = c % 10;
            if (m <= 0) return;
            d.used[static_cast<std::size_t>(m)] = true;
            const bool single = Single_Brace(p.Jiku_Type(m));
            const int side = c / 10;
            const int sx = dir == 0 ? n - 1 : line, sy = dir == 0 ? line : n - 1;
            const int ex = dir == 0 ? n : line, ey = dir == 0 ? line : n;
            if (dir == 0)
                Set_Line(d.b, 0, 2, 0, d.x(n - 1), d.y(line, k), d.x(n), d.y(line, k));
            else
                Set_Line(d.b, 0, 2, 0, d.x(line), d.y(n, k) - p.Moju_Y(n) * d.Sc, d.x(line), d.y(n, k));
            const auto kn = static_cast<std::int16_t>(k);
            if (p.Hashira(fl, sx, sy) > 0) {
                run = n;
                if (side == 0 && single)
                    Set_Mark_Cad(p, d.b, static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy),
                                 dir == 0 ? 4 : 2, d.Sc, kn, 2);
            }
            if (p.Hashira(fl, ex, ey) > 0) {
                if (run > 0) {
                    const std::string sym = Symbol_Char(p.Kabe_Fugou, m);
                    if (dir == 0)
                        Set_Text(d.b, 0, 1, (p.Grid_X(run - 1) + p.Grid_X(n)) / 2 * d.Sc + 30, d.y(line, k), d.tw,
                                 100, sym, 0, 5, 0);
                    else
                        Set_Text(d.b, 0, 1, d.x(line),
                                 (p.Grid_Y(n) + p.Grid_Y(run - 1) - 2 * p.Grid_Y(0)) / 2 * d.Sc + d.base(k), d.tw,
                                 100, sym, 0, 5, 0);
                }
                run = 0;
                if (side == 1 && single)
                    Set_Mark_Cad(p, d.b, static_cast<std::int16_t>(ex), static_cast<std::int16_t>(ey),
                                 dir == 0 ? 6 : 8, d.Sc, kn, 2);
            }
        });
    }
}

void Cad_Storey(Cad_Plan& d, int fl, int k) {
    const Project& p = d.p;
    const float xL = d.x(0), xR = d.x(p.Grid_NX), base = d.base(k), top = d.y(p.Grid_NY, k);
    for (int j = 0; j <= p.Grid_NY; ++j) {
        Attempt([&] {
            Set_Line(d.b, 1, 1, 2, xL, d.y(j, k), xR, d.y(j, k));
            std::string label = " Y" + std::to_string(j);
            label = label.substr(label.size() - 3);
            Set_Text(d.b, 0, 1, xL - 6 - 5.0f * static_cast<float>(j % 2), d.y(j, k), d.t, 100, label, 0, 5, 0);
        });
    }
    for (int i = 0; i <= p.Grid_NX; ++i) {
        Attempt([&] {
            Set_Line(d.b, 1, 1, 2, d.x(i), base, d.x(i), top);
            Set_Text(d.b, 0, 1, d.x(i), base - 7 - 4.0f * static_cast<float>(i % 2), d.t, 100,
                     "X" + std::to_string(i), 0, 5, 0);
        });
    }
    for (int j = 0; j <= p.Grid_NY; ++j) Cad_Line_Walls(d, fl, k, 0, j);
    for (int i = 0; i <= p.Grid_NX; ++i) Cad_Line_Walls(d, fl, k, 1, i);
    for (int i = 0; i <= p.Grid_NX; ++i) {
        for (int j = 0; j <= p.Grid_NY; ++j) {
            Attempt([&] {
                const Integer hs = p.Hashira(fl, i, j);
                if (hs < 1) return;
                const float x = d.x(i), y = d.y(j, k);
                Set_Box(d.b, 0, 3, 0, x - d.h, y - d.h, x + d.h, y + d.h);
                int code = p.Kanamono.Kanamono(fl, i, j);
                if (fl == 0 && p.Kanamono.Kanamono(1, i, j) > code) code = p.Kanamono.Kanamono(1, i, j);
                Set_Text(d.b, 2, 1, (p.Grid_X(i) + 130) * d.Sc + 30, y - 130 * d.Sc, d.t, 100,
                         Symbol_Char(p.Kanamono_Moji, code + 1), 0, 7, 0);
                if (hs == Hashira_Toosi) Set_Arc(d.b, 0, 4, 0, x, y, d.R, 0, 0);
            });
        }
    }
    Set_Box(d.b, 0, 3, 0, xL - 12, base - 9, xL - 3, base - 3);
    Set_Text(d.b, 0, 1, xL - 7.5f, base - 6, 3.5f, 100, std::to_string(fl + 1) + " 階", 0, 5, 10);
}

void Cad_Wall_List(Cad_Plan& d, int k) {
    const Project& p = d.p;
    const float xL = d.x(0), base = d.base(k), xE = xL + 70;
    Set_Text(d.b, 0, 1, 30, base - 19, 3.5f, 100, "軸組リスト", 0, 1, 10);
    Set_Text(d.b, 0, 1, xL + 7.5f, base - 23, 3.2f, 100, "符号", 0, 5, 10);
    Set_Text(d.b, 0, 1, xL + 35, base - 23, 3.2f, 100, "軸組名称", 0, 5, 30);
    Set_Text(d.b, 0, 1, xL + 62.5f, base - 23, 3.2f, 100, "壁倍率", 0, 5, 10);
    int n = 0;
    for (int r = 1; r <= 9; ++r) {
        if (!d.used[static_cast<std::size_t>(r)]) continue;
        const float y = base - 29 - 6.0f * static_cast<float>(n);
        Attempt([&] {
            Set_Text(d.b, 0, 1, xL + 7.5f, y, 3.2f, 100, Symbol_Char(p.Kabe_Fugou, r), 0, 5, 0);
            Set_Text(d.b, 0, 1, xL + 17, y, 3.2f, 100, p.Jiku_Name(r), 0, 4, 5);
            Set_Text(d.b, 0, 1, xL + 62.5f, y, 3.2f, 100, Format_Pattern(p.Kabe_Bairitu(r), "0.0"), 0, 5, 5);
        });
        Set_Line(d.b, 0, 1, 0, xL, y + 3, xE, y + 3);
        ++n;
    }
    const float bottom = base - 26 - 6.0f * static_cast<float>(n);
    Set_Line(d.b, 0, 1, 0, xL, base - 20, xE, base - 20);
    Set_Line(d.b, 0, 1, 0, xL, bottom, xE, bottom);
    for (float x : {xL, xL + 15, xL + 55, xE}) Set_Line(d.b, 0, 1, 0, x, base - 20, x, bottom);
}

}  // namespace

void Set_Mark_Cad(const Project& p, Cad_Buffer& b, std::int16_t Px, std::int16_t Py, std::int16_t Nw, float Sc,
                  std::int16_t Kn, std::uint8_t pen) {
    Attempt([&] {
        const float cx = p.Grid_X(Px) * Sc + 30;
        const float cy = (p.Grid_Y(Py) - static_cast<float>(Kn) * p.Grid_Y(p.Grid_NY)) * Sc - 22 -
                         15.0f * static_cast<float>(Kn);
        float tx = cx + 0.75f, ty = cy;
        float ax = cx + 2.05f, ay = cy + 1.1f;
        float bx = cx + 2.05f, by = cy - 1.1f;
        const float angle = Nw == 2 ? 1.570795f : Nw == 6 ? 3.14159f : Nw == 8 ? 4.712385f : 0.0f;
        Rotate_Point(cx, cy, tx, ty, angle);
        Rotate_Point(cx, cy, ax, ay, angle);
        Rotate_Point(cx, cy, bx, by, angle);
        Set_Line(b, 0, pen, 0, tx, ty, ax, ay);
        Set_Line(b, 0, pen, 0, bx, by, ax, ay);
        Set_Line(b, 0, pen, 0, tx, ty, bx, by);
    });
}

void Cad_Fusezu(const Project& p, Cad_Buffer& b, float scale) {
    Cad_Plan d{p, b};
    d.Sc = 1.0f / scale;
    const float f = scale >= 100 ? std::pow(100.0f / scale, 0.4f) : 1.0f;
    d.t = 3 * f;
    d.tw = 1.1f * d.t;
    d.h = 0.75f * f;
    d.R = 1.8f * f;
    Attempt([&] {
        const float top = d.Sc * p.Grid_Y(p.Grid_NY);
        Set_Text(b, 0, 1, 20, top - 10, 3.8f, 100, "◆ 伏図 及び 軸組リスト", 0, 1, 10);
        Set_Text(b, 0, 1, 30, top - 15, 3.5f, 100,
                 "伏 図 (縮尺=1/" + Plain_Number(scale) +
                     ") ○印のついた柱は通し柱，片筋違の場合△印側が柱脚付とする",
                 0, 1, 10);
    });
    int k = 0;
    for (int fl = p.Floor_Count - 1; fl >= 0; --fl) {
        // A storey whose grid cannot be placed is left out; the next one still
        // takes the place below it.
        Attempt([&] { Cad_Storey(d, fl, k); });
        ++k;
    }
    Attempt([&] { Cad_Wall_List(d, k > 0 ? k - 1 : 0); });
}

}  // namespace tarvelo
