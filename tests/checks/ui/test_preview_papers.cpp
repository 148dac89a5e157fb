// The preview breaks the report tables where the printer breaks them, on
// the paper the PDF printer is set to in "ﾌﾟﾘﾝﾀの設定": preview sheet n of
// each report shows what printed sheet n shows, in the same places, on a
// sheet that holds all of it (the bottom of a sheet taller than A4 too).
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <cstdlib>
#include <string>
#include <vector>

#include "checks/ui/print_pv.h"
#include "platform/qt_printer.h"
#include "ports/settings_store.h"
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
                                           Paper{"A5", QPageSize::A5, QPageLayout::Portrait},
                                           Paper{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                           Paper{"Legal", QPageSize::Legal, QPageLayout::Portrait},
                                           Paper{"A3_portrait", QPageSize::A3, QPageLayout::Portrait},
                                           Paper{"A3_landscape", QPageSize::A3, QPageLayout::Landscape}),
                         [](const ::testing::TestParamInfo<Paper>& p) { return std::string(p.param.name); });

// On Legal the preview window shows the whole first floor-data sheet of the
// building at the table limits, whose rows go on below the 297 mm of A4
// down to the printable bottom: the window has the paper's proportions and
// ink below 297 mm of it.
TEST(Preview_On_Legal, TheWindowShowsTheBottomOfTheSheet) {
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    printer.printer().setPageSize(QPageSize(QPageSize::Legal));
    auto p = test::Limit_Building();
    test::Tick_Every_Report(*p, 0, true);
    Memory_Settings s;
    Print_PV pv(*p, s);
    pv.Set_Sheet(Start_Preview(*p, Group_Kentou, printer), 1000);
    p->Win.PV_Kind = 4;
    pv.Form_Resize();
    const QImage& image = pv.image();
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), 215.9 / 355.6, 0.01);
    // To look at it: TARVELO_KEEP_PREVIEW=/some/file.png
    if (const char* keep = std::getenv("TARVELO_KEEP_PREVIEW")) image.save(QString::fromLocal8Bit(keep));
    auto inked_rows = [&](double from_mm, double to_mm) {
        int rows = 0;
        for (int y = static_cast<int>(from_mm / 355.6 * image.height()); y < to_mm / 355.6 * image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_GT(inked_rows(300, 345), 20);
    EXPECT_EQ(inked_rows(346, 355.6), 0);  // below the printable bottom
}
