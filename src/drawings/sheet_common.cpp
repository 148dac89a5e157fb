/*
 * Holds the helpers the sheet routines share: reading and bounding a scale, the text shrink
 * factor, number text, the heading, the plan row positions, the dotted grid with its labels and
 * the brace-foot triangle. Plan_Place and Set_Mark both place rows through Plan_Row_Y, so grids
 * and marks on a stacked plan agree. Draw_Plan_Grid and Set_Mark leave their pen width and style
 * set on the surface.
 */
#include "drawings/sheet_common.h"

#include <algorithm>
#include <cmath>

#include "base/attempt.h"
#include "base/numbers.h"
#include "base/text.h"
#include "calc/geometry.h"
#include "draw/report_text.h"
#include "framing/grid_labels.h"

namespace tarvelo {

float Sheet_Scale(const std::string& text, float lo, float hi) {
    const double v = Val(text);
    // Non-finite text gives 0, which the bounds below raise to lo; huge values are clamped before
    // the float cast so it cannot overflow.
    float s = std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0e30, 1.0e30)) : 0.0f;
    if (s < lo) s = lo;
    if (s > hi) s = hi;
    return s;
}

float Sheet_Size_Factor(float s) {
    if (s < 100.0f) return 1.0f;
    // Example: s = 200 gives 0.5^0.4, about 0.758.
    return static_cast<float>(std::pow(100.0 / static_cast<double>(s), 0.4));
}

std::string Plain_Number(float v) {
    std::string t = Str_Value(v);
    // Only one leading blank is removed, the sign place of a positive number.
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

void Sheet_Heading(Surface& s, const Page_Profile& pp, const std::string& title, const std::string& subtitle,
                   bool landscape) {
    // Landscape moves the title 5 mm and the subtitle 2.5 mm down.
    const float off = landscape ? 5.0f : 0.0f;
    Report_Text(s, pp, title, 20, 12 + off, 3.8f, 100, 1, 10, 0, Rgb_Color{0});
    Report_Text(s, pp, subtitle, 30, 20 + off / 2, 3.5f, 100, 1, 10, 0, Rgb_Color{0});
}

float Plan_Place::y0() const { return Plan_Row_Y(p, at, k, n, p.Grid_Y(0)); }

int Sheet_Last_X(const Project& p) { return std::clamp<int>(p.Grid_NX, 0, 50); }
int Sheet_Last_Y(const Project& p) { return std::clamp<int>(p.Grid_NY, 0, 50); }

void Draw_Plan_Grid(Surface& s, const Page_Profile& pp, const Plan_Place& at, float t, Rgb_Color line_color,
                    Rgb_Color label_color) {
    const Project& p = at.p;
    const int nx = Sheet_Last_X(p), ny = Sheet_Last_Y(p);
    const Sheet_Plan_Layout& lay = at.at;
    s.draw_width = 1;
    s.draw_style = 2;
    // Grid lines go out dotted on CAD layer (1, 1), reset after both loops.
    s.cad_lines = {1, 1};
    for (int j = 0; j <= ny; ++j) {
        Attempt([&] {
            const float y = at.y(j);
            s.line(at.x(0), y, at.x(p.Grid_NX), y, line_color);
            Report_Text(s, pp, Ruler_Label_Y(j), at.x(0) - lay.Y_Label_Gap - 5.0f * static_cast<float>(j % 2), y, t,
                        100, lay.Y_Label_Anchor, lay.Label_Spacing, 0, label_color);
        });
    }
    for (int i = 0; i <= nx; ++i) {
        Attempt([&] {
            const float x = at.x(i);
            s.line(x, at.y0(), x, at.y(p.Grid_NY), line_color);
            Report_Text(s, pp, Ruler_Label_X(i), x, at.y0() + 7.0f + 4.0f * static_cast<float>(i % 2), t, 100, 5,
                        lay.Label_Spacing, 0, label_color);
        });
    }
    s.cad_lines = {};
}

// Negative values and values above 0xFFFFFF draw black.
Rgb_Color Sheet_Color(Long c) { return c >= 0 && c <= 0xFFFFFF ? static_cast<Rgb_Color>(c) : 0; }

std::string Symbol_Char(const std::string& text, int n) {
    // Splitting by UTF-8 characters lets a multibyte mark count as one character; n 0 or past the
    // end gives an empty text.
    const std::vector<std::string> chars = Utf8_Chars(text);
    if (n < 1 || static_cast<std::size_t>(n) > chars.size()) return {};
    return chars[static_cast<std::size_t>(n - 1)];
}

Single Plan_Row_Y(const Project& p, const Sheet_Plan_Layout& at, float Sc, int n, Single y) {
    const Single fn = static_cast<Single>(n);
    const Single row = at.Screen_Flip ? Flip_Y(p, y) : -y;
    // Each plan below the top moves down by the last Y line's coordinate scaled plus the layout's
    // storey gap, under a 22 mm top margin; n = 0 gives only the margin.
    return (row + fn * p.Grid_Y(p.Grid_NY)) * Sc + 22.0f + at.Storey_Gap * fn;
}

void Set_Mark(Surface& s, const Project& p, const Page_Profile& pp, int Px, int Py, int Nw, float Sc, int Kn,
              Rgb_Color COL) {
    if (Px < 0 || Px > 50 || Py < 0 || Py > 50) return;
    Single cx = 0, cy = 0;
    // A grid without a last line in range places nothing.
    if (!Attempt([&] {
            cx = p.Grid_X(Px) * Sc + pp.Plan.Left;
            cy = Plan_Row_Y(p, pp.Plan, Sc, Kn, p.Grid_Y(Py));
        }))
        return;
    // Unturned, the tip is 0.75 mm right of the point and the 2.2 mm base stands 2.05 mm right;
    // all three corners turn about the point.
    Single tx = cx + 0.75f, ty = cy;
    Single ax = cx + 2.05f, ay = cy + 1.1f;
    Single bx = cx + 2.05f, by = cy - 1.1f;
    Single angle = 0;
    // The angles are about 3π/2, π and π/2 radians.
    if (Nw == 2) angle = 4.712385f;
    else if (Nw == 6) angle = 3.14159f;
    else if (Nw == 8) angle = 1.570795f;
    Rotate_Point(cx, cy, tx, ty, angle);
    Rotate_Point(cx, cy, ax, ay, angle);
    Rotate_Point(cx, cy, bx, by, angle);
    s.draw_width = pp.Mark_Line_Width;
    s.line(tx, ty, ax, ay, COL);
    s.line(bx, by, ax, ay, COL);
    s.line(tx, ty, bx, by, COL);
}

}  // namespace tarvelo
