// Centre of rigidity, torsional rigidity and eccentricity ratios.
#include <cmath>

#include "calc/calc_bounds.h"
#include "calc/hensin.h"

namespace tarvelo {

namespace {

// Wall multiplier of a wall code; 0 for codes that are no wall of the list.
Single Multiplier(const Project& p, Integer code) {
    return code > 0 ? p.Kabe_Bairitu(code % 10) : 0.0f;
}

// Rigidity sum and moment of the walls of one direction of a storey: the
// walls of direction 1 (on X lines, levered by x) or 0 (on Y lines, by y).
struct Rigidity {
    Single sum = 0.0f;
    Single moment = 0.0f;
    bool finite() const { return std::isfinite(sum) && std::isfinite(moment); }
};

// skip_overflow: a step whose result a Single cannot hold fails and is
// skipped, as a division by a zero sum is, so a wall span whose rigidity or
// moment would overflow adds nothing. Without it every span adds, which
// gives the same sums whenever none overflows.
template <bool skip_overflow>
Rigidity Wall_Rigidity(const Project& p, int fl, int d, int nx, int ny) {
    Rigidity r;
    auto add = [&r](Single k, Single lever) {
        if constexpr (skip_overflow) {
            const Single s = r.sum + k, m = r.moment + k * lever;
            if (!std::isfinite(k) || !std::isfinite(s) || !std::isfinite(m)) return;
            r.sum = s;
            r.moment = m;
        } else {
            r.sum += k;
            r.moment += k * lever;
        }
    };
    if (d == 1) {
        for (int i = 0; i <= nx; ++i) {
            for (int j = 1; j <= ny; ++j) {
                const Integer code = p.Kabe(fl, 1, i, j);
                if (code <= 0) continue;
                add(Multiplier(p, code) * p.Moju_Y(j), p.Grid_X(i) - p.Grid_X(0));
            }
        }
    } else {
        for (int j = 0; j <= ny; ++j) {
            for (int i = 1; i <= nx; ++i) {
                const Integer code = p.Kabe(fl, 0, i, j);
                if (code <= 0) continue;
                add(Multiplier(p, code) * p.Moju_X(i), p.Grid_Y(j) - p.Grid_Y(0));
            }
        }
    }
    return r;
}

Rigidity Wall_Rigidity(const Project& p, int fl, int d, int nx, int ny) {
    const Rigidity r = Wall_Rigidity<false>(p, fl, d, nx, ny);
    return r.finite() ? r : Wall_Rigidity<true>(p, fl, d, nx, ny);
}

// The centre moment / sum when the sum is positive and the centre a number;
// otherwise the step fails and out keeps its 0.
void Centre(const Rigidity& r, Single& out) {
    if (!(r.sum > 0.0f)) return;
    const Single c = r.moment / r.sum;
    if (std::isfinite(c)) out = c;
}

}  // namespace

Single Line_Rigidity(const Project& p, int fl, int d, int line) {
    Single k = 0.0f;
    if (d == 1) {
        for (int j = 1; j <= Last_Y_Line(p); ++j) {
            const Integer code = p.Kabe(fl, 1, line, j);
            if (code > 0) k += Multiplier(p, code) * p.Moju_Y(j);
        }
    } else {
        for (int i = 1; i <= Last_X_Line(p); ++i) {
            const Integer code = p.Kabe(fl, 0, i, line);
            if (code > 0) k += Multiplier(p, code) * p.Moju_X(i);
        }
    }
    return k;
}

void Calc_Gousin(Project& p) {
    auto& h = p.Hensin;
    const int nx = Last_X_Line(p);
    const int ny = Last_Y_Line(p);
    for (int fl = 0; fl <= 1; ++fl) h.Gousin_X(fl) = h.Gousin_Y(fl) = 0.0f;

    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        const Rigidity y = Wall_Rigidity(p, fl, 1, nx, ny);
        h.Ky_Sum(fl) = y.sum;
        Centre(y, h.Gousin_X(fl));
        const Rigidity x = Wall_Rigidity(p, fl, 0, nx, ny);
        h.Kx_Sum(fl) = x.sum;
        Centre(x, h.Gousin_Y(fl));
        h.KyLx_Sum(fl) = y.moment;
        h.KxLy_Sum(fl) = x.moment;
    }
}

void Calc_Hensin(Project& p) {
    auto& h = p.Hensin;
    const int nx = Last_X_Line(p);
    const int ny = Last_Y_Line(p);
    for (int fl = 0; fl <= 1; ++fl) h.Hensin_Rx(fl) = h.Hensin_Ry(fl) = -1.0f;

    // One step of the chain; false when it has no finite value, which ends
    // the routine with the fields written so far.
    auto set = [](Single& field, Single v) {
        if (!std::isfinite(v)) return false;
        field = v;
        return true;
    };
    auto radius = [](Single kr, Single k_sum, Single& out) {
        if (k_sum == 0.0f) return false;
        const Single q = kr / k_sum * 1000.0f;
        if (!(q >= 0.0f)) return false;
        const Single r = std::sqrt(q);
        if (!std::isfinite(r)) return false;
        out = r;
        return true;
    };
    auto ratio = [](Single e, Single radius, Single& out) {
        if (radius == 0.0f) return false;
        const Single r = e / radius;
        if (!std::isfinite(r)) return false;
        out = r;
        return true;
    };

    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        if (!(h.Jyuusin_X(fl) > 0.0f && h.Jyuusin_Y(fl) > 0.0f)) continue;
        Single kr_y = 0.0f, kr_x = 0.0f;
        for (int i = 0; i <= nx; ++i) {
            const Single e = p.Grid_X(i) - p.Grid_X(0) - h.Gousin_X(fl);
            for (int j = 1; j <= ny; ++j) {
                const Integer code = p.Kabe(fl, 1, i, j);
                if (code <= 0) continue;
                kr_y += p.Moju_Y(j) * Multiplier(p, code) * e * e / 1000000000.0f;
            }
        }
        for (int j = 0; j <= ny; ++j) {
            const Single e = p.Grid_Y(j) - p.Grid_Y(0) - h.Gousin_Y(fl);
            for (int i = 1; i <= nx; ++i) {
                const Integer code = p.Kabe(fl, 0, i, j);
                if (code <= 0) continue;
                kr_x += p.Moju_X(i) * Multiplier(p, code) * e * e / 1000000000.0f;
            }
        }
        if (!set(h.Hensin_Ex(fl), std::fabs(h.Gousin_X(fl) - h.Jyuusin_X(fl)) / 1000.0f)) return;
        if (!set(h.Hensin_Ey(fl), std::fabs(h.Gousin_Y(fl) - h.Jyuusin_Y(fl)) / 1000.0f)) return;
        if (!set(h.Neji_KR(fl), kr_x + kr_y)) return;
        if (!radius(h.Neji_KR(fl), h.Kx_Sum(fl), h.Dan_Rx(fl))) return;
        if (!radius(h.Neji_KR(fl), h.Ky_Sum(fl), h.Dan_Ry(fl))) return;
        if (!ratio(h.Hensin_Ey(fl), h.Dan_Rx(fl), h.Hensin_Rx(fl))) return;
        if (!ratio(h.Hensin_Ex(fl), h.Dan_Ry(fl), h.Hensin_Ry(fl))) return;
    }
}

}  // namespace tarvelo
