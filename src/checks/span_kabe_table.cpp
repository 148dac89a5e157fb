#include "checks/span_kabe_table.h"

#include <algorithm>
#include <cmath>

#include "base/attempt.h"
#include "checks/check_table_text.h"
#include "draw/report_text.h"

namespace tarvelo {

namespace {

// A block's rows: 0 head, 1 .. nX the X entries, nX + 1 the X total,
// nX + 2 .. nX + nY + 1 the Y entries, nX + nY + 2 the Y total.
struct Span_Block {
    int nX = 3, nY = 3;
    int NX = 0, NY = 0;
    int rows() const { return nX + nY + 3; }
};

Span_Block Block_Of(const Project& p, int fl) {
    Span_Block b;
    b.NX = Tally_Entries(p, fl, 0, false);
    b.NY = Tally_Entries(p, fl, 1, false);
    b.nX = std::max(b.NX, 3);
    b.nY = std::max(b.NY, 3);
    return b;
}

// Draws rows a .. z - 1 (1 <= a <= z) of storey fl's block under its head
// at top y Y. The whole block is a = 1, z = rows(); a block continued on a
// new sheet repeats its head and goes on with the rows it has left.
void Draw_Block_Rows(const Project& p, Surface& s, const Page_Profile& pp, int fl, const Span_Block& b, float Y,
                     int a, int z) {
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;
    const auto& r = p.Kabe_Ryou;
    const float x0 = 25.0f + 84.0f * static_cast<float>(fl);
    auto row_y = [&](int row) { return Y + 5.0f * static_cast<float>(row - a + 1); };
    auto shown = [&](int row) { return row >= a && row < z; };
    auto held = [&](int row) { return std::clamp(row, a, z); };
    const int x_total = b.nX + 1, y_first = b.nX + 2, y_total = b.nX + b.nY + 2;
    const float bot = row_y(z);

    s.box(x0, Y, x0 + 70, bot, main);
    s.line(x0, Y + 5, x0 + 70, Y + 5, main);
    if (a < y_first && y_first < z) s.line(x0, row_y(y_first), x0 + 70, row_y(y_first), main);
    for (int c = 2; c <= 4; ++c) {
        const float x = x0 + 14.0f * static_cast<float>(c);
        s.line(x, Y, x, row_y(held(x_total)), thin);
        if (held(y_first) < held(y_total)) s.line(x, row_y(held(y_first)), x, row_y(held(y_total)), thin);
    }
    for (int row = a + 1; row <= z - 1; ++row) s.line(x0 + 14, row_y(row), x0 + 70, row_y(row), thin);
    s.line(x0 + 14, Y, x0 + 14, bot, main);

    Table_Text(s, pp, Storey_Label(fl), x0 + 7, Y + 2.5f, 3.5f, 5, 50);
    // The direction label stands at the middle of the direction's rows on
    // this sheet; where fewer than three of them are here, only its letter.
    auto direction_label = [&](const char* first, int from, int to) {
        const int lo = held(from), hi = held(to);
        if (lo >= hi) return;
        const float mid = Y + 2.5f * static_cast<float>(lo - a + 1 + hi - a + 1);
        if (hi - lo < 3) {
            Table_Text(s, pp, first, x0 + 7, mid, 3.5f, 5, 0);
            return;
        }
        Table_Text(s, pp, first, x0 + 7, mid - 5, 3.5f, 5, 0);
        Table_Text(s, pp, "方", x0 + 7, mid, 3.5f, 5, 0);
        Table_Text(s, pp, "向", x0 + 7, mid + 5, 3.5f, 5, 0);
    };
    direction_label("Ｘ", 1, y_first);
    Table_Text(s, pp, "壁倍率", x0 + 21, Y + 2.5f, 3.2f, 5, 10);
    Table_Text(s, pp, "長 さ", x0 + 35, Y + 2.5f, 3.2f, 5, 10);
    Table_Text(s, pp, "個所数", x0 + 49, Y + 2.5f, 3.2f, 5, 10);
    Table_Text(s, pp, "壁量", x0 + 63, Y + 2.5f, 3.2f, 5, 10);
    if (shown(x_total)) Table_Text(s, pp, "存在壁量", x0 + 28, row_y(x_total) + 2.5f, 3.2f, 5, 10);
    if (shown(y_total)) Table_Text(s, pp, "存在壁量", x0 + 28, row_y(y_total) + 2.5f, 3.2f, 5, 10);
    direction_label("Ｙ", y_first, y_total + 1);

    auto entries = [&](int d, int count, int first_row, int total_row) {
        for (int k = 0; k < count; ++k) {
            if (!shown(first_row + k)) continue;
            const float y = row_y(first_row + k) + 2.5f;
            Attempt([&] {
                const Kabe_Tally_Entry e = r.Span_Entry(fl, d, k);
                const float bairitu = p.Kabe_Bairitu(e.Code);
                Table_Text(s, pp, Table_Number(bairitu, 1), x0 + 27, y, 3.0f, 6, 0);
                Table_Text(s, pp, Table_Number(e.Len, 1), x0 + 41, y, 3.0f, 6, 0);
                Table_Text(s, pp, Table_Number(static_cast<float>(e.Count), 0), x0 + 55, y, 3.0f, 6, 0);
                const float amount = e.Len * bairitu * static_cast<float>(e.Count);
                Table_Text(s, pp, Table_Number(amount, 0), x0 + 69, y, 3.0f, 6, 0);
            });
        }
        if (!shown(total_row)) return;
        const float y = row_y(total_row) + 2.5f;
        Attempt([&] { Table_Text(s, pp, Table_Number(r.Sonzai_Kabe(fl, d), 0), x0 + 69, y, 3.0f, 6, 0); });
    };
    entries(0, b.NX, 1, x_total);
    entries(1, b.NY, y_first, y_total);
}

}  // namespace

float Draw_Span_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    const int floors = Table_Floors(p);
    Span_Block blocks[2];
    int rows = 0;
    for (int fl = 0; fl < floors; ++fl) {
        blocks[fl] = Block_Of(p, fl);
        rows = std::max(rows, blocks[fl].rows());
    }
    const float bottom = Drawable_Bottom(s);
    // Body rows (under the head) that fit between top y and the sheet's bottom.
    auto rows_below = [&](float top) {
        const float fit = std::floor((bottom - top) / 5.0f) - 1.0f;
        if (!(fit >= 1.0f)) return 0;
        return fit >= static_cast<float>(rows) ? rows : static_cast<int>(fit);
    };
    auto heading = [&](float top) { Table_Text(s, pp, Kabe_Sum_Heading, 25, top - 1.5f, 3.8f, 1, 10); };
    // Every sheet: the preview keeps its sheet by a Sheet_Filter.
    Report_Sheets sheets(s, pp, 0);
    auto next_sheet = [&] { return sheets.next(heading); };
    const bool breaks = pp.Sheet_Breaks && T + 5.0f * static_cast<float>(rows) > bottom;
    float Y = T;
    if (breaks && rows_below(T) < 1) {
        Y = next_sheet();
    } else {
        heading(T);
    }
    // Row `row` is the total row of a direction of a block that reaches it.
    auto total_row = [&](int row) {
        for (int fl = 0; fl < floors; ++fl) {
            const Span_Block& b = blocks[fl];
            if (row < b.rows() && (row == b.nX + 1 || row == b.nX + b.nY + 2)) return true;
        }
        return false;
    };
    // The blocks stand side by side, so a table past the sheet's bottom
    // breaks both at the same row and goes on under its heading and heads
    // on the next sheet; a block that has ended is not continued. A total
    // never begins a sheet: its last entry row goes on with it.
    for (int a = 1; a < rows;) {
        const int fit = breaks ? std::max(rows_below(Y), 1) : rows;
        int z = std::min(a + fit, rows);
        while (z < rows && z - 1 > a && total_row(z)) --z;
        for (int fl = 0; fl < floors; ++fl)
            if (a < blocks[fl].rows()) Draw_Block_Rows(p, s, pp, fl, blocks[fl], Y, a, std::min(z, blocks[fl].rows()));
        a = z;
        if (a < rows) Y = next_sheet();
    }
    return Y;
}

}  // namespace tarvelo
