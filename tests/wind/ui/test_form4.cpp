/*
 * Drives the Form4 shape dialog opened over a Form3 window. It checks how each grid row is read
 * into a shape, a base level and a dy, and how stepping rows with HScroll1_Change follows the
 * list's current row. It also covers the transfer back into the grid, the questions asked when
 * unsaved input would be lost, direction switching and how long values show. Form4 reads the Text2
 * and Text3 values of the Form3 it is given, so the tests set those before the dialog is made.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <QLineEdit>
#include <QTableWidget>

#include "ports/settings_store.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "wind/ui/form3.h"
#include "wind/ui/form4.h"
#include "support/window_place.h"

using namespace tarvelo;

namespace {

// The nine direction-0 rows cover every shape and base case the first test expects.
struct Shape_Dialog : ::testing::Test {
    test::Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    Memory_Settings settings;
    void SetUp() override {
        p->Mituke_N(0) = 9;
        const char* rows[] = {"1,3,1,3,0,0,0.5", "1,4,1,2,1,0,1",   "1,4,1,2,0.5,0,4.5", "2,4,1,0,2,0,6",
                              "2,4,1,0,0,0,0",   "2,4,1,0,4,0,0",   "2,4,1,0,1,0,0",     "1,0,1,5,3,0,0",
                              "1,3,1,3,1,0,0"};
        for (int r = 1; r <= 9; ++r) p->Mituke_Row(0, r) = rows[r - 1];
    }
    // Rows and columns are both 1-based here.
    static QString Cell(const Form3& f, int r, int c) { return f.Grid1()->item(r - 1, c - 1)->text(); }
};

}  // namespace

TEST_F(Shape_Dialog, EveryRowLoadsItsShapeAndBaseLevel) {
    Form3 f(*p, settings);
    // These two values enter the base levels. Row 2's seventh field 1 minus the 1 here gives dy 0
    // under 1FL, and row 3's 4.5 minus (1 + 3) gives 0.5 under 2FL.
    f.Text2()->setText(QStringLiteral("1"));
    f.Text3()->setText(QStringLiteral("3"));
    struct Expect {
        const char* shape;
        const char* base;
        const char* dy;
    };
    // 6 - (1 + 3 + 1.35) in Single arithmetic is 0.6500001.
    const Expect expect[] = {{"長方形", "GL", "0.5"},       {"均等台形", "1FL", "0"},          {"不均等台形", "2FL", "0.5"},
                             {"二等辺三角形", "2FL+1.35m", "0.6500001"}, {"直角三角形(左)", "GL", "0"}, {"直角三角形(右)", "GL", "0"},
                             {"不等辺三角形", "GL", "0"},     {"長方形", "GL", "0"},             {"長方形", "GL", "0"}};
    f.Set_Current(1, 1);
    Form4 d(f);
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE(r);
        // Each step also moves the list's current row, which the next line checks.
        if (r > 1) d.HScroll1_Change(r);
        EXPECT_EQ(f.Row(), r);
        EXPECT_EQ(d.Combo1()->currentText(), QString::fromUtf8(expect[r - 1].shape));
        EXPECT_EQ(d.Combo2()->currentText(), QString::fromUtf8(expect[r - 1].base));
        EXPECT_EQ(d.T_dy()->text(), QString::fromUtf8(expect[r - 1].dy));
    }
    // Row 2 (Y 1): choosing GL shows dy 1 and moves nothing; typing 2 lifts the shape.
    d.HScroll1_Change(2);
    // The comment above gives index 4 as GL. The dialog shows the absolute height 1, but the
    // grid's cell 7 is unchanged until a transfer.
    d.Combo2()->setCurrentIndex(4);
    EXPECT_EQ(d.T_dy()->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Abs_Dy(), 1.0f);
    EXPECT_EQ(Cell(f, 2, 7), QStringLiteral("1"));
    d.T_dy()->setText(QStringLiteral("2"));
    EXPECT_EQ(d.Abs_Dy(), 2.0f);
    // Changing the base counts as unsaved: the row step asks, No keeps the row.
    hooks.answers = {Answer::No};
    // Changing the base left unsaved input. With the answer No, both the dialog and the list stay
    // on row 2.
    d.HScroll1_Change(3);
    EXPECT_EQ(f.Row(), 2);
    EXPECT_EQ(hooks.questions.back(), "Tarvelo 2|データが更新されています！\n更新を破棄してリスト番号を移動しますか？");
}

TEST_F(Shape_Dialog, TransferWritesTheRowAndCancelAsksOnlyAfterAChange) {
    // With base 1FL (index 3) and dy 0, the transferred seventh field becomes this 0.65.
    p->Floor_Height(0) = 0.65f;
    p->Floor_Height(1) = 2.85f;
    Form3 f(*p, settings);
    f.Set_Current(10, 1);
    Form4 d(f);
    d.show();
    d.Combo1()->setCurrentIndex(Shape_Isosceles);
    d.Combo2()->setCurrentIndex(3);  // 1FL
    d.Combo3()->setCurrentIndex(1);
    d.T_W1()->setText(QStringLiteral("4"));
    d.T_H()->setText(QStringLiteral("2"));
    d.T_dy()->setText(QStringLiteral("0"));
    d.T_dx()->setText(QStringLiteral("1"));
    hooks.answers = {Answer::Yes};
    d.Command2_Click();
    QStringList cells;
    for (int c = 1; c <= 8; ++c) cells << Cell(f, 10, c);
    // Combo3 index 1 yields storey 1, and the isosceles shape gives an area of 4 × 2 / 2 = 4.00.
    EXPECT_EQ(cells.join(','), QStringLiteral("1,4,2,0,2,1,0.65,4.00"));

    // Right after the transfer "キャンセル" asks nothing... after an edit it asks.
    d.T_dx()->setText(QStringLiteral("2"));
    hooks.questions.clear();
    hooks.answers = {Answer::No};
    d.Command3_Click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(hooks.questions, std::vector<std::string>{
                                   "Tarvelo 2|データが更新されています！\n図形入力を中止してリスト画面に戻りますか？"});
    // "ALLクリア" then a transfer writes 0 into cells 2 to 7 and no storey.
    hooks.answers = {Answer::Yes, Answer::Yes};
    // ALLクリア asks first. The transfer after it writes 0 into cells 2 to 7 and leaves the storey
    // and the area empty.
    d.Command1_Click();
    d.Command2_Click();
    cells.clear();
    for (int c = 1; c <= 8; ++c) cells << Cell(f, 10, c);
    EXPECT_EQ(cells.join(','), QStringLiteral(",0,0,0,0,0,0,"));
    hooks.questions.clear();
    // Cancelling just after a transfer asks nothing and closes. The left position is stored in
    // twips, at 15 per pixel.
    d.Command3_Click();
    EXPECT_TRUE(hooks.questions.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(settings.get(Settings_Title_App, Settings_Title_Section, "Mituke_Zu_Left", ""),
              std::to_string(test::Place_Of(d).x() * 15));
}

TEST_F(Shape_Dialog, DirectionSwitchLoadsTheSameRowOfTheOtherDirection) {
    p->Mituke_N(1) = 1;
    p->Mituke_Row(1, 1) = "2,6,2,6,0,0,0";
    Form3 f(*p, settings);
    f.Set_Current(1, 1);
    Form4 d(f);
    // Switching to direction 1 keeps row 1 and loads Y's row: W1 6 and storey 2, which Combo3
    // shows at index 2.
    d.News_Click(1);
    EXPECT_EQ(p->Mituke_Dir, 1);
    EXPECT_EQ(d.T_W1()->text(), QStringLiteral("6"));
    EXPECT_EQ(d.Combo3()->currentIndex(), 2);
    EXPECT_EQ(f.Panel(1), QStringLiteral("Y方向"));
    if (const char* keep = std::getenv("TARVELO_KEEP_PNG")) {
        d.Combo1()->setCurrentIndex(Shape_Uneven_Trapezoid);
        d.show();
        d.grab().save(QString::fromUtf8(keep));
    }
}

// The boxes show the start of a long number, and the lists their longest
// entries whole.
TEST_F(Shape_Dialog, LongNumbersShowTheirStartAndListEntriesShowWhole) {
    // dy 0.9000001 is longer than its box, so the test checks that the box shows the text from its
    // start.
    p->Mituke_Row(0, 1) = "1,3.123456,1,3,0,0,0.9000001";
    Form3 f(*p, settings);
    f.Text2()->setText(QStringLiteral("1"));
    f.Set_Current(1, 1);
    Form4 d(f);
    d.show();
    EXPECT_EQ(d.T_dy()->text(), QStringLiteral("0.9000001"));
    for (QLineEdit* box : {d.T_dy(), d.T_W1()}) {
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 8);  // longer than the box
    }
    for (QComboBox* list : {d.Combo1(), d.Combo2()}) {
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = false;
        // The combo's edit field width is the room available for the text, with editing turned
        // off.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width()) << list->itemText(i).toStdString();
    }
    // Stepping to a row and choosing a base show the start again.
    d.T_dy()->end(false);
    d.Combo2()->setCurrentIndex(0);
    EXPECT_EQ(d.T_dy()->cursorPosition(), 0);
}

// Enter transfers, but neither clears the input nor drops unsaved input.
TEST_F(Shape_Dialog, EnterTransfersButKeepsTheInput) {
    Form3 f(*p, settings);
    f.Set_Current(1, 1);
    Form4 d(f);
    d.Command2_Click();
    d.Command1_Click();
    d.T_dx()->setText(QStringLiteral("7"));
    d.HScroll1_Change(2);
    // The expected default answers are: Yes for the transfer, No for the clear, and No for
    // stepping away from the unsaved dx 7. The row stays at 1.
    EXPECT_EQ(hooks.question_defaults, (std::vector<Answer>{Answer::Yes, Answer::No, Answer::No}));
    EXPECT_EQ(f.Row(), 1);
}
