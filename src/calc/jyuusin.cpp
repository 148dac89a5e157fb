// Centre of gravity: the room method and the outline method.
#include <cmath>
#include <cstdlib>

#include "calc/calc_bounds.h"
#include "calc/geometry.h"
#include "calc/hensin.h"
#include "base/numbers.h"

namespace tarvelo {

namespace {

// Rounds a centre to 3 decimals, a tie going to the even digit.
Single Round_Centre(Single v) { return Round_Half_Even(v, 3); }

// q = a / b when that is a finite number; false (q untouched) otherwise.
bool Divide(Single a, Single b, Single& q) {
    if (b == 0.0f) return false;
    const Single r = a / b;
    if (!std::isfinite(r)) return false;
    q = r;
    return true;
}

}  // namespace

void Calc_Jyuusin(Project& p) {
    auto& h = p.Hensin;
    Single sum_w[2] = {0, 0}, sum_wx[2] = {0, 0}, sum_wy[2] = {0, 0};
    for (int fl = 0; fl <= 1; ++fl) h.Jyuusin_X(fl) = h.Jyuusin_Y(fl) = 0.0f;

    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        for (int r = 0; r < p.Room_Count(fl); ++r) {
            // A room the tables cannot describe (an index out of range) adds nothing.
            try {
                const Single x0 = p.Grid_X(0), y0 = p.Grid_Y(0);
                const Single xa = p.Grid_X(p.Room_X1(fl, r)) - x0;
                const Single xb = p.Grid_X(p.Room_X2(fl, r)) - x0;
                const Single ya = p.Grid_Y(p.Room_Y1(fl, r)) - y0;
                const Single yb = p.Grid_Y(p.Room_Y2(fl, r)) - y0;
                const Integer t = p.Room_Type(fl, r);
                const Single ht = p.Yuka_Type_Height(t);
                const Single w = p.Yuka_Type_Weight(t);
                Single a = std::fabs((xa - xb) * (ya - yb));
                if (ht > 0.0f && ht < 2.1f) a = a * ht / 2.1f;
                sum_w[fl] += a * w;
                sum_wx[fl] += a * w * (xa + xb) / 2.0f;
                sum_wy[fl] += a * w * (ya + yb) / 2.0f;
            } catch (const Index_Error&) {
            }
        }
    }

    Single q;
    if (Divide(sum_wx[1], sum_w[1], q)) h.Jyuusin_X(1) = Round_Centre(q);
    if (Divide(sum_wy[1], sum_w[1], q)) h.Jyuusin_Y(1) = Round_Centre(q);
    if (Divide(sum_wx[1] + sum_wx[0], sum_w[1] + sum_w[0], q)) h.Jyuusin_X(0) = Round_Centre(q);
    if (Divide(sum_wy[1] + sum_wy[0], sum_w[1] + sum_w[0], q)) h.Jyuusin_Y(0) = Round_Centre(q);
}

void Calc_Zusin(Project& p) {
    auto& h = p.Hensin;
    for (int fl = 0; fl <= 1; ++fl) h.Jyuusin_X(fl) = h.Jyuusin_Y(fl) = 0.0f;
    const int floors = Floors_In_Use(p);
    try {
        for (int fl = floors - 1; fl >= 0; --fl) {
            const int n = p.Gaiku_N(fl);
            p.Gaiku_X(fl, n) = p.Gaiku_X(fl, 0);
            p.Gaiku_Y(fl, n) = p.Gaiku_Y(fl, 0);
            p.Gaiku_X(fl, n + 1) = p.Gaiku_X(fl, 1);
            p.Gaiku_Y(fl, n + 1) = p.Gaiku_Y(fl, 1);
            auto vx = [&](int k) { return p.Grid_X(p.Gaiku_X(fl, k)); };
            auto vy = [&](int k) { return p.Grid_Y(p.Gaiku_Y(fl, k)); };
            Single sx = 0.0f, sy = 0.0f;
            for (int i = 1; i <= n; ++i) {
                const Single cross = vx(i) * vy(i + 1) - vx(i + 1) * vy(i);
                sx += cross * (vx(i) + vx(i + 1));
                sy += cross * (vy(i) + vy(i + 1));
            }
            const Single area = Calc_Gaiku_Menseki(p, fl);
            Single cx, cy;
            if (!Divide(sx / 6.0f / 1000000.0f, area, cx)) return;
            h.Jyuusin_X(fl) = std::fabs(Round_Centre(cx)) - p.Grid_X(0);
            if (!Divide(sy / 6.0f / 1000000.0f, area, cy)) return;
            h.Jyuusin_Y(fl) = std::fabs(Round_Centre(cy)) - p.Grid_Y(0);
        }
        if (floors == 2) {
            // Weights by the outline sizes, whichever way each outline runs.
            // A storey weight beyond the range of a Single cannot be used.
            const auto w1 = To_Single(Val(p.Gaiyou.Omomi(1)));
            const auto w0 = To_Single(Val(p.Gaiyou.Omomi(0)));
            if (!w1 || !w0) return;
            const Single b = std::fabs(Calc_Gaiku_Menseki(p, 1)) * *w1;
            const Single d = std::fabs(Calc_Gaiku_Menseki(p, 0)) * *w0;
            Single q;
            if (!Divide(b * h.Jyuusin_X(1) + d * h.Jyuusin_X(0), b + d, q)) return;
            h.Jyuusin_X(0) = q;
            if (!Divide(b * h.Jyuusin_Y(1) + d * h.Jyuusin_Y(0), b + d, q)) return;
            h.Jyuusin_Y(0) = q;
        }
    } catch (const Index_Error&) {
        // An outline the tables cannot hold: stop, keeping what was written.
    }
}

void Calc_Jyuusin_Selected(Project& p) {
    if (p.Ctl.D_Chk(3)) Calc_Zusin(p);
    else Calc_Jyuusin(p);
}

}  // namespace tarvelo
