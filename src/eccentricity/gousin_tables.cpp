#include "eccentricity/gousin_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "calc/calc_bounds.h"
#include "calc/hensin.h"
#include "draw/report_text.h"
#include "eccentricity/sheet_rows.h"
#include "eccentricity/jyuusin_page.h"

namespace tarvelo {

namespace {

// One direction's table: the X walls on Y lines (d = 0) or the Y walls on X
// lines (d = 1), at the column positions of its side.
struct Side {
    int D;
    float Left;                // "通り" and the line labels
    const char* Label_Letter;  // "Y" lines carry the X walls
    const char* Heads[5];
};

constexpr Side Sides[] = {
    {0, 35, "Y", {"kx ", "ly ", "kx･ly", "ly'", "kx･ly'2"}},
    {1, 113, "X", {"ky ", "lx ", "ky･lx", "lx'", "ky･lx'2"}},
};

constexpr const char* Gousin_Heading = "◆ 剛心計算";

// Right ends of the five number columns, from the side's left edge.
constexpr float Column_X[] = {17, 30, 45, 60, 75};

// One listed grid line of a table: its label and the five numbers.
struct Line_Row {
    Integer Line = 0;
    Single Values[5] = {0, 0, 0, 0, 0};
};

// The grid lines of storey fl that carry walls of direction d, with their
// rigidity, distance, first moment, distance from the centre of rigidity
// and second moment about it.
std::vector<Line_Row> Listed_Lines(const Project& p, int fl, int d) {
    std::vector<Line_Row> rows;
    const auto& h = p.Hensin;
    const int last = d == 0 ? Last_Y_Line(p) : Last_X_Line(p);
    const Single centre = d == 0 ? h.Gousin_Y(fl) : h.Gousin_X(fl);
    for (int line = 0; line <= last; ++line) {
        const Single k = Line_Rigidity(p, fl, d, line);
        if (!(k > 0.0f)) continue;
        const Single l = d == 0 ? p.Grid_Y(line) - p.Grid_Y(0) : p.Grid_X(line) - p.Grid_X(0);
        const Single lc = l - centre;
        const Single m2 = lc * (k * lc) / 1000000000.0f;
        rows.push_back({static_cast<Integer>(line), {k / 1000.0f, l / 1000.0f, k * l / 1000000.0f, lc / 1000.0f, m2}});
    }
    return rows;
}

// A text of the section, 3.2 mm high, and a number as it shows them.
void Section_Text(Surface& s, const Page_Profile& pp, const std::string& t, float x, float y, int anchor,
                  int spacing) {
    Report_Text(s, pp, t, x, y, 3.2f, 100, anchor, spacing);
}
std::string Num3(Single v) { return Format_Value(v, 3, 0); }

// The section heading at y - 1.5, the head row 4 mm below y and the centre
// of rigidity of each storey 10 mm below it, the 2F row 3 mm above the 1F row.
void Draw_Centres(const Project& p, Surface& s, const Page_Profile& pp, float y) {
    auto text = [&](const std::string& t, float x, float ty, int anchor, int spacing) {
        Section_Text(s, pp, t, x, ty, anchor, spacing);
    };
    const auto& h = p.Hensin;
    Report_Text(s, pp, Gousin_Heading, 25, y - 1.5f, 3.8f, 100, 1, 10);
    y += 4;
    text("剛心位置", 40, y, 2, 5);
    text("Kx[m]", 65, y, 3, 5);
    text("=Σ(ky･lx)", 86, y, 3, 5);
    text("/", 90, y, 3, 5);
    text("Σ(ky)", 105, y, 3, 5);
    text("Ky[m]", 125, y, 3, 5);
    text("=Σ(kx･ly)", 146, y, 3, 5);
    text("/", 150, y, 3, 5);
    text("Σ(kx)", 165, y, 3, 5);
    y += 6;
    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        const float yr = y - 3.0f * static_cast<float>(fl);
        text(std::to_string(fl + 1) + "階", 40, yr, 2, 10);
        text(Num3(h.Gousin_X(fl) / 1000.0f), 65, yr, 3, 5);
        text(Num3(h.KyLx_Sum(fl) / 1000000.0f), 86, yr, 3, 5);
        text("/", 90, yr, 3, 5);
        text(Num3(h.Ky_Sum(fl) / 1000.0f), 105, yr, 3, 5);
        text(Num3(h.Gousin_Y(fl) / 1000.0f), 125, yr, 3, 5);
        text(Num3(h.KxLy_Sum(fl) / 1000000.0f), 146, yr, 3, 5);
        text("/", 150, yr, 3, 5);
        text(Num3(h.Kx_Sum(fl) / 1000.0f), 165, yr, 3, 5);
    }
}

}  // namespace

float Draw_Gousin_Tables(const Project& p, Surface& s, const Page_Profile& pp, Report_Sheets& sheets, float top) {
    auto text = [&](const std::string& t, float x, float y, int anchor, int spacing) {
        Section_Text(s, pp, t, x, y, anchor, spacing);
    };
    const Rgb_Color main = pp.Main_Line_Color;
    const auto& h = p.Hensin;
    const int floors = Floors_In_Use(p);

    if (sheets.shown()) Draw_Centres(p, s, pp, top + 10.5f);
    float y = top + 25.5f;

    // A storey's block: the title rules, the heads and the storey label above
    // its first row 9 mm below the block's top; a block continued on a new
    // sheet starts 5 mm below the section heading there.
    const Sheet_Rows rows{sheets, Drawable_Bottom(s), Gousin_Heading, 9.0f, Continued_Heading_Y + 5.0f};
    for (int fl = floors - 1; fl >= 0; --fl) {
        auto heads = [&](float ys) {
            s.line(35, ys, 67.5f, ys, main);
            s.line(77.5f, ys, 110, ys, main);
            text("X方向", 72.5f, ys, 5, 5);
            s.line(113, ys, 145.5f, ys, main);
            s.line(155.5f, ys, 188, ys, main);
            text("Y方向", 150.5f, ys, 5, 5);
            for (const auto& side : Sides) {
                text("通り", side.Left, ys + 3, 4, 5);
                for (int c = 0; c < 5; ++c) text(side.Heads[c], side.Left + Column_X[c], ys + 3, 6, 5);
            }
            s.line(35, ys + 5, 110, ys + 5, main);
            s.line(113, ys + 5, 188, ys + 5, main);
            text(std::to_string(fl + 1) + "階", 28, ys + 9, 1, 10);
        };
        const std::vector<Line_Row> lines[2] = {Listed_Lines(p, fl, 0), Listed_Lines(p, fl, 1)};
        // The tables stand side by side, row k of both on one y.
        auto part = [&](int a, int z, float y0) {
            for (const auto& side : Sides) {
                const auto& listed = lines[side.D];
                for (int k = a; k < z && static_cast<std::size_t>(k) < listed.size(); ++k) {
                    const Line_Row& r = listed[static_cast<std::size_t>(k)];
                    const float ry = y0 + 3.0f * static_cast<float>(k - a);
                    text(Grid_Line_Label(side.Label_Letter, r.Line), side.Left, ry, 1, 5);
                    for (int c = 0; c < 5; ++c) text(Num3(r.Values[c]), side.Left + Column_X[c], ry, 3, 5);
                }
            }
        };
        const int n = static_cast<int>(std::max(lines[0].size(), lines[1].size()));
        // Below the last row: the closing rules on it and the Σ row 4 mm down.
        const float last = rows.place(y, n, 4.0f, heads, part);
        y = last + 7.0f;
        if (!sheets.shown()) continue;
        s.line(35, last, 110, last, main);
        s.line(113, last, 188, last, main);
        const float yt = last + 4.0f;
        const Single sums[2][2] = {{h.Kx_Sum(fl) / 1000.0f, h.KxLy_Sum(fl) / 1000000.0f},
                                   {h.Ky_Sum(fl) / 1000.0f, h.KyLx_Sum(fl) / 1000000.0f}};
        for (const auto& side : Sides) {
            Single second_moment = 0;
            for (const auto& r : lines[side.D]) second_moment += r.Values[4];
            text("Σ", side.Left, yt, 1, 5);
            text(Num3(sums[side.D][0]), side.Left + Column_X[0], yt, 3, 5);
            text(Num3(sums[side.D][1]), side.Left + Column_X[2], yt, 3, 5);
            text(Num3(second_moment), side.Left + Column_X[4], yt, 3, 5);
        }
    }
    return y;
}

}  // namespace tarvelo
