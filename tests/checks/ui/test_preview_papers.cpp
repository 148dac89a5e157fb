// The preview breaks the report tables where the printer breaks them, on
// the paper the PDF printer is set to in "ﾌﾟﾘﾝﾀの設定": preview sheet n of
// each report shows what printed sheet n shows, in the same places.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <string>
#include <vector>

#include "platform/qt_printer.h"
#include "support/limit_building.h"
#include "support/report_sheet_pairs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;  // as the properties dialog leaves it
};

class Preview_On_Paper : public ::testing::TestWithParam<Paper> {};

}  // namespace

// The building at the table limits, in both arrangement modes: the cover
// and the arrangement reports, whose tables go on over sheets (the joint
// hardware is paged by its count of columns); on A3 also the drawing
// sheets, on A3 landscape as such a building is printed.
TEST_P(Preview_On_Paper, PreviewSheetNIsPrintedSheetN) {
    const Paper& paper = GetParam();
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    printer.printer().setPageSize(QPageSize(paper.size));
    printer.printer().setPageOrientation(paper.orientation);
    const bool a3 = paper.size == QPageSize::A3;
    test::Temp_Dir dir;
    for (int mode : {0, 1}) {
        test::Scripted_Ui ui;
        auto p = test::Limit_Building();
        Attach_Ui(*p, ui);
        test::Tick_Every_Report(*p, mode, true);
        std::vector<int> kinds = mode == 0 ? std::vector<int>{2, 4, 5} : std::vector<int>{2, 3};
        if (a3) kinds.insert(kinds.end(), {0, 1, 7, 8});
        for (int kind : kinds) {
            SCOPED_TRACE(std::string(paper.name) + ", mode " + std::to_string(mode) + ", kind " +
                         std::to_string(kind));
            const std::string pdf = dir.file("kind" + std::to_string(kind) + ".pdf");
            ui.paths.push_back(pdf);
            test::Expect_Previewed_As_Printed(*p, printer, kind, [&] { return pdf; });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, Preview_On_Paper,
                         ::testing::Values(Paper{"A4", QPageSize::A4, QPageLayout::Portrait},
                                           Paper{"B5", QPageSize::B5, QPageLayout::Portrait},
                                           Paper{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                           Paper{"A3_landscape", QPageSize::A3, QPageLayout::Landscape}),
                         [](const ::testing::TestParamInfo<Paper>& p) { return std::string(p.param.name); });
