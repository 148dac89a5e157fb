#pragma once
// Texts and marks of the report pages, placed by the rule of the page's profile.
//
// A page calls Report_Text, Report_Angled_Text and Begin_Report_Page with the
// profile it was given; the profile decides where the text lands (the
// primitives behind them are in draw/text_output.h).

#include <optional>
#include <string>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "draw/text_output.h"

namespace tarvelo {

// A report text on the page's surface: the paper rule (colour COL, or black,
// and black again afterwards), the cell rule (colour COL, or the one in
// force, staying) or, on a CAD drawing, the whole text by its anchor, as the
// profile says.
void Report_Text(Surface& s, const Page_Profile& pp, const std::string& Ts, float X, float Y, float Si, float Sc,
                 int Po, int Pi, float Ra = 0, std::optional<Rgb_Color> COL = std::nullopt);

// An angled report text (paper rule, offset -3 mm, colour in force; on a CAD
// drawing whole by its anchor); nothing on a surface without angled text.
void Report_Angled_Text(Surface& s, const Page_Profile& pp, float X, float Y, const std::string& Ts, int Po,
                        float Ra, float Si, float Sc, float Pi);

// The start of every report page: the window cleared (when the profile says
// so), the page's line width, and the opening blank " " at (0, 0), anchor 7,
// 3 mm, spacing 100, black. On paper the blank is what starts the sheet.
void Begin_Report_Page(Surface& s, const Page_Profile& pp);

}  // namespace tarvelo
