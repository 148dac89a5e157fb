#include "editors/grid_batch.h"

#include <vector>

#include "base/numbers.h"
#include "editors/grid_shift.h"
#include "model/overview.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

constexpr int Last_Line = 50;
// A number that cannot be an Integer reads as a line before every line.
constexpr int Off_Grid = -(1 << 20);

// A line inside the building may be merged when it holds nothing and the
// walls along the spans on its two sides agree.
bool Mergeable(Project& p, int dir, int i) {
    if (Grid_Line_Used(p, dir, i)) return false;
    for (int fl = 0; fl <= 1; ++fl)
        for (int q = 0; q <= Last_Line; ++q)
            if (Grid_Wall_Along(p, fl, dir, i, q) != Grid_Wall_Along(p, fl, dir, i + 1, q)) return false;
    return true;
}

void Sort_Room_Corners(Project& p, int fl, int r) {
    Sort_Pair(p.Room_X1(fl, r), p.Room_X2(fl, r));
    Sort_Pair(p.Room_Y1(fl, r), p.Room_Y2(fl, r));
}

int Room_Total(const Project& p, int fl) { return std::clamp<int>(p.Room_Count(fl), 0, 101); }

int Line_Number(const std::string& text, double add = 0.0) {
    const std::optional<Integer> i = To_Integer(Val(text) + add);
    return i ? *i : Off_Grid;
}

std::vector<std::string> Split_Commas(const std::string& s) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == ',') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool On_Grid(int i) { return 0 <= i && i <= Last_Line; }

}  // namespace

bool Grid_Line_Used(Project& p, int dir, int i) {
    for (int fl = 0; fl <= 1; ++fl)
        for (int q = 0; q <= Last_Line; ++q)
            if (Grid_Column(p, fl, dir, i, q) != 0 || Grid_Wall_Across(p, fl, dir, i, q) != 0) return true;
    bool used = false;
    For_Each_Grid_Index(p, dir, [&](Integer v) { used = used || v == i; });
    return used;
}

bool Optimize_Modules(Project& p) {
    int first[2] = {-1, -1}, last[2] = {-1, -1};
    for (int dir = 0; dir <= 1; ++dir)
        for (int i = 0; i <= Last_Line; ++i)
            if (Grid_Line_Used(p, dir, i)) {
                if (first[dir] < 0) first[dir] = i;
                last[dir] = i;
            }
    bool needed = first[0] > 0 || first[1] > 0;
    for (int dir = 0; dir <= 1 && !needed; ++dir)
        for (int i = first[dir] + 1; i < last[dir] && !needed; ++i) needed = Mergeable(p, dir, i);
    if (!needed) return false;

    Edit_Step step(p);
    step.before_write();
    for (int dir = 0; dir <= 1; ++dir) {
        if (last[dir] < 0) continue;
        // Only the lines in use move, with the spans between them: the spans
        // beyond the last line keep their widths for a later, larger count,
        // and what lies along them stays.
        if (first[dir] > 0) {
            Pull_Grid_Lines(p, dir, first[dir], first[dir], last[dir]);
            last[dir] -= first[dir];
        }
        for (int i = 1; i < last[dir];) {
            if (!Mergeable(p, dir, i)) {
                ++i;
                continue;
            }
            Set_Grid_Width(p, dir, i, Grid_Width(p, dir, i) + Grid_Width(p, dir, i + 1));
            Pull_Grid_Lines(p, dir, i + 1, 1, last[dir]);
            --last[dir];
        }
    }
    for (int dir = 0; dir <= 1; ++dir) {
        if (last[dir] >= 0) Set_HScroll(p, dir, std::max(1, last[dir]));
        // The module table and the widths agree again (the file takes the widths from it).
        for (int s = 1; s <= Last_Line; ++s) Set_Grid_Width(p, dir, s, Grid_Width(p, dir, s));
    }
    p.Notify->module_grid_changed();
    Calc_Grid_Lines(p);
    Refresh_Editors(p);
    return true;
}

std::string Copy_Prompt_Default(const Project& p) {
    const std::string n = std::to_string(p.Grid_NX);
    return "0 , " + n + " , " + n;
}

std::optional<Copy_Range> Read_Copy_Range(const std::string& answer) {
    const std::vector<std::string> parts = Split_Commas(answer);
    if (parts.size() < 3) return std::nullopt;
    return Copy_Range{Line_Number(parts[0]), Line_Number(parts[1]), Line_Number(parts[2], 1.0)};
}

std::optional<std::string> Copy_Refusal(const Copy_Range& r) {
    // a = -1 takes the strip from line 0 on.
    if (r.a < -1 || r.a > Last_Line || !On_Grid(r.b) || r.d1 < 0) return Range_Refused;
    return std::nullopt;
}

bool Copy_Fits(const Copy_Range& r) {
    const int lines = std::max(0, r.b - r.a);
    return r.d1 + std::max(lines, 1) - 1 <= Last_Line;
}

bool Copy_X_Range(Project& p, int fl, const Copy_Range& r) {
    if (fl < 0 || fl > 1 || Copy_Refusal(r) || !Copy_Fits(r)) return false;
    const int lines = std::max(0, r.b - r.a);
    const int s = r.d1 - 1 - r.a;
    if (lines > 0 && p.Ctl.HScroll(0) < r.b + s) Set_HScroll(p, 0, r.b + s);

    Edit_Step step(p);
    step.before_write();
    // The strip is read whole before it is written, so an overlapping target
    // gets the source as it was. Each line goes with the span before it;
    // before line 0 lies no span, so a strip from line 0 leaves the span
    // before its target as it is, and a target at line 0 takes no span.
    struct Line_Copy {
        Table<Integer, Upto<50>> column, across, along;
        Single width = 0;
    };
    std::vector<Line_Copy> strip(static_cast<std::size_t>(lines));
    for (int k = 0; k < lines; ++k) {
        const int i = r.a + 1 + k;
        for (int j = 0; j <= Last_Line; ++j) {
            strip[k].column(j) = p.Hashira(fl, i, j);
            strip[k].across(j) = p.Kabe(fl, 1, i, j);
            strip[k].along(j) = p.Kabe(fl, 0, i, j);
        }
        strip[k].width = p.Moju_X(i);
    }
    for (int k = 0; k < lines; ++k) {
        const int t = r.d1 + k;
        const bool span = r.a + 1 + k >= 1 && t >= 1;
        for (int j = 0; j <= Last_Line; ++j) {
            p.Hashira(fl, t, j) = strip[k].column(j);
            p.Kabe(fl, 1, t, j) = strip[k].across(j);
            if (span) p.Kabe(fl, 0, t, j) = strip[k].along(j);
        }
        if (span) Set_Grid_Width(p, 0, t, strip[k].width);
    }

    const int rooms = Room_Total(p, fl);
    for (int n = 0; n < rooms; ++n) {
        Sort_Room_Corners(p, fl, n);
        if (lines == 0 || !(r.a <= p.Room_X1(fl, n) && p.Room_X2(fl, n) <= r.b)) continue;
        // A room from line a itself would start before line 0 of a target at line 0.
        if (p.Room_X1(fl, n) + s < 0) continue;
        const int c = p.Room_Count(fl);
        if (c >= 101) break;
        p.Room_Name(fl, c) = p.Room_Name(fl, n);
        p.Room_Type(fl, c) = p.Room_Type(fl, n);
        p.Room_X1(fl, c) = static_cast<Integer>(p.Room_X1(fl, n) + s);
        p.Room_X2(fl, c) = static_cast<Integer>(p.Room_X2(fl, n) + s);
        p.Room_Y1(fl, c) = p.Room_Y1(fl, n);
        p.Room_Y2(fl, c) = p.Room_Y2(fl, n);
        p.Room_Count(fl) = static_cast<Integer>(c + 1);
    }
    p.Notify->module_grid_changed();
    Calc_Grid_Lines(p);
    p.Notify->plan_changed();
    return true;
}

std::string Mirror_Prompt_Default(const Project& p) { return "0 , " + std::to_string(p.Grid_NX); }

std::optional<Mirror_Range> Read_Mirror_Range(const std::string& answer) {
    const std::vector<std::string> parts = Split_Commas(answer);
    if (parts.size() < 2) return std::nullopt;
    return Mirror_Range{Line_Number(parts[0]), Line_Number(parts[1])};
}

std::optional<std::string> Mirror_Refusal(const Mirror_Range& r) {
    if (!On_Grid(r.L) || !On_Grid(r.R)) return Range_Refused;
    return std::nullopt;
}

bool Mirror_X_Range(Project& p, const Mirror_Range& r) {
    if (Mirror_Refusal(r)) return false;
    const int L = r.L, R = r.R;
    Edit_Step step(p);
    step.before_write();
    for (int fl = 0; fl <= 1; ++fl) {
        for (int j = 0; j <= Last_Line; ++j) {
            for (int i = L, k = R; i < k; ++i, --k) {
                Swap_Values(p.Hashira(fl, i, j), p.Hashira(fl, k, j));
                Swap_Values(p.Kabe(fl, 1, i, j), p.Kabe(fl, 1, k, j));
            }
            for (int i = L + 1, k = R; i < k; ++i, --k) Swap_Values(p.Kabe(fl, 0, i, j), p.Kabe(fl, 0, k, j));
            // The brace foot goes to the other end of a mirrored wall.
            for (int i = L + 1; i <= R; ++i) {
                Integer& w = p.Kabe(fl, 0, i, j);
                if (w >= 1 && w <= 9) w = static_cast<Integer>(w + 10);
                else if (w >= 11 && w <= 19) w = static_cast<Integer>(w - 10);
            }
        }
        const int rooms = Room_Total(p, fl);
        for (int n = 0; n < rooms; ++n) {
            Sort_Room_Corners(p, fl, n);
            if (!(L <= p.Room_X1(fl, n) && p.Room_X2(fl, n) <= R)) continue;
            const Integer x1 = p.Room_X1(fl, n), x2 = p.Room_X2(fl, n);
            p.Room_X1(fl, n) = static_cast<Integer>(L + R - x2);
            p.Room_X2(fl, n) = static_cast<Integer>(L + R - x1);
            Swap_Values(p.Room_Y1(fl, n), p.Room_Y2(fl, n));
        }
    }
    for (int i = L + 1, k = R; i < k; ++i, --k) {
        const Single wi = p.Moju_X(i), wk = p.Moju_X(k);
        Set_Grid_Width(p, 0, i, wk);
        Set_Grid_Width(p, 0, k, wi);
    }
    p.Notify->module_grid_changed();
    Calc_Grid_Lines(p);
    p.Notify->plan_changed();
    return true;
}

}  // namespace tarvelo
