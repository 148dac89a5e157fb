#include "calc/geometry.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

Single Dist(Single ax, Single ay, Single bx, Single by) {
    Single dx = bx - ax;
    Single dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

// Index of the line of `lines` (0..n) nearest to v and its distance; the
// first of equally near lines wins. Both start from 999999, so a position
// farther than that from every line picks line 0.
Integer Nearest_Line(const Table<Single, Upto<50>>& lines, int n, Single v, Single& best) {
    n = std::clamp(n, 0, 50);
    Integer idx = 0;
    best = 999999.0f;
    for (int i = 0; i <= n; ++i) {
        Single d = std::fabs(v - lines(i));
        if (d < best) {
            best = d;
            idx = static_cast<Integer>(i);
        }
    }
    return idx;
}

}  // namespace

Single Calc_Gaiku_Menseki(Project& p, int fl) {
    const int n = p.Gaiku_N(fl);
    p.Gaiku_X(fl, n) = p.Gaiku_X(fl, 0);
    p.Gaiku_Y(fl, n) = p.Gaiku_Y(fl, 0);
    p.Gaiku_X(fl, n + 1) = p.Gaiku_X(fl, 1);
    p.Gaiku_Y(fl, n + 1) = p.Gaiku_Y(fl, 1);
    return Polygon_Menseki(
        n, [&](int k) { return p.Grid_X(p.Gaiku_X(fl, k)); },
        [&](int k) { return p.Grid_Y(p.Gaiku_Y(fl, k)); });
}

Single Normalize_Gaiku(Project& p, int fl) {
    const Single a = Calc_Gaiku_Menseki(p, fl);
    if (a < 0.0f) {
        const int n = p.Gaiku_N(fl);
        for (int i = 1; i < n - i; ++i) {
            Swap_Values(p.Gaiku_X(fl, i), p.Gaiku_X(fl, n - i));
            Swap_Values(p.Gaiku_Y(fl, i), p.Gaiku_Y(fl, n - i));
        }
    }
    return std::fabs(a);
}

bool Is_On_Segment(int px, int py, int x1, int y1, int x2, int y2, int dir) {
    if (dir == 1) return x1 == x2 && x1 == px && std::min(y1, y2) <= py && py <= std::max(y1, y2);
    if (dir == 0) return y1 == y2 && y1 == py && std::min(x1, x2) <= px && px <= std::max(x1, x2);
    return false;
}

bool Is_On_Gaiku(Project& p, int fl, int ix, int iy, int dir) {
    const int n = p.Gaiku_N(fl);
    p.Gaiku_X(fl, n) = p.Gaiku_X(fl, 0);
    p.Gaiku_Y(fl, n) = p.Gaiku_Y(fl, 0);
    for (int k = 0; k < n; ++k) {
        if (Is_On_Segment(ix, iy, p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k), p.Gaiku_X(fl, k + 1),
                          p.Gaiku_Y(fl, k + 1), dir))
            return true;
    }
    return false;
}

Single Calc_Angle(Single x1, Single y1, Single x2, Single y2) {
    const Single dx = x2 - x1;
    const Single dy = y2 - y1;
    if (dx == 0.0f) {
        if (dy > 0.0f) return Pi_Half;
        if (dy < 0.0f) return Pi_3_Half;
        return 0.0f;
    }
    if (dy == 0.0f) return dx > 0.0f ? 0.0f : Pi_1;
    const Single a = std::atan(std::fabs(dy / dx));
    if (dx > 0.0f && dy > 0.0f) return a;
    if (dx < 0.0f && dy > 0.0f) return Pi_1 - a;
    if (dx < 0.0f) return Pi_1 + a;
    return Pi_2 - a;
}

void Normalize_Angle(Single& a) {
    if (!std::isfinite(a)) {
        a = 0.0f;
        return;
    }
    // Far out, one step of 6.28318 no longer moves a Single; take the
    // remainder first (exact) so the loop always ends.
    if (std::fabs(a) > 100000.0f) a = std::fmod(a, Pi_2);
    while (!(a >= 0.0f && a < Pi_2)) {
        if (a < 0.0f) a += Pi_2;
        else a -= Pi_2;
    }
}

void Rotate_Point(Single x1, Single y1, Single& x2, Single& y2, Single angle) {
    if (angle == 0.0f || angle == Pi_2) return;
    if (x1 == x2 && y1 == y2) return;
    const Single ox = x2;
    const Single oy = y2;
    if (std::fabs(angle - Pi_Half) < 0.0001f) {
        x2 = x1 + (y1 - oy);
        y2 = y1 - (x1 - ox);
        return;
    }
    if (std::fabs(angle - Pi_1) < 0.0001f) {
        x2 = 2.0f * x1 - ox;
        y2 = 2.0f * y1 - oy;
        return;
    }
    if (std::fabs(angle - Pi_3_Half) < 0.0001f) {
        x2 = x1 - (y1 - oy);
        y2 = y1 + (x1 - ox);
        return;
    }
    Single t = Calc_Angle(x1, y1, ox, oy) + angle;
    Normalize_Angle(t);
    const Single r = Dist(x1, y1, ox, oy);
    if (t >= 0.0f && t <= Pi_Half) {
        x2 = x1 + r * std::cos(t);
        y2 = y1 + r * std::sin(t);
    } else if (t <= Pi_1) {
        x2 = x1 - r * std::sin(t - Pi_Half);
        y2 = y1 + r * std::cos(t - Pi_Half);
    } else if (t <= Pi_3_Half) {
        x2 = x1 - r * std::cos(t - Pi_1);
        y2 = y1 - r * std::sin(t - Pi_1);
    } else {
        x2 = x1 + r * std::sin(t - Pi_3_Half);
        y2 = y1 - r * std::cos(t - Pi_3_Half);
    }
}

Single Dist_Point_Segment(Single x1, Single y1, Single x2, Single y2, Single px, Single py) {
    if (y1 == y2) {  // horizontal, or a single point
        Sort_Pair(x1, x2);
        if (px < x1) return Dist(x1, y1, px, py);
        if (px > x2) return Dist(x2, y2, px, py);
        return std::fabs(y1 - py);
    }
    if (x1 == x2) {  // vertical
        Sort_Pair(y1, y2);
        if (py < y1) return Dist(x1, y1, px, py);
        if (py > y2) return Dist(x2, y2, px, py);
        return std::fabs(x1 - px);
    }
    Sort_Pair(y1, y2, x1, x2);
    const Single k = (x2 - x1) / (y2 - y1);
    const Single m = k * x1 + y1;
    const Single o = k * x2 + y2;
    const Single t = k * px + py;
    if (t < m) return Dist(x1, y1, px, py);
    if (t > o) return Dist(x2, y2, px, py);
    const Single a = Dist(x1, y1, x2, y2);
    const Single b = Dist(x1, y1, px, py);
    const Single c = Dist(x2, y2, px, py);
    const Single s = (a + b + c) / 2.0f;
    // For a point on the segment rounding can take the product just below 0.
    const Single prod = std::max(0.0f, s * (s - a) * (s - b) * (s - c));
    return 2.0f * std::sqrt(prod) / a;
}

Integer Is_Outside_Gaiku(const Project& p, int fl, Single area, Single x, Single y) {
    // Room for the 49 vertices a zone may hold, the inserted point and the
    // two closing copies.
    Table<Single, Upto<51>> gx, gy;
    const int n = p.Gaiku_N(fl);
    for (int k = 0; k < n; ++k) {
        gx(k) = p.Grid_X(p.Gaiku_X(fl, k));
        gy(k) = p.Grid_Y(p.Gaiku_Y(fl, k));
    }
    gx(n) = gx(0);
    gy(n) = gy(0);

    // The edge nearest to the point takes it, the first of equal ones; an
    // edge whose line runs through the point beyond one of its ends does not
    // count, and the next nearest takes it. Edges are tried nearest first, so
    // the angles are computed for the few that are tried.
    Table<Single, Upto<51>> dist;
    for (int j = 0; j < n; ++j) {
        dist(j) = Dist_Point_Segment(gx(j), gy(j), gx(j + 1), gy(j + 1), x, y);
        if (dist(j) == 0.0f) return 0;
    }
    constexpr Single None = 999999.0f;
    int place = 1;
    for (;;) {
        int nearest = -1;
        Single best = None;
        for (int j = 0; j < n; ++j)
            if (dist(j) < best) {
                best = dist(j);
                nearest = j;
            }
        if (nearest < 0) break;
        const int j = nearest;
        const Single to_point = Calc_Angle(gx(j), gy(j), x, y);
        if (to_point == Calc_Angle(gx(j), gy(j), gx(j + 1), gy(j + 1)) ||
            to_point == Calc_Angle(gx(j + 1), gy(j + 1), gx(j), gy(j))) {
            dist(j) = None;
            continue;
        }
        place = j + 1;
        break;
    }

    // A point outside adds a bump to the outline, a point inside cuts a notch.
    for (int k = n - 1; k >= place; --k) {
        gx(k + 1) = gx(k);
        gy(k + 1) = gy(k);
    }
    gx(place) = x;
    gy(place) = y;
    gx(n + 1) = gx(0);
    gy(n + 1) = gy(0);
    gx(n + 2) = gx(1);
    gy(n + 2) = gy(1);
    const Single grown =
        std::fabs(Polygon_Menseki(n + 1, [&](int k) { return gx(k); }, [&](int k) { return gy(k); }));
    return grown - area > 0.0f ? 1 : 0;
}

void Pick_Grid_Point(const Project& p, Single x, Single y, Integer& ix, Integer& iy) {
    const Single my = Flip_Y(p, y);
    Single dx = 0.0f, dy = 0.0f;
    ix = Nearest_Line(p.Grid_X, p.Grid_NX, x, dx);
    iy = Nearest_Line(p.Grid_Y, p.Grid_NY, my, dy);
}

void Pick_Kabe(const Project& p, Single x, Single y, Integer& dir, Integer& line, Integer& span) {
    const Single my = Flip_Y(p, y);
    Single dx = 0.0f, dy = 0.0f;
    const Integer ix = Nearest_Line(p.Grid_X, p.Grid_NX, x, dx);
    const Integer iy = Nearest_Line(p.Grid_Y, p.Grid_NY, my, dy);
    if (dy > dx) {
        dir = 1;
        line = ix;
        span = static_cast<Integer>(iy + (my > p.Grid_Y(iy) ? 1 : 0));
    } else {
        dir = 0;
        line = iy;
        span = static_cast<Integer>(ix + (x > p.Grid_X(ix) ? 1 : 0));
    }
}

void Pick_Grid_Cell(const Project& p, Single x, Single y, Integer& ix, Integer& iy, int offset) {
    for (int i = 0; i <= 49; ++i) {
        if (p.Grid_X(i) <= x) ix = static_cast<Integer>(i + offset);
        if (p.Grid_Y(i) <= y) iy = static_cast<Integer>(i + offset);
    }
}

}  // namespace tarvelo
