#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "checks/preview.h"
#include "checks/print_run.h"
#include "draw/report_text.h"
#include "support/recording_surface.h"
#include "platform/qt_printer.h"
#include "support/new_project.h"
#include "support/command_output.h"
#include "support/file_size_limit.h"
#include "support/limit_building.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

using test::Command_Output;

// The printable area (width, height in mm) of each sheet drawn on.
std::vector<std::pair<double, double>> drawn_areas;
void Note_Area(const Surface& s) {
    drawn_areas.emplace_back(s.device_width_px() / s.dots_per_mm(), s.device_height_px() / s.dots_per_mm());
}

// A portrait cover and a landscape plan sheet.
void Cover(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Note_Area(s);  // the sheet is begun by what is drawn first
    Report_Text(s, pp, "ABC", 100, 25, 6, 100, 2, 0);        // top 22, left 100 - 4.5
    Report_Text(s, pp, "構造計算書", 20, 100, 3, 100, 7, 10);  // top 100, left 20
    s.line(20, 120, 190, 120, pp.Main_Line_Color);
}
void Plan(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Note_Area(s);  // the sheet is begun by what is drawn first
    Report_Text(s, pp, "LAND", 250, 150, 4, 100, 1, 0);  // top 147, left 250
}

struct Word {
    int page;
    double x_mm, y_mm;
};

// Words of pdftotext -bbox with their top-left corners in mm, and the pages' sizes in points.
std::map<std::string, Word> Words(const std::string& pdf, std::vector<std::pair<double, double>>& pages) {
    const std::string html = Command_Output("pdftotext -bbox '" + pdf + "' -");
    std::map<std::string, Word> words;
    int page = 0;
    // Pages and words in document order.
    const std::regex any_re(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), any_re); it != std::sregex_iterator(); ++it) {
        const std::smatch& k = *it;
        if (k[1].matched) {
            pages.emplace_back(std::stod(k[1]), std::stod(k[2]));
            ++page;
        } else {
            words[k[5]] = {page, std::stod(k[3]) * 25.4 / 72, std::stod(k[4]) * 25.4 / 72};
        }
    }
    return words;
}

// A file system of half a megabyte in memory on the folder, while it lives.
struct Small_Disk {
    explicit Small_Disk(const std::string& folder) : folder(folder) {
        if (::mount("tarvelo-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") != 0)
            error = std::strerror(errno);
    }
    ~Small_Disk() {
        if (error.empty()) ::umount2(folder.c_str(), MNT_DETACH);
    }
    std::string folder, error;
};

// Runs to PDF files of the cover and the landscape plan sheet above.
struct Pdf_Run : ::testing::Test {
    test::Scripted_Ui ui;
    std::unique_ptr<Project> p = test::New_Project(&ui);
    Report_Pages pages;
    Qt_Printer printer;

    void SetUp() override {
        p->Gaiku_N(0) = 4;
        p->Gaiku_N(1) = 4;
        p->Print.Check1(Box_Title) = true;
        p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
        pages.Title = Cover;
        pages.Fusezu = Plan;
        printer.set_current_printer(Pdf_Printer_Name);
    }
    Print_Outcome run(const std::string& pdf) {
        ui.paths.push_back(pdf);
        return Print_Run(*p, printer, pages);
    }
    // A run to a PDF over an old one that cannot be written whole: it says so
    // with the reason, the old file stays byte for byte, and nothing is left
    // beside it. The old PDF is printed first; starve runs the next print.
    template <typename Starve>
    void expect_old_kept(const std::string& folder, const char* reason, Starve starve) {
        const std::string pdf = folder + "/house.pdf";
        ASSERT_EQ(run(pdf), Print_Outcome::Printed);
        const std::string old = test::Temp_Dir::read(pdf);
        ASSERT_NE(old.find("%%EOF"), std::string::npos);
        // The next run draws one more page, so it is larger than the old one.
        p->Print.Check1(Box_Fusezu) = true;
        EXPECT_EQ(starve([&] { return run(pdf); }), Print_Outcome::Failed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], std::string(Program_Title) + "|印刷できませんでした。\n" + pdf + "\n" + reason);
        EXPECT_EQ(test::Temp_Dir::read(pdf), old);
        int files = 0;
        for (const auto& f : std::filesystem::directory_iterator(folder)) files += f.path().filename() != "filler";
        EXPECT_EQ(files, 1);
    }
};

}  // namespace

TEST(PdfPrint, TwoPagesThroughTheRunLandWhereTheyWouldOnPaper) {
    test::Temp_Dir dir;
    const std::string pdf = dir.file("house.pdf");
    test::Scripted_Ui ui;
    auto p = test::New_Project(&ui);
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    p->Print.Check1(Box_Title) = true;
    p->Print.Check1(Box_Fusezu) = true;
    p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
    Report_Pages pages;
    pages.Title = Cover;
    pages.Fusezu = Plan;
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ASSERT_TRUE(printer.prints_to_file());

    // The file question cancelled: nothing written, nothing said.
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(ui.messages.empty());

    ui.paths.push_back(pdf);
    drawn_areas.clear();
    ASSERT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Printed);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(ui.messages.empty());
    // The sheets have the printable area that the printer tells the preview.
    ASSERT_GE(drawn_areas.size(), 2u);
    for (int k : {0, 1}) {
        const auto drawn = drawn_areas[drawn_areas.size() - 2 + k];
        const auto told = printer.printable_area(k == 0 ? Orientation::Portrait : Orientation::Landscape);
        EXPECT_NEAR(drawn.first, told.width, 0.5);
        EXPECT_NEAR(drawn.second, told.height, 0.5);
    }
    // To look at it: TARVELO_KEEP_PDF=/some/file.pdf
    if (const char* keep = std::getenv("TARVELO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    std::vector<std::pair<double, double>> sizes;
    const auto words = Words(pdf, sizes);
    // Two sheets: A4 portrait, then A4 landscape.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].first, 595.3, 1);
    EXPECT_NEAR(sizes[0].second, 841.9, 1);
    EXPECT_NEAR(sizes[1].first, 841.9, 1);
    EXPECT_NEAR(sizes[1].second, 595.3, 1);
    // The printable area starts 5 mm in; each text's top left within 0.5 mm.
    struct Expect {
        const char* word;
        int page;
        double x, y;
    };
    for (const Expect& e : {Expect{"ABC", 1, 95.5 + 5, 22 + 5}, Expect{"構造計算書", 1, 20 + 5, 100 + 5},
                            Expect{"LAND", 2, 250 + 5, 147 + 5}}) {
        SCOPED_TRACE(e.word);
        auto it = words.find(e.word);
        ASSERT_NE(it, words.end());
        EXPECT_EQ(it->second.page, e.page);
        EXPECT_NEAR(it->second.x_mm, e.x, 0.5);
        EXPECT_NEAR(it->second.y_mm, e.y, 0.5);
    }
    // Every font is embedded.
    const std::string fonts = Command_Output("pdffonts '" + pdf + "'");
    int listed = 0;
    std::istringstream lines(fonts);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2 || line.empty()) continue;
        ++listed;
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;
        EXPECT_NE(line.find("IPAGothic"), std::string::npos) << line;
    }
    EXPECT_GT(listed, 0);
}

TEST(PdfPrint, AFileThatCannotBeWrittenIsReported) {
    test::Scripted_Ui ui;
    auto p = test::New_Project(&ui);
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    p->Print.Check1(Box_Title) = true;
    Report_Pages pages;
    pages.Title = Cover;
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ui.paths.push_back("/nonexistent-folder/x/house.pdf");
    EXPECT_EQ(Print_Run(*p, printer, pages), Print_Outcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].find(std::string(Program_Title) + "|印刷できませんでした。\n"), 0u) << ui.messages[0];
}

// The first sheet takes the orientation of the first report, run after run.
TEST_F(Pdf_Run, TheFirstSheetTakesTheFirstReportsOrientation) {
    test::Temp_Dir dir;
    for (const bool landscape : {true, false, true}) {
        p->Print.Check1(Box_Title) = !landscape;
        p->Print.Check1(Box_Fusezu) = landscape;
        const std::string pdf = dir.file(landscape ? "plan.pdf" : "cover.pdf");
        ASSERT_EQ(run(pdf), Print_Outcome::Printed);
        std::vector<std::pair<double, double>> sizes;
        Words(pdf, sizes);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0].first > sizes[0].second, landscape);
    }
}

TEST_F(Pdf_Run, AFullDiskKeepsTheOldPdf) {
    test::Temp_Dir dir;
    const std::string disk = dir.file("disk");
    std::filesystem::create_directories(disk);
    const Small_Disk mounted(disk);
    if (!mounted.error.empty()) GTEST_SKIP() << "a small file system cannot be mounted here: " << mounted.error;
    expect_old_kept(disk, "ディスクの空き容量が足りません", [&](auto print) {
        // Fill what is left of the disk.
        if (FILE* f = std::fopen((disk + "/filler").c_str(), "wb")) {
            const std::string block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
            }
            std::fclose(f);
        }
        return print();
    });
}

TEST_F(Pdf_Run, AWriteCutShortKeepsTheOldPdf) {
    test::Temp_Dir dir;
    const std::string folder = dir.file("out");
    std::filesystem::create_directories(folder);
    expect_old_kept(folder, "ファイルが大きすぎます", [&](auto print) {
        const test::File_Size_Limit limit(4096);
        return print();
    });
}

// The real cover page through the run: its texts land where the recording
// surface places them, 5 mm printable margin added.
TEST(PdfPrint, CoverPageLandsWhereItIsLaidOut) {
    test::Temp_Dir dir;
    const std::string pdf = dir.file("cover.pdf");
    test::Scripted_Ui ui;
    auto p = test::New_Project(&ui);
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    p->Floor_Count = 2;
    p->Gaiyou.Title = "山田邸";
    p->Kabe_Ryou.Calc_Complete = true;
    p->Kabe_Ryou.Hituyo_Kabe_Jisin(0) = 900;
    p->Kabe_Ryou.Sonzai_Kabe(0, 0) = 1234;
    p->Gaiyou.MitukeMenseki(3) = "7.77";  // once on the page
    p->Print.Check1(Box_Title) = true;
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ui.paths.push_back(pdf);
    ASSERT_EQ(Print_Run(*p, printer), Print_Outcome::Printed);
    if (const char* keep = std::getenv("TARVELO_KEEP_COVER_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    test::Recording_Surface laid_out;
    laid_out.set_scale_mm();
    Program_Report_Pages().Title(*p, laid_out, Printer_Profile());

    std::vector<std::pair<double, double>> sizes;
    const auto words = Words(pdf, sizes);
    ASSERT_EQ(sizes.size(), 1u);
    // Words as the PDF splits them, and the texts they start.
    const std::pair<const char*, const char*> checked[] = {
        {"木", "木造構造計算書"}, {"工", "工 事 名  山田邸"}, {"設計概要", "設計概要"}, {"算定式", "算定式"},
        {"計算方法は、Ｎ値法による", "計算方法は、Ｎ値法による"}, {"判", "判定"}, {"見付面積", "見付面積"},
        {"地震時における必要壁量", "地震時における必要壁量"}, {"7.77", "7.77"}, {"by", "by Tarvelo ver. 2.2.4"}};
    for (const auto& [word, text] : checked) {
        SCOPED_TRACE(word);
        auto it = words.find(word);
        ASSERT_NE(it, words.end());
        const auto at = laid_out.find_all(text);
        ASSERT_FALSE(at.empty());
        EXPECT_NEAR(it->second.x_mm, at.back().left + 5, 0.5);
        EXPECT_NEAR(it->second.y_mm, at.back().top + 5, 0.5);
    }
}

// The check reports of the building at the table limits written to PDF in
// both arrangement modes: the sheets the preview counts on the PDF printer's
// printable area, and no word lower than its bottom, 5 mm above the edge.
TEST(PdfPrint, CheckReportsAtTheTableLimitsKeepToTheirSheets) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        test::Temp_Dir dir;
        const std::string pdf = dir.file("limit.pdf");
        test::Scripted_Ui ui;
        auto p = test::Limit_Building();
        Attach_Ui(*p, ui);
        p->Print.HaitiOpt = static_cast<std::int16_t>(mode);
        p->Print.Check1(Box_Title) = true;
        p->Print.Check1(Box_Haiti) = mode == 1;  // the zone page
        Qt_Printer printer;
        printer.set_current_printer(Pdf_Printer_Name);
        ui.paths.push_back(pdf);
        ASSERT_EQ(Print_Run(*p, printer), Print_Outcome::Printed);

        const Printer_Port::Printable_Area area = printer.printable_area(Orientation::Portrait);
        const Sheet_Size printable{area.width, area.height};
        int sheets = Report_Sheet_Count(*p, Program_Report_Pages(), 2, printable);
        if (mode == 1) sheets += Report_Sheet_Count(*p, Program_Report_Pages(), 3, printable);
        EXPECT_EQ(sheets, 2 + mode);  // the cover by direction goes on; the zone page's 1F block moves

        const std::string html = Command_Output("pdftotext -bbox '" + pdf + "' -");
        const std::regex page_re(R"re(<page width)re"), word_re(R"re(yMax="([\d.]+)">([^<]*)</word>)re");
        EXPECT_EQ(std::distance(std::sregex_iterator(html.begin(), html.end(), page_re), std::sregex_iterator()),
                  sheets);
        int words = 0;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), word_re); it != std::sregex_iterator(); ++it) {
            ++words;
            EXPECT_LE(std::stod((*it)[1]) * 25.4 / 72, 5 + area.height) << (*it)[2];
        }
        EXPECT_GT(words, 400);
    }
}
