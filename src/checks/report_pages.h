#pragma once
// The report pages that the print run and the preview draw, one slot each.
//
// Every page is one free function
//
//     void Draw_X(const Project& p, Surface& s, const Page_Profile& pp);
//
// written once in paper millimetres and drawn on the printer (Printer_Profile)
// and in the preview (Preview_Profile(sheet)). A page:
//   - starts with Begin_Report_Page(s, pp) (clear, line width, opening blank);
//   - places its texts with Report_Text / Report_Angled_Text and reads every
//     surface difference (rule colours, heading offsets, minimum rows) from pp;
//   - when it has several sheets (joint hardware, elevations, plans one storey
//     a sheet): with pp.Only_Sheet == 0 draws them all, calling s.new_page()
//     between them; with pp.Only_Sheet == n draws only sheet n (nothing past
//     the last one but the opening blank);
//   - when a table runs past the sheet's bottom (pp.Sheet_Breaks) goes on
//     with it on a new sheet: s.new_page(), then Begin_Report_Page again. It
//     may ignore pp.Only_Sheet then: the preview draws every sheet and shows
//     sheet n of them (checks/preview.h);
//   - never ends with a page break: the run separates the reports, and sets
//     each report's orientation before it (Report_Orientation).
//
// To plug a page in, set its slot in Program_Report_Pages()
// (checks/report_pages.cpp). An empty slot draws nothing: the run skips its
// report and the preview shows a blank sheet.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "ports/printer.h"

namespace tarvelo {

struct Project;

using Page_Fn = void (*)(const Project&, Surface&, const Page_Profile&);

struct Report_Pages {
    Page_Fn Title = nullptr;          // cover and wall-check summary: box 0, preview kind 2
    Page_Fn Jyuusin = nullptr;        // floor data of the centre of gravity: box 1 ("偏心率"), kind 4
    Page_Fn Hensin = nullptr;         // eccentricity: box 1 ("偏心率") after Jyuusin, kind 5
    Page_Fn Kabe = nullptr;           // zone floor areas, existing walls: box 1 ("1/4ゾーン"), kind 3
    Page_Fn Kanamono = nullptr;       // joint hardware, several sheets: box 2, kind 6
    Page_Fn Fusezu = nullptr;         // framing plans, wall list: box 3, kind 0
    Page_Fn Jikugumizu = nullptr;     // framing elevations, several sheets: box 4, kind 1
    Page_Fn Mitukemenseki = nullptr;  // wind-facing area: box 5, kind 7
    Page_Fn Chokkaritu = nullptr;     // direct-below ratio: box 6, kind 8
};

// The pages of the program, as far as they exist.
const Report_Pages& Program_Report_Pages();

// The slot each preview kind 0..8 shows.
inline constexpr Page_Fn Report_Pages::*Preview_Slots[9] = {
    &Report_Pages::Fusezu,   &Report_Pages::Jikugumizu,    &Report_Pages::Title,
    &Report_Pages::Kabe,     &Report_Pages::Jyuusin,       &Report_Pages::Hensin,
    &Report_Pages::Kanamono, &Report_Pages::Mitukemenseki, &Report_Pages::Chokkaritu};

// The page in the slot of a preview kind 0..8; nullptr for other kinds.
Page_Fn Preview_Page(const Report_Pages& pages, int kind);

}  // namespace tarvelo
