#include "eccentricity/hensin_page.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "calc/calc_bounds.h"
#include "draw/report_text.h"
#include "eccentricity/floor_sums.h"
#include "eccentricity/gousin_tables.h"
#include "eccentricity/hensin_table.h"

namespace tarvelo {

namespace {

// Signed outline area in m2 as the area routine gives it.
Single Outline_Area(const Project& p, int fl) { return Floor_Sa_Total(p, fl) / 2.0f; }

// The storey weight of the outline method: the number that starts its box, 0
// when there is none or it does not fit a Single.
Single Storey_Weight(const Project& p, int fl) {
    return To_Single(Val(p.Gaiyou.Omomi(fl))).value_or(0.0f);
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
            const Single w = Storey_Weight(p, fl);
            // The outline's size, whichever way it runs, like its Sx and Sy terms.
            sum_aw += std::fabs(Outline_Area(p, fl)) * w;
            sum_sx += std::fabs(sums.Sx[fl] * w / 6.0f);
            sum_sy += std::fabs(sums.Sy[fl] * w / 6.0f);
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
    return y;
}

void Draw_Hensin_Page(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    float y = Draw_Jyuusin_Section(p, s, pp, 15);
    y = Draw_Gousin_Tables(p, s, pp, y);
    Draw_Hensin_Table(p, s, pp, y);
}

}  // namespace tarvelo
