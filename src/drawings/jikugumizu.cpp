/*
 * Lays out the framing elevations on pages and draws them. Plan_Elevation_Pages and
 * Draw_Jikugumizu call Elevation_Sheet_Layout with the same paper mode and storey count, so the
 * slots planned and the page numbers printed agree. The plan fills slots across the columns, then
 * down the rows, then onto a new page; the drawing walks the slots in that order and puts each
 * lower storey 3000 model mm below its upper one.
 */
#include "drawings/jikugumizu.h"

#include <cmath>
#include <string>

#include "base/attempt.h"
#include "draw/report_text.h"
#include "drawings/jikugumi_line.h"
#include "drawings/sheet_common.h"

namespace tarvelo {

namespace {

int Paper_Mode(const Project& p) {
    const int paper = Group_Paper(p.Print, Group_Jikugumi);
    // Any paper other than the two landscape sizes uses the A4 portrait layout.
    return paper == Paper_A4_Landscape ? 1 : paper == Paper_A3_Landscape ? 2 : 0;
}

}  // namespace

Elevation_Page_Layout Elevation_Sheet_Layout(int paper_mode, bool two_storeys) {
    Elevation_Page_Layout l;
    // Two storeys need a taller slot: 85 mm against 55 mm for one.
    l.pitch = two_storeys ? 85.0f : 55.0f;
    switch (paper_mode) {
    case 1:
        l.columns = 2, l.left_x = 10, l.right_x = 160, l.first_y = 50;
        l.rows = two_storeys ? 2 : 3;
        l.number_x = 285, l.number_y = 190;
        break;
    case 2:
        l.columns = 2, l.left_x = 20, l.right_x = 215, l.first_y = 40;
        l.rows = two_storeys ? 3 : 4;
        l.number_x = 400, l.number_y = 277;
        break;
    default:
        l.columns = 1, l.left_x = 20, l.right_x = 20, l.first_y = 40;
        l.rows = two_storeys ? 3 : 4;
        l.number_x = 190, l.number_y = 277;
        break;
    }
    return l;
}

Elevation_Plan Plan_Elevation_Pages(const Project& p) {
    Elevation_Plan plan;
    const Elevation_Page_Layout l = Elevation_Sheet_Layout(Paper_Mode(p), p.Floor_Count != 1);
    int page = 1, row = 0, column = 0;
    bool fresh = false;
    auto place = [&](int txy, int tn) {
        // Example: A4 landscape with two storeys holds 2 columns by 2 rows, so the fifth elevation
        // opens page 2 at the left column and first row.
        plan.items.push_back({txy, tn, page, column == 0 ? l.left_x : l.right_x,
                              l.first_y + l.pitch * static_cast<float>(row)});
        fresh = false;
        if (++column < l.columns) return;
        column = 0;
        if (++row < l.rows) return;
        row = 0;
        ++page;
        fresh = true;
    };
    for (int j = 0; j <= Sheet_Last_Y(p); ++j)
        Attempt([&] {
            if (Line_Has_Wall(p, 0, j)) place(0, j);
        });
    for (int i = 0; i <= Sheet_Last_X(p); ++i)
        Attempt([&] {
            if (Line_Has_Wall(p, 1, i)) place(1, i);
        });
    // A last page that the last elevation filled ends there: no page follows.
    plan.pages = fresh ? page - 1 : page;
    return plan;
}

float Jikugumizu_Scale(const Print_Options& o) { return Sheet_Scale(o.Combo2, 100, 300); }

void Draw_Jikugumizu(const Project& p, Surface& s, const Page_Profile& pp) {
    const float scale = Jikugumizu_Scale(p.Print);
    const float k = 1.0f / scale;
    // Text is 3 mm at 1/100 and shrinks with the scale: at 1/300 the factor is about 0.644, giving
    // about 1.93 mm.
    const float t = 3.0f * Sheet_Size_Factor(scale);
    Begin_Report_Page(s, pp);
    const Elevation_Plan plan = Plan_Elevation_Pages(p);
    // The page is begun before this test, so a sheet past the last one still gets its opening
    // blank.
    if (pp.Only_Sheet > plan.pages) return;
    const Elevation_Page_Layout l = Elevation_Sheet_Layout(Paper_Mode(p), p.Floor_Count != 1);
    Elevation_Model m = Prepare_Elevation_Model(p, p.Print.Col_Chk_J);
    const int top = p.Floor_Count == 2 ? 1 : 0;
    auto page_number = [&](int page) {
        Report_Text(s, pp, "Page-" + std::to_string(page), l.number_x, l.number_y, 3, 100, 3, 0, 0, Rgb_Color{0});
    };
    int page = 1;
    for (const Elevation_Slot& e : plan.items) {
        // When drawing every sheet, the finished page gets its number before the page break; for a
        // single sheet the counter only follows the slots.
        if (e.page != page) {
            if (pp.Only_Sheet == 0) {
                page_number(page);
                s.new_page();
            }
            page = e.page;
        }
        if (pp.Only_Sheet != 0 && e.page != pp.Only_Sheet) continue;
        float by = e.y;
        for (int fl = top; fl >= 0; --fl) {
            Attempt([&] { Draw_Elevation_Storey(s, pp, m, fl, e.txy, e.tn, e.x, by, k, t); });
            by += 3000.0f * k;
        }
    }
    page_number(pp.Only_Sheet == 0 ? plan.pages : pp.Only_Sheet);
    s.draw_width = 1;
    s.draw_style = 0;
}

}  // namespace tarvelo
