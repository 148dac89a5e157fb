/*
 * Draws the plan's upper layers onto a Surface grid point by grid point and builds the two status
 * texts. Each drawing step is wrapped in Attempt, so a failing span, mark or column is skipped and
 * the rest of the plan still draws. Draw_Walls and Draw_Columns choose, per point, between the
 * storey's own drawing and the direct-below view, which colours each span and column by which
 * storeys have one there. Wall drawing calls Set_Mark for the feet of single braces. Text goes
 * through the surface's current position and fore_color, which later text and circles then share.
 */
#include "editors/plan_marks.h"

#include <algorithm>
#include <vector>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "editors/plan_links.h"
#include "framing/braces.h"
#include "framing/mark_colors.h"
#include "base/numbers.h"
#include "base/text.h"

namespace tarvelo {

namespace {

// Fixed mark colours. The direct-below view uses the same red for places stacked on both storeys
// as the brace-foot triangles.
constexpr Rgb_Color Brace_Mark_Color = RGB(255, 0, 0);
constexpr Rgb_Color Chokka_Both_Color = RGB(255, 0, 0);
constexpr Rgb_Color Chokka_Lower_Color = RGB(0, 105, 0);
constexpr Rgb_Color Chokka_Upper_Color = RGB(0, 0, 255);
constexpr Rgb_Color Outside_Color = RGB(255, 255, 0);
constexpr Rgb_Color Pending_Color = RGB(200, 0, 100);


// Ratio 0..1 to a percentage with one decimal, e.g. 0.456 gives "45.6". A full 1.0 would read
// "100.0" and is shortened to "100".
std::string Percent_Text(Single ratio) {
    std::string t = Format_Pattern(ratio * 100.0f, "0.0");
    return t == "100.0" ? "100" : t;
}

// The direct-below colour of a place: red where the upper storey stands on
// the lower one, else the first storey that has something there; false when
// neither has.
bool Chokka_Color(bool mark, bool lower, bool upper, Rgb_Color& c) {
    if (mark) c = Chokka_Both_Color;
    else if (lower) c = Chokka_Lower_Color;
    else if (upper) c = Chokka_Upper_Color;
    else return false;
    return true;
}

// Print writes at the surface's current position, so the position is set first.
void Print_At(Surface& s, float x, float y, const std::string& text) {
    s.current_x = x;
    s.current_y = y;
    s.print(text);
}

// A plus sign, 400 units long in each direction, centred on (x, y).
void Cross(Surface& s, float x, float y, Rgb_Color c) {
    s.line(x - 200, y, x + 200, y, c);
    s.line(x, y - 200, x, y + 200, c);
}

// X span i runs from grid line i - 1 to line i, and Y span j from line j - 1
// to line j: a statement that reaches for line -1 fails before it draws
// anything. Such statements are passed over where that is known beforehand,
// which saves raising and catching the failure at every wall of span 0.
void Draw_Wall_Span_X(const Project& p, Surface& bord, int k, int i, int j, float y) {
    // The last digit of the wall code picks the axial entry (0 for none). The tens digit picks the
    // brace foot: 0 at column i - 1, 1 at column i.
    const Integer code = p.Kabe(k, 0, i, j);
    const int c = code % 10;
    const bool from_line = i >= 1;
    if (c > 0) {
        if (from_line) Attempt([&] { bord.fill_box(p.Grid_X(i - 1), y - 30, p.Grid_X(i), y + 30, p.Jiku_Color(c)); });
        // Only single braces get a foot mark, and only where a column stands at the foot's grid
        // point.
        const bool single = Is_Single_Brace(p.Jiku_Type(c));
        const int foot = code / 10;
        if (single && foot == 0 && from_line)
            Attempt([&] { if (p.Hashira(k, i - 1, j) > 0) Set_Mark(p, bord, i - 1, j, 4); });
        if (single && foot == 1) Attempt([&] { if (p.Hashira(k, i, j) > 0) Set_Mark(p, bord, i, j, 6); });
    } else if (code == Kabe_Opening && from_line) {
        Attempt([&] { bord.box(p.Grid_X(i - 1), y - 40, p.Grid_X(i), y + 40, Opening_Color); });
    } else if (code == Kabe_General && from_line) {
        Attempt([&] { bord.fill_box(p.Grid_X(i - 1), y - 40, p.Grid_X(i), y + 40, General_Wall_Color); });
    }
}

// The Y box runs from y, the flipped line j, to y + Moju_Y(j) and reads no line j - 1. Only the
// foot mark at column j - 1 needs the j >= 1 check.
void Draw_Wall_Span_Y(const Project& p, Surface& bord, int k, int i, int j, float y) {
    const Integer code = p.Kabe(k, 1, i, j);
    const int c = code % 10;
    if (c > 0) {
        Attempt([&] { bord.fill_box(p.Grid_X(i) - 30, y + p.Moju_Y(j), p.Grid_X(i) + 30, y, p.Jiku_Color(c)); });
        const bool single = Is_Single_Brace(p.Jiku_Type(c));
        const int foot = code / 10;
        if (single && foot == 0 && j >= 1)
            Attempt([&] { if (p.Hashira(k, i, j - 1) > 0) Set_Mark(p, bord, i, j - 1, 2); });
        if (single && foot == 1) Attempt([&] { if (p.Hashira(k, i, j) > 0) Set_Mark(p, bord, i, j, 8); });
    } else if (code == Kabe_Opening) {
        Attempt([&] { bord.box(p.Grid_X(i) - 40, y + p.Moju_Y(j), p.Grid_X(i) + 40, y, Opening_Color); });
    } else if (code == Kabe_General) {
        Attempt([&] { bord.fill_box(p.Grid_X(i) - 40, y + p.Moju_Y(j), p.Grid_X(i) + 40, y, General_Wall_Color); });
    }
}

// Each span of both storeys at (i, j) is coloured from the calculation's mark and from which
// storey has a nonzero wall code there. For i = 0 the X statement fails on Grid_X(-1), and Attempt
// passes over it.
void Draw_Chokka_Spans(const Project& p, Surface& bord, int i, int j, float y) {
    Attempt([&] {
        Rgb_Color c;
        if (Chokka_Color(p.Chokka.Chokka_Kabe_Mark(0, i, j) == 1, p.Kabe(0, 0, i, j) != 0, p.Kabe(1, 0, i, j) != 0, c))
            bord.fill_box(p.Grid_X(i - 1), y - 40, p.Grid_X(i), y + 40, c);
    });
    Attempt([&] {
        Rgb_Color c;
        if (Chokka_Color(p.Chokka.Chokka_Kabe_Mark(1, i, j) == 1, p.Kabe(0, 1, i, j) != 0, p.Kabe(1, 1, i, j) != 0, c))
            bord.fill_box(p.Grid_X(i) - 40, y + p.Moju_Y(j), p.Grid_X(i) + 40, y, c);
    });
}

// The square colour starts at 0. It becomes the corner colour when either direction's Dezumi flag
// is set, and on storey 0 a nonzero N_Zure pair then overrides that.
void Draw_Column(const Project& p, Surface& bord, int k, int i, int j, float x, float y, bool letters,
                 const std::vector<std::string>& moji) {
    const Integer h = p.Hashira(k, i, j);
    if (h < 1) return;
    Long colour = 0;
    Attempt([&] {
        if (p.Kanamono.Dezumi_Flag(k, 0, i, j) + p.Kanamono.Dezumi_Flag(k, 1, i, j) != 0) colour = Corner_Color;
    });
    Attempt([&] {
        Single zx = p.Kanamono.N_Zure(0, i, j), zy = p.Kanamono.N_Zure(1, i, j);
        if (k == 0 && zx + zy != 0) colour = N_Zure_Color(zx, zy);
    });
    // Only a real colour can be drawn; a square of any other number is lost.
    if (colour >= 0 && colour <= 0xFFFFFF) bord.fill_box(x - 100, y - 100, x + 100, y + 100, colour);
    Attempt([&] {
        if (k == 0 && p.Kanamono.Gaiku_Out_Flag(i, j) == 1) bord.box(x - 100, y - 100, x + 100, y + 100, Outside_Color);
    });
    if (letters) {
        Attempt([&] {
            bord.fore_color = Letter_Color;
            // On storey 0 the larger of the two storeys' codes is shown, e.g. 2 below and 5 above
            // print moji[5]. A negative code, or one past the end of the letter list, prints
            // nothing.
            int code = links::Kanamono_Code(p, k, i, j);
            if (k == 0 && links::Kanamono_Code(p, 0, i, j) < links::Kanamono_Code(p, 1, i, j))
                code = links::Kanamono_Code(p, 1, i, j);
            if (code < 0) return;
            if (static_cast<std::size_t>(code) < moji.size()) bord.print(moji[static_cast<std::size_t>(code)]);
        });
    }
    // The through-column circle takes the surface's current fore_color, which the letter step sets
    // to Letter_Color.
    if (h == Hashira_Toosi) bord.circle(x, y, 200, bord.fore_color);
}

// A column the calculation marks gets a red square and a circle. Otherwise the colour comes from
// the first storey that has a column there, and no column on either storey draws nothing.
void Draw_Chokka_Column(const Project& p, Surface& bord, int i, int j, float x, float y) {
    const bool mark = p.Chokka.Chokka_Hashira_Mark(i, j) == 1;
    Rgb_Color c;
    if (!Chokka_Color(mark, p.Hashira(0, i, j) > 0, p.Hashira(1, i, j) > 0, c)) return;
    bord.fill_box(x - 100, y - 100, x + 100, y + 100, c);
    if (mark) bord.circle(x, y, 200, bord.fore_color);
}

}  // namespace

std::string Chokka_Status_Text(Single rc, Single rx, Single ry) {
    return "直下率 柱=" + Percent_Text(rc) + "% 壁(X)=" + Percent_Text(rx) + "% 壁(Y)=" + Percent_Text(ry) + "%";
}

// Centres gives -1 for ratios not computed, so both ratios must be at least 0 before they are
// shown.
std::string Hensin_Status_Text(Single rx, Single ry) {
    if (rx >= 0 && ry >= 0) return "Rex=" + Format_Pattern(rx, "0.000") + " Rey=" + Format_Pattern(ry, "0.000");
    return "偏心率<未計算>";
}

// Grid indexes run 0..min(count, 50) inclusive, so at most 51 lines are visited each way.
void Draw_Walls(const Project& p, Surface& bord, int k, bool direct_below) {
    bord.draw_style = 0;
    const int nx = std::min<int>(p.Grid_NX, 50), ny = std::min<int>(p.Grid_NY, 50);
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            float y = 0;
            // Attempt reports whether the statement ran. A point whose flipped y cannot be found
            // is skipped whole.
            if (!Attempt([&] { y = Flip_Y(p, p.Grid_Y(j)); })) continue;
            if (direct_below) {
                Draw_Chokka_Spans(p, bord, i, j, y);
            } else {
                Attempt([&] { Draw_Wall_Span_X(p, bord, k, i, j, y); });
                Attempt([&] { Draw_Wall_Span_Y(p, bord, k, i, j, y); });
            }
        }
    }
}

// The triangle is first built pointing along +x: the corner nearest the column lies 100 units out,
// and the far side lies 250 out and is 300 long. All three corners are then rotated about the
// column centre by half a turn for nw 6, a quarter for 8 and three quarters for 2. Any other nw, 4
// included, keeps angle 0.
void Set_Mark(const Project& p, Surface& bord, int px, int py, int nw) {
    const Single cx = p.Grid_X(px), cy = Flip_Y(p, p.Grid_Y(py));
    Single ax = cx + 100, ay = cy;
    Single bx = cx + 250, by = cy + 150;
    Single dx = cx + 250, dy = cy - 150;
    Single angle = nw == 2 ? 4.712385f : nw == 6 ? 3.14159f : nw == 8 ? 1.570795f : 0.0f;
    Rotate_Point(cx, cy, ax, ay, angle);
    Rotate_Point(cx, cy, bx, by, angle);
    Rotate_Point(cx, cy, dx, dy, angle);
    bord.line(ax, ay, bx, by, Brace_Mark_Color);
    bord.line(dx, dy, bx, by, Brace_Mark_Color);
    bord.line(ax, ay, dx, dy, Brace_Mark_Color);
}

void Draw_Jyuusin_Mark(const Project& p, Surface& bord, int k, float w) {
    const links::Centres c = links::Centres_Of(p, k);
    if (!(c.jyuusin_x > 0 && c.jyuusin_y > 0)) return;
    float dx = 0.2f * w, dy = 0.2f * w;
    if (!(c.jyuusin_x > c.gousin_x)) dx = -2.2f * w;
    if (c.jyuusin_y >= c.gousin_y) dy = -1.2f * w;
    const float gx = c.jyuusin_x + p.Grid_X(0), gy = Flip_Y(p, c.jyuusin_y + p.Grid_Y(0));
    Cross(bord, gx, gy, RGB(200, 0, 0));
    bord.fore_color = RGB(240, 0, 0);
    Print_At(bord, gx + dx, gy + dy, "重心");
}

void Draw_Gousin_Mark(const Project& p, Surface& bord, int k, float w) {
    const links::Centres c = links::Centres_Of(p, k);
    // Skipped only when both coordinates are 0 or less. One positive coordinate is enough, unlike
    // the centre of gravity.
    if (c.gousin_x <= 0 && c.gousin_y <= 0) return;
    float dx = 0.2f * w, dy = 0.2f * w;
    if (!(c.gousin_x >= c.jyuusin_x)) dx = -2.2f * w;
    if (c.gousin_y > c.jyuusin_y) dy = -1.2f * w;
    const float rx = c.gousin_x + p.Grid_X(0), ry = Flip_Y(p, c.gousin_y + p.Grid_Y(0));
    Cross(bord, rx, ry, RGB(44, 1, 0));
    bord.fore_color = RGB(84, 1, 0);
    Print_At(bord, rx + dx, ry + dy, "剛心");
}

bool Kanamono_Letters_Enabled(const Project& p, int k) {
    // One storey: letters only on storey 0, with its outer zones. Two storeys: storey 1 needs its
    // own zones, and storey 0 needs both because its letter may come from storey 1's code. Any
    // other count shows none.
    if (p.Floor_Count == 1) return k == 0 && p.Gaiku_N(0) > 0;
    if (p.Floor_Count == 2) {
        if (k == 1) return p.Gaiku_N(1) > 0;
        if (k == 0) return p.Gaiku_N(0) > 0 && p.Gaiku_N(1) > 0;
    }
    return false;
}

void Draw_Columns(const Project& p, Surface& bord, int k, bool direct_below, bool letters) {
    const int nx = std::min<int>(p.Grid_NX, 50), ny = std::min<int>(p.Grid_NY, 50);
    // The letter text is split into characters once, so hardware code n selects the n-th
    // character.
    const std::vector<std::string> moji = Utf8_Chars(p.Kanamono_Moji);
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            float x = 0, y = 0;
            if (!Attempt([&] { x = p.Grid_X(i), y = Flip_Y(p, p.Grid_Y(j)); })) continue;
            if (direct_below) Attempt([&] { Draw_Chokka_Column(p, bord, i, j, x, y); });
            else Attempt([&] { Draw_Column(p, bord, k, i, j, x, y, letters, moji); });
        }
    }
}

void Draw_Pending_Points(const Project& p, Surface& bord) {
    // Pt1 is shown only in mode 1 and Pt2 only in modes 21 and 23, each while its Set flag is 1.
    if (p.Edit.Edit_Mode == 1 && p.Edit.Pt1_Set == 1)
        Attempt([&] { bord.circle(p.Grid_X(p.Edit.Pt1_IX), Flip_Y(p, p.Grid_Y(p.Edit.Pt1_IY)), 240, Pending_Color); });
    if ((p.Edit.Edit_Mode == 21 || p.Edit.Edit_Mode == 23) && p.Edit.Pt2_Set == 1)
        Attempt([&] { bord.circle(p.Grid_X(p.Edit.Pt2_IX), Flip_Y(p, p.Grid_Y(p.Edit.Pt2_IY)), 240, Pending_Color); });
}

}  // namespace tarvelo
