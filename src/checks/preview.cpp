/*
 * Turns a preview button into the sheet it opens, sizes the preview window for that sheet, moves
 * the preview's kind and page on a mouse press, and draws the sheet chosen. Start_Preview writes
 * p.Win.PV_Kind and PV_Page, and Draw_Preview reads those same fields, so a preview must be
 * started before it is drawn. The printer overload replaces the printable area and may replace the
 * shown sheet. Report_Sheet_Count and Draw_Preview then break tables on that printable area. Both
 * draw through a Sheet_Filter: a count-only pass, then, in Draw_Preview, a pass that keeps one
 * sheet.
 */
#include "checks/preview.h"

#include <algorithm>
#include <cmath>

#include "base/attempt.h"
#include "checks/sheet_filter.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "model/project.h"

namespace tarvelo {

Preview_Sheet Preview_Button(const Print_Options& o, int button) {
    // Buttons 0..4 map to preview kinds; for example button 3 opens kind 7. A button outside 0..4
    // returns the default Preview_Sheet (kind 2) with its sizes unset.
    static constexpr std::int16_t kinds[5] = {0, 1, 2, 7, 8};
    Preview_Sheet r;
    if (button < 0 || button > 4) return r;
    r.kind = kinds[button];
    const int paper = Group_Paper(o, button);
    r.layout = Paper_Size(paper);
    // Until a printer is asked, the shown sheet and the printable area are both the layout's own
    // sheet.
    r.sheet = r.layout;
    // Only the A4 portrait paper code is portrait; every other paper code is treated as landscape.
    r.portrait = paper == Paper_A4_Portrait;
    r.printable = r.layout;
    return r;
}

Preview_Sheet Start_Preview(Project& p, int button) {
    const Preview_Sheet sheet = Preview_Button(p.Print, button);
    p.Win.PV_Kind = sheet.kind;
    p.Win.PV_Page = 1;
    // The eccentricity pages show centres of this model, even with the plan display off.
    Refresh_Centres(p);
    return sheet;
}

namespace {

// Rejects NaN, infinite, zero and negative sizes, so a printer that reports no paper cannot
// replace the layout's sheet.
bool Usable(Sheet_Size s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0;
}

}  // namespace

Preview_Sheet Start_Preview(Project& p, int button, Printer_Port& printer) {
    Preview_Sheet sheet = Start_Preview(p, button);
    const Printer_Port::Printable_Area area =
        printer.printable_area(sheet.portrait ? Orientation::Portrait : Orientation::Landscape);
    // The printable area is taken from the printer as reported, without the Usable check.
    sheet.printable = {area.width, area.height};
    const Sheet_Size paper{area.paper.width, area.paper.height};
    // The layout is kept only when it is at least as large both ways. For example, a 420 x 297
    // layout against 297 x 210 paper is kept; if the layout is larger in only one direction, the
    // paper is shown.
    const bool layout_larger = sheet.layout.width >= paper.width && sheet.layout.height >= paper.height;
    if (Usable(paper) && !layout_larger) sheet.sheet = paper;
    return sheet;
}

Window_Size Preview_Window_Size(double screen_height, const Preview_Sheet& sheet) {
    // p is 1 for portrait and 0 for landscape. On a 1000 px screen, portrait gives h = 980 and w =
    // 980 x 1.4142 / 2 ≈ 693; landscape gives h = 870 and w ≈ 1230.
    const double p = sheet.portrait ? 1.0 : 0.0;
    const double h = screen_height * (0.87 + 0.11 * p);
    double w = h * 1.4142 / (1.0 + p);
    // The sheet shown in its own proportions; the layout's own sheet as ever.
    if (Usable(sheet.sheet) && Usable(sheet.layout) &&
        (sheet.sheet.width != sheet.layout.width || sheet.sheet.height != sheet.layout.height)) {
        // The width is scaled by the ratio of the two aspect ratios. For example, a shown sheet of
        // 300 x 250 (1.2) against a layout of 1.4142 multiplies w by about 0.85.
        const double shown = static_cast<double>(sheet.sheet.width) / sheet.sheet.height;
        const double laid_out = static_cast<double>(sheet.layout.width) / sheet.layout.height;
        w *= shown / laid_out;
    }
    return {w, h};
}

PV_Position PV_Paging(PV_Position at, Mouse_Button button, bool modifier, bool eccentric, const Sheet_Count& sheets) {
    constexpr std::int16_t Last_Page = 32767;
    const bool left = button == Mouse_Button::Left;
    const bool right = button == Mouse_Button::Right;
    // Without a counter every kind counts as one sheet; the count is clamped to 1..32767, so a
    // zero or oversized count cannot give page 0 or overflow int16.
    auto last_sheet = [&sheets](int kind) {
        return static_cast<std::int16_t>(std::clamp(sheets ? sheets(kind) : 1, 1, static_cast<int>(Last_Page)));
    };
    PV_Position r = at;
    auto next_page = [&r] {
        if (r.page < Last_Page) ++r.page;
    };
    switch (at.kind) {
    // The plans page toggles between pages 1 and 2 only, whatever the sheet count.
    case 0:
        if (left) r.page = 1;
        if (right) r.page = 2;
        break;
    case 1:
        if (left && r.page > 1) --r.page;
        if (right) next_page();
        // Checked after left and right, so Middle or a held modifier always ends on page 1.
        if (button == Mouse_Button::Middle || modifier) r.page = 1;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        // Inside the chain, the kind's own sheets are paged first; only at its first or last sheet
        // does the kind change.
        if (right && at.page < last_sheet(at.kind)) {
            next_page();
            break;
        }
        if (left && at.page > 1) {
            --r.page;
            break;
        }
        // From kind 2, left stays on 2 because r.kind must be above 2. Right from 2 goes to 3, and
        // on to 4 when eccentric. Right from 3 goes to 4, then on to 6 when not eccentric.
        if (at.kind <= 3) {
            if (left && r.kind > 2) --r.kind;
            if (right) ++r.kind;
            if (r.kind == 3 && eccentric) r.kind = 4;
            if (r.kind == 4 && !eccentric) r.kind = 6;
        } else {
            if (left) --r.kind;
            if (right) ++r.kind;
            if (r.kind == 3) r.kind = 2;
        }
        // A kind entered going left opens on its last sheet; one entered going right opens on its
        // first.
        if (r.kind != at.kind) r.page = left ? last_sheet(r.kind) : 1;
        break;
    case 6:
        // Left before page 1 of kind 6 returns to the last sheet of kind 5 (eccentric) or kind 3.
        // Right has no sheet limit here, only 32767.
        if (left) {
            --r.page;
            if (r.page <= 0) {
                r.kind = eccentric ? 5 : 3;
                r.page = last_sheet(r.kind);
            }
        }
        if (right) next_page();
        if (button == Mouse_Button::Middle || modifier) r.page = 1;
        break;
    default: break;  // 7, 8 and any other kind: the sheet is only drawn again
    }
    return r;
}

namespace {

// The preview draws a report as the printer does, breaking its tables on
// the sheets of the printable area, with its own looks.
Page_Profile Sheets_Profile(int sheet) {
    Page_Profile pp = Preview_Profile(sheet);
    // Lets a table that runs past a sheet's bottom go on to a new sheet, as on the printer.
    pp.Sheet_Breaks = true;
    return pp;
}

int Count_Sheets(const Project& p, Page_Fn page, const Page_Profile& pp, Sheet_Size printable) {
    // With no output surface the filter only counts sheets; keep is forced to 0, so nothing is
    // passed on.
    Sheet_Filter count(nullptr, printable, 0);
    Attempt([&] { page(p, count, pp); });
    return count.sheets();
}

}  // namespace

int Report_Sheet_Count(const Project& p, const Report_Pages& pages, int kind, Sheet_Size printable) {
    const Page_Fn page = Preview_Page(pages, kind);
    // An empty slot or a kind outside 0..8 counts as one sheet; a page that draws nothing also
    // gives 1 through max.
    if (!page) return 1;
    return std::max(1, Count_Sheets(p, page, Sheets_Profile(0), printable));
}

void Draw_Preview(const Project& p, Surface& s, const Report_Pages& pages, Sheet_Size printable) {
    // Kinds outside 0..8 return before the clear, leaving the surface untouched; an empty slot
    // returns after it, leaving a blank sheet.
    if (p.Win.PV_Kind < 0 || p.Win.PV_Kind > 8) return;
    s.clear();
    const Page_Fn page = Preview_Page(pages, p.Win.PV_Kind);
    if (!page) return;
    // A page number below 1 is treated as sheet 1.
    const int sheet = std::max<int>(p.Win.PV_Page, 1);
    const Page_Profile pp = Sheets_Profile(sheet);
    // A page that shows sheet n by itself draws one sheet; one whose tables
    // run on draws all of them, and sheet n is kept.
    const int keep = Count_Sheets(p, page, pp, printable) > 1 ? sheet : 1;
    Sheet_Filter shown(&s, printable, keep);
    Attempt([&] { page(p, shown, pp); });
}

}  // namespace tarvelo
