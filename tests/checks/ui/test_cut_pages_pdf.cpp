// Pages laid out at fixed places on paper other than A4: every report of
// the sample house printed alone to PDF through the run on the PDF printer's
// paper, where the run either asked about it before printing, naming it with
// the paper, or printed no word past the printable area.
#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <set>
#include <string>

#include "checks/print_run.h"
#include "platform/qt_printer.h"
#include "support/limit_building.h"
#include "support/new_project.h"
#include "support/pdf_words.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

// pdftotext boxes a word by its font's ascent and descent, a little beyond
// the character cells.
constexpr double Cut_Word_Slack = 0.5;

std::string Cut_Pages_Question_Text(const std::string& list) {
    return std::string(Program_Title) + "|用紙に収まらないページがあります。\n\n" + list +
           "\nはみ出した部分は印刷されません。このまま印刷しますか？";
}

// Words of the PDF outside the printable area of a sheet of that size
// inside margins of that width.
std::string Cut_Words_Outside(const std::string& pdf, const Printer_Port::Printable_Area& area, double margin) {
    std::string outside;
    for (const test::Pdf_Word& w : test::Pdf_Words(pdf))
        if (w.left < margin - Cut_Word_Slack || w.top < margin - Cut_Word_Slack ||
            w.right > margin + area.width + Cut_Word_Slack || w.bottom > margin + area.height + Cut_Word_Slack)
            outside += " '" + w.text + "' (" + std::to_string(w.left) + ", " + std::to_string(w.top) + ")-(" +
                       std::to_string(w.right) + ", " + std::to_string(w.bottom) + ")";
    return outside;
}

struct Cut_Paper {
    const char* name;
    QPageSize::PageSizeId size;
    const char* shown;    // as the question names it
    double margin;        // all round, in mm
    std::set<int> cut;    // the boxes whose reports do not fit it
};

class Cut_Pages : public ::testing::TestWithParam<Cut_Paper> {};

}  // namespace

TEST_P(Cut_Pages, EveryReportIsAskedAboutOrKeepsToThePrintableArea) {
    const Cut_Paper& paper = GetParam();
    test::Temp_Dir dir;
    std::set<int> asked;
    for (int mode : {0, 1})
        for (int box = Box_Title; box <= Box_Chokka; ++box) {
            // Only the cover and the arrangement report differ between the modes.
            if (mode == 1 && box != Box_Title && box != Box_Haiti) continue;
            SCOPED_TRACE(std::string(paper.name) + ", mode " + std::to_string(mode) + ", box " + std::to_string(box));
            test::Scripted_Ui ui;
            auto p = test::Calculated_Sample_House();
            Attach_Ui(*p, ui);
            p->Print.HaitiOpt = static_cast<std::int16_t>(mode);
            p->Print.Check1(box) = true;
            Qt_Printer printer;
            printer.set_current_printer(Pdf_Printer_Name);
            printer.printer().setPageSize(QPageSize(paper.size));
            printer.printer().setPageMargins(QMarginsF(paper.margin, paper.margin, paper.margin, paper.margin),
                                             QPageLayout::Millimeter);
            const std::string pdf = dir.file("m" + std::to_string(mode) + "box" + std::to_string(box) + ".pdf");
            ui.paths.push_back(pdf);
            ui.answers.push_back(Answer::Yes);
            ASSERT_EQ(Print_Run(*p, printer), Print_Outcome::Printed);
            if (ui.questions.empty()) {
                // Every group's paper is A4縦: each report prints portrait.
                EXPECT_EQ(Cut_Words_Outside(pdf, printer.printable_area(Orientation::Portrait), paper.margin), "");
                continue;
            }
            asked.insert(box);
            const std::string scale = box >= Box_Fusezu ? "，縮尺１／100" : "";
            EXPECT_EQ(ui.questions, std::vector<std::string>{Cut_Pages_Question_Text(
                                        "・" + std::string(Check1_Caption(p->Print, box)) + "（" + paper.shown + "縦" +
                                        scale + "）\n")});
        }
    EXPECT_EQ(asked, paper.cut);
}

// On A4 nothing of the sample house is cut, nor on paper that is larger;
// on Letter the hardware pages' footer (267 to 270 mm, the printable area
// ending at 269.5) and the lowest rows of the plans and the elevations'
// page numbers; on B5 and A5 every report; inside margins of 25 mm the
// hardware pages' rows from 241 mm on and the other reports' lowest rows.
INSTANTIATE_TEST_SUITE_P(Papers, Cut_Pages,
                         ::testing::Values(Cut_Paper{"A4", QPageSize::A4, "A4", 5, {}},
                                           Cut_Paper{"Letter", QPageSize::Letter, "Letter", 5, {2, 3, 4}},
                                           Cut_Paper{"B5", QPageSize::B5, "B5", 5, {0, 1, 2, 3, 4, 5, 6}},
                                           Cut_Paper{"A5", QPageSize::A5, "A5", 5, {0, 1, 2, 3, 4, 5, 6}},
                                           Cut_Paper{"Legal", QPageSize::Legal, "Legal", 5, {}},
                                           Cut_Paper{"A3", QPageSize::A3, "A3", 5, {}},
                                           Cut_Paper{"A4_margins_25", QPageSize::A4, "A4", 25, {0, 1, 2, 3, 4, 5, 6}}),
                         [](const ::testing::TestParamInfo<Cut_Paper>& p) { return std::string(p.param.name); });

// The plans of a two-storey house on a new project's grid (20 x 15 modules
// of 910 mm) at 1/100 do not fit A4 portrait: the run asks, and "いいえ"
// prints nothing. On A3 portrait they fit, and nothing is asked.
TEST(Cut_Pages_Of_Plans, TwoStoreysOnTheNewGridAtOneHundredthOnA4Portrait) {
    test::Temp_Dir dir;
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        test::Scripted_Ui ui;
        auto p = test::New_Project(&ui);
        p->Floor_Count = 2;
        for (int fl : {0, 1}) {
            p->Gaiku_N(fl) = 4;
            const int corners[4][2] = {{0, 0}, {20, 0}, {20, 15}, {0, 15}};
            for (int v = 0; v < 4; ++v) {
                p->Gaiku_X(fl, v) = static_cast<Integer>(corners[v][0]);
                p->Gaiku_Y(fl, v) = static_cast<Integer>(corners[v][1]);
            }
        }
        p->Print.Check1(Box_Fusezu) = true;
        Qt_Printer printer;
        printer.set_current_printer(Pdf_Printer_Name);
        if (a3) printer.printer().setPageSize(QPageSize(QPageSize::A3));
        const std::string pdf = dir.file(a3 ? "a3.pdf" : "a4.pdf");
        ui.paths.push_back(pdf);
        const Print_Outcome outcome = Print_Run(*p, printer);
        if (a3) {
            EXPECT_EQ(outcome, Print_Outcome::Printed);
            EXPECT_TRUE(ui.questions.empty());
            EXPECT_EQ(Cut_Words_Outside(pdf, printer.printable_area(Orientation::Portrait), 5), "");
        } else {
            EXPECT_EQ(outcome, Print_Outcome::Cut_Declined);
            EXPECT_EQ(ui.questions, std::vector<std::string>{Cut_Pages_Question_Text("・伏 図，筋違リスト（A4縦，縮尺１／100）\n")});
            EXPECT_TRUE(ui.dialogs.empty());
        }
    }
}
