/*
 * Draws the floor-data page of the centre-of-gravity calculation, choosing by control check 3
 * between a table of rooms and a table of outline vertices. Both methods take their per-storey
 * totals from one Calc_Floor_Sums result and walk the storeys from the top one down. Each storey's
 * rows go to Sheet_Rows::place together with a head-drawing lambda and a row lambda built by
 * Each_Row. place returns the y of the last row, and the method draws the closing rule and a Total
 * line under it. The texts drawn outside place are guarded by sheets.shown(), but y advances
 * regardless, so positions stay the same whichever sheet is drawn.
 */
#include "eccentricity/jyuusin_page.h"

#include <initializer_list>

#include "base/numbers.h"
#include "base/text.h"
#include "calc/calc_bounds.h"
#include "draw/report_sheets.h"
#include "draw/report_text.h"
#include "eccentricity/floor_sums.h"
#include "eccentricity/sheet_rows.h"

namespace tarvelo {

namespace {

// Fixes the width argument of Report_Text at 100.
void Text(Surface& s, const Page_Profile& pp, const std::string& t, float x, float y, float h, int anchor,
          int spacing) {
    Report_Text(s, pp, t, x, y, h, 100, anchor, spacing);
}

std::string Num(Single v, int decimals) { return Format_Value(v, decimals, 0); }

// A number cell of a table row: right-aligned at x, 3 mm high.
struct Num_Cell {
    Single Value;
    int Decimals;
    float X;
};

void Num_Cells(Surface& s, const Page_Profile& pp, float y, std::initializer_list<Num_Cell> cells) {
    for (const auto& c : cells) Text(s, pp, Num(c.Value, c.Decimals), c.X, y, 3.0f, 3, 5);
}

// One column head: its text, x, and the anchor and spacing passed to Report_Text.
struct Head {
    const char* Text;
    float X;
    int Anchor;
    int Spacing;
};

// Each head's x sits at or near the x of its cells in the rows, e.g. "A(㎡)" at 93.5 over values
// ending at 94.
constexpr Head Room_Heads[] = {
    {"室名", 30, 1, 200},     {"X軸", 55, 2, 20},      {"Y軸", 62, 2, 20},        {"-", 67, 2, 5},
    {"X'軸", 72, 2, 5},       {"Y'軸", 79, 2, 5},      {"A(㎡)", 93.5f, 3, 5},    {"低減率", 105, 3, 5},
    {"As(㎡)", 116.5f, 3, 5}, {"係数W", 126, 3, 5},    {"As･W", 137, 3, 5},       {"Xo(m)", 150, 3, 5},
    {"As･W･Xo", 165, 3, 5},   {"Yo(m)", 177, 3, 5},    {"As･W･Yo", 192, 3, 5},
};

constexpr Head Vertex_Heads[] = {
    {"No.(i)", 33, 1, 10}, {"X軸", 48, 2, 20}, {"Y軸", 57, 2, 20}, {"Xi", 71, 3, 5},
    {"Yi", 83, 3, 5},      {"Xi+1", 96, 3, 5}, {"Yi-1", 108, 3, 5}, {"Yi+1", 120, 3, 5},
    {"Sa", 132, 3, 5},     {"Sx", 152, 3, 5},  {"Sy", 172, 3, 5},
};

// The array is taken by reference so that N is deduced and the loop needs no count.
template <std::size_t N>
void Draw_Heads(Surface& s, const Page_Profile& pp, const Head (&heads)[N], float y) {
    for (const auto& h : heads) Text(s, pp, h.Text, h.X, y, 3.0f, h.Anchor, h.Spacing);
}

std::string Storey_Label(int fl) { return std::to_string(fl + 1) + "階"; }

constexpr const char* Page_Heading = "◆ 床関連(重心位置用)の計算";

// The floor tables over the sheets: the heads 5 mm above the first row, and
// on a continued sheet 10 mm below the page heading.
Sheet_Rows Floor_Rows(Report_Sheets& sheets, Surface& s) {
    return {sheets, Drawable_Bottom(s), Page_Heading, 5.0f, Continued_Heading_Y + 10.0f};
}

// Rows a .. z - 1 of a table from y0, 3 mm apart, one call of row(k, y) each.
template <typename Row>
auto Each_Row(Row row) {
    // row is captured by value, so the returned lambda stays valid after Each_Row returns. Row k
    // lands at y0 + 3 * (k - a); e.g. a = 5 and k = 7 give y0 + 6.
    return [row](int a, int z, float y0) {
        for (int k = a; k < z; ++k) row(k, y0 + 3.0f * static_cast<float>(k - a));
    };
}

float Room_Method(const Project& p, Surface& s, const Page_Profile& pp, const Floor_Sums& sums,
                  Report_Sheets& sheets, float y) {
    // The legend stands at the running y, 5 mm above the first storey's heads.
    if (sheets.shown()) Text(s, pp, "A:床面積  As = A x 低減率 (h/2.1 :max=1.0)  係数W=重み付け", 55, y, 3.0f, 1, 5);
    const Rgb_Color line = pp.Main_Line_Color;
    const Sheet_Rows rows = Floor_Rows(sheets, s);
    const int floors = Floors_In_Use(p);
    for (int fl = floors - 1; fl >= 0; --fl) {
        // Below the last room: the closing line, Total 4 mm down and, under
        // the 1F of two storeys, the cumulated row 3.2 mm further.
        const float tail = fl == 0 && floors == 2 ? 7.2f : 4.0f;
        // Heads, a rule 1 mm under them, and the storey label 5 mm down, left of the first row.
        auto heads = [&](float H) {
            Draw_Heads(s, pp, Room_Heads, H);
            s.line(30, H + 1, 192, H + 1, line);
            Text(s, pp, Storey_Label(fl), 25, H + 5, 3.0f, 2, 5);
        };
        auto row = [&](int k, float ry) {
            // A room index with no row returns early, leaving its 3 mm slot blank.
            const auto r = Floor_Room_Row(p, fl, k);
            if (!r) return;
            // The name may be cut short or drawn smaller; see Room_Name_Text.
            const auto name = Room_Name_Text(p.Room_Name(fl, k));
            Text(s, pp, name.Text, 30, ry, name.Height, 1, 5);
            Text(s, pp, Grid_Line_Label("X", p.Room_X1(fl, k)), 55, ry, 2.8f, 2, 5);
            Text(s, pp, Grid_Line_Label("Y", p.Room_Y1(fl, k)), 62, ry, 2.8f, 2, 5);
            Text(s, pp, "-", 67, ry, 3.0f, 2, 5);
            Text(s, pp, Grid_Line_Label("X", p.Room_X2(fl, k)), 72, ry, 2.8f, 2, 5);
            Text(s, pp, Grid_Line_Label("Y", p.Room_Y2(fl, k)), 79, ry, 2.8f, 2, 5);
            Num_Cells(s, pp, ry,
                      {{r->A, 2, 94}, {r->F, 2, 104}, {r->As, 2, 116}, {r->W, 1, 126}, {r->AsW, 2, 138},
                       {r->Xo, 3, 150}, {r->AsWXo, 2, 165}, {r->Yo, 3, 177}, {r->AsWYo, 2, 192}});
        };
        // Rows begin 5 mm under the running y; tail is the space below the last row that the Total
        // line (and, for 1F of two storeys, the bracketed line) takes.
        const float last = rows.place(y + 5, Floor_Room_Count(p, fl), tail, heads, Each_Row(row));
        // The Total line stands 4 mm under the last row, and the running y moves to it.
        y = last + 4.0f;
        if (!sheets.shown()) continue;
        // The closing rule lies 0.5 mm below the last row.
        s.line(30, last + 0.5f, 192, last + 0.5f, line);
        Text(s, pp, "Total", 30, y, 3.0f, 1, 1);
        Num_Cells(s, pp, y, {{sums.Room_AW[fl], 2, 138}, {sums.Room_AWX[fl], 2, 165}, {sums.Room_AWY[fl], 2, 192}});
    }
    if (floors == 2) {
        y += 3.2f;
        if (sheets.shown()) {
            Text(s, pp, "(" + Num(sums.AW[0], 2) + ")", 139.5f, y, 3.0f, 3, 5);
            Text(s, pp, "(" + Num(sums.AWX[0], 2) + ")", 166.5f, y, 3.0f, 3, 5);
            Text(s, pp, "(" + Num(sums.AWY[0], 2) + ")", 193.5f, y, 3.0f, 3, 5);
        }
    }
    // The y of the last line written; Draw_Jyuusin_Page does not use it.
    return y;
}

float Outline_Method(const Project& p, Surface& s, const Page_Profile& pp, const Floor_Sums& sums,
                     Report_Sheets& sheets, float y) {
    // The first legend line stands 1.5 mm above y, and the formula lines follow from y + 3.5.
    if (sheets.shown()) Text(s, pp, "算定方法は建物外区の角座標から座標法により算定する", 35, y - 1.5f, 3.0f, 1, 5);
    y += 3.5f;
    if (sheets.shown()) {
        Text(s, pp, "重心算定用面積 A=ΣSa/2  W:重み付  重心位置 Gx=Σ1/6･Sx･W/(A･W)  Gy=Σ1/6･Sy･W/(A･W)", 35,
             y - 1.5f, 3.0f, 1, 5);
        Text(s, pp, "Sa=Xi･(Yi-1－Yi+1)  Sx=(Xi･Yi+1－Xi+1･Yi)(Xi+1＋Xi)  Sy=(Xi･Yi+1－Xi+1･Yi)(Yi+1＋Yi)", 35,
             y + 2.5f, 3.0f, 1, 5);
    }
    const Rgb_Color line = pp.Main_Line_Color;
    const Sheet_Rows rows = Floor_Rows(sheets, s);
    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        auto heads = [&](float H) {
            Draw_Heads(s, pp, Vertex_Heads, H);
            s.line(33, H + 1, 175, H + 1, line);
            Text(s, pp, Storey_Label(fl), 28, H + 4, 3.0f, 2, 5);
        };
        auto row = [&](int k, float ry) {
            // Vertices are numbered from 1, so row k shows vertex k + 1.
            const int i = k + 1;
            const auto r = Floor_Vertex_Row(p, fl, i);
            if (!r) return;
            std::string no = std::to_string(i);
            // A single digit is padded to two places so that right-aligned numbers line up.
            if (no.size() < 2) no = " " + no;
            Text(s, pp, no, 39, ry, 3.0f, 3, 5);
            Text(s, pp, Grid_Line_Label("X", r->Line_X), 48, ry, 3.0f, 2, 5);
            Text(s, pp, Grid_Line_Label("Y", r->Line_Y), 57, ry, 3.0f, 2, 5);
            Num_Cells(s, pp, ry,
                      {{r->Xi, 2, 72}, {r->Yi, 2, 84}, {r->Xn, 2, 96}, {r->Yp, 2, 108}, {r->Yn, 2, 120},
                       {r->Sa, 2, 135}, {r->Sx, 2, 155}, {r->Sy, 2, 175}});
        };
        // Rows start 7 mm under the moved y, clear of the second formula line at y + 2.5.
        const float last = rows.place(y + 7, Floor_Vertex_Count(p, fl), 4.0f, heads, Each_Row(row));
        y = last + 4.0f;
        if (!sheets.shown()) continue;
        s.line(33, last + 0.5f, 175, last + 0.5f, line);
        Text(s, pp, "Total", 48, y, 3.0f, 1, 1);
        // The Sa total comes from Floor_Sa_Total; Sx and Sy come from sums.
        Num_Cells(s, pp, y, {{Floor_Sa_Total(p, fl), 2, 135}, {sums.Sx[fl], 2, 155}, {sums.Sy[fl], 2, 175}});
    }
    return y;
}

}  // namespace

// A name starting with "*" gives an empty text at the default 3 mm. Whole UTF-8 characters are
// kept up to the one that reaches 16 bytes: five 3-byte characters make 15, the sixth makes 18 and
// ends the loop, and the text is drawn at 2.5 mm. Above 11 bytes the height is 2.75 mm; above 13
// bytes it is 2.5 mm.
Room_Name_Cell Room_Name_Text(const std::string& name) {
    Room_Name_Cell c;
    if (name.rfind("*", 0) == 0) return c;
    int bytes = 0;
    std::string shown;
    for (const auto& ch : Utf8_Chars(name)) {
        bytes += Char_Bytes(ch);
        shown += ch;
        if (bytes >= 16) break;
    }
    if (bytes > 11) c.Height = 2.75f;
    if (bytes > 13) c.Height = 2.5f;
    c.Text = shown;
    return c;
}

// For example, ("X", 3) gives "X 3" and ("Y", 12) gives "Y12".
std::string Grid_Line_Label(const char* letter, Integer line) {
    std::string n = std::to_string(line);
    if (n.size() < 2) n = " " + n;
    return letter + n;
}

// The heading is drawn at y 13.5, and the chosen method always starts at y 20.
void Draw_Jyuusin_Page(const Project& p, Surface& s, const Page_Profile& pp) {
    const Floor_Sums sums = Calc_Floor_Sums(p);
    Begin_Report_Page(s, pp);
    Report_Sheets sheets(s, pp);
    float y = 15;
    if (sheets.shown()) Report_Text(s, pp, Page_Heading, 25, y - 1.5f, 3.8f, 100, 1, 10);
    y = 20;
    // Check 3 on selects the outline (vertex) method; otherwise the room method is used.
    if (p.Ctl.D_Chk(3)) Outline_Method(p, s, pp, sums, sheets, y);
    else Room_Method(p, s, pp, sums, sheets, y);
}

}  // namespace tarvelo
