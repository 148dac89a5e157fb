#include "editors/grid_shift.h"

#include <algorithm>

#include "base/numbers.h"

namespace tarvelo {

namespace {

constexpr int Last_Line = 50;
// The wall tables reach one index further across.
constexpr int Last_Wall = Last_Line + 1;

// Copies onto line `to` on both storeys and leaves the source as it is, so the caller must clear
// it or overwrite it.
void Move_Line(Project& p, int dir, int from, int to) {
    for (int fl = 0; fl <= 1; ++fl) {
        for (int q = 0; q <= Last_Line; ++q) Grid_Column(p, fl, dir, to, q) = Grid_Column(p, fl, dir, from, q);
        for (int q = 0; q <= Last_Wall; ++q)
            Grid_Wall_Across(p, fl, dir, to, q) = Grid_Wall_Across(p, fl, dir, from, q);
    }
}

void Clear_Line(Project& p, int dir, int i) {
    for (int fl = 0; fl <= 1; ++fl) {
        for (int q = 0; q <= Last_Line; ++q) Grid_Column(p, fl, dir, i, q) = 0;
        for (int q = 0; q <= Last_Wall; ++q) Grid_Wall_Across(p, fl, dir, i, q) = 0;
    }
}

void Move_Span(Project& p, int dir, int from, int to) {
    for (int fl = 0; fl <= 1; ++fl)
        for (int q = 0; q <= Last_Wall; ++q) Grid_Wall_Along(p, fl, dir, to, q) = Grid_Wall_Along(p, fl, dir, from, q);
    Set_Grid_Width(p, dir, to, Grid_Width(p, dir, from));
}

void Clear_Span(Project& p, int dir, int s) {
    for (int fl = 0; fl <= 1; ++fl)
        for (int q = 0; q <= Last_Wall; ++q) Grid_Wall_Along(p, fl, dir, s, q) = 0;
}

// Whether a vertex or room corner index moves with the block of lines k..end;
// a block that reaches line 50 takes along indexes already past it.
bool Moves_With(int i, int k, int end) { return i >= k && (i <= end || end == Last_Line); }

void Check_Shift(int dir, int k) {
    if (dir < 0 || dir > 1 || k < 0 || k > Last_Line + 1) throw Index_Error("grid shift out of range");
}

void Shift_Grid_Indexes(Project& p, int dir, int k, int by, int end) {
    For_Each_Grid_Index(p, dir, [&](Integer& i) {
        if (Moves_With(i, k, end)) i = static_cast<Integer>(i + by);
    });
    p.Notify->module_grid_changed();
}

}  // namespace

// For dir 1 the two indexes trade places, so a Y line is the second index of the X-ordered tables.
Integer& Grid_Column(Project& p, int fl, int dir, int i, int q) {
    return dir == 0 ? p.Hashira(fl, i, q) : p.Hashira(fl, q, i);
}
Integer& Grid_Wall_Across(Project& p, int fl, int dir, int i, int q) {
    return dir == 0 ? p.Kabe(fl, 1, i, q) : p.Kabe(fl, 0, q, i);
}
Integer& Grid_Wall_Along(Project& p, int fl, int dir, int s, int q) {
    return dir == 0 ? p.Kabe(fl, 0, s, q) : p.Kabe(fl, 1, q, s);
}
Single& Grid_Width(Project& p, int dir, int s) { return dir == 0 ? p.Moju_X(s) : p.Moju_Y(s); }

void Set_Grid_Width(Project& p, int dir, int s, Single v) {
    Grid_Width(p, dir, s) = v;
    // Row 0 of the module grid is its header.
    if (s >= 1) p.Lists.Grid1(s, dir + 1) = Plain_Single(v);
}

bool Grid_Shift_Fits(const Project& p, int dir, int k, int by, int end) {
    bool fits = true;
    For_Each_Grid_Index(p, dir, [&](Integer i) {
        // An index already off the grid moves along; it cannot get any worse.
        const bool on_grid = 0 <= i && i <= Last_Line;
        if (on_grid && Moves_With(i, k, end) && (i + by < 0 || i + by > Last_Line)) fits = false;
    });
    return fits;
}

bool Shift_Grid_Lines(Project& p, int dir, int k, int by) {
    if (by < 0) return Pull_Grid_Lines(p, dir, k, -by, Last_Line);
    Check_Shift(dir, k);
    if (by == 0) return true;
    // The test runs before any write, so a false answer leaves the project untouched.
    if (!Grid_Shift_Fits(p, dir, k, by)) return false;
    for (int to = Last_Line; to >= k + by; --to) Move_Line(p, dir, to - by, to);
    // The lines the block left behind, 3 and 4 in the example, lose their columns and walls.
    for (int i = k; i <= std::min(k + by - 1, Last_Line); ++i) Clear_Line(p, dir, i);
    for (int to = Last_Line; to >= k + 1 + by; --to) Move_Span(p, dir, to - by, to);
    for (int s = k + 1; s <= std::min(k + by, Last_Line); ++s) Clear_Span(p, dir, s);
    Shift_Grid_Indexes(p, dir, k, by, Last_Line);
    return true;
}

bool Pull_Grid_Lines(Project& p, int dir, int k, int b, int end) {
    Check_Shift(dir, k);
    if (end > Last_Line || b < 0) throw Index_Error("grid shift out of range");
    if (b == 0) return true;
    if (!Grid_Shift_Fits(p, dir, k, -b, end)) return false;
    for (int from = k; from <= end; ++from)
        if (from - b >= 0) Move_Line(p, dir, from, from - b);
    for (int i = std::max(k, end + 1 - b); i <= end; ++i) Clear_Line(p, dir, i);
    for (int from = k + 1; from <= end; ++from)
        if (from - b >= 0) Move_Span(p, dir, from, from - b);
    // Span k is swallowed: what no span moved into, from span k on, is left empty.
    for (int s = std::max(k, end + 1 - b); s <= end; ++s) Clear_Span(p, dir, s);
    // Indexes move after the tables, and only those on lines k..end, plus those past 50 when end
    // is 50.
    Shift_Grid_Indexes(p, dir, k, -b, end);
    return true;
}

}  // namespace tarvelo
