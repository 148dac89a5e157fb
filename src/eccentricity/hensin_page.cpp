#include "eccentricity/hensin_page.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "calc/calc_bounds.h"
#include "draw/report_sheets.h"
#include "draw/report_text.h"
#include "eccentricity/floor_sums.h"
#include "eccentricity/gousin_tables.h"
#include "eccentricity/hensin_table.h"

namespace tarvelo {

namespace {

// Signed outline area in m2 as the area routine gives it.
Single Outline_Area(const Project& p, int fl) { return Floor_Sa_Total(p, fl) / 2.0f; }

// The storey weight of the outline method: the number that starts its box
// (0 when there is none), as read from a text, in double.
double Storey_Weight(const Project& p, int fl) { return Val(p.Gaiyou.Omomi(fl)); }

// A running Single sum with a term taken in double: the sum goes on in
// double and is stored as a Single; a result beyond the Single range leaves
// the sum as it was.
void Add_Term(Single& sum, double term) {
    if (const auto v = To_Single(static_cast<double>(sum) + term)) sum = *v;
}

}  // namespace

float Draw_Jyuusin_Section(const Project& p, Surface& s, const Page_Profile& pp, float top) {
    const bool outline = p.Ctl.D_Chk(3);
    const Floor_Sums sums = Calc_Floor_Sums(p);
    auto text = [&](const std::string& t, float x, float y, int anchor, int spacing) {
        Report_Text(s, pp, t, x, y, 3.2f, 100, anchor, spacing);
    };
    float y = top;
    Report_Text(s, pp, "◆ 重心計算", 25, y - 1.5f, 3.8f, 100, 1, 10);
    y += 4;
    text("重心位置", 40, y, 2, 5);
    text("Gx[m]", 65, y, 3, 5);
    text(outline ? "=Σ1/6･Sx･W" : "=Σ(A･W･Xo)", 86, y, 3, 5);
    text("/", 90, y, 3, 5);
    text(outline ? "(A･W) " : "Σ(A･W)", 105, y, 3, 5);
    text("Gy[m]", 125, y, 3, 5);
    text(outline ? "Σ1/6･Sy･W" : "=Σ(A･W･Yo)", 146, y, 3, 5);
    text("/", 150, y, 3, 5);
    text(outline ? "(A･W) " : "Σ(A･W)", 165, y, 3, 5);
    y += 6;

    Single sum_aw = 0, sum_sx = 0, sum_sy = 0;
    const auto& h = p.Hensin;
    for (int fl = Floors_In_Use(p) - 1; fl >= 0; --fl) {
        const float yr = y - 3.0f * static_cast<float>(fl);
        Single aw = sums.AW[fl], awx = sums.AWX[fl], awy = sums.AWY[fl];
        if (outline) {
            const double w = Storey_Weight(p, fl);
            // The outline's size, whichever way it runs, like its Sx and Sy terms.
            Add_Term(sum_aw, static_cast<double>(std::fabs(Outline_Area(p, fl))) * w);
            Add_Term(sum_sx, std::fabs(static_cast<double>(sums.Sx[fl]) * w / 6.0));
            Add_Term(sum_sy, std::fabs(static_cast<double>(sums.Sy[fl]) * w / 6.0));
            aw = sum_aw, awx = sum_sx, awy = sum_sy;
        }
        text(std::to_string(fl + 1) + "階", 40, yr, 2, outline ? 10 : 1);
        text(Format_Value(h.Jyuusin_X(fl) / 1000.0f, 3, 0), 65, yr, 3, 5);
        text(Format_Value(awx, 2, 0), 86, yr, 3, 5);
        text("/", 90, yr, 3, 5);
        text(Format_Value(aw, 2, 0), 105, yr, 3, 5);
        text(Format_Value(h.Jyuusin_Y(fl) / 1000.0f, 3, 0), 125, yr, 3, 5);
        text(Format_Value(awy, 2, 0), 146, yr, 3, 5);
        text("/", 150, yr, 3, 5);
        text(Format_Value(aw, 2, 0), 165, yr, 3, 5);
    }
    return top + Jyuusin_Section_Depth;
}

void Draw_Hensin_Page(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Sheets sheets(s, pp);
    const float top = 15;
    if (sheets.shown()) Draw_Jyuusin_Section(p, s, pp, top);
    float y = Draw_Gousin_Tables(p, s, pp, sheets, top + Jyuusin_Section_Depth);
    // The eccentricity table is never cut: when it would pass the sheet's
    // bottom it goes whole on the next sheet, its heading where the heading
    // of a continued sheet stands.
    if (y + Hensin_Table_Depth(p, pp) > Drawable_Bottom(s))
        y = sheets.next("") - 1.5f - (pp.Offsets.Hensin_Top - pp.Offsets.Hensin_Heading);
    if (sheets.shown()) Draw_Hensin_Table(p, s, pp, y);
}

}  // namespace tarvelo
