#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "checks/ui/print_menu.h"
#include "checks/ui/print_pv.h"
#include "draw/report_text.h"
#include "support/new_project.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"
#include "support/window_place.h"

using namespace tarvelo;

namespace {

std::string Stored(const Settings_Store& s, const char* key) { return s.get(Settings_App, Settings_Section, key, "(none)"); }

void Title_Page(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "Title", 20, 20, 3, 100, 7, 0);
}

struct Dialog : ::testing::Test {
    test::Scripted_Ui ui;
    std::unique_ptr<Project> p = test::New_Project(&ui);
    Memory_Settings s;
    test::Recording_Printer printer;
};

}  // namespace

TEST_F(Dialog, ControlsCaptionsAndDefaults) {
    p->Print.Check1(0) = true;  // loading the dialog starts every choice afresh
    Print_Menu m(*p, s, printer);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("印 刷"));
    const char* boxes[] = {"ﾀｲﾄﾙ 筋違壁量，配置の検討書", "偏心率の検討書", "接合金物 算定 計算書", "伏 図，筋違リスト",
                           "軸 組 図", "見付面積算定書", "直下率算定書"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.Check1(i)->text(), QString::fromUtf8(boxes[i]));
        EXPECT_FALSE(m.Check1(i)->isChecked());
        EXPECT_FALSE(p->Print.Check1(i));
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.PV_ON(i)->text(), QStringLiteral("印刷プレビュー"));
    EXPECT_EQ(m.HaitiOpt(0)->text(), QStringLiteral("偏心率"));
    EXPECT_EQ(m.HaitiOpt(1)->text(), QStringLiteral("1/4ゾーン"));
    EXPECT_TRUE(m.HaitiOpt(0)->isChecked());
    EXPECT_TRUE(m.Opt_Tai(0)->isChecked());
    for (int g : {Group_Fusezu, Group_Jikugumi, Group_Mituke, Group_Chokka}) {
        EXPECT_EQ(m.Paper_Option(g, 0)->text(), QStringLiteral("A4縦"));
        EXPECT_EQ(m.Paper_Option(g, 1)->text(), QStringLiteral("A4横"));
        EXPECT_EQ(m.Paper_Option(g, 2)->text(), QStringLiteral("A3横"));
        EXPECT_TRUE(m.Paper_Option(g, 0)->isChecked());
    }
    EXPECT_THROW(m.Paper_Option(Group_Kentou, 0), Index_Error);
    EXPECT_EQ(m.Paper_Option(Group_Fusezu, 2)->objectName(), QStringLiteral("Option6"));
    EXPECT_EQ(m.Paper_Option(Group_Chokka, 0)->objectName(), QStringLiteral("Option11"));
    EXPECT_TRUE(m.Col_Chk_F()->isChecked());
    EXPECT_TRUE(m.Col_Chk_J()->isChecked());
    EXPECT_EQ(m.Col_Chk_F()->text(), QStringLiteral("カラー印刷"));
    EXPECT_EQ(m.Check2()->text(), QStringLiteral("階毎に用紙を分ける"));
    EXPECT_FALSE(m.Check2()->isChecked());
    const QStringList from_100 = {"100", "125", "150", "200", "250", "300"};
    for (int n : {1, 2, 4, 5}) {
        QStringList items;
        for (int k = 0; k < m.Combo(n)->count(); ++k) items << m.Combo(n)->itemText(k);
        EXPECT_EQ(items, n == 1 ? QStringList({"50", "75"}) + from_100 : from_100) << n;
        EXPECT_EQ(m.Combo(n)->currentText(), QStringLiteral("100"));
    }
    EXPECT_EQ(p->Print.Combo1, "100");
    EXPECT_EQ(m.Command4()->text(), QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    EXPECT_EQ(m.Command2()->text(), QStringLiteral("出力開始"));
    EXPECT_EQ(m.Command3()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    ASSERT_EQ(m.Combo3()->count(), 2);
    EXPECT_EQ(m.Combo3()->itemText(1), QStringLiteral("PDF"));
    EXPECT_EQ(m.Combo3()->currentText(), QStringLiteral("Office"));
    EXPECT_FALSE(m.windowFlags() & Qt::WindowCloseButtonHint);

    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    m.show();
    EXPECT_TRUE(m.grab().toImage().save(QDir(dir).filePath("print_menu.png")));
    m.hide();
}

// A stored place does not fix the dialog's size: it opens as large as its
// controls need, in the first session and in every later one.
TEST_F(Dialog, ItOpensAtTheSizeOfItsControlsWhereverItIsPlaced) {
    QSize first_size;
    {
        Print_Menu first(*p, s, printer);
        first.show();
        first_size = first.size();
        first.hide();
    }
    // As a later session finds it: a place away from the top of the screen.
    s.set(Settings_App, Settings_Section, "Menu_Left", "1500");
    s.set(Settings_App, Settings_Section, "Menu_Top", "1500");
    Print_Menu again(*p, s, printer);
    again.show();
    EXPECT_EQ(again.geometry().topLeft(), QPoint(100, 100));
    EXPECT_EQ(again.size(), first_size);
}

TEST_F(Dialog, ChoicesReachThePrintOptions) {
    Print_Menu m(*p, s, printer);
    m.HaitiOpt(1)->click();
    EXPECT_EQ(p->Print.HaitiOpt, 1);
    EXPECT_EQ(m.Check1(1)->text(), QStringLiteral("面積表 存在壁量の算定書"));
    m.HaitiOpt(0)->click();
    EXPECT_EQ(m.Check1(1)->text(), QStringLiteral("偏心率の検討書"));
    m.Check1(4)->click();
    EXPECT_TRUE(p->Print.Check1(4));
    m.Paper_Option(Group_Jikugumi, 2)->click();
    EXPECT_EQ(p->Print.Paper(Group_Jikugumi), Paper_A3_Landscape);
    EXPECT_EQ(p->Print.Paper(Group_Fusezu), Paper_A4_Portrait);
    m.Col_Chk_J()->click();
    EXPECT_FALSE(p->Print.Col_Chk_J);
    m.Check2()->click();
    EXPECT_TRUE(p->Print.Check2);
    m.Combo(4)->setCurrentText("250");
    EXPECT_EQ(p->Print.Combo4, "250");
    // The printer list: the choice becomes the current printer; its properties.
    m.Combo3()->setCurrentText("PDF");
    EXPECT_EQ(printer.current, "PDF");
    m.Command4()->click();
    EXPECT_EQ(printer.properties_shown, std::vector<std::string>{"PDF"});
    int opened = -1;
    m.open_preview = [&](int i) { opened = i; };
    m.PV_ON(3)->click();
    EXPECT_EQ(opened, 3);
}

// The list and the port name one printer: a current printer the list does
// not hold (its queue went away after the start) gives way to the one shown,
// and a choice the port refuses (its queue went away since the list was
// made) leaves the port's printer shown.
TEST_F(Dialog, TheListAndThePortHoldOnePrinter) {
    printer.current = "Gone";
    Print_Menu m(*p, s, printer);
    EXPECT_EQ(m.Combo3()->currentText(), QStringLiteral("Office"));
    EXPECT_EQ(printer.current, "Office");
    printer.names = {"Office"};
    m.Combo3()->setCurrentText("PDF");
    EXPECT_EQ(printer.current, "Office");
    EXPECT_EQ(m.Combo3()->currentText(), QStringLiteral("Office"));
}

TEST_F(Dialog, StartRunsThePrintAndHides) {
    Report_Pages pages;
    pages.Title = Title_Page;
    Print_Menu m(*p, s, printer);
    m.pages = &pages;
    m.Check1(0)->click();
    // The gate: the message, nothing printed, hidden without storing the place.
    p->Gaiku_N(0) = 0;
    QTimer::singleShot(0, &m, [&] { m.Command2()->click(); });
    m.Show_Modal();
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_EQ(Stored(s, "Menu_Left"), "(none)");
    // With outer zones: one document; the place is stored.
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    QTimer::singleShot(0, &m, [&] { m.Command2()->click(); });
    m.Show_Modal();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.documents[0].finished);
    EXPECT_NE(Stored(s, "Menu_Left"), "(none)");
    // Esc only hides; the choices stay.
    QTimer::singleShot(0, &m, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&m, &esc);
    });
    m.Show_Modal();
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(m.Check1(0)->isChecked());
}

// "いいえ" to the question of pages that do not fit the paper: nothing
// printed, and the dialog hides with its place stored, as after a cancelled
// file question.
TEST_F(Dialog, NoToTheQuestionOfCutPagesPrintsNothingAndHides) {
    Report_Pages pages;
    pages.Title = [](const Project& p, Surface& s, const Page_Profile& pp) {
        Title_Page(p, s, pp);
        s.line(20, 290, 20, 310);  // past the recording sheet's 297 mm
    };
    Print_Menu m(*p, s, printer);
    m.pages = &pages;
    m.Check1(0)->click();
    p->Gaiku_N(0) = 4;
    p->Gaiku_N(1) = 4;
    QTimer::singleShot(0, &m, [&] { m.Command2()->click(); });
    m.Show_Modal();
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NE(Stored(s, "Menu_Left"), "(none)");
}

namespace {

// Elevation pages: sheet n fills the strip n x 20 mm wide along the top.
void Strip_Page(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    s.fill_box(0, 0, 20.0f * static_cast<float>(pp.Only_Sheet), 20, RGB(255, 0, 0));
}

void Click(QWidget& w, Qt::MouseButton b, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), w.mapToGlobal(QPointF(10, 10)), b, b, mods);
    QApplication::sendEvent(&w, &press);
}

}  // namespace

TEST_F(Dialog, PreviewOpensAtItsSheetsSizeAndAClickPages) {
    Report_Pages pages;
    pages.Jikugumizu = Strip_Page;
    p->Print.Paper(Group_Jikugumi) = Paper_A4_Landscape;
    Print_PV pv(*p, s);
    pv.pages = &pages;
    pv.Set_Sheet(Start_Preview(*p, 1), 1000);
    pv.show();
    // The window with its frame.
    EXPECT_EQ(pv.frameGeometry().size(), QSize(1230, 870));
    EXPECT_EQ(pv.windowTitle(), QStringLiteral("印刷プレビュー ( マウス左右クリックでページ切替 )"));
    // 297 mm across the client area: sheet 1 red to 20 mm, white beyond 40 mm.
    auto red_at_mm = [&](float mm) {
        const QImage& img = pv.image();
        return img.pixelColor(static_cast<int>(mm / 297.0f * img.width()), 40) == QColor(255, 0, 0);
    };
    EXPECT_TRUE(red_at_mm(15));
    EXPECT_FALSE(red_at_mm(30));
    Click(pv, Qt::RightButton);
    EXPECT_EQ(p->Win.PV_Page, 2);
    EXPECT_TRUE(red_at_mm(30));
    Click(pv, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(p->Win.PV_Page, 1);
    EXPECT_FALSE(red_at_mm(30));

    // A portrait sheet: 0.98 of the screen's height.
    pv.Set_Sheet(Start_Preview(*p, 2), 1000);
    EXPECT_EQ(pv.frameGeometry().size(), QSize(693, 980));
}

namespace {

// A zone page of two sheets: sheet n a strip n x 30 mm wide.
void Two_Sheet_Page(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    s.fill_box(0, 0, 30, 20, RGB(0, 0, 255));
    s.new_page();
    Begin_Report_Page(s, pp);
    s.fill_box(0, 0, 60, 20, RGB(0, 0, 255));
}

}  // namespace

TEST_F(Dialog, ThePreviewPagesThroughAReportOfSeveralSheets) {
    Report_Pages pages;
    pages.Title = Strip_Page;
    pages.Kabe = Two_Sheet_Page;
    p->Print.HaitiOpt = 1;
    Print_PV pv(*p, s);
    pv.pages = &pages;
    pv.Set_Sheet(Start_Preview(*p, 2), 1000);
    pv.show();
    auto blue_at_mm = [&](float mm) {
        const QImage& img = pv.image();
        return img.pixelColor(static_cast<int>(mm / 210.0f * img.width()), 40) == QColor(0, 0, 255);
    };
    auto at = [&] { return std::to_string(p->Win.PV_Kind) + "/" + std::to_string(p->Win.PV_Page); };
    Click(pv, Qt::RightButton);
    EXPECT_EQ(at(), "3/1");
    EXPECT_TRUE(blue_at_mm(25));
    EXPECT_FALSE(blue_at_mm(45));
    Click(pv, Qt::RightButton);
    EXPECT_EQ(at(), "3/2");
    EXPECT_TRUE(blue_at_mm(45));
    Click(pv, Qt::RightButton);
    EXPECT_EQ(at(), "6/1");
    EXPECT_FALSE(blue_at_mm(25));
    Click(pv, Qt::LeftButton);
    EXPECT_EQ(at(), "3/2");
    EXPECT_TRUE(blue_at_mm(45));
}

TEST_F(Dialog, ClosingThePreviewStoresItsPlaceAndLetsItGo) {
    auto* pv = new Print_PV(*p, s);
    bool gone = false;
    pv->closed_by_user = [&] {
        gone = true;
        pv->deleteLater();
    };
    pv->Set_Sheet(Start_Preview(*p, 0), 1000);
    QTimer::singleShot(0, pv, [&] {
        test::Drag_To(*pv, 20, 30);
        pv->close();
    });
    pv->Show_Modal();
    EXPECT_TRUE(gone);
    EXPECT_EQ(Stored(s, "PV_Left"), "300");
    EXPECT_EQ(Stored(s, "PV_Top"), "450");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
