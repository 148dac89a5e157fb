/*
 * Prints one report through the program's print run while copying what its page lays out, then
 * holds those sheets against the preview's sheets one by one. The copy comes from putting a Copied
 * function in the report's page slot, which draws the page onto a recording surface sized like the
 * printer's sheet as well as onto the real one. A file-level pointer carries the copy target from
 * Print_Report into Copied, and it is set only while the run lasts. Each sheet's calls are split
 * into texts and rules, and the first pair that differs is reported.
 */
#include "support/report_sheet_pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "checks/preview.h"
#include "checks/sheet_filter.h"
#include "draw/report_text.h"
#include "model/project.h"
#include "support/command_output.h"
#include "support/print_anyway.h"

namespace tarvelo::test {

// Kinds 0 and 1 map to buttons 0 and 1, kinds 7 and 8 to buttons 3 and 4, and every other value to
// button 2. For example, kind 5 maps to 2.
int Kind_Button(int kind) { return kind == 0 ? 0 : kind == 1 ? 1 : kind == 7 ? 3 : kind == 8 ? 4 : 2; }

namespace {

// Where the page of the report being printed copies what it lays out.
std::vector<Call>* copy_to = nullptr;

// The program's page of a kind, laid out a second time on a recording of
// the printer's sheet.
template <int Kind>
void Copied(const Project& p, Surface& s, const Page_Profile& pp) {
    const Page_Fn page = Preview_Page(Program_Report_Pages(), Kind);
    // The run looks ahead on a sheet filter of its own for the first sheet's
    // orientation: that is not the printer's sheet.
    if (copy_to && !dynamic_cast<const Sheet_Filter*>(&s)) {
        // The copy takes the real surface's size and resolution, so its tables break where they
        // break on the printer's sheet.
        Recording_Surface copy(s.device_width_px(), s.device_height_px(), s.dots_per_mm());
        copy.set_scale_mm();
        // The target is replaced, not appended to, so it keeps only the last copy laid out.
        page(p, copy, pp);
        *copy_to = copy.calls;
    }
    page(p, s, pp);
}

// One instantiation per kind 0 to 8, picked by kind in Print_Report.
constexpr Page_Fn Copying[9] = {Copied<0>, Copied<1>, Copied<2>, Copied<3>, Copied<4>,
                                Copied<5>, Copied<6>, Copied<7>, Copied<8>};

bool Near(float a, float b) { return std::fabs(a - b) < 0.005f; }

// A text of the sheet, but the opening blank of a page.
bool Is_Text(const Call& c) { return c.kind == "text" && !(c.text == " " && c.x1 == 0 && c.y1 == 0); }
bool Is_Rule(const Call& c) {
    return c.kind == "line" || c.kind == "box" || c.kind == "fill_box" || c.kind == "circle" || c.kind == "polygon";
}

std::string Describe(const Call& c) {
    std::string d = c.kind + " '" + c.text + "' (" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ")";
    if (c.kind != "text") d += "-(" + std::to_string(c.x2) + ", " + std::to_string(c.y2) + ")";
    return d;
}

// Matches when the string and x agree and y equals the printed y or the cell top derived from it.
// For a font_size of 10.792, h is 3.8 and the cell is y1 - 0.8. A text 3.8 mm high also matches
// when it is shifted further by the difference of the two profiles' Kabe_Ryou heading offsets.
bool Same_Text(const Call& shown, const Call& printed) {
    if (shown.text != printed.text || !Near(shown.x1, printed.x1)) return false;
    const float h = printed.font_size / 2.84f;  // paper's glyphs are h x 2.84 points
    const float cell = printed.y1 - (h - 3);
    if (Near(shown.y1, cell) || Near(shown.y1, printed.y1)) return true;
    const float heading =
        Printer_Profile().Offsets.Kabe_Ryou_Heading - Preview_Profile().Offsets.Kabe_Ryou_Heading;
    return Near(h, 3.8f) && Near(shown.y1, cell + heading);
}

bool Same_Rule(const Call& a, const Call& b) {
    if (a.kind != b.kind || a.pts.size() != b.pts.size()) return false;
    for (std::size_t i = 0; i < a.pts.size(); ++i)
        if (!Near(a.pts[i].x, b.pts[i].x) || !Near(a.pts[i].y, b.pts[i].y)) return false;
    return Near(a.x1, b.x1) && Near(a.y1, b.y1) && Near(a.x2, b.x2) && Near(a.y2, b.y2) && Near(a.r, b.r) &&
           Near(a.start, b.start) && Near(a.end, b.end) && Near(a.aspect, b.aspect);
}

std::vector<const Call*> Calls(const Recording_Surface& s, bool (*which)(const Call&)) {
    std::vector<const Call*> r;
    for (const Call& c : s.calls)
        if (which(c)) r.push_back(&c);
    return r;
}

std::string First_Difference(const std::vector<const Call*>& shown, const std::vector<const Call*>& printed,
                             bool (*same)(const Call&, const Call&)) {
    // Runs to the longer list's length, so a call missing on either side shows as "(end)". The
    // result is empty only when the lengths agree and every pair matches.
    for (std::size_t i = 0; i < std::max(shown.size(), printed.size()); ++i) {
        if (i < shown.size() && i < printed.size() && same(*shown[i], *printed[i])) continue;
        return std::to_string(i) + ": " + (i < shown.size() ? Describe(*shown[i]) : "(end)") + " against " +
               (i < printed.size() ? Describe(*printed[i]) : "(end)");
    }
    return {};
}

}  // namespace

Printed_Report Print_Report(Project& p, Printer_Port& printer, int kind) {
    Report_Pages one;
    // Only this kind's slot is set to its copying page. A kind outside 0..8 sets none.
    if (kind >= 0 && kind <= 8) one.*Preview_Slots[kind] = Copying[kind];
    std::vector<Call> copied;
    copy_to = &copied;
    Printed_Report r;
    // Answers Yes to every question until this function returns, so a report that does not fit the
    // paper still prints.
    const Print_Anyway anyway(p);
    r.outcome = Print_Run(p, printer, one);
    copy_to = nullptr;
    // Sheets are split at the copy's new_page calls and kept only when the run printed.
    if (r.outcome == Print_Outcome::Printed) r.sheets = Split_Sheets(copied);
    return r;
}

Recording_Surface Preview_Sheet_N(Project& p, int kind, int n, Sheet_Size printable) {
    p.Win.PV_Kind = static_cast<Integer>(kind);
    p.Win.PV_Page = static_cast<Integer>(n);
    const Sheet_Size sheet = Preview_Button(p.Print, Kind_Button(kind)).sheet;
    // The window is scaled to the sheet in millimetres, so its calls compare directly with the
    // copy's millimetre coordinates.
    Recording_Surface window(sheet.width * 4, sheet.height * 4, 3.78);
    window.set_scale(0, 0, sheet.width, sheet.height);
    Draw_Preview(p, window, Program_Report_Pages(), printable);
    return window;
}

std::string Sheet_Difference(const Recording_Surface& shown, const Recording_Surface& printed) {
    std::string d = First_Difference(Calls(shown, Is_Text), Calls(printed, Is_Text), Same_Text);
    if (!d.empty()) return "text " + d;
    d = First_Difference(Calls(shown, Is_Rule), Calls(printed, Is_Rule), Same_Rule);
    if (!d.empty()) return "line " + d;
    return {};
}

}  // namespace tarvelo::test

namespace tarvelo::test {

void Expect_Previewed_As_Printed(Project& p, Printer_Port& printer, int kind,
                                 const std::function<std::string()>& document) {
    const Printed_Report printed = Print_Report(p, printer, kind);
    // Stops the test when the run did not print, since there are no sheets to compare.
    ASSERT_EQ(printed.outcome, Print_Outcome::Printed);
    const int sheets = static_cast<int>(printed.sheets.size());
    const std::string info = Command_Output("pdfinfo '" + document() + "'");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
    EXPECT_EQ(std::stoi(pages[1]), sheets);
    const Preview_Sheet shown = Start_Preview(p, Kind_Button(kind), printer);
    const Sheet_Size printable = shown.printable;
    EXPECT_EQ(Report_Sheet_Count(p, Program_Report_Pages(), kind, printable), sheets);
    for (int n = 1; n <= sheets; ++n) {
        const Recording_Surface& sheet = printed.sheets[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(Sheet_Difference(Preview_Sheet_N(p, kind, n, printable), sheet), "") << "sheet " << n;
        // What is printed lies on the sheet the window shows.
        for (const Call& c : sheet.calls) {
            if (!Is_Text(c) && !Is_Rule(c)) continue;
            const Reach r = Reach_Of(c);
            constexpr float e = 0.01f;
            // Only calls lying wholly within the printable area, 0.01 mm allowed, are checked
            // against the shown sheet. With 210 x 297 printable, a line reaching x 212 is skipped,
            // while one ending at 205 must fit the shown width.
            const bool printed_whole =
                r.left >= -e && r.top >= -e && r.right <= printable.width + e && r.bottom <= printable.height + e;
            if (!printed_whole) continue;
            EXPECT_TRUE(r.right <= shown.sheet.width + e && r.bottom <= shown.sheet.height + e)
                << "sheet " << n << ": " << Describe(c) << " beyond the " << shown.sheet.width << " x "
                << shown.sheet.height << " mm shown";
        }
    }
}

}  // namespace tarvelo::test
