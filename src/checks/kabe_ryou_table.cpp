/*
 * Draws the wall-quantity table: a two-row heading, then one 10 mm band per storey with an X row
 * and a Y row, the upper storey on top. Wind area and wind quantity are given per direction. Floor
 * area, earthquake coefficient and earthquake quantity are one value per storey, centred across
 * both rows. The wind-pressure coefficient is one value for the whole table. For each direction,
 * the larger of the two required quantities is judged against the existing one.
 */
#include "checks/kabe_ryou_table.h"

#include <algorithm>

#include "base/attempt.h"
#include "checks/check_table_text.h"

namespace tarvelo {

float Draw_Kabe_Ryou_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    const int F = Table_Floors(p);
    // A 10 mm heading plus 10 mm per storey: T = 10 gives B = 40 for two storeys.
    const float B = T + 10.0f + 10.0f * static_cast<float>(F);
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;

    Table_Ground(s, pp, 25, T, 179, B);
    s.box(25, T, 179, B, main);
    s.line(25, T + 10, 179, T + 10, main);
    s.line(25, T, 39, T + 10, Corner_Diagonal_Color(pp));
    // The main rule at T + 20 breaks at the coefficient column from 67 to 81. That column holds
    // one wind-pressure coefficient spanning every storey.
    s.line(25, T + 20, 67, T + 20, main);
    s.line(81, T + 20, 179, T + 20, main);
    for (float x : {39.0f, 95.0f, 137.0f, 151.0f, 165.0f}) s.line(x, T, x, B, main);
    for (float x : {53.0f, 67.0f, 81.0f, 109.0f, 123.0f}) s.line(x, T + 5, x, B, thin);
    s.line(39, T + 5, 137, T + 5, thin);
    // The X/Y split of each storey band, at T + 15 and T + 25. It is drawn only in the
    // per-direction columns: it skips the shared coefficient column and the per-storey earthquake
    // columns from 95 to 137.
    for (int k = 1; k <= F; ++k) {
        const float y = T + 5.0f + 10.0f * static_cast<float>(k);
        s.line(39, y, 67, y, thin);
        s.line(81, y, 95, y, thin);
        s.line(137, y, 179, y, thin);
    }

    Table_Text(s, pp, Kabe_Ryou_Heading, 25, T - pp.Offsets.Kabe_Ryou_Heading, 3.8f, 1, 10);
    if (!Verdicts_Valid(p)) Table_Text(s, pp, Incomplete_Note, 179, T - 6.5f, 2.5f, 3, 10, pp.Ng_Color);

    struct Head { const char* text; float x, dy; int pi; };
    static const Head heads[] = {
        {"暴風時における必要壁量", 67, 2.5f, 5}, {"方向", 46, 7.5f, 5},   {"見付面積", 60, 7.5f, 5},
        {"係数", 74, 7.5f, 5},                 {"壁量", 88, 7.5f, 5},   {"地震時における必要壁量", 116, 2.5f, 0},
        {"床面積", 102, 7.5f, 5},              {"係数", 116, 7.5f, 5},  {"壁量", 130, 7.5f, 5},
        {"必要", 144, 2.5f, 5},                {"壁量", 144, 7.5f, 5},  {"存在", 158, 2.5f, 5},
        {"壁量", 158, 7.5f, 5},                {"判定", 172, 5.0f, 100},
    };
    for (const Head& h : heads) Table_Text(s, pp, h.text, h.x, T + h.dy, 3.2f, 5, h.pi);

    const auto& r = p.Kabe_Ryou;
    for (int fl = 0; fl < F; ++fl) {
        // Storey 0 takes the bottom band: with two storeys, its band starts at T + 20 and storey
        // 1's band at T + 10.
        const float Y = T + 10.0f + 10.0f * static_cast<float>(F - 1 - fl);
        const float m = Y + 5.0f;
        const float row[2] = {Y + 2.5f, Y + 7.5f};
        Table_Text(s, pp, Storey_Label(fl), 32, m, 3.2f, 5, 50);
        Table_Text(s, pp, "Ｘ", 46, row[0], 3.2f, 5, 0);
        Table_Text(s, pp, "Ｙ", 46, row[1], 3.2f, 5, 0);
        // The value is computed inside Attempt, so a box or result that throws blanks only its own
        // cell.
        auto number = [&](auto value, int decimals, float x, float y, int po = 6) {
            Attempt([&] { Table_Text(s, pp, Table_Number(value(), decimals), x, y, 3.0f, po, 5); });
        };
        for (int d = 0; d < 2; ++d)
            number([&] { return Box_Single(p.Gaiyou.MitukeMenseki(fl * 2 + d)); }, 2, 66, row[d]);
        for (int d = 0; d < 2; ++d) number([&] { return r.Hituyo_Kabe_Kaze(fl, d); }, 0, 94, row[d]);
        number([&] { return Box_Single(p.Gaiyou.YukaMenseki(fl)); }, 2, 108, m);
        number([&] { return Box_Single(p.Gaiyou.JisinKeisuu(fl)); }, 2, 116, m, 5);
        number([&] { return r.Hituyo_Kabe_Jisin(fl); }, 0, 136, m);
        for (int d = 0; d < 2; ++d) {
            Attempt([&] {
                // Wind 800 and earthquake 950 give a required quantity of 950; existing 1000 then
                // gives OK. A tie also passes.
                const float required = std::max(r.Hituyo_Kabe_Kaze(fl, d), r.Hituyo_Kabe_Jisin(fl));
                const float existing = r.Sonzai_Kabe(fl, d);
                Table_Text(s, pp, Table_Number(required, 0), 150, row[d], 3.0f, 6, 5);
                Table_Text(s, pp, Table_Number(existing, 0), 164, row[d], 3.0f, 6, 5);
                // Both numbers and the verdict share one Attempt: if either value fails, all three
                // cells stay blank.
                Verdict_Text(s, pp, p, existing >= required, 172, row[d]);
            });
        }
    }
    // The coefficient is centred over all storey bands: at T + 15 for one storey and T + 20 for
    // two.
    Table_Text(s, pp, p.Gaiyou.HuuatuKeisuu, 74, B - 5.0f * static_cast<float>(F), 3.0f, 5, 5);
    return B;
}

}  // namespace tarvelo
