/*
 * Draws a fixed key for the 1/4-zone names: a 50 × 30 mm X box in three horizontal bands and a
 * like Y box in three vertical strips, each with its outer two shaded, then a caption to their
 * right.
 */
#include "checks/zone_diagram.h"

#include "checks/check_table_text.h"

namespace tarvelo {

void Draw_Zone_Diagram(Surface& s, const Page_Profile& pp, float D) {
    const Rgb_Color shade = RGB(210, 210, 210), frame = pp.Main_Line_Color;
    s.fill_box(25, D, 75, D + 7.5f, shade);
    s.fill_box(25, D + 22.5f, 75, D + 30, shade);
    s.box(25, D, 75, D + 30, frame);
    s.box(25, D + 7.5f, 75, D + 22.5f, frame);
    // Labels stand at band middles: 3.75 halves the 7.5 mm top band and 26.25 the bottom one.
    Table_Text(s, pp, "Ｘ２", 50, D + 3.75f, 4.0f, 5, 0);
    Table_Text(s, pp, "Ｘ３", 50, D + 15, 4.0f, 5, 0);
    Table_Text(s, pp, "Ｘ１", 50, D + 26.25f, 4.0f, 5, 0);

    s.fill_box(95, D, 107.5f, D + 30, shade);
    s.fill_box(132.5f, D, 145, D + 30, shade);
    s.box(95, D, 145, D + 30, frame);
    s.box(107.5f, D, 132.5f, D + 30, frame);
    Table_Text(s, pp, "Ｙ１", 101.25f, D + 15, 4.0f, 5, 0);
    Table_Text(s, pp, "Ｙ３", 120, D + 15, 4.0f, 5, 0);
    Table_Text(s, pp, "Ｙ２", 138.75f, D + 15, 4.0f, 5, 0);

    Table_Text(s, pp, "1/4ゾーンの位置関係図", 150, D + 15, 3.2f, 4, 0);
}

}  // namespace tarvelo
