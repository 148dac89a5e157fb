#pragma once
// The sheets of a report page that runs over several.
//
// Such a page draws every sheet, a page break before each one after the
// first (pp.Only_Sheet 0, the printer), or only sheet pp.Only_Sheet (the
// preview). Which sheet a table row falls on depends on the page's layout
// and the sheet's bottom only, never on which sheets are drawn, so preview
// sheet n is printed sheet n. A table that would run past the bottom of a
// sheet goes on at the top of the next, under its heading again.

#include <functional>
#include <string>

#include "draw/page_profile.h"
#include "draw/surface.h"

namespace tarvelo {

// The bottom of the surface's drawable area in its own units: on a sheet in
// millimetre scale its printable height, on a window scaled to a sheet the
// sheet's height; without a scale, the device height in millimetres.
float Drawable_Bottom(const Surface& s);

// The y of a heading at the top of a continued sheet (its base line 1.5 mm
// above it, as at the top of a report page).
inline constexpr float Continued_Heading_Y = 15;

class Report_Sheets {
public:
    Report_Sheets(Surface& s, const Page_Profile& pp) : Report_Sheets(s, pp, pp.Only_Sheet) {}
    // With only_sheet 0 every sheet is drawn whatever pp says: for a table
    // whose sheets a Sheet_Filter picks from (checks/sheet_filter.h).
    Report_Sheets(Surface& s, const Page_Profile& pp, int only_sheet) : s_(s), pp_(pp), only_(only_sheet) {}

    // The sheet being laid out, from 1, and whether it is drawn.
    int sheet() const { return sheet_; }
    bool shown() const { return only_ == 0 || only_ == sheet_; }

    // Goes on to sheet n (a later sheet, or the current one) and tells whether
    // it is drawn. When every sheet is drawn, a later sheet starts with a page
    // break, emitted once something is drawn on it.
    bool enter(int n);

    // Goes on to the next sheet for a table that continues: when every sheet
    // is drawn a page break and the start of a report page, and on a drawn
    // sheet the heading (unless empty) at Continued_Heading_Y, in the style
    // of a report heading. Returns Continued_Heading_Y.
    float next(const std::string& heading);
    // The same for a table with a heading of its own: `heading` draws it for
    // the top Continued_Heading_Y on a drawn sheet.
    float next(const std::function<void(float top)>& heading);

private:
    Surface& s_;
    const Page_Profile& pp_;
    int only_;
    int sheet_ = 1;
};

}  // namespace tarvelo
