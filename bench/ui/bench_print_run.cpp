// The print run to a PDF file at the largest model of the tables.
//
// BM_Print_Run_Program_Pages: every report ticked, with the pages the program
// has so far (an empty slot is skipped; with no page at all no job starts),
// each laid out on the paper first to find what would be cut (goal: the
// whole run under 1 s).
// BM_Print_Run_Lay_Out: that laying out alone.
// BM_Print_Run_Table_Pages_To_Pdf: every slot holding a dense stand-in page
// (60 rows of eight 3 mm figures with their rules, as a report table is),
// eight sheets a run written to a PDF file; reported per sheet.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "checks/paper_fit.h"
#include "checks/print_run.h"
#include "draw/report_text.h"
#include "largest_model.h"
#include "model/init_data.h"
#include "platform/qt_printer.h"
#include "ports/settings_store.h"

using namespace tarvelo;

namespace {

// The file asked for, and "はい" to printing pages that do not fit the paper
// (the largest model's plans at 1/100 do not fit A4).
struct Pdf_Answer : Dialogs {
    std::string path = QDir::temp().filePath("tarvelo-bench-print.pdf").toStdString();
    std::string choose_file(const File_Dialog_Request&) override { return path; }
    Answer question(const std::string&, const std::string&, bool, Answer, Box_Icon) override { return Answer::Yes; }
};

std::unique_ptr<Project> Largest_Model(Dialogs* ui) {
    auto p = bench::Make_Started_Largest_Model();
    p->Dialog = ui;
    for (int i = 0; i <= 6; ++i) p->Print.Check1(i) = true;
    return p;
}

void Table_Page(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "◆ 存在壁量の算定 ＝ ∑(壁倍率 x 長さcm x 個所数) cm", 25, 20, 3.8f, 100, 1, 10);
    for (int row = 0; row < 60; ++row) {
        const float y = 25 + 4.5f * static_cast<float>(row);
        s.line(25, y, 185, y, pp.Thin_Line_Color);
        for (int col = 0; col < 8; ++col)
            Report_Text(s, pp, std::to_string(1000 + row * 8 + col) + ".25", 45 + 20.0f * static_cast<float>(col),
                        y + 3.5f, 3, 100, 3, 0);
    }
    s.box(25, 25, 185, 295, pp.Main_Line_Color);
}

void BM_Print_Run_Program_Pages(benchmark::State& state) {
    Pdf_Answer ui;
    auto p = Largest_Model(&ui);
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    for (auto _ : state)
        if (Print_Run(*p, printer) != Print_Outcome::Printed) state.SkipWithError("not printed");
}
BENCHMARK(BM_Print_Run_Program_Pages)->Unit(benchmark::kMicrosecond);

// The share of the run that lays every report out on the paper ahead.
void BM_Print_Run_Lay_Out(benchmark::State& state) {
    Pdf_Answer ui;
    auto p = Largest_Model(&ui);
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    const std::vector<Planned_Report> run = Plan_Print_Run(p->Print, Program_Report_Pages());
    for (auto _ : state) benchmark::DoNotOptimize(Lay_Out_Run(*p, run, printer, Printer_Profile()));
}
BENCHMARK(BM_Print_Run_Lay_Out)->Unit(benchmark::kMillisecond);

void BM_Print_Run_Table_Pages_To_Pdf(benchmark::State& state) {
    Pdf_Answer ui;
    auto p = Largest_Model(&ui);
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    Report_Pages pages;
    for (Page_Fn* slot : {&pages.Title, &pages.Jyuusin, &pages.Hensin, &pages.Kanamono, &pages.Fusezu,
                          &pages.Jikugumizu, &pages.Mitukemenseki, &pages.Chokkaritu})
        *slot = Table_Page;
    const double sheets = static_cast<double>(Plan_Print_Run(p->Print, pages).size());
    for (auto _ : state)
        if (Print_Run(*p, printer, pages) != Print_Outcome::Printed) state.SkipWithError("not printed");
    state.counters["per_sheet"] =
        benchmark::Counter(sheets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    QFile::remove(QString::fromStdString(ui.path));
}
BENCHMARK(BM_Print_Run_Table_Pages_To_Pdf)->Unit(benchmark::kMillisecond);

}  // namespace
