// The Qt printer port on real print queues: a scheduler of the test's own
// with two raw queues, "Office" (the default) and "Other".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <memory>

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

// A printer that takes PDF as it comes, on A4 or Letter, and cannot print
// within half an inch of the left and right edges, an inch of the top and
// two thirds of an inch of the bottom (in points: x from 36, y from 48).
const char* const Wide_Margins_Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "WIDE.PPD"
*Manufacturer: "Test"
*Product: "(Wide Margins)"
*ModelName: "Wide Margins"
*ShortNickName: "Wide Margins"
*NickName: "Wide Margins"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "36 48 559 770"
*ImageableArea Letter/US Letter: "36 48 576 720"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)ppd";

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
