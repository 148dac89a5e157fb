/*
 * Builds the three page profiles by overriding Page_Profile defaults, and sends each report text
 * to the primitive that the profile's text rule picks.
 */
#include "draw/report_text.h"

#include <algorithm>
#include <cmath>


namespace tarvelo {

// The printer profile is the defaults unchanged.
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
    // Three X rows against the default two; Draw_Zone_Kabe_Table lays out its sheets by the
    // default count, so this changes only the block height on this surface.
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
        // An empty text draws nothing on paper, while the other rules pass it on to their
        // primitive.
        if (Ts.empty()) return;
        // With no colour given, the paper rule draws in 0, black.
        Print_Text_Color(s, Ts, X, Y, Si, Sc, Po, Pi, Ra, COL.value_or(0));
    } else {
        Text_Out_PV(s, Ts, X, Y, Si, Sc, Po, Pi, Ra, COL);
    }
}

void Report_Angled_Text(Surface& s, const Page_Profile& pp, float X, float Y, const std::string& Ts, int Po,
                        float Ra, float Si, float Sc, float Pi) {
    if (!pp.Angled_Text) return;
    if (pp.Text == Text_Rule::Anchored) {
        // The float spacing becomes an int: non-finite gives 0, others are clamped to the 16-bit
        // range and truncated, e.g. 40000.5 gives 32767 and -2.7 gives -2.
        const int spacing = std::isfinite(Pi) ? static_cast<int>(std::clamp(Pi, -32768.0f, 32767.0f)) : 0;
        s.anchored_text(Ts, X, Y, Si, Sc, Ra, Po, spacing);
        return;
    }
    Text_Print_PV(s, X, Y, Ts, Po, Ra, Si, Sc, Pi, -3.0f);
}

void Begin_Report_Page(Surface& s, const Page_Profile& pp) {
    if (pp.Clear_On_Begin) s.clear();
    s.draw_width = pp.Page_Line_Width;
    // The blank's colour is passed explicitly, so it is black under the cell rule too, whatever
    // colour is in force.
    if (pp.Opening_Blank) Report_Text(s, pp, " ", 0, 0, 3, 100, 7, 100, 0, Rgb_Color{0});
}

}  // namespace tarvelo
