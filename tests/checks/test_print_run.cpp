#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/print_run.h"
#include "draw/report_text.h"
#include "support/new_project.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"

using namespace tarvelo;
using test::Recording_Printer;
using test::Scripted_Ui;

namespace {

// Pages that print their own name, so that a run shows which ran in which order.
template <const char* Name>
void Named_Page(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, Name, 20, 20, 3, 100, 7, 0);
}
constexpr char Title[] = "Title", Jyuusin[] = "Jyuusin", Hensin[] = "Hensin", Kabe[] = "Kabe",
               Fusezu[] = "Fusezu", Jikugumizu[] = "Jikugumizu", Mituke[] = "Mituke", Chokka[] = "Chokka";

// Joint hardware on two sheets.
void Two_Sheets(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "Kanamono1", 20, 20, 3, 100, 7, 0);
    s.new_page();
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "Kanamono2", 20, 20, 3, 100, 7, 0);
}

Report_Pages All_Pages() {
    Report_Pages r;
    r.Title = Named_Page<Title>;
    r.Jyuusin = Named_Page<Jyuusin>;
    r.Hensin = Named_Page<Hensin>;
    r.Kabe = Named_Page<Kabe>;
    r.Kanamono = Two_Sheets;
    r.Fusezu = Named_Page<Fusezu>;
    r.Jikugumizu = Named_Page<Jikugumizu>;
    r.Mitukemenseki = Named_Page<Mituke>;
    r.Chokkaritu = Named_Page<Chokka>;
    return r;
}

// The texts of a document with "|" for each sheet break.
std::string Sheets(const test::Printed_Document& d) {
    std::string r;
    for (const auto& c : d.calls) {
        if (c.kind == "new_page") r += "|";
        if (c.kind == "text" && c.text != " ") r += c.text;
    }
    return r;
}

struct Run : ::testing::Test {
    Scripted_Ui ui;
    std::unique_ptr<Project> p = test::New_Project(&ui);
    Recording_Printer printer;
    Report_Pages pages = All_Pages();

    void SetUp() override {
        p->Floor_Count = 2;
        p->Gaiku_N(0) = 4;
        p->Gaiku_N(1) = 4;
    }
    void tick(std::initializer_list<int> boxes) {
        for (int b : boxes) p->Print.Check1(b) = true;
    }
    Print_Outcome run() { return Print_Run(*p, printer, pages); }
};

}  // namespace

TEST_F(Run, OuterZoneGate) {
    struct Case {
        const char* what;
        int floors, zone1, zone2;
        bool prints;
    };
    const Case cases[] = {
        {"one storey with its zone, none above", 1, 4, 0, true},
        {"two storeys, both zones", 2, 4, 5, true},
        {"two storeys, zone only on 1F", 2, 4, 0, false},
        {"one storey without zone", 1, 0, 4, false},
    };
    tick({Box_Title});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        printer.documents.clear();
        p->Floor_Count = static_cast<Integer>(c.floors);
        p->Gaiku_N(0) = static_cast<Integer>(c.zone1);
        p->Gaiku_N(1) = static_cast<Integer>(c.zone2);
        const Print_Outcome r = run();
        EXPECT_EQ(r, c.prints ? Print_Outcome::Printed : Print_Outcome::Gate_Failed);
        EXPECT_EQ(printer.documents.size(), c.prints ? 1u : 0u);
        if (c.prints) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], std::string(Program_Title) + "|外区が未設定です。正常な計算結果が得られていません。");
        }
    }
}

TEST_F(Run, ReportsInTheirOrderWithBreaksBetweenAndNoneAtTheEnd) {
    tick({Box_Chokka, Box_Mituke, Box_Jikugumizu, Box_Fusezu, Box_Kanamono, Box_Haiti, Box_Title});
    p->Print.Paper(Group_Fusezu) = Paper_A3_Landscape;
    p->Print.Paper(Group_Mituke) = Paper_A4_Landscape;
    EXPECT_EQ(run(), Print_Outcome::Printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    const auto& d = printer.documents[0];
    EXPECT_TRUE(d.finished);
    EXPECT_EQ(Sheets(d), "Title|Jyuusin|Hensin|Kanamono1|Kanamono2|Fusezu|Jikugumizu|Mituke|Chokka");
    // Each report in the orientation of its own layout: an earlier landscape
    // sheet does not leave the next portrait report cut off.
    using O = Orientation;
    const std::vector<O> sheets = {O::Portrait, O::Portrait, O::Portrait, O::Portrait, O::Portrait,
                                   O::Landscape, O::Portrait, O::Landscape, O::Portrait};
    EXPECT_EQ(d.sheets, sheets);
    EXPECT_TRUE(ui.messages.empty());
}

// A report that draws nothing leaves the first sheet to the next report, in
// that report's orientation.
TEST_F(Run, TheFirstSheetTakesTheOrientationOfTheFirstReportThatDraws) {
    pages.Title = [](const Project&, Surface&, const Page_Profile&) {};
    tick({Box_Title, Box_Fusezu, Box_Chokka});
    p->Print.Paper(Group_Fusezu) = Paper_A3_Landscape;
    EXPECT_EQ(run(), Print_Outcome::Printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    const auto& d = printer.documents[0];
    EXPECT_EQ(Sheets(d), "Fusezu|Chokka");
    EXPECT_EQ(d.sheets, (std::vector<Orientation>{Orientation::Landscape, Orientation::Portrait}));
}

TEST_F(Run, OnlyTheDirectBelowSheetAndCoverWithHardware) {
    tick({Box_Chokka});
    run();
    tick({Box_Title, Box_Kanamono});
    p->Print.Check1(Box_Chokka) = false;
    run();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(Sheets(printer.documents[0]), "Chokka");
    EXPECT_EQ(Sheets(printer.documents[1]), "Title|Kanamono1|Kanamono2");
}

TEST_F(Run, ZoneModePrintsTheZonePageInPlaceOfTheEccentricityPages) {
    tick({Box_Haiti});
    p->Print.HaitiOpt = 1;
    run();
    EXPECT_EQ(Sheets(printer.documents.at(0)), "Kabe");
    EXPECT_STREQ(Check1_Caption(p->Print, Box_Haiti), "面積表 存在壁量の算定書");
    p->Print.HaitiOpt = 0;
    EXPECT_STREQ(Check1_Caption(p->Print, Box_Haiti), "偏心率の検討書");
}

TEST_F(Run, NothingToPrintStartsNoJob) {
    EXPECT_EQ(run(), Print_Outcome::Nothing_To_Print);
    // Ticked, but the page does not exist yet: skipped, and so no job either.
    pages.Title = nullptr;
    tick({Box_Title});
    EXPECT_EQ(run(), Print_Outcome::Nothing_To_Print);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Run, PdfFileQuestion) {
    printer.current = Pdf_Printer_Name;
    p->Last_Project_File = "/home/u/家.v2/house.tvf";
    tick({Box_Title});
    // Cancelled: nothing written, nothing said.
    EXPECT_EQ(run(), Print_Outcome::Cancelled);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(ui.dialogs[0].save);
    EXPECT_EQ(ui.dialogs[0].start_name, "/home/u/家.v2/house.pdf");
    EXPECT_EQ(ui.dialogs[0].filter, "PDFﾌｧｲﾙ(*.pdf)|*.pdf");
    // Answered: the document goes to that file.
    ui.paths.push_back("/tmp/out.pdf");
    EXPECT_EQ(run(), Print_Outcome::Printed);
    EXPECT_EQ(printer.documents.at(0).file, "/tmp/out.pdf");
    // No project file yet: the dialog starts where it last was.
    p->Last_Project_File.clear();
    EXPECT_EQ(Default_Pdf_Name(*p), "");
    p->Last_Project_File = "C:\\dir.x\\noext";
    EXPECT_EQ(Default_Pdf_Name(*p), "C:\\dir.x\\noext.pdf");
}

TEST_F(Run, FailuresAreReportedNeverSilent) {
    tick({Box_Title});
    printer.start_error = "プリンタ「Office」が見つかりません。";
    EXPECT_EQ(run(), Print_Outcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], std::string(Program_Title) + "|印刷できませんでした。\nプリンタ「Office」が見つかりません。");
    printer.start_error.clear();
    printer.finish_error = "ファイル「x」を書き込めませんでした。";
    EXPECT_EQ(run(), Print_Outcome::Failed);
    EXPECT_EQ(ui.messages.at(1), std::string(Program_Title) + "|印刷できませんでした。\nファイル「x」を書き込めませんでした。");
}

TEST_F(Run, APageThatFailsLosesOnlyItself) {
    pages.Title = [](const Project&, Surface& s, const Page_Profile& pp) {
        Report_Text(s, pp, "half", 20, 20, 3, 100, 7, 0);
        throw std::out_of_range("index");
    };
    tick({Box_Title, Box_Chokka});
    EXPECT_EQ(run(), Print_Outcome::Printed);
    EXPECT_EQ(Sheets(printer.documents.at(0)), "half|Chokka");
}

namespace {

// What the cover draws besides its name, in the case being run.
std::function<void(Surface&, const Page_Profile&)> also_drawn;
void Cover_Drawing_More(const Project& p, Surface& s, const Page_Profile& pp) {
    Named_Page<Title>(p, s, pp);
    if (also_drawn) also_drawn(s, pp);
}

// A page that reaches 10 mm below the recording sheet on its last sheet.
template <const char* Name>
void Cut_Page(const Project& p, Surface& s, const Page_Profile& pp) {
    Named_Page<Name>(p, s, pp);
    s.line(20, 290, 20, 307);
}
void Cut_Second_Sheet(const Project& p, Surface& s, const Page_Profile& pp) {
    Two_Sheets(p, s, pp);
    Report_Text(s, pp, "Page-2", 160, 302, 3, 100, 1, 5);
}

const std::string Cut_Title = std::string(Program_Title) + "|";
std::string Cut_Question(const std::string& list) {
    return "用紙に収まらないページがあります。\n\n" + list + "\nはみ出した部分は印刷されません。このまま印刷しますか？";
}

}  // namespace

// Whatever reaches past the printable area of the printer's sheet (the
// recording sheet: 210 x 297 mm) by more than a quarter of a millimetre cuts
// its report, which the run names before it prints; what stays within, or
// puts no ink there, asks nothing.
TEST_F(Run, WhatReachesPastThePrintableAreaIsAskedAbout) {
    using D = std::function<void(Surface&, const Page_Profile&)>;
    struct Case {
        const char* what;
        D draw;
        bool cut;
    };
    const Case cases[] = {
        {"a rule along the bottom edge", [](Surface& s, const Page_Profile&) { s.line(10, 297, 200, 297); }, false},
        {"a rule 0.2 mm below it", [](Surface& s, const Page_Profile&) { s.line(10, 297.2f, 200, 297.2f); }, false},
        {"a rule 0.3 mm below it", [](Surface& s, const Page_Profile&) { s.line(10, 297.3f, 200, 297.3f); }, true},
        {"a box past the right edge", [](Surface& s, const Page_Profile&) { s.box(200, 10, 211, 20, 0); }, true},
        {"a filled box left of the sheet", [](Surface& s, const Page_Profile&) { s.fill_box(-1, 10, 20, 20, 0); }, true},
        {"a circle over the top edge", [](Surface& s, const Page_Profile&) { s.circle(100, 2, 3, 0); }, true},
        {"a flat ellipse that stays inside",
         [](Surface& s, const Page_Profile&) { s.circle(100, 2, 3, 0, 0, 0, 0.5f); }, false},
        {"a polygon with a corner past the bottom",
         [](Surface& s, const Page_Profile&) { s.polygon({{10, 290}, {20, 299}, {30, 290}}); }, true},
        {"a 3 mm text whose cell ends on the bottom edge",
         [](Surface& s, const Page_Profile& pp) { Report_Text(s, pp, "下", 100, 297, 3, 100, 1, 0); }, false},
        {"the same text 1 mm lower",
         [](Surface& s, const Page_Profile& pp) { Report_Text(s, pp, "下", 100, 298, 3, 100, 1, 0); }, true},
        {"a text that ends past the right edge",
         [](Surface& s, const Page_Profile& pp) { Report_Text(s, pp, "ABCD", 205, 100, 3, 100, 1, 0); }, true},
        {"blanks, half and full width, past the bottom",
         [](Surface& s, const Page_Profile& pp) { Report_Text(s, pp, " 　 ", 100, 330, 3, 100, 1, 0); }, false},
        {"a later sheet's opening blank and a text past its bottom",
         [](Surface& s, const Page_Profile& pp) {
             s.new_page();
             Begin_Report_Page(s, pp);
             Report_Text(s, pp, "次", 100, 330, 3, 100, 1, 0);
         },
         true},
    };
    pages.Title = Cover_Drawing_More;
    tick({Box_Title});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        also_drawn = c.draw;
        ui.questions.clear();
        ui.answers = {Answer::Yes};
        printer.documents.clear();
        EXPECT_EQ(run(), Print_Outcome::Printed);
        EXPECT_EQ(printer.documents.size(), 1u);
        if (c.cut)
            EXPECT_EQ(ui.questions, std::vector<std::string>{Cut_Title + Cut_Question("・ﾀｲﾄﾙ 筋違壁量，配置の検討書（A4縦）\n")});
        else
            EXPECT_TRUE(ui.questions.empty());
    }
    also_drawn = nullptr;
}

// One question names each cut report once (the floor data and the
// eccentricity page are one box), in the run's order, with the paper in the
// report's orientation and a drawing sheet's scale as the sheet draws it;
// "いいえ" is the default and prints nothing, "はい" prints every report.
TEST_F(Run, TheQuestionNamesEachCutReportOnceAndNoPrintsNothing) {
    tick({Box_Title, Box_Haiti, Box_Kanamono, Box_Fusezu, Box_Jikugumizu, Box_Mituke, Box_Chokka});
    pages.Jyuusin = Cut_Page<Jyuusin>;
    pages.Hensin = Cut_Page<Hensin>;
    pages.Kanamono = Cut_Second_Sheet;
    pages.Fusezu = Cut_Page<Fusezu>;
    pages.Mitukemenseki = Cut_Page<Mituke>;
    pages.Chokkaritu = Cut_Page<Chokka>;
    p->Print.Paper(Group_Fusezu) = Paper_A3_Landscape;
    p->Print.Combo1 = "150";
    p->Print.Combo4 = "75";
    p->Print.Combo5 = "30";  // the sheet keeps to 1/50 at least
    const std::string asked =
        Cut_Title + Cut_Question("・偏心率の検討書（A4縦）\n・接合金物 算定 計算書（A4縦）\n"
                                 "・伏 図，筋違リスト（A4横，縮尺１／150）\n・見付面積算定書（A4縦，縮尺１／75）\n"
                                 "・直下率算定書（A4縦，縮尺１／50）\n");
    EXPECT_EQ(run(), Print_Outcome::Cut_Declined);
    EXPECT_EQ(ui.questions, std::vector<std::string>{asked});
    EXPECT_EQ(ui.question_defaults, std::vector<Answer>{Answer::No});
    EXPECT_EQ(ui.question_icons, std::vector<Box_Icon>{Box_Icon::Warning});
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(ui.messages.empty());

    ui.answers = {Answer::Yes};
    EXPECT_EQ(run(), Print_Outcome::Printed);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions.back(), asked);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(Sheets(printer.documents[0]),
              "Title|Jyuusin|Hensin|Kanamono1|Kanamono2Page-2|Fusezu|Jikugumizu|Mituke|Chokka");

    // In 1/4-zone mode the box reads so.
    p->Print.HaitiOpt = 1;
    pages.Kabe = Cut_Page<Kabe>;
    for (int b : {Box_Kanamono, Box_Fusezu, Box_Mituke, Box_Chokka}) p->Print.Check1(b) = false;
    EXPECT_EQ(run(), Print_Outcome::Cut_Declined);
    EXPECT_EQ(ui.questions.back(), Cut_Title + Cut_Question("・面積表 存在壁量の算定書（A4縦）\n"));
}

// The question comes after the outer-zone gate and before the PDF file
// question: a gate that fails asks nothing, and "いいえ" asks for no file.
TEST_F(Run, TheQuestionComesAfterTheGateAndBeforeTheFileQuestion) {
    pages.Title = Cut_Page<Title>;
    tick({Box_Title});
    p->Gaiku_N(1) = 0;
    EXPECT_EQ(run(), Print_Outcome::Gate_Failed);
    EXPECT_TRUE(ui.questions.empty());

    p->Gaiku_N(1) = 4;
    printer.current = Pdf_Printer_Name;
    EXPECT_EQ(run(), Print_Outcome::Cut_Declined);
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.dialogs.empty());

    ui.answers = {Answer::Yes};
    ui.paths.push_back("/tmp/cut.pdf");
    EXPECT_EQ(run(), Print_Outcome::Printed);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(printer.documents.at(0).file, "/tmp/cut.pdf");
}
