#include "checks/span_kabe_table.h"

#include <algorithm>

#include "base/attempt.h"
#include "checks/check_table_text.h"

namespace tarvelo {

float Draw_Span_Kabe_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;
    const auto& r = p.Kabe_Ryou;
    Table_Text(s, pp, Kabe_Sum_Heading, 25, T - 1.5f, 3.8f, 1, 10);
    for (int fl = 0; fl < Table_Floors(p); ++fl) {
        const float x0 = 25.0f + 84.0f * static_cast<float>(fl);
        const int NX = Tally_Entries(p, fl, 0, false), NY = Tally_Entries(p, fl, 1, false);
        const float nX = static_cast<float>(std::max(NX, 3)), nY = static_cast<float>(std::max(NY, 3));
        const float bot = T + 5.0f * (nX + nY + 3.0f);

        s.box(x0, T, x0 + 70, bot, main);
        s.line(x0, T + 5, x0 + 70, T + 5, main);
        s.line(x0, T + 5 * nX + 10, x0 + 70, T + 5 * nX + 10, main);
        for (int c = 2; c <= 4; ++c) {
            const float x = x0 + 14.0f * static_cast<float>(c);
            s.line(x, T, x, T + 5 * nX + 5, thin);
            s.line(x, T + 5 * nX + 10, x, T + 5 * (nX + nY) + 10, thin);
        }
        for (int row = 2; row <= static_cast<int>(nX + nY) + 2; ++row) {
            const float y = T + 5.0f * static_cast<float>(row);
            s.line(x0 + 14, y, x0 + 70, y, thin);
        }
        s.line(x0 + 14, T, x0 + 14, bot, main);

        Table_Text(s, pp, Storey_Label(fl), x0 + 7, T + 2.5f, 3.5f, 5, 50);
        const float mX = T + 2.5f * (nX + 1.0f);
        const float mY = T + 5.0f * ((nY + 1.0f) / 2.0f + nX + 1.0f);
        auto direction_label = [&](const char* first, float m) {
            Table_Text(s, pp, first, x0 + 7, m, 3.5f, 5, 0);
            Table_Text(s, pp, "方", x0 + 7, m + 5, 3.5f, 5, 0);
            Table_Text(s, pp, "向", x0 + 7, m + 10, 3.5f, 5, 0);
        };
        direction_label("Ｘ", mX);
        Table_Text(s, pp, "壁倍率", x0 + 21, T + 2.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "長 さ", x0 + 35, T + 2.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "個所数", x0 + 49, T + 2.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "壁量", x0 + 63, T + 2.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "存在壁量", x0 + 28, T + 5 * nX + 7.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "存在壁量", x0 + 28, T + 5 * (nX + nY) + 12.5f, 3.2f, 5, 10);
        direction_label("Ｙ", mY);

        auto entries = [&](int d, int count, float first_y, float total_y) {
            for (int k = 0; k < count; ++k) {
                const float y = first_y + 5.0f * static_cast<float>(k);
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
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Sonzai_Kabe(fl, d), 0), x0 + 69, total_y, 3.0f, 6, 0); });
        };
        entries(0, NX, T + 7.5f, T + 5 * nX + 7.5f);
        entries(1, NY, T + 5 * nX + 12.5f, T + 5 * (nX + nY) + 12.5f);
    }
    return T;
}

}  // namespace tarvelo
