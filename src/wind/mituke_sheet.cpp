/*
 * Draws the wind-facing area sheet from the project's stored rows, not the window list. For each
 * direction it reserves room for the tallest row, draws the outlines with Draw_Outlines and the
 * level lines with Level_Line, then lists each storey's rows with kind, formula and area. The
 * Extent returned by Draw_Outlines sets how far the level lines reach. Get_Mituke_Value and
 * Get_Mituke_Shape supply every number and kind printed.
 */
#include "wind/mituke_sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "model/print_options.h"
#include "draw/report_text.h"
#include "wind/mituke_sum.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color Black = RGB(0, 0, 0);
constexpr Rgb_Color Level_Color = RGB(220, 50, 80);
const char* const Kind_Labels[4] = {"長方形", "三角形", "逆三角形", "台形"};

int Row_Count(const Project& p, int d) { return std::clamp<int>(p.Mituke_N(d), 0, 50); }

// The formula follows Get_Mituke_Shape, so a triangle shows its nonzero width: a row with W2 = 0
// prints W1 x H /2, and one with W1 = 0 prints W2 x H /2.
std::string Formula(const Project& p, int d, int r) {
    const std::string w1 = Shown_Single(Get_Mituke_Value(p, d, r, 2));
    const std::string h = Shown_Single(Get_Mituke_Value(p, d, r, 3));
    const std::string w2 = Shown_Single(Get_Mituke_Value(p, d, r, 4));
    switch (Get_Mituke_Shape(p, d, r)) {
    case 0: return w1 + " x " + h;
    case 1: return w1 + " x " + h + " /2";
    case 2: return w2 + " x " + h + " /2";
    default: return "(" + w2 + " + " + w1 + ") /2 x " + h;
    }
}

struct Extent {
    // Both ends start at x = 25, where every outline is placed from, so the level lines reach at
    // least from 20 to 35 even with no rows.
    float xmin = 25, xmax = 25;
    void take(float x1, float x2) {
        xmin = std::min({xmin, x1, x2});
        xmax = std::max({xmax, x1, x2});
    }
};

// The outlines of direction d above the ground line gl, with the numbers
// of the rows that have an area.
Extent Draw_Outlines(const Project& p, Surface& s, const Page_Profile& pp, int d, float gl, float k, float rc) {
    Extent e;
    for (int r = 1; r <= Row_Count(p, d); ++r) {
        auto v = [&](int f) { return Get_Mituke_Value(p, d, r, f); };
        const float w1 = v(2) * k, h = v(3) * k, w2 = v(4) * k, dw = v(5) * k;
        // Page y grows downwards, so a row's bottom edge is placed above gl by subtracting Y times
        // k; at scale 1/100 k is 10, and Y = 1.5 puts it 15 units above.
        const float x0 = 25 + v(6) * k, yb = gl - v(7) * k, yt = yb - h;
        const float lines[4][4] = {{x0, yb, x0 + w1, yb},
                                   {x0, yb, x0 + dw, yt},
                                   {x0 + dw + w2, yt, x0 + dw, yt},
                                   {x0 + dw + w2, yt, x0 + w1, yb}};
        for (const auto& l : lines) {
            s.line(l[0], l[1], l[2], l[3], Black);
            // Only finite ends widen the extent, so a row whose scaled numbers overflow can't
            // stretch the level lines to infinity.
            if (std::isfinite(l[0]) && std::isfinite(l[2])) e.take(l[0], l[2]);
        }
        if (v(8) != 0.0f) {
            const float cx = ((x0 + x0 + w1) / 2 + (x0 + dw + x0 + dw + w2) / 2) / 2;
            const float cy = (yb + yt) / 2;
            Report_Text(s, pp, std::to_string(r), cx, cy, 3, 100, 5, 5, 0, Black);
            s.circle(cx, cy, rc, Black);
        }
    }
    return e;
}

void Level_Line(Surface& s, const Page_Profile& pp, const Extent& e, float y, int style, const char* label) {
    s.draw_style = style;
    s.line(e.xmin - 5, y, e.xmax + 10, y, Level_Color);
    Report_Text(s, pp, label, e.xmax + 5, y, 3, 100, 1, 5, 0, Black);
}

}  // namespace

Single Get_Mituke_Value(const Project& p, int dir, int row, int field) {
    if (dir < 0 || dir > 1 || row < 0 || row > 50 || field < 1) return 0.0f;
    return To_Single(Val(Get_Csv_Field(p.Mituke_Row(dir, row), field))).value_or(0.0f);
}

int Get_Mituke_Shape(const Project& p, int dir, int row) {
    const Single w1 = Get_Mituke_Value(p, dir, row, 2);
    const Single w2 = Get_Mituke_Value(p, dir, row, 4);
    const Single dw = Get_Mituke_Value(p, dir, row, 5);
    // Two zero widths give 3, so such a row prints as "台形"; otherwise a zero W2 gives a triangle
    // (1), a zero W1 an inverted one (2), and equal widths with no offset a rectangle.
    const int k = (w2 == 0.0f ? 1 : 0) + (w1 == 0.0f ? 2 : 0);
    if (k != 0) return k;
    return dw != 0.0f || w1 != w2 ? 3 : 0;
}

Single Mituke_Sheet_Scale(const std::string& combo4) {
    const double v = Val(combo4);
    return static_cast<Single>(std::clamp(v, 50.0, 300.0));
}

void Draw_Mitukemenseki(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    const Single sc = Mituke_Sheet_Scale(p.Print.Combo4);
    const float k = 1000.0f / sc;
    // The circle shrinks slowly as the denominator grows: at 1/200 it is 1.8 × 0.5^0.2, about
    // 1.57; for denominators of 100 or less it stays 1.8.
    const float rc = sc >= 100 ? 1.8f * std::pow(100.0f / sc, 0.2f) : 1.8f;
    const bool two = !Mituke_One_Storey(p) && p.Floor_Count == 2;
    const float y0 = Group_Paper(p.Print, Group_Mituke) == Paper_A4_Portrait ? 0.0f : 5.0f;

    Report_Text(s, pp, "◆ 見付面積算定書", 20, y0 + 12, 3.8f, 100, 1, 10, 0, Black);
    float y = y0 + 5;
    // hmax is not reset per direction, so the Y elevation leaves room for the tallest row of both
    // directions.
    float hmax = 0;
    for (int d = 0; d <= 1; ++d) {
        for (int r = 1; r <= Row_Count(p, d); ++r)
            hmax = std::max(hmax, Get_Mituke_Value(p, d, r, 7) + Get_Mituke_Value(p, d, r, 3));

        y += 15;
        Report_Text(s, pp, std::string(d == 0 ? "Ｘ" : "Ｙ") + "方向見付図 (縮尺=1/" + Shown_Single(sc) + ")", 25, y,
                    3.8f, 100, 1, 10, 0, Black);
        y += hmax * k + 5;
        const float gl = y;
        const Extent e = Draw_Outlines(p, s, pp, d, gl, k, rc);

        const float l1 = gl - k * p.Floor_Height(0);
        Level_Line(s, pp, e, gl, 0, "▽GL");
        Level_Line(s, pp, e, l1, 3, "▽1FL");
        Level_Line(s, pp, e, l1 - 1.35f * k, 2, "▽1FL+1.35");
        if (two) {
            const float l2 = l1 - k * p.Floor_Height(1);
            Level_Line(s, pp, e, l2, 3, "▽2FL");
            Level_Line(s, pp, e, l2 - 1.35f * k, 2, "▽2FL+1.35");
        }
        s.draw_style = 0;

        y += 7;
        Report_Text(s, pp, "見付面積計算", 25, y, 3.5f, 100, 4, 10, 0, Black);
        const float ytop = y + 5.5f;
        std::optional<float> ylast;  // the last row listed so far in this direction
        Single upper_sum = 0;
        // With two storeys, storey 2 is listed first and storey 1 after it; otherwise only storey
        // 1 rows (Mituke_Storey 0) are listed, and rows with no storey never are.
        for (int fl = two ? 1 : 0; fl >= 0; --fl) {
            Single sum = 0;
            for (int r = 1; r <= Row_Count(p, d); ++r) {
                if (Mituke_Storey(p.Mituke_Row(d, r)) != fl) continue;
                y += 5.5f;
                Report_Text(s, pp, std::to_string(r), 27, y, 3, 100, 5, 5, 0, Black);
                s.circle(27, y, 1.8f, Black);
                Report_Text(s, pp, Kind_Labels[Get_Mituke_Shape(p, d, r)], 32, y, 3, 100, 4, 5, 0, Black);
                Report_Text(s, pp, Formula(p, d, r), 48, y, 3, 100, 4, 5, 0, Black);
                Report_Text(s, pp, "=", 83, y, 3, 100, 5, 5, 0, Black);
                const Single a = Get_Mituke_Value(p, d, r, 8);
                Report_Text(s, pp, Format_Pattern(a, "0.00"), 97, y, 3, 100, 6, 5, 0, Black);
                sum += a;
                ylast = y;
            }
            const float xb = two && fl == 0 ? 138.0f : 100.0f;
            // A storey whose span has no row gets its total on the first row's
            // line and no bracket.
            const float ym = ylast ? (ytop + *ylast) / 2 : ytop;
            if (ylast) {
                s.line(xb, ytop, xb + 3, ytop, Level_Color);
                s.line(xb, *ylast, xb + 3, *ylast, Level_Color);
                s.line(xb + 3, ytop, xb + 3, *ylast, Level_Color);
                s.line(xb + 3, ym, xb + 6, ym, Level_Color);
            }
            // The first-storey total includes the second storey's: 2F rows of 10.00 and 1F rows of
            // 15.00 print 10.00 and 25.00. Because ytop is shared, the first storey's bracket at x
            // 138 spans both storeys' rows.
            const Single total = fl == 1 ? sum : sum + upper_sum;
            if (fl == 1) upper_sum = sum;
            Report_Text(s, pp, std::to_string(fl + 1) + "階計 " + Format_Pattern(total, "0.00") + " ㎡", xb + 7, ym,
                        3.5f, 100, 4, 10, 0, Black);
        }
    }
}

}  // namespace tarvelo
