#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>

#include "checks/print_run.h"
#include "checks/ui/print_pv.h"
#include "drawings/jikugumizu.h"
#include "examples/sample_house.h"
#include "platform/qt_printer.h"
#include "support/pdf_words.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

using Word = test::Pdf_Word;

std::vector<Word> Words(const std::string& pdf, int& pages) { return test::Pdf_Words(pdf, &pages); }

// The last word of that text on the page.
const Word* Find(const std::vector<Word>& words, const std::string& text, int page) {
    const Word* found = nullptr;
    for (const Word& w : words)
        if (w.text == text && w.page == page) found = &w;
    return found;
}

// The sample house with the symbol texts the main window sets when it loads.
std::unique_ptr<Project> Sample() {
    auto p = test::Build_Sample_House();
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    return p;
}

QString Output_Dir() {
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    return dir;
}

// The print run of the project into a PDF, kept as `keep` with the test
// output; the words of the PDF and its page count.
std::vector<Word> Print_Words(Project& p, const std::string& keep, int& pages) {
    test::Temp_Dir dir;
    const std::string pdf = dir.file("run.pdf");
    test::Scripted_Ui ui;
    Attach_Ui(p, ui);
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ui.paths.push_back(pdf);
    const Print_Outcome outcome = Print_Run(p, printer);
    Detach_Ui(p);
    EXPECT_EQ(outcome, Print_Outcome::Printed);
    if (outcome != Print_Outcome::Printed) return {};
    std::filesystem::copy_file(pdf, Output_Dir().toStdString() + "/" + keep,
                               std::filesystem::copy_options::overwrite_existing);
    return Words(pdf, pages);
}

}  // namespace

// The sample house through the print run into one PDF: the plan sheet (both
// storeys on one A4 portrait sheet), the elevation pages and the direct-below
// sheet, each text where the layout puts it (the PDF's printable area starts
// 5 mm in).
TEST(SheetsPdf, PlanElevationsAndDirectBelowLandWhereTheLayoutPutsThem) {
    auto p = Sample();
    p->Print.Check1(Box_Fusezu) = true;
    p->Print.Check1(Box_Jikugumizu) = true;
    p->Print.Check1(Box_Chokka) = true;
    int pages = 0;
    const auto words = Print_Words(*p, "sheets.pdf", pages);
    const auto plan = Plan_Elevation_Pages(*p);
    // One plan sheet, the elevation pages, one direct-below sheet.
    EXPECT_EQ(pages, 1 + plan.pages + 1);
    struct Expect {
        const char* text;
        int page;
        double left, top;  // mm on the sheet, before the 5 mm margin
    };
    // Plan: the title's base line at 12 (3.8 mm high), the storey label
    // "2 階" centred at (x0 - 7.5, y0 + 6) with x0 = 25.
    const Word* title = Find(words, "◆", 1);
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->left, 20 + 5, 0.6);
    EXPECT_NEAR(title->bottom, 12 + 5, 1.2);
    const Word* list = Find(words, "軸組リスト", 1);
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->left, 30 + 5, 0.6);
    // Elevation page 1: "Page-1" ending at x = 190 and standing on 277.
    const Word* number = Find(words, "Page-1", 2);
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->right, 190 + 5, 0.8);
    EXPECT_NEAR(number->bottom, 277 + 5, 1.2);
    // The first elevation's title centred under it, 15 mm below its lower base line.
    const Word* t = nullptr;
    for (const Word& w : words)
        if (w.page == 2 && w.text.find("通り軸組図") != std::string::npos) {
            t = &w;
            break;
        }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "Y0通り軸組図");
    // Direct-below sheet: its heading on the last page.
    EXPECT_NE(Find(words, "直下率の算定", pages), nullptr);
    const Word* ratio = Find(words, "柱直下率", pages);
    ASSERT_NE(ratio, nullptr);
    EXPECT_NEAR(ratio->left, 40 + 5, 0.6);
}

// The plan sheet in black at 1/200 on A4 landscape, one sheet a storey: two
// sheets, each storey label at the same place (x0 22.5, y0 64.7).
TEST(SheetsPdf, BlackPlanSheetsPerStoreyAt200) {
    auto p = Sample();
    p->Print.Check1(Box_Fusezu) = true;
    p->Print.Combo1 = "200";
    p->Print.Col_Chk_F = false;
    p->Print.Check2 = true;
    p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
    int pages = 0;
    const auto words = Print_Words(*p, "plans_black_200.pdf", pages);
    EXPECT_EQ(pages, 2);
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        const Word* label = Find(words, "階", page);
        ASSERT_NE(label, nullptr);
        // The storey label centred on y0 + 6.
        EXPECT_NEAR((label->top + label->bottom) / 2, 64.7 + 6 + 5, 1.0);
        // The landscape heading: the title's base line at 17.
        const Word* title = Find(words, "◆", page);
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->bottom, 17 + 5, 1.2);
    }
    EXPECT_NE(Find(words, "2", 1), nullptr);
}

// Each sheet kind in the preview window, saved as an image with the test output.
TEST(SheetsPdf, PreviewImagesOfEachSheetKind) {
    auto p = Sample();
    Memory_Settings s;
    Print_PV pv(*p, s);
    for (auto [button, name] : {std::pair{0, "preview_fusezu.png"}, std::pair{1, "preview_jikugumi.png"},
                                std::pair{4, "preview_chokka.png"}}) {
        pv.Set_Sheet(Start_Preview(*p, button), 1000);
        pv.Form_Resize();
        const QImage& img = pv.image();
        // Something besides white is drawn.
        bool inked = false;
        for (int y = 0; y < img.height() && !inked; y += 3)
            for (int x = 0; x < img.width() && !inked; x += 3) inked = img.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_TRUE(inked) << name;
        EXPECT_TRUE(img.save(QDir(Output_Dir()).filePath(name)));
    }
}
