/*
 * Draws the framing-plan sheet. Each storey gets a plan with its grid, coloured wall spans, wall
 * symbols, brace-foot marks, column squares with hardware letters and through-column rings, and
 * under the last plan comes the list of the wall rows used. Draw_Fusezu_At sets up one Plan_Sheet
 * with the sizes derived from the scale and picks the sheets and their storeys. For each sheet it
 * draws a heading, then each storey through Draw_Storey_Plan at place n, then Draw_Wall_List under
 * place n - 1. The Plan_Sheet's used flags carry state from the wall drawing to the list, and CAD
 * pens and text layers set on the surface are reset at the end.
 */
#include "drawings/fusezu.h"

#include <array>
#include <string>
#include <vector>

#include "base/attempt.h"
#include "base/numbers.h"
#include "draw/report_text.h"
#include "drawings/sheet_common.h"
#include "framing/braces.h"
#include "framing/mark_colors.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color White = RGB(255, 255, 255);

// What one drawing of the sheet works with.
struct Plan_Sheet {
    const Project& p;
    Surface& s;
    const Page_Profile& pp;
    // k is paper mm per model mm (1/scale); t is the text height, tf the wall-symbol height, cs
    // half a column square's side and cr the through-column ring radius.
    float scale = 100;
    float k = 0.01f;
    float t = 3, tf = 3.3f, cs = 0.75f, cr = 1.8f;
    bool colour = true;
    // Set by Draw_Line_Walls and read by Draw_Wall_List. One Plan_Sheet serves every sheet of a
    // call, so flags set on earlier sheets stay set.
    std::array<bool, 10> used{};  // wall-list rows 1..9 met so far
};


// The symbol of row c at (x, y) on its white patch.
void Wall_Symbol(Plan_Sheet& d, float x, float y, int c, Rgb_Color colour) {
    const float h = d.tf / 2;
    // The patch is only drawn when the profile has masks.
    if (d.pp.Masks) d.s.fill_box(x - h, y - h, x + h, y + h, White);
    Report_Text(d.s, d.pp, Symbol_Char(d.p.Kabe_Fugou, c), x, y, d.tf, 100, 5, 0, 0, colour);
}

// Walls along one grid line of storey fl: dir 0 the X walls on Y line
// `line`, dir 1 the Y walls on X line `line`.
void Draw_Line_Walls(Plan_Sheet& d, const Plan_Place& at, int fl, int dir, int line) {
    const Project& p = d.p;
    const int last = dir == 0 ? Sheet_Last_X(p) : Sheet_Last_Y(p);
    // r holds the span number where the current run between two columns began, or 0 when no run is
    // open.
    int r = 0;
    for (int k = 1; k <= last; ++k) {
        Attempt([&] {
            const Integer v = dir == 0 ? p.Kabe(fl, 0, k, line) : p.Kabe(fl, 1, line, k);
            // The last digit is the wall row and the rest the brace side, so 13 is row 3, side 1.
            // Codes of 0 or below draw nothing.
            const int c = v % 10;
            if (c <= 0) return;
            d.used[static_cast<std::size_t>(c)] = true;
            const bool single = Is_Single_Brace(p.Jiku_Type(c));
            const int side = v / 10;
            const Rgb_Color colour = d.colour ? Sheet_Color(p.Jiku_Color(c)) : 0;
            // Grid points at the span's start and end.
            const int sx = dir == 0 ? k - 1 : line, sy = dir == 0 ? line : k - 1;
            const int ex = dir == 0 ? k : line, ey = dir == 0 ? line : k;
            d.s.draw_width = d.pp.Wall_Line_Width;
            d.s.cad_lines.pen = 2;
            if (dir == 0)
                d.s.line(at.x(k - 1), at.y(line), at.x(k), at.y(line), colour);
            else
                d.s.line(at.x(line), at.y(k), at.x(line), at.y(k) + p.Moju_Y(k) * d.k, colour);
            // A column at the span's start opens a run at k. A single brace on side 0 gets its
            // foot mark there, pointing along the line (code 4 in X, 2 in Y).
            if (p.Hashira(fl, sx, sy) > 0) {
                r = k;
                if (side == 0 && single) Set_Mark(d.s, p, d.pp, sx, sy, dir == 0 ? 4 : 2, d.k, at.n, colour);
            }
            if (p.Hashira(fl, ex, ey) > 0) {
                // A column at the span's end closes the run, and the symbol goes midway between
                // the run's first and last grid points; with r 2 and k 4 it sits between Grid_X(1)
                // and Grid_X(4). In Y the midpoint is measured from at.y0(), the paper y of
                // Grid_Y(0). Single braces on side 1 get the foot mark here, pointing back (6 or
                // 8).
                if (r > 0) {
                    if (dir == 0)
                        Wall_Symbol(d, (p.Grid_X(r - 1) + p.Grid_X(k)) / 2 * d.k + at.at.Left, at.y(line), c,
                                    colour);
                    else
                        Wall_Symbol(d, at.x(line),
                                    at.y0() - ((p.Grid_Y(r - 1) + p.Grid_Y(k)) / 2 - p.Grid_Y(0)) * d.k, c,
                                    colour);
                }
                r = 0;
                if (side == 1 && single) Set_Mark(d.s, p, d.pp, ex, ey, dir == 0 ? 6 : 8, d.k, at.n, colour);
            }
        });
    }
}

void Draw_Plan_Columns(Plan_Sheet& d, const Plan_Place& at, int fl) {
    const Project& p = d.p;
    d.s.draw_width = 1;
    const int nx = Sheet_Last_X(p), ny = Sheet_Last_Y(p);
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            Attempt([&] {
                const Integer h = p.Hashira(fl, i, j);
                if (h < 1) return;
                const float x = at.x(i), y = at.y(j);
                Rgb_Color colour = 0;
                bool drawable = true;
                if (d.colour) {
                    const auto& kr = p.Kanamono;
                    // A corner flag in either direction gives Corner_Color. On the lower storey a
                    // non-zero shift replaces that with N_Zure_Color, and a result outside
                    // 0..0xFFFFFF leaves the square undrawn.
                    if (kr.Dezumi_Flag(fl, 0, i, j) + kr.Dezumi_Flag(fl, 1, i, j) != 0) colour = Corner_Color;
                    const Single zx = kr.N_Zure(0, i, j), zy = kr.N_Zure(1, i, j);
                    if (zx + zy != 0 && fl == 0) {
                        const Long c = N_Zure_Color(zx, zy);
                        drawable = c >= 0 && c <= 0xFFFFFF;
                        colour = Sheet_Color(c);
                    }
                }
                // A borrowed value below 0 is no colour: that square is left out.
                d.s.cad_lines.pen = 3;
                if (drawable) d.s.fill_box(x - d.cs, y - d.cs, x + d.cs, y + d.cs, colour);
                // On the lower storey the letter shows the larger of both storeys' hardware codes,
                // taken as entry code + 1 of the project's hardware symbols.
                int code = p.Kanamono.Kanamono(fl, i, j);
                if (fl == 0 && p.Kanamono.Kanamono(1, i, j) > code) code = p.Kanamono.Kanamono(1, i, j);
                if (d.colour) colour = Letter_Color;
                d.s.cad_texts.layer = 2;
                // The letter is placed 130 model mm from the point in both x and y, scaled by k.
                Report_Text(d.s, d.pp, Symbol_Char(p.Kanamono_Moji, code + 1), x + 130 * d.k, y + 130 * d.k, d.t,
                            100, 7, 0, 0, colour);
                d.s.cad_texts.layer = 0;
                // fore_color keeps the letter colour after the loop until Draw_Storey_Plan sets it
                // back to 0.
                d.s.fore_color = colour;
                d.s.cad_lines.pen = 4;
                if (h == Hashira_Toosi) d.s.circle(x, y, d.cr, colour);
            });
        }
    }
}

void Draw_Storey_Plan(Plan_Sheet& d, int fl, int n) {
    const Project& p = d.p;
    const Plan_Place at{p, d.k, n, d.pp.Plan};
    // Without colour, the grid lines and labels are drawn in 0.
    Draw_Plan_Grid(d.s, d.pp, at, d.t, d.colour ? RGB(96, 96, 96) : 0, d.colour ? RGB(0, 0, 196) : 0);
    d.s.draw_style = 0;
    // X walls come first, then Y walls, then columns, so the squares cover the wall ends.
    for (int j = 0; j <= Sheet_Last_Y(p); ++j) Draw_Line_Walls(d, at, fl, 0, j);
    for (int i = 0; i <= Sheet_Last_X(p); ++i) Draw_Line_Walls(d, at, fl, 1, i);
    Draw_Plan_Columns(d, at, fl);
    d.s.fore_color = 0;
    d.s.cad_lines.pen = 3;
    Attempt([&] {
        const float x0 = at.x(0), y0 = at.y0();
        d.s.box(x0 - 12, y0 + 3, x0 - 3, y0 + 9, 0);
        Report_Text(d.s, d.pp, std::to_string(fl + 1) + " 階", x0 - 7.5f, y0 + 6, 3.5f, 100, 5,
                    d.pp.Plan.Storey_Label_Spacing, 0, Rgb_Color{0});
    });
    // Clears the CAD pen settings so the next plan or the list starts from defaults.
    d.s.cad_lines = {};
}

// The wall list under the plan drawn n plans down.
void Draw_Wall_List(Plan_Sheet& d, int n) {
    const Project& p = d.p;
    const Plan_Place at{p, d.k, n, d.pp.Plan};
    float x0 = 0, y0 = 0;
    // When the plan's place cannot be computed, no list is drawn.
    if (!Attempt([&] {
            x0 = at.x(0);
            y0 = at.y0();
        }))
        return;
    Surface& s = d.s;
    s.cad_lines = {};
    const Rgb_Color black = 0;
    Report_Text(s, d.pp, "軸組リスト", 30, y0 + 19, 3.5f, 100, 1, 10, 0, black);
    Report_Text(s, d.pp, "符号", x0 + 7.5f, y0 + 23, 3.2f, 100, 5, 10, 0, black);
    Report_Text(s, d.pp, "軸組名称", x0 + 35, y0 + 23, 3.2f, 100, 5, 30, 0, black);
    Report_Text(s, d.pp, "壁倍率", x0 + 62.5f, y0 + 23, 3.2f, 100, 5, 10, 0, black);
    int m = 0;
    for (int c = 1; c <= 9; ++c) {
        if (!d.used[static_cast<std::size_t>(c)]) continue;
        // Used rows are listed in order 1..9 with no gaps, 6 mm apart; row m's text sits at y0 +
        // 29 + 6m, with its rule 3 mm above.
        const float y = y0 + 29 + 6.0f * static_cast<float>(m);
        Attempt([&] {
            Report_Text(s, d.pp, Symbol_Char(p.Kabe_Fugou, c), x0 + 7.5f, y, 3.2f, 100, 5, 0, 0,
                        d.colour ? Sheet_Color(p.Jiku_Color(c)) : black);
            Report_Text(s, d.pp, p.Jiku_Name(c), x0 + 17, y, 3.2f, 100, 4, 5, 0, black);
            Report_Text(s, d.pp, Format_Pattern(p.Kabe_Bairitu(c), "0.0"), x0 + 62.5f, y, 3.2f, 100, 5, 5, 0, black);
        });
        s.line(x0, y - 3, x0 + 70, y - 3, black);
        ++m;
    }
    // The frame's bottom lies 3 mm under the last row, at y0 + 38 with two rows. Its verticals at
    // 15 and 55 mm split the symbol, name and ratio columns.
    const float bottom = y0 + 26 + 6.0f * static_cast<float>(m);
    s.line(x0, y0 + 20, x0 + 70, y0 + 20, black);
    s.line(x0, bottom, x0 + 70, bottom, black);
    for (float x : {x0, x0 + 15, x0 + 55, x0 + 70}) s.line(x, y0 + 20, x, bottom, black);
}

}  // namespace

std::vector<std::vector<int>> Fusezu_Sheets(const Project& p) {
    // With two storeys, one sheet shows the upper plan above the lower, or with Check2 each gets
    // its own sheet, upper first. Any other storey count gives only storey 0.
    if (p.Floor_Count == 2) {
        if (p.Print.Check2) return {{1}, {0}};
        return {{1, 0}};
    }
    return {{0}};
}

float Fusezu_Scale(const Print_Options& o) { return Sheet_Scale(o.Combo1, 50, 300); }

void Draw_Fusezu(const Project& p, Surface& s, const Page_Profile& pp) {
    Draw_Fusezu_At(p, s, pp, Fusezu_Scale(p.Print));
}

void Draw_Fusezu_At(const Project& p, Surface& s, const Page_Profile& pp, float scale) {
    Begin_Report_Page(s, pp);
    Plan_Sheet d{p, s, pp};
    d.scale = scale;
    d.k = 1.0f / d.scale;
    const float f = Sheet_Size_Factor(d.scale);
    d.t = 3 * f;
    d.tf = 1.1f * d.t;
    d.cs = 0.75f * f;
    d.cr = 1.8f * f;
    // Colour needs both the profile's colours and the sheet's colour option.
    d.colour = pp.Colours && p.Print.Col_Chk_F;
    const bool landscape = Group_Paper(p.Print, Group_Fusezu) != Paper_A4_Portrait;

    std::vector<std::vector<int>> sheets = Fusezu_Sheets(p);
    // One drawing stacks every storey top down on one sheet, whatever Fusezu_Sheets chose.
    if (pp.One_Drawing) {
        sheets = {{}};
        for (int fl = p.Floor_Count - 1; fl >= 0; --fl) sheets[0].push_back(fl);
    } else if (pp.Only_Sheet != 0) {
        // The preview steps between two pages; a single sheet shows on both.
        const int page = pp.Only_Sheet;
        // A page outside 1..2 draws nothing after the page start.
        if (page < 1 || page > 2) return;
        sheets = {sheets[sheets.size() == 1 ? 0 : static_cast<std::size_t>(page - 1)]};
    }
    const std::string title = "◆ 伏図 及び 軸組リスト";
    const std::string subtitle =
        "伏 図 (縮尺=1/" + Plain_Number(d.scale) + ") ○印のついた柱は通し柱，片筋違の場合△印側が柱脚付とする";
    bool first = true;
    for (const std::vector<int>& storeys : sheets) {
        if (!first) s.new_page();
        first = false;
        if (pp.One_Drawing) {
            Attempt([&] {
                // In one drawing the heading is raised by the grid's full Y extent on paper, so it
                // clears the top plan.
                const float top = d.k * p.Grid_Y(p.Grid_NY);
                Report_Text(s, pp, title, 20, 10 - top, 3.8f, 100, 1, 10, 0, Rgb_Color{0});
                Report_Text(s, pp, subtitle, 30, 15 - top, 3.5f, 100, 1, 10, 0, Rgb_Color{0});
            });
        } else {
            Sheet_Heading(s, pp, title, subtitle, landscape);
        }
        // n counts places, not drawn plans, so the wall list always goes under the last place.
        int n = 0;
        // A storey whose grid cannot be placed is left out; the next one
        // still takes the place below it.
        for (int fl : storeys) {
            Attempt([&] { Draw_Storey_Plan(d, fl, n); });
            ++n;
        }
        s.draw_width = 1;
        s.draw_style = 0;
        Draw_Wall_List(d, n - 1);
    }
    // Resets the surface state so the caller's next drawing starts from defaults.
    s.draw_width = 1;
    s.draw_style = 0;
    s.fore_color = 0;
    s.cad_lines = {};
    s.cad_texts = {};
}

}  // namespace tarvelo
