#pragma once
// A print run laid out ahead on the current printer's paper, before anything
// is sent: the orientation its first sheet takes, and the reports that would
// draw past the printable area (pages laid out at fixed places, on paper
// smaller than their layout, inside wide margins or at a large scale). The
// run names those in one question before it prints; the layouts stay.

#include <string>
#include <vector>

#include "checks/print_run.h"

namespace tarvelo {

// How far past the printable area a drawing may reach, in mm, before its
// report counts as cut: the printable area is measured in whole device
// pixels (a few hundredths of a millimetre), and a rule drawn on the edge
// itself is printed; the least that really goes missing, the baseline of the
// hardware pages' footer below the bottom of Letter paper, reaches 0.47 mm.
inline constexpr float Cut_Tolerance = 0.25f;

struct Run_Layout {
    // The orientation of the first sheet: that of the first report that puts
    // anything on paper, since a report that draws nothing leaves the sheet
    // to the next one.
    Orientation first = Orientation::Portrait;
    // The reports that reach past the printable area of their sheets by more
    // than Cut_Tolerance, in the order of the run.
    std::vector<Planned_Report> cut;
};

// Draws each report of the run once, as the run draws it, on the printable
// area of the printer's sheets in the report's orientation.
Run_Layout Lay_Out_Run(const Project& p, const std::vector<Planned_Report>& run, Printer_Port& printer,
                       const Page_Profile& pp);

// The question the run asks before it prints cut reports: each report once
// by its box's caption, with the printer's paper in the report's
// orientation and a drawing sheet's scale; "はい" prints anyway.
std::string Cut_Pages_Question(const Print_Options& o, const std::vector<Planned_Report>& cut,
                               Printer_Port& printer);

}  // namespace tarvelo
