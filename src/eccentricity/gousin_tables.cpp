#include "eccentricity/gousin_tables.h"

#include <string>

#include "base/numbers.h"
#include "calc/calc_bounds.h"
#include "calc/hensin.h"
#include "draw/report_text.h"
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

// Right ends of the five number columns, from the side's left edge.
constexpr float Column_X[] = {17, 30, 45, 60, 75};

}  // namespace

float Draw_Gousin_Tables(const Project& p, Surface& s, const Page_Profile& pp, float top) {
    auto text = [&](const std::string& t, float x, float y, int anchor, int spacing) {
        Report_Text(s, pp, t, x, y, 3.2f, 100, anchor, spacing);
    };
    auto num = [](Single v) { return Format_Value(v, 3, 0); };
    const Rgb_Color main = pp.Main_Line_Color;
    const auto& h = p.Hensin;
    const int floors = Floors_In_Use(p);

    float y = top + 10.5f;
    Report_Text(s, pp, "◆ 剛心計算", 25, y - 1.5f, 3.8f, 100, 1, 10);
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
    for (int fl = floors - 1; fl >= 0; --fl) {
        const float yr = y - 3.0f * static_cast<float>(fl);
        text(std::to_string(fl + 1) + "階", 40, yr, 2, 10);
        text(num(h.Gousin_X(fl) / 1000.0f), 65, yr, 3, 5);
        text(num(h.KyLx_Sum(fl) / 1000000.0f), 86, yr, 3, 5);
        text("/", 90, yr, 3, 5);
        text(num(h.Ky_Sum(fl) / 1000.0f), 105, yr, 3, 5);
        text(num(h.Gousin_Y(fl) / 1000.0f), 125, yr, 3, 5);
        text(num(h.KxLy_Sum(fl) / 1000000.0f), 146, yr, 3, 5);
        text("/", 150, yr, 3, 5);
        text(num(h.Kx_Sum(fl) / 1000.0f), 165, yr, 3, 5);
    }
    y += 5;

    for (int fl = floors - 1; fl >= 0; --fl) {
        const float ys = y;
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
        const float y0 = ys + 9;
        text(std::to_string(fl + 1) + "階", 28, y0, 1, 10);

        float ends[2] = {y0, y0};
        Single second_moment[2] = {0, 0};
        for (const auto& side : Sides) {
            float ry = y0;
            const int last = side.D == 0 ? Last_Y_Line(p) : Last_X_Line(p);
            const Single centre = side.D == 0 ? h.Gousin_Y(fl) : h.Gousin_X(fl);
            for (int line = 0; line <= last; ++line) {
                const Single k = Line_Rigidity(p, fl, side.D, line);
                if (!(k > 0.0f)) continue;
                const Single l = side.D == 0 ? p.Grid_Y(line) - p.Grid_Y(0) : p.Grid_X(line) - p.Grid_X(0);
                const Single lc = l - centre;
                const Single m2 = lc * (k * lc) / 1000000000.0f;
                const Single values[] = {k / 1000.0f, l / 1000.0f, k * l / 1000000.0f, lc / 1000.0f, m2};
                text(Grid_Line_Label(side.Label_Letter, static_cast<Integer>(line)), side.Left, ry, 1, 5);
                for (int c = 0; c < 5; ++c) text(num(values[c]), side.Left + Column_X[c], ry, 3, 5);
                second_moment[side.D] += m2;
                ry += 3;
            }
            ends[side.D] = ry;
        }
        const float ye = ends[1] > ends[0] ? ends[1] : ends[0];
        s.line(35, ye - 3, 110, ye - 3, main);
        s.line(113, ye - 3, 188, ye - 3, main);
        const float yt = ye + 1;
        const Single sums[2][2] = {{h.Kx_Sum(fl) / 1000.0f, h.KxLy_Sum(fl) / 1000000.0f},
                                   {h.Ky_Sum(fl) / 1000.0f, h.KyLx_Sum(fl) / 1000000.0f}};
        for (const auto& side : Sides) {
            text("Σ", side.Left, yt, 1, 5);
            text(num(sums[side.D][0]), side.Left + Column_X[0], yt, 3, 5);
            text(num(sums[side.D][1]), side.Left + Column_X[2], yt, 3, 5);
            text(num(second_moment[side.D]), side.Left + Column_X[4], yt, 3, 5);
        }
        y = ye + 4;
    }
    return y;
}

}  // namespace tarvelo
