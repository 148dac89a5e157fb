#include "checks/zone_kabe_table.h"

#include <algorithm>

#include "base/attempt.h"
#include "checks/check_table_text.h"
#include "checks/span_kabe_table.h"
#include "draw/report_text.h"

namespace tarvelo {

namespace {

int Zone_Entries(const Project& p, int fl, int z) { return Tally_Entries(p, fl, z, true); }

// Bands of a storey block: the whole block, or, for a block taller than a
// sheet, its X part (zone names, heads, X entries and sums) or its Y part
// (Y zone names, entries and sums), each standing alone.
enum class Block_Part { Whole, X_Part, Y_Part };

float Block_Height(const Zone_Kabe_Rows& rows) { return 5.0f * static_cast<float>(rows.nX + rows.nY) + 25.0f; }
float X_Part_Height(const Zone_Kabe_Rows& rows) { return 5.0f * static_cast<float>(rows.nX) + 15.0f; }

Zone_Kabe_Rows Row_Counts(const Project& p, int min_x_rows, int fl) {
    Zone_Kabe_Rows r;
    r.nX = std::max({Zone_Entries(p, fl, 0), Zone_Entries(p, fl, 1), Zone_Entries(p, fl, 4), min_x_rows});
    r.nY = std::max({Zone_Entries(p, fl, 2), Zone_Entries(p, fl, 3), Zone_Entries(p, fl, 5), 2});
    return r;
}

// Draws the part of storey fl's block whose whole block stands from top y B
// (for the Y part alone, B lies above it by the X part's height).
void Draw_Block(const Project& p, Surface& s, const Page_Profile& pp, int fl, const Zone_Kabe_Rows& rows, float B,
                Block_Part part) {
    const float nX = static_cast<float>(rows.nX), n = static_cast<float>(rows.nX + rows.nY);
    const float nY = static_cast<float>(rows.nY);
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;
    const bool whole = part == Block_Part::Whole;
    const bool with_x = part != Block_Part::Y_Part, with_y = part != Block_Part::X_Part;
    const float split = B + X_Part_Height(rows);
    const float top = with_x ? B : split, bottom = with_y ? B + 5 * n + 25 : split;

    Table_Ground(s, pp, 25, top, 165, bottom);
    s.box(25, top, 165, bottom, main);
    if (with_x) s.line(25, B + 10, 165, B + 10, main);
    for (int j = 2; j <= 9; ++j) {
        const float x = 25.0f + 14.0f * static_cast<float>(j);
        if (with_x) s.line(x, B + 5, x, B + 5 * nX + 10, thin);
        if (with_y) s.line(x, B + 5 * nX + 20, x, B + 5 * n + 20, thin);
    }
    for (int j = 3; j <= rows.nX + rows.nY + 3; ++j) {
        const bool shown = whole || (with_x && j <= rows.nX + 2) || (with_y && j >= rows.nX + 4);
        const float y = B + 5.0f * static_cast<float>(j);
        if (shown) s.line(39, y, 165, y, thin);
    }
    for (float x : {39.0f, 81.0f, 123.0f}) s.line(x, top, x, bottom, main);
    if (with_x) {
        s.line(39, B + 5, 165, B + 5, main);
        s.line(39, B + 5 * nX + 10, 165, B + 5 * nX + 10, main);
    }
    if (whole) s.line(25, split, 165, split, main);
    if (with_y) {
        s.line(39, B + 5 * nX + 20, 165, B + 5 * nX + 20, main);
        s.line(39, B + 5 * n + 20, 165, B + 5 * n + 20, main);
    }
    if (with_x) {
        Table_Ground(s, pp, 165, B + 5 * nX + 5, 179, B + 5 * nX + 15);
        s.box(165, B + 5 * nX + 5, 179, B + 5 * nX + 15, main);
        s.line(165, B + 5 * nX + 10, 179, B + 5 * nX + 10, thin);
    }
    if (with_y) {
        Table_Ground(s, pp, 165, B + 5 * n + 15, 179, B + 5 * n + 25);
        s.box(165, B + 5 * n + 15, 179, B + 5 * n + 25, main);
        s.line(165, B + 5 * n + 20, 179, B + 5 * n + 20, thin);
    }

    // The Y part alone carries the storey in its top band.
    Table_Text(s, pp, Storey_Label(fl), 32, with_x ? B + 5 : split + 2.5f, 3.5f, 5, 50);
    static const char* const x_names[3] = {"Ｘ１", "Ｘ２", "Ｘ３"};
    static const char* const y_names[3] = {"Ｙ１", "Ｙ２", "Ｙ３"};
    if (with_x) {
        for (int g = 0; g < 3; ++g) Table_Text(s, pp, x_names[g], 60.0f + 42.0f * g, B + 2.5f, 3.2f, 5, 10);
        const float mX = B + 2.5f * nX + 7.5f;
        Table_Text(s, pp, "Ｘ", 32, mX, 3.5f, 5, 0);
        Table_Text(s, pp, "方", 32, mX + 5, 3.5f, 5, 0);
        Table_Text(s, pp, "向", 32, mX + 10, 3.5f, 5, 0);
    }
    for (int g = 0; g < 3; ++g) {
        const float gx = 42.0f * static_cast<float>(g);
        if (with_x) {
            Table_Text(s, pp, "壁倍率", 46 + gx, B + 7.5f, 3.2f, 5, 10);
            Table_Text(s, pp, "長 さ", 60 + gx, B + 7.5f, 3.2f, 5, 10);
            Table_Text(s, pp, "個所数", 74 + gx, B + 7.5f, 3.2f, 5, 10);
            Table_Text(s, pp, "存在壁量", 53 + gx, B + 5 * nX + 12.5f, 3.2f, 5, 10);
        }
        if (with_y) Table_Text(s, pp, "存在壁量", 53 + gx, B + 5 * n + 22.5f, 3.2f, 5, 10);
    }
    if (with_y) {
        for (int g = 0; g < 3; ++g) Table_Text(s, pp, y_names[g], 60.0f + 42.0f * g, B + 5 * nX + 17.5f, 3.2f, 5, 10);
        const float mY = B + 5 * nX + 2.5f * nY + 15;
        Table_Text(s, pp, "Ｙ", 32, mY, 3.5f, 5, 0);
        Table_Text(s, pp, "方", 32, mY + 5, 3.5f, 5, 0);
        Table_Text(s, pp, "向", 32, mY + 10, 3.5f, 5, 0);
    }
    if (with_x) Table_Text(s, pp, "TOTAL", 171, B + 5 * nX + 7.5f, 3.0f, 5, 10);
    if (with_y) Table_Text(s, pp, "TOTAL", 171, B + 5 * n + 17.5f, 3.0f, 5, 10);

    const auto& r = p.Kabe_Ryou;
    // X1, X2, X3, X total, Y1, Y2, Y3, Y total.
    static const int zones[2][3] = {{0, 1, 4}, {2, 3, 5}};
    for (int d = 0; d < 2; ++d) {
        if (!(d == 0 ? with_x : with_y)) continue;
        const float first = d == 0 ? B + 12.5f : B + 5 * nX + 22.5f;
        const float sum_y = d == 0 ? B + 5 * nX + 12.5f : B + 5 * n + 22.5f;
        for (int g = 0; g < 3; ++g) {
            const int z = zones[d][g];
            const float gx = 42.0f * static_cast<float>(g);
            for (int k = 0; k < Zone_Entries(p, fl, z); ++k) {
                const float y = first + 5.0f * static_cast<float>(k);
                Attempt([&] {
                    const Kabe_Tally_Entry e = r.Zone_Entry(fl, z, k);
                    Table_Text(s, pp, Table_Number(p.Kabe_Bairitu(e.Code), 1), 52 + gx, y, 3.0f, 6, 0);
                    Table_Text(s, pp, Table_Number(e.Len, 1), 66 + gx, y, 3.0f, 6, 0);
                    Table_Text(s, pp, Table_Number(static_cast<float>(e.Count), 0), 80 + gx, y, 3.0f, 6, 0);
                });
            }
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Sonzai_Kabe_Zone(fl, z), 0), 80 + gx, sum_y, 3.0f, 6, 0); });
        }
        Attempt([&] { Table_Text(s, pp, Table_Number(r.Sonzai_Kabe(fl, d), 0), 178, sum_y, 3.0f, 6, 0); });
    }
}

}  // namespace

Zone_Kabe_Rows Zone_Kabe_Row_Counts(const Project& p, const Page_Profile& pp, int fl) {
    return Row_Counts(p, pp.Offsets.Zone_Kabe_Min_Rows, fl);
}

float Draw_Zone_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    auto heading = [&](float top) {
        Table_Text(s, pp, Kabe_Sum_Heading, 25, top - pp.Offsets.Zone_Kabe_Heading, 3.8f, 1, 10);
    };
    const float bottom = Drawable_Bottom(s);
    // Every sheet: the preview keeps its sheet by a Sheet_Filter.
    Report_Sheets sheets(s, pp, 0);
    // The sheets are laid out by the rows that paper shows, so that a window
    // page with more empty rows breaks where the paper does.
    const int paper_min_rows = Table_Offsets{}.Zone_Kabe_Min_Rows;
    float B = T, paper_B = T;  // the next top on this surface and on paper
    bool headed = false;
    // Before a piece paper_h high on paper: a new sheet when it would run
    // past the bottom; the heading over the first piece of the table.
    auto place = [&](float paper_h) {
        if (pp.Sheet_Breaks && paper_B + paper_h > bottom) {
            B = paper_B = sheets.next(heading);
            headed = true;
        }
        if (!headed) heading(B);
        headed = true;
    };
    for (int fl = Table_Floors(p) - 1; fl >= 0; --fl) {
        const Zone_Kabe_Rows rows = Zone_Kabe_Row_Counts(p, pp, fl), paper = Row_Counts(p, paper_min_rows, fl);
        const float paper_h = Block_Height(paper);
        if (!pp.Sheet_Breaks || paper_B + paper_h <= bottom || Continued_Heading_Y + paper_h <= bottom) {
            place(paper_h);
            Draw_Block(p, s, pp, fl, rows, B, Block_Part::Whole);
        } else {
            // Taller than a sheet: the X part, then the Y part, each whole.
            const float x_h = X_Part_Height(rows), paper_x_h = X_Part_Height(paper);
            place(paper_x_h);
            Draw_Block(p, s, pp, fl, rows, B, Block_Part::X_Part);
            B += x_h, paper_B += paper_x_h;
            place(paper_h - paper_x_h);
            // The Y part's whole block would stand an X part above it.
            B -= x_h, paper_B -= paper_x_h;
            Draw_Block(p, s, pp, fl, rows, B, Block_Part::Y_Part);
        }
        B += Block_Height(rows) + 2.5f;
        paper_B += paper_h + 2.5f;
    }
    return B;
}

}  // namespace tarvelo
