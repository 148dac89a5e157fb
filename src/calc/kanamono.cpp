#include "calc/kanamono.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "calc/calc_bounds.h"
#include "calc/geometry.h"

namespace tarvelo {

namespace {

// Upper bounds (inclusive) of hardware codes 1..9 and the capacity each
// code's hardware gives, in kN.
constexpr Single Rank_Bound[] = {0.65f, 1.0f, 1.4f, 1.6f, 1.8f, 2.8f, 3.7f, 4.7f, 5.6f};
constexpr Single Rank_Force[] = {3.4f, 5.1f, 7.5f, 8.5f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f};

// Brace kind of a wall code: the framing kind of its wall-list row, panels
// with braces counted as their braces (21..24 as 1..4, 31..34 as 11..14).
Integer Brace_Kind(const Project& p, Integer code) {
    Integer k = p.Jiku_Type(code % 10);
    if ((k >= 21 && k <= 24) || (k >= 31 && k <= 34)) k = static_cast<Integer>(k - 20);
    return k;
}

// Brace-end correction of a column from the two walls beside it: kinds k1, k2
// and whether each wall's brace foot lies at this column.
Single Brace_Alpha(Integer k1, bool f1, Integer k2, bool f2) {
    Sort_Pair(k1, k2, f1, f2);
    auto single = [](Integer k, int lo) { return k >= lo && k <= 4; };
    if (k1 == 0 && single(k2, 2)) {
        const Single a = k2 == 4 ? 2.0f : 0.5f;
        return f2 ? -a : a;
    }
    if (single(k1, 1) && single(k2, 2) && !(f1 && f2)) {
        if (k1 == 4) return 4.0f;
        if (k2 == 4) return k1 == 1 ? 2.0f : 2.5f;
        return k1 == 1 ? 0.5f : 1.0f;
    }
    if (single(k1, 2) && !f1 && k2 >= 11 && k2 <= 14) return k1 == 4 ? 2.0f : 0.5f;
    return 0.0f;
}

// An N value a Single cannot hold ends the run, as any arithmetic fault does.
struct Overflow : std::exception {
    const char* what() const noexcept override { return "N value out of range"; }
};

Single Finite(Single v) {
    if (!std::isfinite(v)) throw Overflow();
    return v;
}

// Readies the memo of Is_Outside_Gaiku for the 2F zone as it stands: the
// answers it holds stay only when the zone, the grid lines and the area are
// bit for bit those they were found for. False for a zone the memo cannot
// describe (the test then runs every time, and fails as it fails).
bool Ready_Outside_Memo(Project& p, Single area) {
    auto& m = p.Kanamono.Outside;
    const int n = p.Gaiku_N(1);
    if (n < 0 || n > static_cast<int>(m.zx.size())) return false;
    std::array<Integer, 49> zx{}, zy{};
    for (int k = 0; k < n; ++k) {
        zx[static_cast<std::size_t>(k)] = p.Gaiku_X(1, k);
        zy[static_cast<std::size_t>(k)] = p.Gaiku_Y(1, k);
    }
    const auto& gx = p.Grid_X.raw();
    const auto& gy = p.Grid_Y.raw();
    static_assert(sizeof(gx) == sizeof(m.gx) && sizeof(gy) == sizeof(m.gy));
    const bool same = m.n == n && zx == m.zx && zy == m.zy && std::memcmp(gx.data(), m.gx.data(), sizeof(m.gx)) == 0 &&
                      std::memcmp(gy.data(), m.gy.data(), sizeof(m.gy)) == 0 &&
                      std::memcmp(&area, &m.area, sizeof(area)) == 0;
    if (!same) {
        m.n = n;
        m.zx = zx;
        m.zy = zy;
        std::memcpy(m.gx.data(), gx.data(), sizeof(m.gx));
        std::memcpy(m.gy.data(), gy.data(), sizeof(m.gy));
        m.area = area;
        m.known.erase();
    }
    return true;
}

// Is_Outside_Gaiku for the 2F zone at grid point (x, y), from the memo when
// it was asked before.
Integer Outside_Upper(Project& p, bool memo, Single area, int x, int y) {
    if (!memo) return Is_Outside_Gaiku(p, 1, area, p.Grid_X(x), p.Grid_Y(y));
    std::int8_t& known = p.Kanamono.Outside.known(x, y);
    if (known == 0) known = Is_Outside_Gaiku(p, 1, area, p.Grid_X(x), p.Grid_Y(y)) ? 2 : 1;
    return known == 2 ? 1 : 0;
}

struct Pass_Context {
    int fl;
    bool lower_of_two;  // the 1F of a two-storey building
    Single upper_area;  // absolute 2F outline area, m²
    bool memo;          // the outside test may use the memo
};

// Terms and N value of the column at (x, y) in direction d. cl is the wall
// span ending at the column, cr the span starting at it; at the first and the
// last line of the direction there is no wall on the outer side.
void Column_Terms(Project& p, const Pass_Context& c, int d, int x, int y, bool first, bool last) {
    auto& r = p.Kanamono;
    const int fl = c.fl;
    const Integer cl = first ? Integer{0} : p.Kabe(fl, d, x, y);
    const Integer cr = last ? Integer{0} : (d == 0 ? p.Kabe(fl, 0, x + 1, y) : p.Kabe(fl, 1, x, y + 1));
    const bool corner = r.Dezumi_Flag(fl, d, x, y) != 0;

    const Single ml = p.Kabe_Bairitu(cl % 10);
    const Single mr = p.Kabe_Bairitu(cr % 10);
    const Single a = corner ? ml + mr : std::fabs(ml - mr);

    const Integer k1 = first ? Integer{0} : Brace_Kind(p, cl);
    const bool f1 = first ? false : cl / 10 == 1;
    const Integer k2 = last ? Integer{0} : Brace_Kind(p, cr);
    const bool f2 = last ? false : cr / 10 == 0;
    const Single alpha = Brace_Alpha(k1, f1, k2, f2);

    Single b, l;
    if (!c.lower_of_two) {
        b = corner ? 0.8f : 0.5f;
        l = corner ? 0.4f : 0.6f;
    } else {
        if (d == 0) {
            r.Gaiku_Out_Flag(x, y) = Outside_Upper(p, c.memo, c.upper_area, x, y);
        }
        const bool outside = r.Gaiku_Out_Flag(x, y) != 0;
        b = corner ? 0.8f : 0.5f;
        l = corner ? (outside ? 0.4f : 0.6f) : (outside ? 0.6f : 1.0f);
    }

    r.N_A(fl, d, x, y) = Finite(a);
    r.N_Alpha(fl, d, x, y) = alpha;
    r.N_B(fl, d, x, y) = b;
    r.N_L(fl, d, x, y) = l;
    r.N_Value(fl, d, x, y) = Finite((a + alpha) * b - l);
}

// The N2 that a 1F column without a column above borrows from an upper
// ordinary column on its grid line within 1000 mm, searching one way
// (step -1 or +1); -100 when that side finds none.
Single Borrow_Side(const Project& p, int d, int x, int y, int step) {
    const int last = d == 0 ? Last_X_Line(p) : Last_Y_Line(p);
    const int from = d == 0 ? x : y;
    const Single here = d == 0 ? p.Grid_X(x) : p.Grid_Y(y);
    for (int k = from + step; k >= 1 && k <= last - 1; k += step) {
        const int px = d == 0 ? k : x;
        const int py = d == 0 ? y : k;
        const Single there = d == 0 ? p.Grid_X(k) : p.Grid_Y(k);
        if (std::fabs(there - here) > 1000.0f) break;
        if (p.Hashira(0, px, py) == 0 && p.Hashira(1, px, py) == Hashira_Kuda) {
            return p.Kanamono.N_Value(1, d, px, py);
        }
        if (p.Hashira(0, px, py) == Hashira_Kuda) break;
    }
    return -100.0f;
}

// N1 + N2 of a 1F column of a two-storey building in direction d.
void Lower_Sum(Project& p, int d, int x, int y) {
    auto& r = p.Kanamono;
    const Single n1 = r.N_Value(0, d, x, y);
    if (p.Hashira(1, x, y) > 0) {
        r.N_Sum(d, x, y) = Finite(n1 + r.N_Value(1, d, x, y));
        return;
    }
    const Single lo = Borrow_Side(p, d, x, y, -1);
    const Single hi = Borrow_Side(p, d, x, y, +1);
    if (lo == -100.0f && hi == -100.0f) {
        r.N_Sum(d, x, y) = n1;
        return;
    }
    const Single n2 = std::max(std::max(lo, hi), 0.0f);
    r.N_Sum(d, x, y) = Finite(n1 + n2);
    r.N_Zure(d, x, y) = n2;
}

void Empty_Results(Kanamono_Result& r) {
    r.Gaiku_Out_Flag.erase();
    r.Kanamono.erase();
    r.N_Zure.erase();
    r.N_Max.erase();
    r.N_Sum.erase();
    r.N_Value.erase();
    r.N_Alpha.erase();
    r.N_L.erase();
    r.N_B.erase();
    r.N_A.erase();
}

void Run(Project& p) {
    auto& r = p.Kanamono;
    const int nx = Last_X_Line(p);
    const int ny = Last_Y_Line(p);
    const bool two = p.Floor_Count == 2;

    Empty_Results(r);
    Mark_Outer_Corners(p);
    const Single upper_area = std::fabs(Calc_Gaiku_Menseki(p, 1));
    const bool memo = two && Ready_Outside_Memo(p, upper_area);

    for (int fl = 1; fl >= 0; --fl) {
        const Pass_Context c{fl, two && fl == 0, upper_area, memo};
        for (int y = 0; y <= ny; ++y)
            for (int x = 0; x <= nx; ++x)
                if (p.Hashira(fl, x, y) > 0) Column_Terms(p, c, 0, x, y, x == 0, x == nx);
        for (int x = 0; x <= nx; ++x)
            for (int y = 0; y <= ny; ++y)
                if (p.Hashira(fl, x, y) > 0) Column_Terms(p, c, 1, x, y, y == 0, y == ny);
    }

    if (two) {
        for (int y = 0; y <= ny; ++y)
            for (int x = 0; x <= nx; ++x)
                if (p.Hashira(0, x, y) > 0) Lower_Sum(p, 0, x, y);
        for (int x = 0; x <= nx; ++x)
            for (int y = 0; y <= ny; ++y)
                if (p.Hashira(0, x, y) > 0) Lower_Sum(p, 1, x, y);
    }

    for (int y = 0; y <= ny; ++y) {
        for (int x = 0; x <= nx; ++x) {
            if (two && p.Hashira(1, x, y) > 0) {
                r.N_Max(1, x, y) = std::max(r.N_Value(1, 0, x, y), r.N_Value(1, 1, x, y));
                r.Kanamono(1, x, y) = Kanamono_Rank(r.N_Max(1, x, y));
            }
            if (p.Hashira(0, x, y) > 0) {
                r.N_Max(0, x, y) = two ? std::max(r.N_Sum(0, x, y), r.N_Sum(1, x, y))
                                       : std::max(r.N_Value(0, 0, x, y), r.N_Value(0, 1, x, y));
                r.Kanamono(0, x, y) = Kanamono_Rank(r.N_Max(0, x, y));
            }
        }
    }
}

}  // namespace

void Mark_Outer_Corners(Project& p) {
    auto& flag = p.Kanamono.Dezumi_Flag;
    flag.erase();
    for (int fl = 0; fl <= 1; ++fl) {
        const int n = p.Gaiku_N(fl);
        p.Gaiku_X(fl, n) = p.Gaiku_X(fl, 0);
        p.Gaiku_Y(fl, n) = p.Gaiku_Y(fl, 0);
        p.Gaiku_X(fl, n + 1) = p.Gaiku_X(fl, 1);
        p.Gaiku_Y(fl, n + 1) = p.Gaiku_Y(fl, 1);
        auto set = [&](int k, Integer v) {
            flag(fl, 0, p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k)) = v;
            flag(fl, 1, p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k)) = v;
        };
        for (int k = 0; k < n; ++k) set(k, 1);
        auto vx = [&](int k) { return p.Grid_X(p.Gaiku_X(fl, k)); };
        auto vy = [&](int k) { return p.Grid_Y(p.Gaiku_Y(fl, k)); };
        for (int i = 1; i <= n; ++i) {
            const Single t = Calc_Angle(vx(i), vy(i), vx(i + 1), vy(i + 1)) -
                             Calc_Angle(vx(i - 1), vy(i - 1), vx(i), vy(i));
            if (t == -4.712385f || (t > 0.0f && t != 4.712385f)) set(i, 0);
        }
    }
}

void Calc_Kanamono(Project& p) {
    try {
        Run(p);
    } catch (const std::exception&) {
        // Not computed: "?" on every column of the storeys in use rather than
        // the code 0 of the emptied tables.
        const int nx = Last_X_Line(p);
        const int ny = Last_Y_Line(p);
        const int top = p.Floor_Count == 2 ? 1 : 0;
        for (int fl = 0; fl <= top; ++fl)
            for (int x = 0; x <= nx; ++x)
                for (int y = 0; y <= ny; ++y)
                    if (p.Hashira(fl, x, y) > 0) p.Kanamono.Kanamono(fl, x, y) = Kanamono_Not_Computed;
    }
}

Integer Kanamono_Rank(Single n) {
    if (std::isnan(n)) return Kanamono_Not_Computed;
    if (n <= 0.0f) return 0;
    for (int c = 0; c < 9; ++c)
        if (n <= Rank_Bound[c]) return static_cast<Integer>(c + 1);
    return Kanamono_Not_Computed;
}

Single Calc_Kanamono_Force(const Project& p, Single n) {
    if (!(n > 0.0f)) return 0.0f;
    if (p.Print.Opt_Tai == 0) {
        for (int c = 0; c < 9; ++c)
            if (n <= Rank_Bound[c]) return Rank_Force[c];
    }
    return 5.3f * n;
}

}  // namespace tarvelo
