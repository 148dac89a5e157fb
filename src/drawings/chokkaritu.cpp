/*
 * Draws the direct-below ratio sheet and works out its table. Span_Class and Column_Class classify
 * every wall span and grid point by which storeys have a wall or column there. For_Each_Span and
 * For_Each_Point walk the sheet's range, each visit guarded by Attempt, so a failing visit is
 * skipped and the rest go on. Draw_Chokkaritu colours the plan from those classes, and
 * Chokka_Table_Sums sums the same classes into the counts and lengths that Chokka_Table_Rows turns
 * into text.
 */
#include "drawings/chokkaritu.h"

#include <vector>

#include "base/attempt.h"
#include "base/numbers.h"
#include "draw/report_text.h"
#include "drawings/sheet_common.h"

namespace tarvelo {

namespace {

// Storey class: 1 the lower storey only, 2 the upper only, 3 both.
int Storey_Class(bool lower, bool upper) { return (lower ? 1 : 0) + (upper ? 2 : 0); }

// Class 0 would also fall to red, but every caller returns before colouring class 0.
Rgb_Color Class_Color(int c) {
    switch (c) {
    case 1: return RGB(0, 105, 0);
    case 2: return RGB(0, 0, 255);
    default: return RGB(255, 0, 0);
    }
}

// Reads both storeys' wall tables with the same indices; a span with non-zero codes on both is
// class 3.
int Span_Class(const Project& p, int dir, int i, int j) {
    return Storey_Class(p.Kabe(0, dir, i, j) != 0, p.Kabe(1, dir, i, j) != 0);
}

int Column_Class(const Project& p, int i, int j) {
    return Storey_Class(p.Hashira(0, i, j) > 0, p.Hashira(1, i, j) > 0);
}

// The spans of direction dir as (i, j, width), in the sheet's order.
template <typename Visit>
void For_Each_Span(const Project& p, int dir, Visit visit) {
    // dir 0 walks each Y line j and its spans i = 1..nx with widths Moju_X(i); dir 1 walks each X
    // line i and its spans j = 1..ny with Moju_Y(j).
    const int nx = Sheet_Last_X(p), ny = Sheet_Last_Y(p);
    if (dir == 0) {
        for (int j = 0; j <= ny; ++j)
            for (int i = 1; i <= nx; ++i) Attempt([&] { visit(i, j, p.Moju_X(i)); });
    } else {
        for (int i = 0; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) Attempt([&] { visit(i, j, p.Moju_Y(j)); });
    }
}

template <typename Visit>
void For_Each_Point(const Project& p, Visit visit) {
    const int nx = Sheet_Last_X(p), ny = Sheet_Last_Y(p);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) Attempt([&] { visit(i, j); });
}

std::string Percent(float v) { return Format_Pattern(v, "###.0%"); }
// Converts mm to metres with two decimals, so 2730 mm prints as 2.73.
std::string Metres(Single mm) { return Format_Pattern(mm / 1000.0f, "###.00"); }

}  // namespace

Chokka_Sums Chokka_Table_Sums(const Project& p) {
    Chokka_Sums r;
    for (int dir = 0; dir <= 1; ++dir) {
        // References pick the X or Y fields, so one loop fills both directions.
        Single& upper = dir == 0 ? r.upper_x : r.upper_y;
        Single& shared = dir == 0 ? r.shared_x : r.shared_y;
        For_Each_Span(p, dir, [&](int i, int j, Single w) {
            const int c = Span_Class(p, dir, i, j);
            // Classes 2 and 3 both have an upper wall, so the upper total includes the shared
            // spans. Two upper spans of 910 mm, one of them shared, give 1820 and 910, a ratio of
            // one half.
            if (c >= 2) upper += w;
            if (c == 3) shared += w;
        });
    }
    For_Each_Point(p, [&](int i, int j) {
        const int c = Column_Class(p, i, j);
        if (c >= 2) ++r.upper_columns;
        if (c == 3) ++r.shared_columns;
    });
    return r;
}

std::vector<Chokka_Row> Chokka_Table_Rows(const Chokka_Sums& t) {
    std::vector<Chokka_Row> rows;
    auto add = [&rows](int n, float x, std::string text) { rows.push_back({n, x, std::move(text)}); };
    add(0, 30, "1)柱の直下率");
    add(1, 40, "２階柱のヶ所数   ΣCn= " + std::to_string(t.upper_columns));
    add(2, 40, "重複柱のヶ所数   　Cn= " + std::to_string(t.shared_columns));
    // Each ratio row is left out when its denominator is 0; its row number stays unused, which
    // leaves a one-row gap.
    if (t.upper_columns != 0) {
        const double ratio = static_cast<double>(t.shared_columns) / static_cast<double>(t.upper_columns);
        add(3, 40, "柱直下率      Cn/ΣCn= " + Format_Pattern_Double(ratio, "###.0%"));
    }
    add(4, 30, "2)壁の直下率");
    add(5, 40, "Ｘ方向");
    add(6, 45, "２階壁の長さ計(m)    ΣKLx= " + Metres(t.upper_x));
    add(7, 45, "重複壁の長さ計(m)    　KLx= " + Metres(t.shared_x));
    if (t.upper_x != 0) add(8, 45, "壁直下率(X方向)  KLx/ΣKLx= " + Percent(t.shared_x / t.upper_x));
    add(9, 40, "Ｙ方向");
    add(10, 45, "２階壁の長さ計(m)    ΣKLy= " + Metres(t.upper_y));
    add(11, 45, "重複壁の長さ計(m)    　KLy= " + Metres(t.shared_y));
    if (t.upper_y != 0) add(12, 45, "壁直下率(Y方向)  KLy/ΣKLy= " + Percent(t.shared_y / t.upper_y));
    add(13, 40, "両方向");
    const Single all = t.upper_x + t.upper_y;
    if (all != 0)
        add(14, 45, "壁直下率(Total) (KLx+KLy)/(ΣKLx+ΣKLy)= " + Percent((t.shared_x + t.shared_y) / all));
    return rows;
}

float Chokkaritu_Scale(const Print_Options& o) { return Sheet_Scale(o.Combo5, 50, 300); }

void Draw_Chokkaritu(const Project& p, Surface& s, const Page_Profile& pp) {
    const float scale = Chokkaritu_Scale(p.Print);
    const float k = 1.0f / scale;
    const float f = Sheet_Size_Factor(scale);
    // t is the grid text height, h half the side of a column square and r the ring radius, all
    // grown by the scale's size factor.
    const float t = 3 * f, h = 0.75f * f, r = 1.8f * f;
    Begin_Report_Page(s, pp);
    Sheet_Heading(s, pp, "◆ 直下率の算定",
                  "直下伏図 (縮尺=1/" + Plain_Number(scale) + ") １階＝緑色 ２階＝青色 重複部＝赤色(柱に○印)で示す",
                  Group_Paper(p.Print, Group_Chokka) != Paper_A4_Portrait);
    const Plan_Place at{p, k, 0, pp.Plan};
    Draw_Plan_Grid(s, pp, at, t, RGB(96, 96, 96), RGB(0, 0, 196));

    s.draw_style = 0;
    For_Each_Span(p, 0, [&](int i, int j, Single) {
        const int c = Span_Class(p, 0, i, j);
        if (c == 0) return;
        s.draw_width = pp.Wall_Line_Width;
        s.line(at.x(i - 1), at.y(j), at.x(i), at.y(j), Class_Color(c));
    });
    For_Each_Span(p, 1, [&](int i, int j, Single w) {
        const int c = Span_Class(p, 1, i, j);
        if (c == 0) return;
        s.draw_width = pp.Wall_Line_Width;
        // A Y span is drawn from its point's y, one span width w on paper toward the previous
        // point.
        s.line(at.x(i), at.y(j) + w * k, at.x(i), at.y(j), Class_Color(c));
    });
    s.draw_width = 1;
    // Columns are drawn after every wall, so their squares sit on top of the wall ends.
    For_Each_Point(p, [&](int i, int j) {
        const int c = Column_Class(p, i, j);
        if (c == 0) return;
        const float x = at.x(i), y = at.y(j);
        s.fill_box(x - h, y - h, x + h, y + h, Class_Color(c));
        // The ring has no colour of its own: it takes the text colour in force.
        if (c == 3) s.circle(x, y, r, s.fore_color);
    });

    const Chokka_Sums sums = Chokka_Table_Sums(p);
    float yt = 0;
    // The table hangs 19 mm under the plan's base. If that place cannot be computed, the table is
    // left out.
    if (!Attempt([&] { yt = at.y0() + 19; })) return;
    // Rows are 5.5 mm apart by row number, so row 14 sits 77 mm under yt.
    for (const Chokka_Row& row : Chokka_Table_Rows(sums))
        Report_Text(s, pp, row.text, row.x, yt + 5.5f * static_cast<float>(row.n), 3.5f, 100, 1, 10, 0,
                    Rgb_Color{0});
}

}  // namespace tarvelo
