// The Qt printer port on real print queues: a scheduler of the test's own
// with two raw queues, "Office" (the default) and "Other".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <memory>
#include <regex>
#include <string>

#include "checks/print_run.h"
#include "checks/ui/print_menu.h"
#include "draw/report_text.h"
#include "platform/painter_surface.h"
#include "platform/private_cups.h"
#include "platform/qt_printer.h"
#include "support/command_output.h"
#include "support/limit_building.h"
#include "support/new_project.h"
#include "support/report_sheet_pairs.h"
#include "support/scripted_ui.h"

using namespace tarvelo;

namespace {

// Cover pages drawn on a printer's sheet (the run also lays each report out
// on a probe of its own first).
int Printed_Covers = 0;

void Cover(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "構造計算書", 20, 100, 3, 100, 7, 10);
    if (dynamic_cast<Painter_Surface*>(&s)) ++Printed_Covers;
}

// The IPP state of a job waiting in its queue.
constexpr int Job_Pending = 3;

struct Cups_Printing : ::testing::Test {
    static inline std::unique_ptr<test::Private_Cups> cups;
    static void SetUpTestSuite() { cups = std::make_unique<test::Private_Cups>(); }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override {
        if (!cups->failure().empty()) GTEST_SKIP() << cups->failure();
        cups->remove_queues();
        ASSERT_TRUE(cups->add_queue("Office"));
        ASSERT_TRUE(cups->add_queue("Other"));
        ASSERT_TRUE(cups->run("lpadmin -d Office"));
        p->Gaiku_N(0) = 4;
        p->Gaiku_N(1) = 4;
        p->Print.Check1(Box_Title) = true;
        pages.Title = Cover;
    }

    test::Scripted_Ui ui;
    std::unique_ptr<Project> p = test::New_Project(&ui);
    Report_Pages pages;
    std::string not_accepting = std::string(Program_Title) + "|印刷できませんでした。\nプリンタ「Office」は印刷を受け付けていません。";
};

}  // namespace

// A queue that rejects jobs is said before anything is drawn, and one that
// starts rejecting while the run draws is said when the job does not reach
// it. A paused queue holds the job: that is printing.
TEST_F(Cups_Printing, AQueueThatRejectsJobsIsReportedAPausedOneHoldsTheJob) {
    Qt_Printer printer;
    ASSERT_EQ(printer.current_printer(), "Office");
    ASSERT_TRUE(cups->run("cupsreject Office"));
    Printed_Covers = 0;
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Failed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{not_accepting});
    EXPECT_EQ(Printed_Covers, 0);
    EXPECT_TRUE(cups->jobs("Office").empty());

    ui.messages.clear();
    ASSERT_TRUE(cups->run("cupsaccept Office"));
    ASSERT_TRUE(cups->run("cupsdisable Office"));
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Printed);
    EXPECT_TRUE(ui.messages.empty());
    auto jobs = cups->jobs("Office");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, Job_Pending);

    ASSERT_TRUE(cups->run("cupsenable Office"));
    pages.Title = [](const Project& p, Surface& s, const Page_Profile& pp) {
        Cover(p, s, pp);
        if (dynamic_cast<Painter_Surface*>(&s)) Cups_Printing::cups->run("cupsreject Office");
    };
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Failed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{not_accepting});
    EXPECT_EQ(cups->jobs("Office").size(), 1u);
}

// The default queue went away before the print dialog was first opened: the
// dialog and the port agree on the printer the dialog shows, and the run
// prints there.
TEST_F(Cups_Printing, TheDialogAndThePortHoldOnePrinterWhenTheDefaultQueueIsGone) {
    Qt_Printer printer;
    ASSERT_EQ(printer.current_printer(), "Office");
    ASSERT_TRUE(cups->run("lpadmin -x Office"));
    Memory_Settings s;
    Print_Menu m(*p, s, printer);
    EXPECT_EQ(m.Combo3()->currentText().toStdString(), printer.current_printer());
    EXPECT_EQ(printer.current_printer(), "Other");
    m.Check1(Box_Title)->setChecked(true);
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Printed);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(cups->jobs("Other").size(), 1u);
}

// Page settings made in the printer's properties (A3) stay with that printer
// while another one is chosen, and its jobs arrive on A3.
TEST_F(Cups_Printing, EachPrinterKeepsItsPageSettingsForTheSession) {
    Qt_Printer printer;
    ASSERT_EQ(printer.current_printer(), "Office");
    // What "ﾌﾟﾘﾝﾀの設定" leaves on the printer.
    printer.printer().setPageSize(QPageSize(QPageSize::A3));
    printer.set_current_printer("Other");
    EXPECT_NE(printer.printer().pageLayout().pageSize().id(), QPageSize::A3);
    printer.set_current_printer(Pdf_Printer_Name);
    printer.set_current_printer("Office");
    EXPECT_EQ(printer.printer().pageLayout().pageSize().id(), QPageSize::A3);

    ASSERT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Printed);
    const auto jobs = cups->jobs("Office");
    ASSERT_EQ(jobs.size(), 1u);
    const std::string info = test::Command_Output("pdfinfo '" + jobs[0].document + "'");
    EXPECT_NE(info.find("(A3)"), std::string::npos) << info;
}

namespace {

// A printer that takes PDF as it comes, on A4, Letter or Legal, starting on
// `paper`, and cannot print within `side` points of the left and right
// edges, `top` of the top and `bottom` of the bottom.
std::string Margins_Ppd(const std::string& paper, int side, int top, int bottom) {
    struct Size {
        const char* name;
        int w, h;
    };
    const Size sizes[] = {{"A4", 595, 842}, {"Letter", 612, 792}, {"Legal", 612, 1008}};
    std::string sizes_text, regions, areas, dimensions;
    for (const Size& z : sizes) {
        const std::string n = z.name, wh = std::to_string(z.w) + " " + std::to_string(z.h);
        sizes_text += "*PageSize " + n + "/" + n + ": \"<</PageSize[" + wh + "]>>setpagedevice\"\n";
        regions += "*PageRegion " + n + "/" + n + ": \"<</PageSize[" + wh + "]>>setpagedevice\"\n";
        areas += "*ImageableArea " + n + "/" + n + ": \"" + std::to_string(side) + " " + std::to_string(bottom) + " " +
                 std::to_string(z.w - side) + " " + std::to_string(z.h - top) + "\"\n";
        dimensions += "*PaperDimension " + n + "/" + n + ": \"" + wh + "\"\n";
    }
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"MARGINS.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Margins)\"\n*ModelName: \"Margins\"\n*ShortNickName: \"Margins\"\n*NickName: \"Margins\"\n"
           "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
           "*FileSystem: False\n*cupsFilter: \"application/pdf 0 -\"\n"
           "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: " +
           paper + "\n" + sizes_text + "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n" +
           "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " + paper + "\n" + regions +
           "*CloseUI: *PageRegion\n*DefaultImageableArea: " + paper + "\n" + areas +
           "*DefaultPaperDimension: " + paper + "\n" + dimensions;
}

// A printer on A4 that cannot print within half an inch of the left and
// right edges, an inch of the top and two thirds of an inch of the bottom.
const std::string Wide_Margins_Ppd = Margins_Ppd("A4", 36, 72, 48);

}  // namespace

// A queue whose printer keeps wider margins than the PDF printer: the
// preview breaks the tables of the cover and the arrangement reports of the
// building at the table limits where that printer does, in both modes.
TEST_F(Cups_Printing, ThePreviewBreaksWhereAQueueWithOtherMarginsDoes) {
    ASSERT_TRUE(cups->add_queue("Wide", Wide_Margins_Ppd));
    Qt_Printer printer;
    printer.set_current_printer("Wide");
    ASSERT_EQ(printer.current_printer(), "Wide");
    const Printer_Port::Printable_Area area = printer.printable_area(Orientation::Portrait);
    EXPECT_NEAR(area.width, (559 - 36) * 25.4 / 72, 0.1);
    EXPECT_NEAR(area.height, (770 - 48) * 25.4 / 72, 0.1);
    for (int mode : {0, 1}) {
        auto q = test::Limit_Building();
        Attach_Ui(*q, ui);
        test::Tick_Every_Report(*q, mode, true);
        for (int kind : mode == 0 ? std::vector<int>{2, 4, 5} : std::vector<int>{2, 3}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", kind " + std::to_string(kind));
            test::Expect_Previewed_As_Printed(*q, printer, kind, [&] {
                const auto jobs = cups->jobs("Wide");
                return jobs.empty() ? std::string() : jobs.back().document;
            });
        }
    }
}

// Each queue starts on its own default paper inside its own margins, not on
// A4 inside the default queue's: the preview is told that paper and area,
// and the job prints on it. Chosen again after another queue, it keeps them.
TEST_F(Cups_Printing, EachQueueStartsOnItsOwnPaperAndMargins) {
    ASSERT_TRUE(cups->add_queue("Wide", Margins_Ppd("A4", 72, 90, 90)));         // 25.4 and 31.75 mm
    ASSERT_TRUE(cups->add_queue("Narrow", Margins_Ppd("Letter", 18, 36, 36)));   // 6.35 and 12.7 mm
    ASSERT_TRUE(cups->run("lpadmin -d Wide"));
    struct Case {
        const char* queue;
        const char* paper;
        double width, height, side, top;  // mm
    };
    const Case cases[] = {{"Narrow", "Letter", 215.9, 279.4, 6.35, 12.7}, {"Wide", "A4", 210, 297, 25.4, 31.75}};
    Qt_Printer printer;
    ASSERT_EQ(printer.current_printer(), "Wide");
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.queue) + ", round " + std::to_string(round));
            printer.set_current_printer(c.queue);
            for (const Orientation o : {Orientation::Portrait, Orientation::Landscape}) {
                const bool portrait = o == Orientation::Portrait;
                const Printer_Port::Printable_Area area = printer.printable_area(o);
                EXPECT_EQ(area.paper.name, c.paper);
                EXPECT_NEAR(area.paper.width, portrait ? c.width : c.height, 0.05);
                EXPECT_NEAR(area.paper.height, portrait ? c.height : c.width, 0.05);
                // The layout keeps its margins on the same sides of the sheet when it turns.
                EXPECT_NEAR(area.width, area.paper.width - 2 * c.side, 0.1);
                EXPECT_NEAR(area.height, area.paper.height - 2 * c.top, 0.1);
            }
        }

    // The cover's text at (20, 100) of the printable area lands 6.35 mm and
    // 12.7 mm further in on the Letter sheet of the job.
    printer.set_current_printer("Narrow");
    ASSERT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Printed);
    const auto jobs = cups->jobs("Narrow");
    ASSERT_EQ(jobs.size(), 1u);
    const std::string info = test::Command_Output("pdfinfo '" + jobs[0].document + "'");
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    const std::string words = test::Command_Output("pdftotext -bbox '" + jobs[0].document + "' -");
    std::smatch at;
    ASSERT_TRUE(std::regex_search(words, at, std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>構造計算書<)re")))
        << words;
    EXPECT_NEAR(std::stod(at[1]) * 25.4 / 72, 20 + 6.35, 0.5);
    EXPECT_NEAR(std::stod(at[2]) * 25.4 / 72, 100 + 12.7, 0.5);
}
