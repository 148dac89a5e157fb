/*
 * Lay_Out_Run draws each planned report once on a probe Sheet_Filter sized to the printer's
 * printable area in that report's orientation. From the probe it reads whether any sheet was used
 * and how far the drawing ran past the area. Cut_Pages_Question then turns the reports found to be
 * cut into the prompt the run shows before printing.
 */
#include "checks/paper_fit.h"

#include <algorithm>

#include "base/attempt.h"
#include "base/numbers.h"
#include "checks/sheet_filter.h"

namespace tarvelo {

Run_Layout Lay_Out_Run(const Project& p, const std::vector<Planned_Report>& run, Printer_Port& printer,
                       const Page_Profile& pp) {
    Run_Layout r;
    // If no report draws anything, the first report's orientation stands; an empty run keeps
    // Portrait.
    if (!run.empty()) r.first = run.front().orientation;
    bool first_found = false;
    for (const Planned_Report& report : run) {
        const Printer_Port::Printable_Area area = printer.printable_area(report.orientation);
        Sheet_Filter probe(nullptr, {area.width, area.height}, 0);
        // A report that fails part-way is laid out as far as the run draws it.
        Attempt([&] { report.draw(p, probe, pp); });
        // Only the first report that produces sheets sets the orientation; later ones cannot
        // change it.
        if (!first_found && probe.sheets() > 0) {
            r.first = report.orientation;
            first_found = true;
        }
        // The overrun must exceed the tolerance: exactly 0.25 mm does not count as cut.
        if (probe.overrun() > Cut_Tolerance) r.cut.push_back(report);
    }
    return r;
}

std::string Cut_Pages_Question(const Print_Options& o, const std::vector<Planned_Report>& cut,
                               Printer_Port& printer) {
    std::string list;
    std::vector<int> named;
    for (const Planned_Report& r : cut) {
        // The floor data and the eccentricity page are one box.
        if (std::find(named.begin(), named.end(), r.box) != named.end()) continue;
        named.push_back(r.box);
        const std::string paper = printer.printable_area(r.orientation).paper.name;
        // A paper name ending in "mm" gets a space before the orientation word; other names are
        // followed directly by it.
        const bool size_only = paper.ends_with("mm");
        list += std::string("・") + Check1_Caption(o, r.box) + "（" + paper + (size_only ? " " : "") +
                (r.orientation == Orientation::Portrait ? "縦" : "横");
        // The scale is added only when it is above 0; reports with scale 0 show paper and
        // orientation only.
        if (r.scale > 0) list += "，縮尺１／" + Shown_Single(r.scale);
        list += "）\n";
    }
    return "用紙に収まらないページがあります。\n\n" + list + "\nはみ出した部分は印刷されません。このまま印刷しますか？";
}

}  // namespace tarvelo
