/*
 * Draws the balance table as a fixed grid of 14 mm columns and 5 mm rows, then fills one 20 mm
 * band per storey, stacked upward from the frame's bottom B so that storey 1 sits lowest. Each
 * band holds four zone rows (X1, X2, Y1, Y2) and two direction rows whose ratio and verdict span
 * two zone rows each. Every value taken from the wall result or the overview goes through Attempt,
 * so a value that fails leaves only its cell blank.
 */
#include "checks/balance_table.h"

#include "base/attempt.h"
#include "checks/check_table_text.h"

namespace tarvelo {

bool Balance_Ok(float heki_ritu_hi, float juusoku_1, float juusoku_2) {
    return heki_ritu_hi >= 0.5f || (juusoku_1 > 1.0f && juusoku_2 > 1.0f);
}

float Draw_Balance_Table(const Project& p, Surface& s, const Page_Profile& pp, float T) {
    const int n = Table_Floors(p);
    // A 5 mm heading row plus 20 mm per storey: T = 100 gives B = 125 for one storey and 145 for
    // two.
    const float B = T + 5.0f + 20.0f * static_cast<float>(n);
    const Rgb_Color main = pp.Main_Line_Color, thin = pp.Thin_Line_Color;

    Table_Ground(s, pp, 25, T, 165, B);
    s.box(25, T, 165, B, main);
    s.line(25, T, 39, T + 5, Corner_Diagonal_Color(pp));
    s.line(25, T + 5, 165, T + 5, main);
    s.line(25, T + 25, 165, T + 25, main);
    s.line(39, T, 39, B, main);
    s.line(151, T, 151, B, main);
    for (float x : {53.0f, 67.0f, 81.0f, 95.0f, 109.0f, 123.0f, 137.0f}) s.line(x, T, x, B, thin);
    s.line(39, T + 15, 165, T + 15, thin);
    // Splits the lowest storey's band into its X and Y halves. With one storey this is T + 15
    // again, the same line as above.
    s.line(39, T + 20.0f * static_cast<float>(n) - 5.0f, 165, T + 20.0f * static_cast<float>(n) - 5.0f, thin);
    // Zone rows every 5 mm below the heading. i = 5 is skipped because T + 25 already carries the
    // main line between storeys, which a thin line would cover.
    for (int i = 2; i <= 4 * n; ++i) {
        if (i == 5) continue;
        const float y = T + 5.0f * static_cast<float>(i);
        s.line(53, y, 137, y, thin);
    }

    Table_Text(s, pp, Balance_Heading, 25, T - pp.Offsets.Kabe_Ryou_Heading, 3.8f, 1, 10);
    struct Head { const char* text; float x; int pi; };
    static const Head heads[] = {{"方向", 46, 100},    {"位置", 60, 100},   {"床面積", 74, 5},
                                 {"係数", 88, 100},    {"必要壁量", 102, 0}, {"存在壁量", 116, 0},
                                 {"充足率", 130, 5},   {"壁率比", 144, 5},   {"判定", 158, 100}};
    for (const Head& h : heads) Table_Text(s, pp, h.text, h.x, T + 2.5f, 3.2f, 5, h.pi);

    static const char* const zone_names[4] = {"X1", "X2", "Y1", "Y2"};
    const auto& r = p.Kabe_Ryou;
    for (int fl = 0; fl < n; ++fl) {
        // Storey fl's band ends at Yb, so storey 0 takes the bottom band and storey 1 takes the
        // band above it.
        const float Yb = B - 20.0f * static_cast<float>(fl);
        Table_Text(s, pp, Storey_Label(fl), 32, Yb - 10, 3.2f, 5, 50);
        Table_Text(s, pp, "Ｘ", 46, Yb - 15, 3.2f, 5, 0);
        Table_Text(s, pp, "Ｙ", 46, Yb - 5, 3.2f, 5, 0);
        for (int z = 0; z < 4; ++z) {
            // Centres of the four 5 mm zone rows, at Yb - 17.5, -12.5, -7.5 and -2.5, in the order
            // X1, X2, Y1, Y2.
            const float y = Yb - 17.5f + 5.0f * static_cast<float>(z);
            Table_Text(s, pp, zone_names[z], 60, y, 3.2f, 5, 50);
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Zone_Menseki(fl, z), 2), 80, y, 3.0f, 6, 0); });
            Attempt([&] { Table_Text(s, pp, p.Gaiyou.ZoonKeisuu(fl * 4 + z), 88, y, 3.0f, 5, 0); });
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Hituyo_Kabe_Zone(fl, z), 0), 108, y, 3.0f, 6, 0); });
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Sonzai_Kabe_Zone(fl, z), 0), 122, y, 3.0f, 6, 0); });
            Attempt([&] { Table_Text(s, pp, Table_Number(r.Zone_Juusoku(fl, z), 3), 136, y, 3.0f, 6, 0); });
        }
        for (int d = 0; d < 2; ++d) {
            // Each direction row is centred in a 10 mm half of the band, at Yb - 15 for X and Yb -
            // 5 for Y.
            const float y = Yb - 15.0f + 10.0f * static_cast<float>(d);
            // The ratio and the verdict share one Attempt: if the ratio fails, neither is drawn.
            Attempt([&] {
                const float ratio = r.Heki_Ritu_Hi(fl, d);
                Table_Text(s, pp, Table_Number(ratio, 3), 150, y, 3.0f, 6, 0);
                // Direction d judges zones 2d and 2d+1, so X uses X1 and X2. For example, ratio
                // 0.4 with sufficiencies 1.2 and 1.05 gives OK, while 0.4 with 1.2 and 1.0 gives
                // NG.
                Verdict_Text(s, pp, p, Balance_Ok(ratio, r.Zone_Juusoku(fl, 2 * d), r.Zone_Juusoku(fl, 2 * d + 1)),
                             158, y);
            });
        }
    }
    return B;
}

}  // namespace tarvelo
