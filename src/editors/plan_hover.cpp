/*
 * Keeps the plan's hover mark in step with the pointer. Each marked item is stored in the edit
 * session as one integer code, so a mark can be taken away later by decoding the code and
 * XOR-drawing the same figure again. Follow_Hover chooses the mark kind from the input mode, asks
 * the pick routines which item lies under the pointer, and redraws only when its code differs from
 * the stored one. Clear_Hover erases whatever the stored code marks and resets all three codes.
 */
#include "editors/plan_hover.h"

#include "base/attempt.h"
#include "calc/geometry.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color Point_Mark_Color = RGB(200, 10, 100);
constexpr Rgb_Color Run_Mark_Color = RGB(68, 238, 68);
constexpr Rgb_Color Strip_Mark_Color = RGB(68, 0, 68);

Overlay_Figure Filled(float x1, float y1, float x2, float y2, Rgb_Color c) {
    return {Overlay_Figure::Shape::Filled_Box, x1, y1, x2, y2, c, 1};
}

// Which mark the pointer shows in an input mode.
enum class Mark { None, Point, Run, Merge, Strip };

// Mode 1 follows the wall input method: method 1 (two-point) marks grid points, and any other
// method marks the wall run.
Mark Mark_Of(int mode, int wall_method) {
    switch (mode) {
        case 0: case 9: case 21: case 23: return Mark::Point;
        case 1: return wall_method == 1 ? Mark::Point : Mark::Run;
        case 20: case 22: return Mark::Run;
        case 8: return Mark::Merge;
        case 3: case 4: case 5: case 7: return Mark::Strip;
        default: return Mark::None;
    }
}

// Draws the mark of a span code with the routine of its kind.
void Span_Mark(const Project& p, Plan_Overlay& o, Mark m, const Span_Code& s) {
    Attempt([&] {
        if (m == Mark::Run) Set_Mark_K(p, o, s.dir, s.line, s.span);
        else if (m == Mark::Merge) Set_Mark_T(p, o, s.dir, s.line, s.span);
        else if (m == Mark::Strip) Set_Mark_M(p, o, s.dir, s.span);
    });
}

void Point_Mark(const Project& p, Plan_Overlay& o, const Grid_Point_Code& g) {
    Attempt([&] { Set_Mark_C(p, o, g.ix, g.iy); });
}

// Moves a span mark from the stored code to code c, and stores c.
void Move_Span_Mark(const Project& p, Plan_Overlay& o, Mark m, Integer& stored, int c) {
    // With equal codes both draws are skipped, since they would only erase the mark and put it
    // back at the same place.
    if (c != stored) {
        Span_Mark(p, o, m, Decode_Span(stored));
        Span_Mark(p, o, m, Decode_Span(c));
    }
    stored = static_cast<Integer>(c);
}

}  // namespace

// Holds only while iy stays below 100: grid point (3, 12) gives 312.
int Encode_Grid_Point(int ix, int iy) { return ix * 100 + iy; }

Grid_Point_Code Decode_Grid_Point(int code) {
    const int ix = code / 100;
    return {ix, code - ix * 100};
}

int Encode_Span(int dir, int line, int span) { return dir * 10000 + line * 100 + span; }

Span_Code Decode_Span(int code) {
    const int d = code / 10000;
    const int l = (code - d * 10000) / 100;
    return {d, l, code - d * 10000 - l * 100};
}

// Each scan stops at the first column it meets. Example: last = 5, wp = 3, with a column only at
// 2. There is no column at 3, so n starts at 0. The downward scan finds 2, so a = 2 and n = 1. The
// upward scan over 3 and 4 finds nothing, so b = 5, and the result is true.
bool Hover_Run(const Project& p, int nw, int wn, int wp, int& a, int& b) {
    const int s = p.Cur_Floor;
    const int last = nw == 0 ? p.Grid_NX : p.Grid_NY;
    // A span beyond the last line has no run.
    if (wp > last) return false;
    // Column at position k along line wn.
    auto column = [&](int k) { return (nw == 0 ? p.Hashira(s, k, wn) : p.Hashira(s, wn, k)) != 0; };
    int n = column(wp) ? 1 : 0;
    a = 0;
    for (int k = wp - 1; k >= 1; --k)
        if (column(k)) {
            a = k;
            ++n;
            break;
        }
    b = last;
    for (int k = wp; k <= last - 1; ++k)
        if (column(k)) {
            b = k;
            ++n;
            break;
        }
    return n > 0;
}

void Set_Mark_C(const Project& p, Plan_Overlay& o, int px, int py) {
    // Grid indices outside 0..Grid_NX and 0..Grid_NY draw nothing, which includes the decoded none
    // code (0, -1).
    if (px < 0 || py < 0 || py > p.Grid_NY || px > p.Grid_NX) return;
    o.xor_draw({Overlay_Figure::Shape::Circle, p.Grid_X(px), Flip_Y(p, p.Grid_Y(py)), 260, 0, Point_Mark_Color, 1});
}

void Set_Mark_K(const Project& p, Plan_Overlay& o, int nw, int wn, int wp) {
    // The decoded none code for spans.
    if (wn == 0 && wp == 0) return;
    Overlay_Figure f{Overlay_Figure::Shape::Outline, 0, 0, 0, 0, Run_Mark_Color, 1};
    // A failure part-way draws nothing.
    bool found = false;
    // The figure's corners are filled in first and it is drawn only after the lambda finishes. An
    // index failure part-way through therefore leaves no half-built figure on the XOR overlay,
    // where it could not be erased again.
    Attempt([&] {
        int a = 0, b = 0;
        if (!Hover_Run(p, nw, wn, wp, a, b)) return;
        if (nw == 0) {
            const float y = Flip_Y(p, p.Grid_Y(wn));
            f.x1 = p.Grid_X(a) - 150, f.y1 = y + 150, f.x2 = p.Grid_X(b) + 150, f.y2 = y - 150;
        } else {
            const float x = p.Grid_X(wn);
            f.x1 = x - 150, f.y1 = Flip_Y(p, p.Grid_Y(a)) + 150, f.x2 = x + 150, f.y2 = Flip_Y(p, p.Grid_Y(b)) - 150;
        }
        found = true;
    });
    if (found) o.xor_draw(f);
}

void Set_Mark_M(const Project& p, Plan_Overlay& o, int nw, int wp) {
    if (wp == 0) return;
    // nw = 1 fills the band between Y lines wp - 1 and wp across the full X width; any other nw
    // fills between X lines wp - 1 and wp down the full Y height.
    if (nw == 1) {
        if (wp <= p.Grid_NY)
            o.xor_draw(Filled(p.Grid_X(0), Flip_Y(p, p.Grid_Y(wp)), p.Grid_X(p.Grid_NX), Flip_Y(p, p.Grid_Y(wp - 1)),
                              Strip_Mark_Color));
    } else if (wp <= p.Grid_NX) {
        o.xor_draw(Filled(p.Grid_X(wp), Flip_Y(p, p.Grid_Y(0)), p.Grid_X(wp - 1), Flip_Y(p, p.Grid_Y(p.Grid_NY)),
                          Strip_Mark_Color));
    }
}

void Set_Mark_T(const Project& p, Plan_Overlay& o, int nw, int wn, int wp) {
    if (wn <= 0 || wp == 0) return;
    // Lines wn - 1 to wn + 1 are filled, so wn + 1 must still be a grid line.
    if (nw != 0) {
        if (wn <= p.Grid_NX - 1)
            o.xor_draw(Filled(p.Grid_X(wn + 1), Flip_Y(p, p.Grid_Y(0)), p.Grid_X(wn - 1),
                              Flip_Y(p, p.Grid_Y(p.Grid_NY)), Strip_Mark_Color));
    } else if (wn <= p.Grid_NY - 1) {
        o.xor_draw(Filled(p.Grid_X(0), Flip_Y(p, p.Grid_Y(wn + 1)), p.Grid_X(p.Grid_NX), Flip_Y(p, p.Grid_Y(wn - 1)),
                          Strip_Mark_Color));
    }
}

void Follow_Hover(Project& p, Plan_Overlay& o, Single x, Single y) {
    Edit_Session& e = p.Edit;
    const Mark m = Mark_Of(e.Edit_Mode, e.Kabe_Inp_Method);
    if (m == Mark::None) return;
    if (m == Mark::Point) {
        Integer ix = 0, iy = 0;
        Pick_Grid_Point(p, x, y, ix, iy);
        const int c = Encode_Grid_Point(ix, iy);
        if (c != e.Hover_Hashira) {
            Point_Mark(p, o, Decode_Grid_Point(e.Hover_Hashira));
            Point_Mark(p, o, {ix, iy});
        }
        e.Hover_Hashira = static_cast<Integer>(c);
        return;
    }
    Integer d = 0, line = 0, span = 0;
    Pick_Kabe(p, x, y, d, line, span);
    const int c = Encode_Span(d, line, span);
    // Strip marks keep their own code in Hover_Moju, and Clear_Hover makes the same choice when it
    // erases them.
    Move_Span_Mark(p, o, m, m == Mark::Strip ? e.Hover_Moju : e.Hover_Kabe, c);
}

void Clear_Hover(Project& p, Plan_Overlay& o) {
    Edit_Session& e = p.Edit;
    const Mark m = Mark_Of(e.Edit_Mode, e.Kabe_Inp_Method);
    if (m == Mark::Point) Point_Mark(p, o, Decode_Grid_Point(e.Hover_Hashira));
    else if (m == Mark::Strip) Span_Mark(p, o, m, Decode_Span(e.Hover_Moju));
    else if (m != Mark::None) Span_Mark(p, o, m, Decode_Span(e.Hover_Kabe));
    // After the reset the old codes decode to nothing, so the next Follow_Hover draws only the new
    // mark.
    e.Hover_Hashira = -1;
    e.Hover_Kabe = 0;
    e.Hover_Moju = 0;
}

}  // namespace tarvelo
