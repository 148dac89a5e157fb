/*
 * Drives the Form3 window over a project made by test::New_Project, whose Recording_Hooks log
 * every question and answer from the scripted hooks.answers list. The tests check what the grid
 * and the three panels show for each direction, the place the window stores in the settings,
 * keyboard entry, paste and copy, and the insert and delete questions. They also check the
 * transfer into the project's Gaiyou boxes. The project's rows and counts change only when the
 * window closes, so each test reads the grid while it is open and the project afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <QTableWidget>

#include "ports/settings_store.h"
#include "platform/window_geometry.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "wind/ui/form3.h"
#include "support/window_place.h"

using namespace tarvelo;

namespace {

// Direction 0 has three counted rows: a storey-1 row, a row with no storey and a storey-2 row. A
// fourth row lies above the count. Mituke_Dir starts at 1 so that opening the window visibly
// resets it to 0.
struct Wind_Window : ::testing::Test {
    test::Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    Memory_Settings settings;
    void SetUp() override {
        p->Floor_Count = 2;  // storey-2 rows count only in a two-storey building
        p->Mituke_N(0) = 3;
        p->Mituke_Row(0, 1) = "1,9.1,2.7,9.1,0,0,0.65,24.57";
        p->Mituke_Row(0, 2) = ",4,1,4,0,0,0,";  // no storey
        p->Mituke_Row(0, 3) = "2,100,20,100,0,0,3.5";
        p->Mituke_Row(0, 4) = "1,5,5,5,,,,";  // above the count
        p->Mituke_N(1) = 1;
        p->Mituke_Row(1, 1) = "2,7.28,1.35,0,3.64";
        p->Mituke_Dir = 1;
    }
    // Grid rows are 0-based while r is 1-based. Column 7 is the shown area, so the eight cells are
    // the seven fields plus that area.
    static QStringList Row(const Form3& f, int r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << f.Grid1()->item(r - 1, c)->text();
        return cells;
    }
};

QStringList Cells(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

}  // namespace

TEST_F(Wind_Window, OpensOnTheXDirectionWithItsRowsAreasAndTotals) {
    Form3 f(*p, settings);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("見付面積の算定"));
    EXPECT_EQ(p->Mituke_Dir, 0);
    EXPECT_EQ(f.Grid1()->rowCount(), 50);
    EXPECT_EQ(Row(f, 1), Cells({"1", "9.1", "2.7", "9.1", "0", "0", "0.65", "24.57"}));
    EXPECT_EQ(Row(f, 2), Cells({"", "4", "1", "4", "0", "0", "0", "----"}));
    EXPECT_EQ(Row(f, 3), Cells({"2", "100", "20", "100", "0", "0", "3.5", "2,000.00"}));
    EXPECT_EQ(Row(f, 4), Cells({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.Panel(1), QStringLiteral("X方向"));
    // The storey-1 panel counts storey-2 rows as well: 24.57 from row 1 plus 2,000.00 from row 3
    // gives 2,024.57. The storey-2 panel holds row 3 alone, and the row with no storey counts in
    // neither.
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 2,024.57 ㎡"));
    EXPECT_EQ(f.Panel(3), QStringLiteral("見付面積(2階)= 2,000.00 ㎡"));

    // The Y row is a triangle: 7.28 × 1.35 / 2 = 4.914, shown as 4.91. Being storey 2, it enters
    // both panels.
    f.Chenge_XY(1)->trigger();
    EXPECT_EQ(p->Mituke_Dir, 1);
    // A row shorter than eight fields leaves its other cells empty.
    EXPECT_EQ(Row(f, 1), Cells({"2", "7.28", "1.35", "0", "3.64", "", "", "4.91"}));
    EXPECT_EQ(Row(f, 3), Cells({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.Panel(1), QStringLiteral("Y方向"));
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 4.91 ㎡"));
    EXPECT_EQ(f.Panel(3), QStringLiteral("見付面積(2階)= 4.91 ㎡"));
    // Nothing of the project changed by looking.
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_EQ(p->Mituke_N(0), 3);
}

TEST_F(Wind_Window, KeepsItsPlaceUnderTheProgramTitle) {
    {
        Form3 f(*p, settings);
        // The default place is 1000 twips, converted with To_Pixels.
        EXPECT_EQ(test::Place_Of(f), QPoint(To_Pixels(1000), To_Pixels(1000)));  // nothing stored: 1000 twips
        f.show();
        test::Drag_To(f, 150, 90);
        f.close();
    }
    // The window is stored in twips at 15 per pixel: the drag to (150, 90) pixels becomes 2250 and
    // 1350.
    EXPECT_EQ(settings.get(Settings_Title_App, Settings_Title_Section, "Mituke_Left", ""), "2250");
    EXPECT_EQ(settings.get(Settings_Title_App, Settings_Title_Section, "Mituke_Top", ""), "1350");
    Form3 again(*p, settings);
    EXPECT_EQ(test::Place_Of(again), QPoint(150, 90));
}

namespace {

// Sends only a key press with no text, straight to the widget, so focus plays no part.
void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

TEST_F(Wind_Window, TypingEnterAndTheTotalsOfTheEditedList) {
    p->Mituke_N(0) = 0;
    Form3 f(*p, settings);
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 0.00 ㎡"));
    f.Set_Current(1, 1);
    for (const char* t : {"1", "3", "2.5", "3"}) {
        f.Text1()->setText(QString::fromUtf8(t));
        Key(f.Text1(), Qt::Key_Return);
    }
    // Each Enter commits the edit box to the cell and moves one column right, so four entries from
    // column 1 end on column 5.
    EXPECT_EQ(f.Col(), 5);
    // The area is W1 × H = 3 × 2.5 = 7.50.
    EXPECT_EQ(Row(f, 1), Cells({"1", "3", "2.5", "3", "", "", "", "7.50"}));
    f.Text1()->setText(QStringLiteral("1,5"));  // the separator never enters the cell
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("15"));
    Key(f.Text1(), Qt::Key_Return);
    Key(f.Text1(), Qt::Key_Return);
    Key(f.Text1(), Qt::Key_Return);  // from column 7 to column 1 of row 2
    EXPECT_EQ(f.Row(), 2);
    EXPECT_EQ(f.Col(), 1);
    for (const char* t : {"2", "4", "3", "0"}) {
        f.Text1()->setText(QString::fromUtf8(t));
        Key(f.Text1(), Qt::Key_Return);
    }
    // The second row is a triangle: 4 × 3 / 2 = 6.00. Its storey is 2, so it adds to both panels:
    // 7.50 + 6.00 = 13.50 for storey 1 and 6.00 for storey 2.
    EXPECT_EQ(Row(f, 2), Cells({"2", "4", "3", "0", "", "", "", "6.00"}));
    EXPECT_EQ(f.Panel(2), QStringLiteral("見付面積(1階)= 13.50 ㎡"));
    EXPECT_EQ(f.Panel(3), QStringLiteral("見付面積(2階)= 6.00 ㎡"));
    // Moving up loads the cell of the same column, column 5, into the edit box.
    Key(f.Text1(), Qt::Key_Up);
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("15"));
    // Nothing is stored or marked while the window is open.
    EXPECT_EQ(p->Mituke_N(0), 0);
    EXPECT_EQ(p->Koushin_Flag, 0);
    f.show();
    f.close();
    // On close the two filled rows are written back. The stored row keeps the shown area as its
    // eighth field.
    EXPECT_EQ(p->Mituke_N(0), 2);
    EXPECT_EQ(p->Mituke_Row(0, 1), "1,3,2.5,3,15,,,7.50");
}

TEST_F(Wind_Window, PasteKeepsTheFirstLineAndTheTransferReachesTheMainWindowBoxes) {
    Form3 f(*p, settings);
    // The clipboard holds two lines; only the first reaches the grid.
    QApplication::clipboard()->setText(QStringLiteral("2,7,2,7,0,0,3.5\r\n1,9,9,9,9,9,9,9"));
    f.Set_Current(2, 1);
    f.Option1(1)->setChecked(true);  // "上書": the row's last cell keeps its text
    f.Command4_Click();
    EXPECT_EQ(Row(f, 2), Cells({"2", "7", "2", "7", "0", "0", "3.5", "14.00"}));
    EXPECT_EQ(Row(f, 3), Cells({"2", "100", "20", "100", "0", "0", "3.5", "2,000.00"}));
    f.Option1(0)->setChecked(true);  // "挿入": the rows below move down
    f.Command4_Click();
    // The inserting paste repeats the pasted row at row 2 and pushes the old row 2 down to row 3.
    EXPECT_EQ(Row(f, 2), Row(f, 3));
    EXPECT_EQ(Row(f, 4), Cells({"2", "100", "20", "100", "0", "0", "3.5", "2,000.00"}));
    // Command5 copies the current row as its seven fields plus the shown area, joined by commas.
    f.Command5_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2,7,2,7,0,0,3.5,14.00"));

    hooks.answers = {Answer::Yes};
    f.Command3()->click();
    // Storey 1 is 24.57 + 14 + 14 + 2000 = 2052.57, and storey 2 is 14 + 14 + 2000 = 2028. Both
    // are written as plain numbers, without separators or fixed decimals.
    EXPECT_EQ(p->Gaiyou.MitukeMenseki(0), "2052.57");
    EXPECT_EQ(p->Gaiyou.MitukeMenseki(2), "2028");
    EXPECT_EQ(p->Koushin_Flag, 1);

    // Delete asks for a filled row and keeps it on No.
    hooks.answers = {Answer::No};
    f.Command2_Click();
    EXPECT_EQ(Row(f, 2)[7], QStringLiteral("14.00"));
    EXPECT_EQ(hooks.questions.back(), "Tarvelo 2|この行を削除しますか？");
}

// With all 50 rows filled, an insert would push row 50 off the list, so the window asks first.
TEST_F(Wind_Window, InsertAsksBeforeRowFiftyIsLost) {
    p->Mituke_N(0) = 50;
    for (int r = 1; r <= 50; ++r) p->Mituke_Row(0, r) = "1," + std::to_string(r) + ",1,1";
    Form3 f(*p, settings);
    hooks.answers = {Answer::No, Answer::No};
    f.Command1_Click();
    QApplication::clipboard()->setText(QStringLiteral("2,8,8,8"));
    f.Command4_Click();  // an inserting paste asks too
    // Both No answers left the list as it was.
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("1"));
    EXPECT_EQ(Row(f, 50)[1], QStringLiteral("50"));
    EXPECT_EQ(hooks.questions, (std::vector<std::string>(2, "Tarvelo 2|50行目のデータが失われます。挿入しますか？")));
    hooks.answers = {Answer::Yes};
    f.Command1_Click();
    // After Yes, row 1 is the new empty row and the old row 49 now sits at 50.
    EXPECT_EQ(Row(f, 1)[1], QString());
    EXPECT_EQ(Row(f, 50)[1], QStringLiteral("49"));
    f.Move_Click(0);  // "▲" on row 1: nothing
    EXPECT_EQ(f.Row(), 1);
    // The test expects index 2 to move the current row down one: row 1 then shows what was row 2,
    // and the current row follows to 2.
    f.Move_Click(2);
    EXPECT_EQ(f.Row(), 2);
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("1"));
}

TEST_F(Wind_Window, ReopensOnXWhateverWasShownAtClosing) {
    {
        Form3 f(*p, settings);
        f.Chenge_XY(1)->trigger();
        f.Set_Current(2, 2);
        f.Text1()->setText(QStringLiteral("5"));
        f.show();
        f.close();
    }
    // The Y row was only typed into, never confirmed with Enter, yet closing stores it: the count
    // becomes 2 and the row is saved without an area.
    EXPECT_EQ(p->Mituke_Dir, 1);
    EXPECT_EQ(p->Mituke_N(1), 2);
    EXPECT_EQ(p->Mituke_Row(1, 2), ",5,,,,,,");
    Form3 again(*p, settings);
    // A new window resets the direction to 0 even though Y was shown at closing.
    EXPECT_EQ(p->Mituke_Dir, 0);
    EXPECT_EQ(Row(again, 1), Cells({"1", "9.1", "2.7", "9.1", "0", "0", "0.65", "24.57"}));
    // When TARVELO_KEEP_PNG names a file, a picture of the window is saved there.
    if (const char* keep = std::getenv("TARVELO_KEEP_PNG")) {
        again.show();
        again.grab().save(QString::fromUtf8(keep));
    }
}

// Esc takes back what was typed into the cell; the list closes only with its
// close box.
TEST_F(Wind_Window, EscTakesBackTheTypingAndLeavesTheListOpen) {
    Form3 f(*p, settings);
    f.show();
    f.Set_Current(1, 2);
    for (const char* t : {"4", "2"}) {
        // Key presses that carry text are typed into the box, and the cell follows at once. Typing
        // replaces the cell's 9.1 rather than adding to it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(t));
        QApplication::sendEvent(f.Text1(), &press);
    }
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("42"));
    Key(f.Text1(), Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("9.1"));
    EXPECT_EQ(Row(f, 1), Cells({"1", "9.1", "2.7", "9.1", "0", "0", "0.65", "24.57"}));
    // Nothing typed: Esc changes nothing, on the box or on the window.
    Key(f.Text1(), Qt::Key_Escape);
    // An Esc sent to the window itself does not close it either.
    Key(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("9.1"));
    // What Enter moved on from stays.
    f.Text1()->setText(QStringLiteral("8"));
    Key(f.Text1(), Qt::Key_Return);
    // An Esc after Enter leaves the committed 8 in place.
    Key(f.Text1(), Qt::Key_Escape);
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("8"));
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
}

// Enter deletes a row (its own command) but keeps row 50 when an insert would
// lose it.
TEST_F(Wind_Window, EnterDeletesTheRowButKeepsRowFifty) {
    Form3 f(*p, settings);
    f.Set_Current(1, 1);
    f.Command2_Click();
    // Deleting a filled row asks with Yes as the default answer. Row 1 then holds the former row
    // 2.
    EXPECT_EQ(hooks.question_defaults, std::vector<Answer>{Answer::Yes});
    EXPECT_EQ(Row(f, 1)[1], QStringLiteral("4"));
    hooks.question_defaults.clear();
    // Filling column 2 of all 50 rows through List() is enough to make the insert ask, this time
    // with No as the default.
    for (int r = 1; r <= 50; ++r) f.List().cell(r, 2) = "1";
    f.Command1_Click();
    EXPECT_EQ(hooks.question_defaults, std::vector<Answer>{Answer::No});
}
