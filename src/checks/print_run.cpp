/*
 * Plans the ticked reports into an ordered list, with each report's orientation and scale, and
 * prints them as one job. Print_Run checks the outer zones first, then plans the run and refreshes
 * the centres. It then lays the run out on the printer, so that pages running past the paper can
 * be refused, and asks for a PDF name when printing to a file. Only then does it start the job,
 * setting each report's orientation before drawing it and finishing at the end. Every early return
 * comes before printer.start, so a refused or cancelled run sends nothing to the printer.
 */
#include "checks/print_run.h"

#include "base/attempt.h"
#include "checks/paper_fit.h"
#include "draw/report_text.h"
#include "drawings/chokkaritu.h"
#include "drawings/fusezu.h"
#include "drawings/jikugumizu.h"
#include "eccentricity/centres.h"
#include "model/project.h"
#include "wind/mituke_sheet.h"

namespace tarvelo {

namespace {

Orientation Of_Paper(int paper_code) {
    // Only the A4 portrait code gives portrait; any other paper code gives landscape.
    return paper_code == Paper_A4_Portrait ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace

std::vector<Planned_Report> Plan_Print_Run(const Print_Options& o, const Report_Pages& pages) {
    std::vector<Planned_Report> run;
    // A report is planned only when its box is ticked and its slot holds a page; the run keeps the
    // order of these calls.
    auto add = [&run](int box, bool ticked, Page_Fn draw, Orientation orientation, float scale) {
        if (ticked && draw) run.push_back({draw, orientation, box, scale});
    };
    // The A4 reports are always portrait with scale 0; the drawing sheets take their orientation
    // from their paper group.
    auto report = [&](int box, Page_Fn draw) { add(box, o.Check1(box), draw, Orientation::Portrait, 0); };
    auto sheet = [&](int box, int group, Page_Fn draw, float scale) {
        add(box, o.Check1(box), draw, Of_Paper(Group_Paper(o, group)), scale);
    };
    report(Box_Title, pages.Title);
    if (o.HaitiOpt == 0) {
        // The floor data refill the sums that the eccentricity page prints.
        report(Box_Haiti, pages.Jyuusin);
        report(Box_Haiti, pages.Hensin);
    } else {
        report(Box_Haiti, pages.Kabe);
    }
    report(Box_Kanamono, pages.Kanamono);
    sheet(Box_Fusezu, Group_Fusezu, pages.Fusezu, Fusezu_Scale(o));
    sheet(Box_Jikugumizu, Group_Jikugumi, pages.Jikugumizu, Jikugumizu_Scale(o));
    sheet(Box_Mituke, Group_Mituke, pages.Mitukemenseki, Mituke_Sheet_Scale(o.Combo4));
    sheet(Box_Chokka, Group_Chokka, pages.Chokkaritu, Chokkaritu_Scale(o));
    return run;
}

bool Outer_Zone_Set(const Project& p) {
    // The first storey must have outer zones. The second is checked only when Floor_Count is
    // exactly 2, so with any other count only the first storey is checked.
    if (p.Gaiku_N(0) == 0) return false;
    return p.Floor_Count != 2 || p.Gaiku_N(1) != 0;
}

std::string Default_Pdf_Name(const Project& p) {
    const std::string& f = p.Last_Project_File;
    if (f.empty()) return {};
    const std::size_t slash = f.find_last_of("/\\");
    const std::size_t dot = f.find_last_of('.');
    // A dot counts as an extension only after the last slash or backslash: "dir/plan.dat" gives
    // "dir/plan.pdf", while "a.b/plan" gives "a.b/plan.pdf".
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_ext ? f.substr(0, dot) : f) + ".pdf";
}

Print_Outcome Print_Run(Project& p, Printer_Port& printer, const Report_Pages& pages) {
    if (!Outer_Zone_Set(p)) {
        p.Dialog->message("外区が未設定です。正常な計算結果が得られていません。", Program_Title);
        return Print_Outcome::Gate_Failed;
    }
    const std::vector<Planned_Report> run = Plan_Print_Run(p.Print, pages);
    if (run.empty()) return Print_Outcome::Nothing_To_Print;

    const Page_Profile pp = Printer_Profile();
    // The eccentricity pages show centres of this model, even with the plan display off.
    Refresh_Centres(p);
    const Run_Layout laid_out = Lay_Out_Run(p, run, printer, pp);
    // Any answer but Yes, including closing the question, declines; the default answer is No.
    if (!laid_out.cut.empty() &&
        p.Dialog->question(Cut_Pages_Question(p.Print, laid_out.cut, printer), Program_Title, false, Answer::No,
                           Box_Icon::Warning) != Answer::Yes)
        return Print_Outcome::Cut_Declined;

    std::string file;
    if (printer.prints_to_file()) {
        File_Dialog_Request ask;
        ask.save = true;
        ask.filter = "PDFﾌｧｲﾙ(*.pdf)|*.pdf";
        ask.start_name = Default_Pdf_Name(p);
        file = p.Dialog->choose_file(ask);
        if (file.empty()) return Print_Outcome::Cancelled;
    }
    auto fail = [&p](const std::string& reason) {
        p.Dialog->message("印刷できませんでした。\n" + reason, Program_Title);
        return Print_Outcome::Failed;
    };
    Printer_Port::Started started = printer.start("Tarvelo", laid_out.first, file);
    // A job that fails to start reports the printer's error and returns Failed.
    if (!started.job) return fail(started.error);
    Print_Job& job = *started.job;

    Surface& s = job.surface();
    // These drawing settings are set once, before the first report.
    s.pen_mode = Pen_Mode::Copy;
    s.draw_style = 0;
    s.fill_style = 1;
    s.font_name = "ＭＳ ゴシック";
    s.fore_color = 0;
    for (const Planned_Report& r : run) {
        // Set before every report, so an earlier landscape sheet cannot carry its orientation into
        // the next report.
        job.set_orientation(r.orientation);
        // A report that fails part-way loses the rest of itself, not the run.
        Attempt([&] { r.draw(p, s, pp); });
        s.new_page();
    }
    // finish returns an empty string on success; any text is shown as the failure reason.
    const std::string error = job.finish();
    if (!error.empty()) return fail(error);
    return Print_Outcome::Printed;
}

}  // namespace tarvelo
