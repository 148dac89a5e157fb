/*
 * Tests the Mituke list of fifty rows: Calc_Mituke_List writes each row's area into cell 8 and
 * sums them by storey, Mituke_Panel formats those sums, and Transfer_Mituke copies them into the
 * project. Store_Mituke_List and Load_Mituke_List move rows to and from comma-joined texts. Row
 * insert, delete, move, copy and paste, and the editing keys, are checked at both ends of the
 * table.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "wind/mituke_list.h"
#include "wind/mituke_sum.h"

using namespace tarvelo;

namespace {

// Writes the given texts into row r from column 1 on, one cell each.
void Put(Mituke_List& l, int r, std::initializer_list<const char*> cells) {
    int c = 1;
    for (const char* t : cells) l.cell(r, c++) = t;
}

// Gives every row its own number in cell 2, so a shift shows which row landed where.
Mituke_List Full_List() {
    Mituke_List l;
    for (int r = 1; r <= Mituke_Rows; ++r) l.cell(r, 2) = std::to_string(r);
    return l;
}

}  // namespace

TEST(Mituke_List, AreasAndStoreyTotalsOfTheRows) {
    struct Case {
        std::initializer_list<const char*> cells;
        const char* shown;
    };
    // The area is (cell 2 + cell 4) / 2 x cell 3, so row 1 is (3 + 3) / 2 x 2.5 = 7.50. Cell 1
    // minus 1, rounded half to even, picks the storey: 0 is storey 1 and 1 is storey 2.
    const Case cases[] = {
        {{"1", "3", "2.5", "3"}, "7.50"},
        {{"2", "4", "3", "0"}, "6.00"},
        {{"1", "40", "31", "40"}, "1,240.00"},
        {{"", "4", "1", "4"}, "----"},        // no storey: shown, counted nowhere
        {{"3", "4", "1", "4"}, "4.00"},       // storey 3: counted nowhere
        {{"2.5", "4", "1", "4"}, "4.00"},     // 1.5 rounds to 2: storey 3, nowhere
        {{"1.5", "1", "1", "1"}, "1.00"},     // 0.5 rounds to 0: storey 1
        {{"1", "1", "0.125", "0"}, "0.06"},   // 0.0625: no tie
        {{"1", "1", "0.25", "0"}, "0.12"},    // 0.125: tie to the even hundredth
        {{"1", "1", "1.25", "0"}, "0.62"},    // 0.625: tie to the even hundredth
        {{"1", "-2", "3", "0"}, "3.00"},      // negative width: positive area
        {{"1", "abc", "2m", "4"}, "4.00"},    // text reads 0, "2m" reads 2
        {{"1", "", "", ""}, ""},              // no area: empty
    };
    auto p = test::New_Project();
    p->Floor_Count = 2;
    Mituke_List l;
    int r = 1;
    for (const Case& c : cases) Put(l, r++, c.cells);
    // The return is the count of storey-2 rows, here only row 2, since 2.5 goes to storey 3.
    EXPECT_EQ(Calc_Mituke_List(*p, 0, l), 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) EXPECT_EQ(l.cell(i + 1, 8), cases[i].shown) << i + 1;
    EXPECT_EQ(l.cell(20, 8), "");
    // The sum adds the shown hundredths (0.06, not 0.0625), and the exact float equality checks
    // that.
    const float s1 = 7.5f + 1240.0f + 1.0f + 0.06f + 0.12f + 0.62f + 3.0f + 4.0f;
    EXPECT_EQ(p->Mituke_Sum(0, 0), s1);
    EXPECT_EQ(p->Mituke_Sum(0, 1), 6.0f);
    EXPECT_EQ(Mituke_Panel(*p, 0, 1, 1), "X方向");
    EXPECT_EQ(Mituke_Panel(*p, 1, 1, 1), "Y方向");
    // With two storeys the 1F panel shows both storeys' sums together.
    EXPECT_EQ(Mituke_Panel(*p, 0, 2, 1), "見付面積(1階)= " + Format_Pattern(s1 + 6.0f, "#,##0.00") + " ㎡");
    EXPECT_EQ(Mituke_Panel(*p, 0, 3, 1), "見付面積(2階)= 6.00 ㎡");
    // Part 4 is past the panels and throws.
    EXPECT_THROW(Mituke_Panel(*p, 0, 4, 0), Index_Error);
}

TEST(Mituke_List, TheTransferWritesWhatThePanelsShowInOneAndTwoStoreys) {
    for (int storeys : {2, 1}) {
        SCOPED_TRACE(storeys);
        test::Recording_Hooks hooks;
        auto p = test::New_Project(&hooks);
        p->Floor_Count = static_cast<Integer>(storeys);
        Mituke_List l;
        Put(l, 1, {"1", "3", "2.5", "3"});
        Put(l, 2, {"2", "4", "3", "0"});
        Put(l, 3, {"2", "1", "1", "1"});
        const int upper = Calc_Mituke_List(*p, 0, l);
        EXPECT_EQ(upper, 2);
        // A Yes is queued for the hooks to give when the transfer asks.
        hooks.answers = {Answer::Yes};
        ASSERT_TRUE(Transfer_Mituke(*p, 0));
        EXPECT_EQ(p->Koushin_Flag, 1);
        if (storeys == 2) {
            // MitukeMenseki(0) and (2) take the 1F and 2F totals as short numbers, with no
            // trailing zeros: 7.5 + 6 + 1 = 14.5 and 6 + 1 = 7.
            EXPECT_EQ(p->Gaiyou.MitukeMenseki(0), "14.5");
            EXPECT_EQ(p->Gaiyou.MitukeMenseki(2), "7");
            EXPECT_EQ(Mituke_Panel(*p, 0, 2, upper), "見付面積(1階)= 14.50 ㎡");
            EXPECT_EQ(Mituke_Panel(*p, 0, 3, upper), "見付面積(2階)= 7.00 ㎡");
        } else {
            // The storey-2 rows are left out, and the panel says how many.
            EXPECT_EQ(p->Gaiyou.MitukeMenseki(0), "7.5");
            // With one storey the storey-2 rows are counted nowhere, so the second total is 0 and
            // the panel names their count, the 2 Calc returned.
            EXPECT_EQ(p->Gaiyou.MitukeMenseki(2), "0");
            EXPECT_EQ(Mituke_Panel(*p, 0, 2, upper), "見付面積(1階)= 7.50 ㎡");
            EXPECT_EQ(Mituke_Panel(*p, 0, 3, upper), "見付面積(2階)= 0.00 ㎡  (平屋のため2階の行 2 行は計上していません)");
        }
    }
}

TEST(Mituke_List, StoringAndLoadingKeepEightFieldsARow) {
    auto p = test::New_Project();
    Mituke_List l;
    Put(l, 1, {"1", "40", "31", "40", "0", "0", "0"});
    Put(l, 3, {"2", "4", "3"});
    Calc_Mituke_List(*p, 0, l);
    l.cell(3, 6) = "1,5\r\n";  // a separator typed into a cell never splits the row
    Store_Mituke_List(*p, 0, l);
    EXPECT_EQ(p->Mituke_N(0), 3);
    // Each row is stored as eight comma-joined cells. Cell 8 holds the area without thousands
    // separators, and the count is the last non-empty row, 3.
    EXPECT_EQ(p->Mituke_Row(0, 1), "1,40,31,40,0,0,0,1240.00");
    EXPECT_EQ(p->Mituke_Row(0, 2), ",,,,,,,");
    EXPECT_EQ(p->Mituke_Row(0, 3), "2,4,3,,,15,,6.00");

    // Loading another direction starts from empty cells: a short stored row
    // keeps nothing of the rows shown before.
    p->Mituke_N(1) = 2;
    // A short stored row fills only its leading cells, and fields past the eighth are dropped.
    p->Mituke_Row(1, 1) = "2,7.28";
    p->Mituke_Row(1, 2) = "1,2,2,2,0,0,0,4.00,extra,fields";
    // Rows above the count are never read.
    p->Mituke_Row(1, 3) = "1,9,9,9";  // above the count: stale
    const Mituke_List y = Load_Mituke_List(*p, 1);
    EXPECT_EQ(y.joined(1), "2,7.28,,,,,,");
    EXPECT_EQ(y.joined(2), "1,2,2,2,0,0,0,4.00");
    EXPECT_TRUE(y.empty_row(3));

    // A count beyond the table fills the fifty rows and no more.
    p->Mituke_N(1) = 300;
    // The count is clamped to the fifty rows.
    EXPECT_EQ(Load_Mituke_List(*p, 1).joined(1), "2,7.28,,,,,,");

    // Emptying every row stores a count of 0 and leaves the old texts alone.
    Store_Mituke_List(*p, 0, Mituke_List{});
    // Only the count changes; the stored texts above it stay as they were.
    EXPECT_EQ(p->Mituke_N(0), 0);
    EXPECT_EQ(p->Mituke_Row(0, 1), "1,40,31,40,0,0,0,1240.00");
    // Only directions 0 and 1 exist, and cells run from 1 to 50 by 1 to 8.
    EXPECT_THROW(Load_Mituke_List(*p, 2), Index_Error);
    EXPECT_THROW(l.cell(51, 1), Index_Error);
    EXPECT_THROW(l.cell(1, 9), Index_Error);
}

TEST(Mituke_List, RowOperationsAtBothEndsOfTheList) {
    Mituke_List l = Full_List();
    // True when inserting would push text off the end of row 50.
    EXPECT_TRUE(Insert_Loses_Last(l));
    Insert_Mituke_Row(l, 1);  // row 50's text is lost
    EXPECT_TRUE(l.empty_row(1));
    EXPECT_EQ(l.cell(2, 2), "1");
    EXPECT_EQ(l.cell(50, 2), "49");

    l = Full_List();
    Insert_Mituke_Row(l, 50);  // only row 50 is emptied
    EXPECT_TRUE(l.empty_row(50));
    EXPECT_EQ(l.cell(49, 2), "49");
    EXPECT_FALSE(Insert_Loses_Last(l));

    l = Full_List();
    // Deleting shifts the rows below up and leaves row 50 empty.
    Delete_Mituke_Row(l, 1);
    EXPECT_EQ(l.cell(1, 2), "2");
    EXPECT_TRUE(l.empty_row(50));
    Delete_Mituke_Row(l, 50);
    EXPECT_TRUE(l.empty_row(50));
    EXPECT_EQ(l.cell(49, 2), "50");

    l = Full_List();
    // Move returns the row the moved row now stands on, and it stays put at either end.
    EXPECT_EQ(Move_Mituke_Row(l, 1, -1), 1);  // "▲" on row 1
    EXPECT_EQ(Move_Mituke_Row(l, 50, +1), 50);  // "▼" on row 50
    EXPECT_EQ(l.cell(1, 2), "1");
    EXPECT_EQ(Move_Mituke_Row(l, 1, +1), 2);
    EXPECT_EQ(l.cell(1, 2), "2");
    EXPECT_EQ(l.cell(2, 2), "1");
    EXPECT_EQ(Move_Mituke_Row(l, 50, -1), 49);
    EXPECT_EQ(l.cell(49, 2), "50");
    EXPECT_THROW(Insert_Mituke_Row(l, 0), Index_Error);
    EXPECT_THROW(Delete_Mituke_Row(l, 51), Index_Error);
}

TEST(Mituke_List, CopyAndPasteOfOneRow) {
    Mituke_List l;
    Put(l, 1, {"1", "3", "2.5", "3", "0", "0", "0", "1,240.00"});
    // The cells are joined as they are, so a comma inside a cell is not escaped.
    EXPECT_EQ(Copy_Mituke_Row(l, 1), "1,3,2.5,3,0,0,0,1,240.00");

    struct Case {
        const char* clip;
        const char* row;
    };
    const Case cases[] = {
        {"2,4,3", "2,4,3,old,old,old,old,old"},                       // missing parts leave their cells
        {"2,4,3,0,0,0,0,6.00,9,9", "2,4,3,0,0,0,0,6.00"},            // parts beyond the eighth ignored
        {"1,2\r\n3,4,5,6,7,8,9,10", "1,2,old,old,old,old,old,old"},   // the first line only
        {"1,2\n", "1,2,old,old,old,old,old,old"},
        {"", "old,old,old,old,old,old,old,old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Mituke_List m;
        for (int i = 1; i <= 8; ++i) m.cell(5, i) = "old";
        Paste_Mituke_Row(m, 5, c.clip);
        EXPECT_EQ(m.joined(5), c.row);
    }
}

TEST(Mituke_List, EditingKeysMoveTheCurrentCell) {
    struct Case {
        Mituke_Cell_Pos at;
        Mituke_Key key;
        Mituke_Cell_Pos to;
    };
    using K = Mituke_Key;
    const Case cases[] = {
        {{3, 6}, K::Enter, {3, 7}}, {{3, 7}, K::Enter, {4, 1}}, {{3, 8}, K::Enter, {4, 1}},
        {{50, 7}, K::Enter, {50, 1}}, {{1, 1}, K::Up, {1, 1}},  {{2, 4}, K::Up, {1, 4}},
        {{50, 2}, K::Down, {50, 2}}, {{49, 2}, K::Down, {50, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Mituke_Key_Move(c.at, c.key), c.to) << c.at.row << "," << c.at.col;
}
