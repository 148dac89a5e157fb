/*
 * Starts the program, saves a window grab of each main-window tab as a PNG file and checks the
 * layout behind it. Every overview input box must lie on its tab page, fully inside the window and
 * wide enough for two digits. Each list grid must lie inside the window with its columns fitting
 * its viewport. No visible text may use a character the widget's font cannot draw. Missing_Glyphs
 * does that font check for one widget and string, and Screenshot_Dir picks the output folder. Each
 * picture is saved before its checks run, so a failing layout still leaves its image.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "main_window/ui/list_tab.h"
#include "main_window/ui/module_tab.h"
#include "main_window/ui/overview_inputs.h"
#include "model/overview.h"
#include "program_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Every character of text that the widget's own font cannot draw.
QString Missing_Glyphs(const QWidget& w, const QString& text) {
    QString missing;
    const QFontMetrics fm(w.font());
    // toUcs4 walks whole code points, so a character stored as a surrogate pair in the QString is
    // tested once with inFontUcs4 rather than as two halves.
    for (char32_t c : text.toUcs4())
        if (!QChar::isSpace(c) && !fm.inFontUcs4(c)) missing += QString::fromUcs4(&c, 1);
    return missing;
}

QString Screenshot_Dir() {
    // TARVELO_SCREENSHOT_DIR chooses the folder when it is set; otherwise the folder of the test
    // executable is used. mkpath creates the folder and succeeds if it already exists.
    const QString dir = qEnvironmentVariable("TARVELO_SCREENSHOT_DIR", QCoreApplication::applicationDirPath());
    QDir().mkpath(dir);
    return dir;
}

// Adds nothing to Program_Fixture and only names the suite.
struct Screenshot : Program_Fixture {};

}  // namespace

TEST_F(Screenshot, EveryOverviewInputIsShownWithAReadableJapaneseLabel) {
    Launch();
    Main_Window& w = main();
    // Only the start of the family name is compared; on failure the family actually found is
    // printed.
    EXPECT_TRUE(QFontInfo(w.font()).family().startsWith(QStringLiteral("IPA"))) << QFontInfo(w.font()).family().toStdString();

    // Every box of the overview lies on its tab page, fully inside it.
    QTabWidget* tabs = w.SSTab1();
    // The kinds of overview box checked here. Omomi is the one kind allowed to lie outside both
    // tab pages.
    const Overview_Box all[] = {Overview_Box::Title,          Overview_Box::Title_Jimusyo, Overview_Box::Title_Sekkeisya,
                                Overview_Box::MJ_Count,       Overview_Box::YukaMenseki,   Overview_Box::JisinKeisuu,
                                Overview_Box::MitukeMenseki,  Overview_Box::HuuatuKeisuu,  Overview_Box::ZoonMenkeki,
                                Overview_Box::ZoonKeisuu,     Overview_Box::MonookiMenkeki, Overview_Box::Omomi};
    // Only the first two tabs hold overview boxes. Each is made current before the grab, so the
    // saved picture shows it.
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget* page = tabs->widget(tab);
        const QImage shot = w.grab().toImage();
        const QString file = QDir(Screenshot_Dir()).filePath(QStringLiteral("main_window_tab%1.png").arg(tab + 1));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        for (Overview_Box b : all) {
            // Overview_Size gives how many boxes a kind has, and i picks one of them.
            for (int i = 0; i < Overview_Size(b); ++i) {
                QLineEdit* e = w.Overview().Box(b, i);
                const bool on_page = page->isAncestorOf(e);
                const bool below_tabs = b == Overview_Box::Omomi;
                // Boxes on the other page are hidden while this page is current, so they are
                // skipped here and checked when their own page is current. Omomi is checked on
                // both pages.
                if (!on_page && !below_tabs) continue;
                SCOPED_TRACE(e->objectName().toStdString());
                EXPECT_TRUE(e->isVisible());
                // The box's rectangle in window coordinates. contains() fails if any edge is cut
                // off by the window.
                const QRect r(e->mapTo(&w, QPoint(0, 0)), e->size());
                EXPECT_TRUE(w.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                // The box must be wider than two zeros in its own font, so a two-digit value is
                // not clipped.
                EXPECT_GT(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("00")));
            }
        }
    }
    // Each box belongs to one of the two tabs or lies below them.
    for (Overview_Box b : all)
        for (int i = 0; i < Overview_Size(b); ++i) {
            QLineEdit* e = w.Overview().Box(b, i);
            // Catches a box parented to neither page that is not an Omomi box.
            EXPECT_TRUE(tabs->widget(0)->isAncestorOf(e) || tabs->widget(1)->isAncestorOf(e) || b == Overview_Box::Omomi);
        }

    // No label, caption, tab or list entry shows a missing-glyph box.
    int texts = 0;
    // Labels are counted so that a search finding few or no labels cannot pass; more than 20 are
    // required.
    for (QLabel* l : w.findChildren<QLabel*>()) {
        EXPECT_EQ(Missing_Glyphs(*l, l->text()), QString()) << l->text().toStdString();
        ++texts;
    }
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        EXPECT_EQ(Missing_Glyphs(*b, b->text()), QString()) << b->text().toStdString();
    }
    for (QGroupBox* g : w.findChildren<QGroupBox*>()) {
        EXPECT_EQ(Missing_Glyphs(*g, g->title()), QString()) << g->title().toStdString();
    }
    for (int t = 0; t < tabs->count(); ++t) EXPECT_EQ(Missing_Glyphs(*tabs, tabs->tabText(t)), QString());
    // Every entry of the combo box is checked, not only the one shown.
    for (int i = 0; i < w.Overview().Combo1()->count(); ++i)
        EXPECT_EQ(Missing_Glyphs(*w.Overview().Combo1(), w.Overview().Combo1()->itemText(i)), QString());
    EXPECT_EQ(Missing_Glyphs(w, w.windowTitle()), QString());
    EXPECT_GT(texts, 20);
}

// Covers the module grid, wall list and floor list tabs. Each tab is made current, grabbed and
// saved. Its grid must then lie whole inside the window, its columns must fit the viewport width,
// and every cell text, visible button and picker entry must be drawable.
TEST_F(Screenshot, TheListTabsShowTheirGridsWholeWithReadableTexts) {
    Launch();
    Main_Window& w = main();
    QTabWidget* tabs = w.SSTab1();
    struct Tab {
        QWidget* page;
        QTableWidget* grid;
        const char* file;
    };
    const Tab pages[] = {{&w.Module(), w.Module().Grid1(), "main_window_tab3.png"},
                         {&w.Wall_List(), w.Wall_List().Grid(), "main_window_tab4.png"},
                         {&w.Floor_List(), w.Floor_List().Grid(), "main_window_tab5.png"}};
    w.Wall_List().Grid()->setCurrentCell(3, 2);  // the picker shows under the wall list
    w.Floor_List().Grid()->setCurrentCell(2, 1);
    for (const Tab& t : pages) {
        SCOPED_TRACE(t.file);
        tabs->setCurrentWidget(t.page);
        const QImage shot = w.grab().toImage();
        const QString file = QDir(Screenshot_Dir()).filePath(QString::fromLatin1(t.file));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        // The grid lies whole inside the window, every column and row of it.
        const QRect r(t.grid->mapTo(&w, QPoint(0, 0)), t.grid->size());
        EXPECT_TRUE(w.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        int width = 0;
        for (int c = 0; c < t.grid->columnCount(); ++c) width += t.grid->columnWidth(c);
        // The summed column widths may not exceed the viewport width, so no column needs
        // horizontal scrolling. isVisible() counts as 0 or 1, so the header width is added only
        // when the header is shown.
        EXPECT_LE(width + t.grid->verticalHeader()->width() * t.grid->verticalHeader()->isVisible(),
                  t.grid->viewport()->width() + t.grid->verticalHeader()->width() * t.grid->verticalHeader()->isVisible());
        for (int row = 0; row < t.grid->rowCount(); ++row) {
            for (int c = 0; c < t.grid->columnCount(); ++c) {
                // item() is null for cells never filled, and those are skipped.
                if (t.grid->item(row, c)) {
                    EXPECT_EQ(Missing_Glyphs(*t.grid, t.grid->item(row, c)->text()), QString());
                }
            }
        }
        for (QAbstractButton* b : t.page->findChildren<QAbstractButton*>()) {
            // Hidden buttons are skipped, since neither their text nor their place is on screen.
            if (!b->isVisible()) continue;
            EXPECT_EQ(Missing_Glyphs(*b, b->text()), QString()) << b->text().toStdString();
            EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
    }
    // The wall list's rows fit without scrolling; the module grid shows fifteen rows.
    QTableWidget* j = w.Wall_List().Grid();
    // The bottom of row index 10 must lie within the viewport, so rows 0 through 10 show without
    // scrolling.
    EXPECT_GE(j->viewport()->height(), j->rowViewportPosition(10) + j->rowHeight(10));
    QTableWidget* m = w.Module().Grid1();
    // The bounds 15 and 16 row heights mean exactly fifteen whole rows fit and a sixteenth does
    // not. With 20-pixel rows, for example, the viewport must be 300 to 319 pixels high.
    EXPECT_GE(m->viewport()->height(), 15 * m->rowHeight(0));
    EXPECT_LT(m->viewport()->height(), 16 * m->rowHeight(0));
    QComboBox* picker = w.Wall_List().Picker();
    // Picker entries are checked in the picker's own font.
    for (int i = 0; i < picker->count(); ++i) EXPECT_EQ(Missing_Glyphs(*picker, picker->itemText(i)), QString());
}
