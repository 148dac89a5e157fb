#include "checks/print_run.h"

#include "base/attempt.h"
#include "checks/sheet_filter.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "model/project.h"

namespace tarvelo {

namespace {

Orientation Of_Paper(int paper_code) {
    return paper_code == Paper_A4_Portrait ? Orientation::Portrait : Orientation::Landscape;
}

// The orientation of the first sheet: that of the first report that puts
// anything on paper, since a report that draws nothing leaves the sheet to
// the next one.
Orientation First_Orientation(const Project& p, const std::vector<Planned_Report>& run, const Page_Profile& pp) {
    for (const Planned_Report& r : run) {
        Sheet_Filter probe(nullptr, Paper_Size(Paper_A4_Portrait), 0);
        Attempt([&] { r.draw(p, probe, pp); });
        if (probe.sheets() > 0) return r.orientation;
    }
    return run.front().orientation;
}

}  // namespace

std::vector<Planned_Report> Plan_Print_Run(const Print_Options& o, const Report_Pages& pages) {
    std::vector<Planned_Report> run;
    auto add = [&run](bool ticked, Page_Fn draw, Orientation orientation) {
        if (ticked && draw) run.push_back({draw, orientation});
    };
    const Orientation portrait = Orientation::Portrait;
    add(o.Check1(Box_Title), pages.Title, portrait);
    if (o.HaitiOpt == 0) {
        // The floor data refill the sums that the eccentricity page prints.
        add(o.Check1(Box_Haiti), pages.Jyuusin, portrait);
        add(o.Check1(Box_Haiti), pages.Hensin, portrait);
    } else {
        add(o.Check1(Box_Haiti), pages.Kabe, portrait);
    }
    add(o.Check1(Box_Kanamono), pages.Kanamono, portrait);
    add(o.Check1(Box_Fusezu), pages.Fusezu, Of_Paper(Group_Paper(o, Group_Fusezu)));
    add(o.Check1(Box_Jikugumizu), pages.Jikugumizu, Of_Paper(Group_Paper(o, Group_Jikugumi)));
    add(o.Check1(Box_Mituke), pages.Mitukemenseki, Of_Paper(Group_Paper(o, Group_Mituke)));
    add(o.Check1(Box_Chokka), pages.Chokkaritu, Of_Paper(Group_Paper(o, Group_Chokka)));
    return run;
}

bool Outer_Zone_Set(const Project& p) {
    if (p.Gaiku_N(0) == 0) return false;
    return p.Floor_Count != 2 || p.Gaiku_N(1) != 0;
}

std::string Default_Pdf_Name(const Project& p) {
    const std::string& f = p.Last_Project_File;
    if (f.empty()) return {};
    const std::size_t slash = f.find_last_of("/\\");
    const std::size_t dot = f.find_last_of('.');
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
    const Page_Profile pp = Printer_Profile();
    // The eccentricity pages show centres of this model, even with the plan display off.
    Refresh_Centres(p);
    Printer_Port::Started started = printer.start("Tarvelo", First_Orientation(p, run, pp), file);
    if (!started.job) return fail(started.error);
    Print_Job& job = *started.job;

    Surface& s = job.surface();
    s.pen_mode = Pen_Mode::Copy;
    s.draw_style = 0;
    s.fill_style = 1;
    s.font_name = "ＭＳ ゴシック";
    s.fore_color = 0;
    for (const Planned_Report& r : run) {
        job.set_orientation(r.orientation);
        // A report that fails part-way loses the rest of itself, not the run.
        Attempt([&] { r.draw(p, s, pp); });
        s.new_page();
    }
    const std::string error = job.finish();
    if (!error.empty()) return fail(error);
    return Print_Outcome::Printed;
}

}  // namespace tarvelo
