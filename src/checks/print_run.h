#pragma once
// The print run of the dialog's "出力開始": the outer-zone gate, then every
// ticked report in its fixed order as one document on the current printer.

#include <string>
#include <vector>

#include "model/print_options.h"
#include "checks/report_pages.h"
#include "ports/printer.h"

namespace tarvelo {

struct Project;

// One report of a run: its page and the orientation its layout needs (the A4
// portrait reports portrait, the sheets by their paper choice), set before
// it so that an earlier landscape sheet cannot cut the next report off; the
// box that ticks it (Check1(i)) and a drawing sheet's scale denominator (0
// for the A4 reports), by which the run names it.
struct Planned_Report {
    Page_Fn draw = nullptr;
    Orientation orientation = Orientation::Portrait;
    int box = Box_Title;
    float scale = 0;
};

// The reports of a run in their order, ticked and existing: cover; floor data
// and eccentricity, or the zone page in 1/4-zone mode; joint hardware;
// plans; elevations; wind-facing area; direct-below ratio.
std::vector<Planned_Report> Plan_Print_Run(const Print_Options& o, const Report_Pages& pages);

// Every storey in use has its outer zone (Gaiku_N not 0).
bool Outer_Zone_Set(const Project& p);

// The name the PDF question starts with: the project file's, ending in ".pdf"
// (empty while the project has no file).
std::string Default_Pdf_Name(const Project& p);

enum class Print_Outcome {
    Gate_Failed,   // "外区が未設定です。..." shown; nothing printed
    Nothing_To_Print,  // no ticked report has a page: no document started
    Cut_Declined,  // "いいえ" to the question of pages that do not fit the paper: nothing printed
    Cancelled,     // the PDF file question was cancelled: nothing written
    Printed,
    Failed,        // "印刷できませんでした。" and the reason shown
};

// The run. Messages go through the project's dialogs. Before anything is
// sent (and before the PDF file question) the run is laid out on the
// printer's paper; pages that would draw past its printable area are named
// in one question, "いいえ" first (checks/paper_fit.h).
Print_Outcome Print_Run(Project& p, Printer_Port& printer, const Report_Pages& pages = Program_Report_Pages());

}  // namespace tarvelo
