// The eccentricity and joint-hardware pages end to end: drawn into a PDF,
// read back with pdftotext -bbox.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bench/largest_model.h"
#include "calc/calc_fixture.h"
#include "calc/kanamono.h"
#include "checks/report_pages.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "eccentricity/hensin_table.h"
#include "checks/print_run.h"
#include "platform/painter_surface.h"
#include "platform/qt_printer.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

QString Run_Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A two-storey house with rooms, outlines, walls and columns, its results computed.
std::unique_ptr<Project> House() {
    auto p = Make_Calc_Project(8, 6, 2);
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    for (int fl = 0; fl <= 1; ++fl) {
        Set_Outline(*p, fl, {{0, 0}, {0, 6}, {8, 6}, {8, 0}});
        X_Walls(*p, fl, 0, 1, 8, 3);
        X_Walls(*p, fl, 6, 1, 4, 1);
        Y_Walls(*p, fl, 0, 1, 6, 2);
        Y_Walls(*p, fl, 8, 1, 3, 3);
        for (int x = 0; x <= 8; x += 2)
            for (int y = 0; y <= 6; y += 3) p->Hashira(fl, x, y) = fl == 1 && x == 0 ? Hashira_Toosi : Hashira_Kuda;
    }
    Add_Room(*p, 0, 1, 0, 0, 4, 3);
    Add_Room(*p, 0, 2, 4, 0, 8, 3);
    Add_Room(*p, 0, 3, 0, 3, 8, 6);
    Add_Room(*p, 1, 1, 0, 0, 8, 6);
    p->Room_Name(0, 0) = "居間";
    p->Room_Name(0, 1) = "ロフト下の低い収納スペース";
    p->Room_Name(0, 2) = "*吹抜";
    p->Room_Name(1, 0) = "洋室";
    Refresh_Centres(*p);
    Calc_Kanamono(*p);
    return p;
}

struct Word {
    double x = -1, top = -1;  // mm
};

// The first word of the PDF that starts with the given text.
Word Find(const QString& bbox, const QString& text) {
    QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                          QRegularExpression::escape(text) + QStringLiteral("[^<]*</word>"));
    const auto m = re.match(bbox);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble() * 25.4 / 72.0, m.captured(2).toDouble() * 25.4 / 72.0};
}

template <typename Draw>
QString Print_Pdf(const QString& path, Draw page, const Project& p, const Page_Profile& pp = Printer_Profile()) {
    {
        QPdfWriter w(path);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        w.setResolution(600);
        Painter_Surface s(&w, &w);
        s.set_scale_mm();
        page(p, s, pp);
        s.end_doc();
    }
    return Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
}

}  // namespace

TEST(EccentricityPdf, EveryPageKindLandsWhereItsLayoutSays) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // TARVELO_PDF_DIR keeps the documents for a look.
    const QString dir = qEnvironmentVariableIsSet("TARVELO_PDF_DIR") ? qEnvironmentVariable("TARVELO_PDF_DIR")
                                                                     : tmp.path();
    auto p = House();
    const auto& pages = Program_Report_Pages();

    const QString floor = Print_Pdf(dir + "/jyuusin.pdf", pages.Jyuusin, *p);
    ASSERT_FALSE(floor.isEmpty()) << "pdftotext is needed (poppler-utils)";
    // Heading base line at 13.5, drawn 3 mm above it; "室名" heads at x 30, y 25.
    const Word head = Find(floor, QStringLiteral("◆"));
    EXPECT_NEAR(head.x, 25, 0.5);
    EXPECT_NEAR(head.top, 10.5, 0.5);
    const Word room = Find(floor, QStringLiteral("居"));
    EXPECT_NEAR(room.x, 30, 0.5);

    p->Ctl.D_Chk(3) = true;
    const QString outline = Print_Pdf(dir + "/jyuusin_outline.pdf", pages.Jyuusin, *p);
    EXPECT_NEAR(Find(outline, QStringLiteral("算")).x, 35, 0.5);
    p->Ctl.D_Chk(3) = false;

    const QString ecc = Print_Pdf(dir + "/hensin.pdf", pages.Hensin, *p);
    const Word gravity = Find(ecc, QStringLiteral("◆"));
    EXPECT_NEAR(gravity.x, 25, 0.5);
    EXPECT_NEAR(gravity.top, 10.5, 0.5);
    // "判定" of the eccentricity table centred on its column (170.85).
    const Word judge = Find(ecc, QStringLiteral("判"));
    EXPECT_GT(judge.x, 165);
    EXPECT_LT(judge.x, 171);

    const QString hw = Print_Pdf(dir + "/kanamono.pdf", pages.Kanamono, *p);
    const Word title = Find(hw, QStringLiteral("接"));
    EXPECT_NEAR(title.x, 24, 0.5);
    EXPECT_NEAR(title.top, 15, 0.5);
    EXPECT_TRUE(hw.contains(QStringLiteral("<page"))) << hw.toStdString();

    // The eccentricity table as the brace-check page closes with it: 5 mm to
    // the left, its box 3.5 mm below the y handed in.
    const QString bord = Print_Pdf(
        dir + "/hensin_table_bord.pdf",
        [](const Project& q, Surface& s, const Page_Profile& pp) { Draw_Hensin_Table(q, s, pp, 20); }, *p,
        Bord_Profile());
    const Word bord_judge = Find(bord, QStringLiteral("判"));
    EXPECT_NEAR(bord_judge.x + 5, judge.x, 0.5);
    // The preview's copy of the eccentricity page.
    const QString pv = Print_Pdf(dir + "/hensin_preview.pdf", pages.Hensin, *p, Preview_Profile());
    EXPECT_NEAR(Find(pv, QStringLiteral("判")).x, judge.x, 0.5);
}

// The limit building's floor-data and eccentricity pages through the print
// run to the PDF printer, whose printable area starts 5 mm in and ends 5 mm
// above the bottom of the A4 sheet: three sheets of floor data and two of
// eccentricity, every word inside the printable area, each continued sheet
// under its heading, the eccentricity table on the last.
TEST(EccentricityPdf, LimitBuildingRunsOnOverSheetsInsideThePrintableArea) {
    test::Temp_Dir dir;
    const std::string pdf = dir.file("limit.pdf");
    test::Scripted_Ui ui;
    auto p = bench::Make_Started_Largest_Model();
    p->Dialog = &ui;
    for (int i = 0; i <= 6; ++i) p->Print.Check1(i) = false;
    p->Print.Check1(Box_Haiti) = true;
    p->Print.HaitiOpt = 0;
    Qt_Printer printer;
    printer.set_current_printer(Pdf_Printer_Name);
    ui.paths.push_back(pdf);
    ASSERT_EQ(Print_Run(*p, printer), Print_Outcome::Printed);
    const QString bbox = Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf),
                                                              QStringLiteral("-")});
    ASSERT_FALSE(bbox.isEmpty()) << "pdftotext is needed (poppler-utils)";
    const QStringList pages = bbox.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(pages.size(), 5);
    const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const char* headings[] = {"床関連", "床関連", "床関連", "重心計算", "剛心計算"};
    for (int n = 0; n < pages.size(); ++n) {
        double top = 1e9, bottom = 0;
        for (auto it = word.globalMatch(pages[n]); it.hasNext();) {
            const auto m = it.next();
            const double y0 = m.captured(1).toDouble() * 25.4 / 72, y1 = m.captured(2).toDouble() * 25.4 / 72;
            top = std::min(top, y0);
            bottom = std::max(bottom, y1);
        }
        EXPECT_GE(top, 5) << "sheet " << n + 1;
        EXPECT_LE(bottom, 292) << "sheet " << n + 1;
        EXPECT_TRUE(pages[n].contains(QString::fromUtf8(headings[n]))) << "sheet " << n + 1;
        EXPECT_EQ(pages[n].contains(QStringLiteral("偏心率の検討")), n == 4) << "sheet " << n + 1;
    }
}
