/*
 * Draws the zone floor-area page: a table with each storey's four zones, showing area, storage
 * area and their sum, and then the zone wall tallies from the y that this table returns. Storeys
 * run from the top down, with the upper storey first. Each zone's three cells are read from the
 * overview boxes together, so a box that fails blanks all three cells of that zone.
 */
#include "checks/kabe_page.h"

#include "base/attempt.h"
#include "checks/check_table_text.h"
#include "checks/zone_kabe_table.h"
#include "draw/report_text.h"

namespace tarvelo {

float Draw_Zone_Area_Table(const Project& p, Surface& s, const Page_Profile& pp, float Y) {
    const int F = Table_Floors(p);
    // A 5 mm heading row plus three 5 mm rows per storey. With F = 2 and Y = 15, the frame ends at
    // 50 and the next table starts at 58.
    const float B = Y + 15.0f * static_cast<float>(F) + 5.0f;
    const Rgb_Color frame = pp.Main_Line_Color;

    Table_Text(s, pp, Zone_Area_Heading, 25, Y - 1.5f, 3.8f, 1, 10);
    static const char* const names[4] = {"Ｘ１", "Ｘ２", "Ｙ１", "Ｙ２"};
    for (int z = 0; z < 4; ++z) Table_Text(s, pp, names[z], 60.0f + 14.0f * z, Y + 2.5f, 3.2f, 5, 10);
    s.box(25, Y, 109, B, frame);
    // The inner box encloses the upper storey's rows; with two storeys, the lower storey's rows
    // are closed by the outer frame.
    s.box(25, Y + 5, 109, Y + 20, frame);
    // The corner diagonal crosses both the storey column and the row-label column.
    s.line(25, Y, 53, Y + 5, frame);
    s.line(39, Y + 5, 39, B, frame);
    for (float x : {53.0f, 67.0f, 81.0f, 95.0f}) s.line(x, Y, x, B, frame);
    for (int k = 0; k < F; ++k) {
        const float Tk = Y + 5.0f + 15.0f * static_cast<float>(k);
        s.line(39, Tk + 5, 109, Tk + 5, frame);
        s.line(39, Tk + 10, 109, Tk + 10, frame);
    }
    for (int k = 0; k < F; ++k) {
        // k = 0 is the top block, so with two storeys "2階" comes first.
        const int fl = F - 1 - k;
        const float Tk = Y + 5.0f + 15.0f * static_cast<float>(k);
        Table_Text(s, pp, "区分面積", 46, Tk + 2.5f, 3.2f, 5, 10);
        Table_Text(s, pp, Storey_Label(fl), 32, Tk + 7.5f, 3.2f, 5, 50);
        Table_Text(s, pp, "物置面積", 46, Tk + 7.5f, 3.2f, 5, 10);
        Table_Text(s, pp, "TOTAL", 46, Tk + 12.5f, 3.2f, 5, 20);
        for (int z = 0; z < 4; ++z) {
            // Numbers sit 1 mm left of each zone column's right rule, at 67, 81, 95 and 109.
            const float x = 66.0f + 14.0f * static_cast<float>(z);
            Attempt([&] {
                // The overview boxes are indexed storey by storey, four zones each: storey 2's Y2
                // is index 7.
                const float A = Box_Single(p.Gaiyou.ZoonMenkeki(fl * 4 + z));
                const float S = Box_Single(p.Gaiyou.MonookiMenkeki(fl * 4 + z));
                Table_Text(s, pp, Table_Number(A, 2), x, Tk + 2.5f, 3.0f, 6, 0);
                // A storage area other than 0 is shown, a negative one too:
                // it counts in the total below.
                if (S != 0) Table_Text(s, pp, Table_Number(S, 2), x, Tk + 7.5f, 3.0f, 6, 0);
                // The total is always shown, even when the storage area is 0 and its own cell is
                // left empty.
                Table_Text(s, pp, Table_Number(A + S, 2), x, Tk + 12.5f, 3.0f, 6, 0);
            });
        }
    }
    return Y + 15.0f * static_cast<float>(F) + 13.0f;
}

void Draw_Kabe(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    float Page_Y = 15;
    Page_Y = Draw_Zone_Area_Table(p, s, pp, Page_Y);
    Draw_Zone_Kabe_Table(p, s, pp, Page_Y);
}

}  // namespace tarvelo
