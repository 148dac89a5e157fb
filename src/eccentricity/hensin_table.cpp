/*
 * Draws the eccentricity table for each storey in use and reports its depth, so a caller can
 * decide whether it fits on the sheet. Hensin_Table_Depth and Draw_Hensin_Table share one
 * geometry: the box starts Hensin_Top below the running y and is 10 mm per storey plus 10 mm of
 * heads. Because of that, the two must change together. Each storey gets a 10 mm band split into
 * an X row and a Y row, and storeys are laid from the bottom up, so 1F sits in the last band.
 */
#include "eccentricity/hensin_table.h"

#include <string>

#include "base/numbers.h"
#include "calc/calc_bounds.h"
#include "draw/report_text.h"

namespace tarvelo {

// A negative ratio marks a storey with no computed ratio; exactly 0.3 still gives "OK" because the
// test is <=.
const char* Hensin_Verdict(Single re) {
    if (re < 0.0f) return "---";
    return re <= 0.3f ? "OK" : "NG";
}

// Matches bot - top in Draw_Hensin_Table; e.g. two storeys and a Hensin_Top of 12 give 12 + 10 * 3
// = 42 mm.
float Hensin_Table_Depth(const Project& p, const Page_Profile& pp) {
    return pp.Offsets.Hensin_Top + 10.0f * static_cast<float>(Floors_In_Use(p) + 1);
}

float Draw_Hensin_Table(const Project& p, Surface& s, const Page_Profile& pp, float top) {
    const int floors = Floors_In_Use(p);
    const float x0 = pp.Offsets.Hensin_Left;
    const float b = top + pp.Offsets.Hensin_Top;
    const float bot = b + 10.0f * static_cast<float>(floors + 1);
    // Column edge k: 16.1 apart, the KR column 4 wider.
    auto edge = [x0](int k) { return x0 + 16.1f * static_cast<float>(k) + (k >= 6 ? 4.0f : 0.0f); };
    // The right border; edge(9) = x0 + 144.9 + 4.
    const float xr = edge(9);
    const Rgb_Color main = pp.Main_Line_Color;

    s.box(x0, b, xr, bot, main);
    s.line(x0, b + 10, xr, b + 10, main);
    s.line(x0, b + 20, xr, b + 20, main);
    // The X/Y split lines run at mid-band. The storey column and the KR column (edges 5 to 6) are
    // left out because they hold one value per storey.
    for (float sep : {b + 15.0f, bot - 5.0f}) {
        s.line(edge(1), sep, edge(5), sep, main);
        s.line(edge(6), sep, xr, sep, main);
    }
    // A diagonal across the top-left head cell.
    s.line(x0, b, edge(1), b + 10, main);
    // Only the inner edges 1 to 8 are drawn; edges 0 and 9 are the box's sides.
    for (int k = 1; k <= 8; ++k) s.line(edge(k), b, edge(k), bot, main);

    Report_Text(s, pp, "◆ 偏心率の検討  ※Re≦0.3でOK", 25, b - pp.Offsets.Hensin_Heading, 3.8f, 100, 1, 10);

    auto centre = [&](int k) { return (edge(k) + edge(k + 1)) / 2.0f; };
    auto head = [&](const char* t, int k, float y) { Report_Text(s, pp, t, centre(k), y, 3.2f, 100, 5, 5); };
    head("方向", 1, b + 5);
    const char* heads[][2] = {{"重心位置", "G [m]"},     {"剛心位置", "K [m]"}, {"偏心距離", "e [m]"},
                              {"ねじり剛性", "KR"},       {"弾力半径", "re [m]"}, {"偏心率", "Re"}};
    // Entry k - 2 of heads fills column k, with its two lines at b + 3 and b + 7.
    for (int k = 2; k <= 7; ++k) {
        head(heads[k - 2][0], k, b + 3);
        head(heads[k - 2][1], k, b + 7);
    }
    head("判定", 8, b + 5);

    const auto& h = p.Hensin;
    // Values end 1 mm inside the right edge of their column.
    auto number = [&](Single v, int decimals, int column, float y) {
        Report_Text(s, pp, Format_Value(v, decimals, 0), edge(column + 1) - 1.0f, y, 3.0f, 100, 6, 5);
    };
    for (int fl = 0; fl < floors; ++fl) {
        // r is the middle of storey fl's band: fl 0 at bot - 5, fl 1 10 mm higher. The X row sits
        // 2.5 mm above r and the Y row 2.5 mm below.
        const float r = bot - 5.0f - 10.0f * static_cast<float>(fl);
        const float yx = r - 2.5f, yy = r + 2.5f;
        Report_Text(s, pp, std::to_string(fl + 1) + "階", centre(0), r, 3.2f, 100, 5, 50);
        Report_Text(s, pp, "X", centre(1), yx, 3.2f, 100, 5, 50);
        Report_Text(s, pp, "Y", centre(1), yy, 3.2f, 100, 5, 50);
        number(h.Jyuusin_X(fl) / 1000.0f, 3, 2, yx);
        number(h.Jyuusin_Y(fl) / 1000.0f, 3, 2, yy);
        number(h.Gousin_X(fl) / 1000.0f, 3, 3, yx);
        number(h.Gousin_Y(fl) / 1000.0f, 3, 3, yy);
        number(h.Hensin_Ex(fl), 3, 4, yx);
        number(h.Hensin_Ey(fl), 3, 4, yy);
        number(h.Neji_KR(fl), 2, 5, r);
        number(h.Dan_Rx(fl), 3, 6, yx);
        number(h.Dan_Ry(fl), 3, 6, yy);
        // A negative ratio leaves the Re cell empty while the verdict column shows "---".
        if (h.Hensin_Rx(fl) >= 0.0f) number(h.Hensin_Rx(fl), 3, 7, yx);
        if (h.Hensin_Ry(fl) >= 0.0f) number(h.Hensin_Ry(fl), 3, 7, yy);
        for (auto [re, y] : {std::pair{h.Hensin_Rx(fl), yx}, std::pair{h.Hensin_Ry(fl), yy}}) {
            const std::string v = Hensin_Verdict(re);
            // Only "NG" takes the profile's colour; "OK" and "---" are black.
            const Rgb_Color c = v == "NG" ? pp.Ng_Color : RGB(0, 0, 0);
            Report_Text(s, pp, v, centre(8), y, 3.2f, 100, 5, 10, 0, c);
        }
    }
    // Equal to top + Hensin_Table_Depth(p, pp).
    return bot;
}

}  // namespace tarvelo
