#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "checks/print_run.h"
#include "platform/qt_printer.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

// The top-left corner in mm (printable area 5 mm in) of the first word
// `word` of pdftotext -bbox, or (-1, -1).
std::pair<double, double> Word_At(const std::string& pdf, const std::string& word) {
    std::string out;
    if (FILE* f = popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    const std::regex re("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>" + word + "</word>");
    std::smatch m;
    if (!std::regex_search(out, m, re)) return {-1, -1};
    return {std::stod(m[1]) * 25.4 / 72 - 5, std::stod(m[2]) * 25.4 / 72 - 5};
}

}  // namespace

TEST(Mituke_Pdf, TheSheetPrintsWhereItsLayoutPutsIt) {
    test::Temp_Dir dir;
    const std::string pdf = dir.file("wind.pdf");
    test::Scripted_Ui ui;
    auto p = test::New_Project(&ui);
    p->Floor_Count = 2;
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    p->Print.Check1(Box_Mituke) = true;
    p->Mituke_N(0) = 3;
    p->Mituke_Row(0, 1) = "2,7.28,2.7,7.28,0,0,3.5,19.66";
    p->Mituke_Row(0, 2) = "2,7.28,1.35,0,3.64,0,6.2,4.91";
    p->Mituke_Row(0, 3) = "1,9.1,2.85,9.1,0,0,0.65,25.94";
    p->Mituke_N(1) = 2;
    p->Mituke_Row(1, 1) = "1,5.46,2.85,5.46,0,0,0.65,15.56";
    p->Mituke_Row(1, 2) = "2,5.46,4.05,5.46,0,0,3.5,22.11";
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ui.paths.push_back(pdf);
    ASSERT_EQ(Print_Run(*p, printer), Print_Outcome::Printed);
    if (const char* keep = std::getenv("TARVELO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    // Title at (20, 12) standing on its line, its words after "◆ "; the X
    // heading at (25, 20); the tallest row 7.55 m puts the X ground line at
    // 100.5, labelled 5 mm right of the widest row (116), and the table title
    // "見付面積計算" (anchor 4, 3.5 mm) centred 7 mm below it.
    struct Expect {
        const char* word;
        double x, y;
    };
    for (const Expect& e : {Expect{"見付面積算定書", 20 + 3 * 1.9 * 1.1, 12 - 3.8}, Expect{"Ｘ方向見付図", 25, 20 - 3.8},
                            Expect{"▽GL", 116 + 5, 100.5 - 3}, Expect{"見付面積計算", 25, 107.5 - 1.75}}) {
        SCOPED_TRACE(e.word);
        const auto [x, y] = Word_At(pdf, e.word);
        EXPECT_NEAR(x, e.x, 1.0);
        EXPECT_NEAR(y, e.y, 1.0);
    }
    const auto [tx, ty] = Word_At(pdf, "2階計");
    EXPECT_NEAR(tx, 107, 1.0);
    EXPECT_GT(ty, 107.5);
}
