#include "checks/zone_kabe_table.h"

#include <algorithm>

#include "base/attempt.h"
#include "checks/check_table_text.h"
#include "checks/span_kabe_table.h"
#include "draw/report_text.h"

namespace tarvelo {

namespace {

int Zone_Entries(const Project& p, int fl, int z) { return Tally_Entries(p, fl, z, true); }

void Draw_Block(const Project& p, Surface& s, const Page_Profile& pp, int fl, float B) {
    const Zone_Kabe_Rows rows = Zone_Kabe_Row_Counts(p, pp, fl);
    const float nX = static_cast<float>(rows.nX), n = static_cast<float>(rows.nX + rows.nY);
    const float nY = static_cast<float>(rows.nY);
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;

    Table_Ground(s, pp, 25, B, 165, B + 5 * n + 25);
    s.box(25, B, 165, B + 5 * n + 25, main);
    s.line(25, B + 10, 165, B + 10, main);
    for (int j = 2; j <= 9; ++j) {
        const float x = 25.0f + 14.0f * static_cast<float>(j);
        s.line(x, B + 5, x, B + 5 * nX + 10, thin);
        s.line(x, B + 5 * nX + 20, x, B + 5 * n + 20, thin);
    }
    for (int j = 3; j <= rows.nX + rows.nY + 3; ++j) {
        const float y = B + 5.0f * static_cast<float>(j);
        s.line(39, y, 165, y, thin);
    }
    for (float x : {39.0f, 81.0f, 123.0f}) s.line(x, B, x, B + 5 * n + 25, main);
    s.line(39, B + 5, 165, B + 5, main);
    s.line(39, B + 5 * nX + 10, 165, B + 5 * nX + 10, main);
    s.line(25, B + 5 * nX + 15, 165, B + 5 * nX + 15, main);
    s.line(39, B + 5 * nX + 20, 165, B + 5 * nX + 20, main);
    s.line(39, B + 5 * n + 20, 165, B + 5 * n + 20, main);
    Table_Ground(s, pp, 165, B + 5 * nX + 5, 179, B + 5 * nX + 15);
    s.box(165, B + 5 * nX + 5, 179, B + 5 * nX + 15, main);
    s.line(165, B + 5 * nX + 10, 179, B + 5 * nX + 10, thin);
    Table_Ground(s, pp, 165, B + 5 * n + 15, 179, B + 5 * n + 25);
    s.box(165, B + 5 * n + 15, 179, B + 5 * n + 25, main);
    s.line(165, B + 5 * n + 20, 179, B + 5 * n + 20, thin);

    Table_Text(s, pp, Storey_Label(fl), 32, B + 5, 3.5f, 5, 50);
    static const char* const x_names[3] = {"Ｘ１", "Ｘ２", "Ｘ３"};
    static const char* const y_names[3] = {"Ｙ１", "Ｙ２", "Ｙ３"};
    for (int g = 0; g < 3; ++g) Table_Text(s, pp, x_names[g], 60.0f + 42.0f * g, B + 2.5f, 3.2f, 5, 10);
    const float mX = B + 2.5f * nX + 7.5f;
    Table_Text(s, pp, "Ｘ", 32, mX, 3.5f, 5, 0);
    Table_Text(s, pp, "方", 32, mX + 5, 3.5f, 5, 0);
    Table_Text(s, pp, "向", 32, mX + 10, 3.5f, 5, 0);
    for (int g = 0; g < 3; ++g) {
        const float gx = 42.0f * static_cast<float>(g);
        Table_Text(s, pp, "壁倍率", 46 + gx, B + 7.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "長 さ", 60 + gx, B + 7.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "個所数", 74 + gx, B + 7.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "存在壁量", 53 + gx, B + 5 * nX + 12.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "存在壁量", 53 + gx, B + 5 * n + 22.5f, 3.2f, 5, 10);
    }
    for (int g = 0; g < 3; ++g) Table_Text(s, pp, y_names[g], 60.0f + 42.0f * g, B + 5 * nX + 17.5f, 3.2f, 5, 10);
    const float mY = B + 5 * nX + 2.5f * nY + 15;
    Table_Text(s, pp, "Ｙ", 32, mY, 3.5f, 5, 0);
    Table_Text(s, pp, "方", 32, mY + 5, 3.5f, 5, 0);
    Table_Text(s, pp, "向", 32, mY + 10, 3.5f, 5, 0);
    Table_Text(s, pp, "TOTAL", 171, B + 5 * nX + 7.5f, 3.0f, 5, 10);
    Table_Text(s, pp, "TOTAL", 171, B + 5 * n + 17.5f, 3.0f, 5, 10);

    const auto& r = p.Kabe_Ryou;
    // X1, X2, X3, X total, Y1, Y2, Y3, Y total.
    static const int zones[2][3] = {{0, 1, 4}, {2, 3, 5}};
    for (int d = 0; d < 2; ++d) {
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
    Zone_Kabe_Rows r;
    r.nX = std::max({Zone_Entries(p, fl, 0), Zone_Entries(p, fl, 1), Zone_Entries(p, fl, 4),
                     pp.Offsets.Zone_Kabe_Min_Rows});
    r.nY = std::max({Zone_Entries(p, fl, 2), Zone_Entries(p, fl, 3), Zone_Entries(p, fl, 5), 2});
    return r;
}

float Draw_Zone_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    auto heading = [&](float top) {
        Table_Text(s, pp, Kabe_Sum_Heading, 25, top - pp.Offsets.Zone_Kabe_Heading, 3.8f, 1, 10);
    };
    heading(T);
    float B = T;
    bool first_on_sheet = true;
    for (int fl = Table_Floors(p) - 1; fl >= 0; --fl) {
        const Zone_Kabe_Rows rows = Zone_Kabe_Row_Counts(p, pp, fl);
        const float height = 5.0f * static_cast<float>(rows.nX + rows.nY) + 25.0f;
        // A block that would be cut at the bottom goes on the next sheet,
        // under the heading again (a block taller than a sheet stays put).
        if (pp.Sheet_Breaks && !first_on_sheet && B + height > Sheet_Bottom(s)) {
            s.new_page();
            Begin_Report_Page(s, pp);
            B = Continued_Table_Top;
            heading(B);
        }
        Draw_Block(p, s, pp, fl, B);
        first_on_sheet = false;
        B += height + 2.5f;
    }
    return B;
}

}  // namespace tarvelo
