#include "draw/report_text.h"

#include <algorithm>
#include <cmath>

#include "base/attempt.h"
#include "calc/geometry.h"

namespace tarvelo {

Page_Profile Printer_Profile() { return Page_Profile{}; }

Page_Profile Preview_Profile(int sheet) {
    Page_Profile pp;
    pp.Text = Text_Rule::Cell;
    pp.Main_Line_Color = 0;
    pp.Thin_Line_Color = 0;
    pp.Clear_On_Begin = true;
    pp.Only_Sheet = sheet;
    pp.Wall_Line_Width = 3;
    pp.Offsets.Kabe_Ryou_Heading = 1.5f;
    pp.Offsets.Zone_Kabe_Min_Rows = 3;
    pp.Sheet_Breaks = false;
    return pp;
}

Page_Profile Bord_Profile() {
    Page_Profile pp;
    pp.Text = Text_Rule::Cell;
    pp.Angled_Text = false;
    pp.Clear_On_Begin = true;
    pp.Opening_Blank = false;
    pp.Offsets.Kabe_Ryou_Heading = 1.0f;
    pp.Offsets.Zone_Kabe_Heading = 1.0f;
    pp.Offsets.Hensin_Heading = 1.0f;
    pp.Offsets.Hensin_Top = 3.5f;
    pp.Offsets.Hensin_Left = 25.0f;
    pp.Offsets.Zone_Kabe_Min_Rows = 3;
    pp.Table_White_Fill = true;
    pp.Thin_Corner_Diagonal = true;
    pp.Ng_Color = RGB(255, 0, 0);
    pp.Sheet_Breaks = false;
    return pp;
}

void Report_Text(Surface& s, const Page_Profile& pp, const std::string& Ts, float X, float Y, float Si, float Sc,
                 int Po, int Pi, float Ra, std::optional<Rgb_Color> COL) {
    if (pp.Text == Text_Rule::Anchored) {
        s.anchored_text(Ts, X, Y, Si, Sc, Ra, Po, Pi);
    } else if (pp.Text == Text_Rule::Paper) {
        if (Ts.empty()) return;
        Print_Text_Color(s, Ts, X, Y, Si, Sc, Po, Pi, Ra, COL.value_or(0));
    } else {
        Text_Out_PV(s, Ts, X, Y, Si, Sc, Po, Pi, Ra, COL);
    }
}

void Report_Angled_Text(Surface& s, const Page_Profile& pp, float X, float Y, const std::string& Ts, int Po,
                        float Ra, float Si, float Sc, float Pi) {
    if (!pp.Angled_Text) return;
    if (pp.Text == Text_Rule::Anchored) {
        const int spacing = std::isfinite(Pi) ? static_cast<int>(std::clamp(Pi, -32768.0f, 32767.0f)) : 0;
        s.anchored_text(Ts, X, Y, Si, Sc, Ra, Po, spacing);
        return;
    }
    Text_Print_PV(s, X, Y, Ts, Po, Ra, Si, Sc, Pi, -3.0f);
}

void Begin_Report_Page(Surface& s, const Page_Profile& pp) {
    if (pp.Clear_On_Begin) s.clear();
    s.draw_width = pp.Page_Line_Width;
    if (pp.Opening_Blank) Report_Text(s, pp, " ", 0, 0, 3, 100, 7, 100, 0, Rgb_Color{0});
}

Single Plan_Row_Y(const Project& p, const Sheet_Plan_Layout& at, float Sc, int n, Single y) {
    const Single fn = static_cast<Single>(n);
    const Single row = at.Screen_Flip ? Flip_Y(p, y) : -y;
    return (row + fn * p.Grid_Y(p.Grid_NY)) * Sc + 22.0f + at.Storey_Gap * fn;
}

void Set_Mark(Surface& s, const Project& p, const Page_Profile& pp, int Px, int Py, int Nw, float Sc, int Kn,
              Rgb_Color COL) {
    if (Px < 0 || Px > 50 || Py < 0 || Py > 50) return;
    Single cx = 0, cy = 0;
    // A grid without a last line in range places nothing.
    if (!Attempt([&] {
            cx = p.Grid_X(Px) * Sc + pp.Plan.Left;
            cy = Plan_Row_Y(p, pp.Plan, Sc, Kn, p.Grid_Y(Py));
        }))
        return;
    Single tx = cx + 0.75f, ty = cy;
    Single ax = cx + 2.05f, ay = cy + 1.1f;
    Single bx = cx + 2.05f, by = cy - 1.1f;
    Single angle = 0;
    if (Nw == 2) angle = 4.712385f;
    else if (Nw == 6) angle = 3.14159f;
    else if (Nw == 8) angle = 1.570795f;
    Rotate_Point(cx, cy, tx, ty, angle);
    Rotate_Point(cx, cy, ax, ay, angle);
    Rotate_Point(cx, cy, bx, by, angle);
    s.draw_width = pp.Mark_Line_Width;
    s.line(tx, ty, ax, ay, COL);
    s.line(bx, by, ax, ay, COL);
    s.line(tx, ty, bx, by, COL);
}

}  // namespace tarvelo
