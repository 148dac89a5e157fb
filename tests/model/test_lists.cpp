/*
 * Tests the list editing functions for the wall list (Jiku) and floor list (Yuka): the mapping
 * between wall type codes and picker entries, the number test for typed text, writing one typed
 * cell into both the grid and its table, the picker re-syncing to a row, keyboard moves between
 * cells, the snapshot taken by Update_List_Input and the swatch choices. Writing a cell only marks
 * the project changed and logs a lists refresh; the undo snapshot and plan redraws come from
 * Update_List_Input, which the tests call separately.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/lists.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

struct Lists : ::testing::Test {
    Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    void SetUp() override { hooks.log.clear(); }
};

}  // namespace

// Entry 8 gathers codes 20, 25, 27 and 29, and entry 17 takes every code no other entry claims,
// including 0, negatives and 32767. Round-tripping each entry's code still holds for entries that
// own several codes, since only the code the entry writes has to come back.
TEST(Jiku_Type_Picker, EveryCodeShowsItsEntryAndEveryEntryWritesItsCode) {
    // Each entry's code shows that entry again.
    for (int e = 0; e < Jiku_Type_Entry_Count; ++e) EXPECT_EQ(Jiku_Type_Entry_Of(Jiku_Type_Entry_Code(e)), e) << e;
    struct Case {
        int code;
        int entry;
    };
    const std::vector<Case> cases = {
        {1, 0},   {2, 1},   {3, 2},   {4, 3},   {11, 4},  {12, 5},  {13, 6},  {14, 7},  {20, 8},
        {25, 8},  {27, 8},  {29, 8},  {21, 9},  {22, 10}, {23, 11}, {24, 12}, {31, 13}, {32, 14},
        {33, 15}, {34, 16}, {0, 17},  {5, 17},  {10, 17}, {15, 17}, {19, 17}, {30, 17}, {35, 17},
        {-1, 17}, {-30, 17}, {100, 17}, {32767, 17},
    };
    for (const Case& c : cases) EXPECT_EQ(Jiku_Type_Entry_Of(c.code), c.entry) << c.code;
    EXPECT_STREQ(Jiku_Type_Entry_Text(0), "S-15x90(9φ)以上");
    EXPECT_STREQ(Jiku_Type_Entry_Text(8), "面材(構造合板等)");
    EXPECT_STREQ(Jiku_Type_Entry_Text(16), "面材+W-90x90以上");
    EXPECT_STREQ(Jiku_Type_Entry_Text(17), "その他");
    EXPECT_THROW(Jiku_Type_Entry_Code(18), Index_Error);
    EXPECT_THROW(Jiku_Type_Entry_Text(-1), Index_Error);
}

// Spaces around the number are allowed, and a D exponent counts like E ("2D1"); a lone sign, dot
// or exponent, trailing text, two numbers and a full-width digit do not.
TEST(Number_Text, WholeTextMustBeOneNumber) {
    for (const char* yes : {"2", " 2.5 ", "-1", "+3.", ".5", "1E3", "1e-2", "2D1"}) EXPECT_TRUE(Is_Number_Text(yes)) << yes;
    for (const char* no : {"", " ", ".", "-", "abc", "2abc", "1e", "1e+", "1..2", "１", "2 3"})
        EXPECT_FALSE(Is_Number_Text(no)) << no;
}

TEST_F(Lists, TypedCellsWriteTheGridAndTheTableTogether) {
    struct Case {
        List_Kind list;
        int r, c;
        const char* typed;
        std::optional<Answer> answer;  // to the range question, when it is asked
        Cell_Write result;
        const char* cell;             // what the cell shows afterwards
        float value;                  // the table's value afterwards (not for names)
    };
    const auto J = List_Kind::Jiku;
    const auto F = List_Kind::Yuka;
    const auto W = Cell_Write::Written;
    const auto U = Cell_Write::Unchanged;
    const auto R = Cell_Write::Refused;
    // In these cases a multiplier or ceiling height of 0 to 5 is written without a question, while
    // 6, 5.01 and -0.5 ask first, and No leaves cell and table as they were. Multipliers show one
    // decimal and the table keeps the shown value, so "2.25" becomes "2.3" and 2.3f. Typing the
    // text a cell already shows returns Unchanged.
    const std::vector<Case> cases = {
        {J, 1, 3, "2", {}, W, "2.0", 2.0f},
        {J, 1, 3, "2.25", {}, W, "2.3", 2.3f},
        {J, 1, 3, "6", Answer::Yes, W, "6.0", 6.0f},
        {J, 1, 3, "6", Answer::No, R, "1.0", 1.0f},
        {J, 1, 3, "-0.5", Answer::Yes, W, "-0.5", -0.5f},
        {J, 1, 3, "abc", {}, W, "abc", 0.0f},    // no number: kept as text, reads 0
        {J, 1, 3, "2abc", {}, W, "2abc", 2.0f},  // not one number: kept, reads its start
        {J, 1, 3, "", {}, W, "", 0.0f},
        {J, 1, 3, "1.0", {}, U, "1.0", 1.0f},
        {J, 1, 3, "1e39", Answer::Yes, R, "1.0", 1.0f},  // beyond a Single: refused with a message
        {J, 4, 2, "13", {}, W, "13", 13.0f},
        {J, 4, 2, "12", {}, U, "12", 12.0f},
        {F, 2, 2, "abc", {}, W, "abc", 0.0f},     // weights take any text, no question
        {F, 2, 2, "-7.5", {}, W, "-7.5", -7.5f},
        {F, 10, 3, "2.4", {}, W, "2.4", 2.4f},    // the floor list's end row is written too
        {F, 4, 3, "5.01", Answer::No, R, "1.5", 1.5f},
        {F, 4, 3, "5", {}, W, "5.0", 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list == J ? "wall " : "floor ") + std::to_string(c.r) + "," +
                     std::to_string(c.c) + " '" + c.typed + "'");
        // Fresh hooks and a fresh project per case keep one case's queued answers, questions and
        // change flag out of the next.
        hooks = Recording_Hooks{};
        p = test::New_Project(&hooks);
        hooks.log.clear();
        if (c.answer) hooks.answers = {*c.answer};
        EXPECT_EQ(Write_List_Cell(*p, c.list, c.r, c.c, c.typed), c.result);
        const auto& grid = c.list == J ? p->Lists.Grid_J : p->Lists.Grid_F;
        EXPECT_EQ(grid(c.r, c.c), c.cell);
        float value = c.list == J ? (c.c == 2 ? p->Jiku_Type(c.r) : p->Kabe_Bairitu(c.r))
                                  : (c.c == 2 ? p->Yuka_Type_Weight(c.r) : p->Yuka_Type_Height(c.r));
        EXPECT_EQ(value, c.value);
        // Exactly one range question per case that supplies an answer, and none otherwise.
        EXPECT_EQ(hooks.questions.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(hooks.questions[0], "木構造計算システムTarvelo|入力値が異常です。実行しますか？");
        }
        // A change is a change of the project; nothing is redrawn or snapshot.
        EXPECT_EQ(p->Koushin_Flag, c.result == W ? 1 : 0);
        EXPECT_EQ(hooks.log, c.result == W ? std::vector<std::string>{"lists"} : std::vector<std::string>{});
        EXPECT_EQ(p->Undo.Undo_Cur, 0);
    }
    // A separate run checks the message shown when an accepted value is still too large for a
    // Single.
    p = test::New_Project(&hooks);
    hooks.answers = {Answer::Yes};
    Write_List_Cell(*p, J, 1, 3, "1e39");
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{"木構造計算システムTarvelo|数値が大きすぎます"}));
}

// Row 0 (the header), row 11 and column 4 lie outside the lists and throw rather than returning
// Refused.
TEST_F(Lists, NamesGoToTheTablesAndIndexesOutsideTheListAreRefused) {
    EXPECT_EQ(Write_List_Cell(*p, List_Kind::Jiku, 9, 1, "合板"), Cell_Write::Written);
    EXPECT_EQ(p->Jiku_Name(9), "合板");
    EXPECT_EQ(Write_List_Cell(*p, List_Kind::Yuka, 6, 1, "倉庫"), Cell_Write::Written);
    EXPECT_EQ(p->Yuka_Type_Name(6), "倉庫");
    EXPECT_EQ(p->Lists.Grid_F(6, 1), "倉庫");
    EXPECT_THROW(Write_List_Cell(*p, List_Kind::Jiku, 0, 1, "x"), Index_Error);
    EXPECT_THROW(Write_List_Cell(*p, List_Kind::Jiku, 11, 1, "x"), Index_Error);
    EXPECT_THROW(Write_List_Cell(*p, List_Kind::Yuka, 1, 4, "x"), Index_Error);
}

TEST_F(Lists, ThePickerWritesCodesAndFollowsTheRow) {
    EXPECT_EQ(Choose_Jiku_Type(*p, 3, 17), Cell_Write::Written);  // "その他"
    EXPECT_EQ(p->Jiku_Type(3), 0);
    EXPECT_EQ(p->Lists.Grid_J(3, 2), "0");
    Choose_Jiku_Type(*p, 3, 8);
    EXPECT_EQ(p->Jiku_Type(3), 20);
    EXPECT_EQ(p->Lists.Grid_J(3, 2), "20");

    // Showing the picker for a row whose entry differs from the one shown
    // counts as a choice: codes the picker cannot show are rewritten.
    struct Case {
        Integer code;
        int shown;
        int entry;
        Integer after;
    };
    // shown is the entry the picker currently displays, -1 for none. When it differs from the
    // row's entry, the entry's own code replaces the row's: 25 shown as 3 becomes 20, and 7 shown
    // as -1 becomes 0. When they match, or the entry writes the same code (13 as entry 6, 0 as
    // entry 17), the code and change flag stay.
    const std::vector<Case> cases = {
        {25, 3, 8, 20}, {25, 8, 8, 25}, {7, -1, 17, 0}, {7, 17, 17, 7}, {13, -1, 6, 13}, {0, 0, 17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        p->Jiku_Type(5) = c.code;
        p->Lists.Grid_J(5, 2) = std::to_string(c.code);
        p->Koushin_Flag = 0;
        EXPECT_EQ(Picker_Follows_Row(*p, 5, c.shown), c.entry);
        EXPECT_EQ(p->Jiku_Type(5), c.after);
        EXPECT_EQ(p->Lists.Grid_J(5, 2), std::to_string(c.after));
        EXPECT_EQ(p->Koushin_Flag, c.after != c.code ? 1 : 0);
    }
}

TEST(List_Keys, EnterUpAndDownStopAtTheLastRowOfEachList) {
    struct Case {
        List_Kind list;
        Grid_Cell at;
        Nav_Key key;
        Grid_Cell to;
    };
    const auto J = List_Kind::Jiku;
    const auto F = List_Kind::Yuka;
    // Enter steps right and from column 3 wraps to column 1 of the next row, except on the last
    // row (9 for the wall list, 10 for the floor list), where it wraps in place; Up and Down stop
    // at row 1 and the last row.
    const std::vector<Case> cases = {
        {J, {1, 1}, Nav_Key::Enter, {1, 2}}, {J, {1, 3}, Nav_Key::Enter, {2, 1}},
        {J, {9, 3}, Nav_Key::Enter, {9, 1}}, {F, {9, 3}, Nav_Key::Enter, {10, 1}},
        {F, {10, 3}, Nav_Key::Enter, {10, 1}}, {J, {1, 2}, Nav_Key::Up, {1, 2}},
        {J, {5, 2}, Nav_Key::Up, {4, 2}},    {J, {9, 3}, Nav_Key::Down, {9, 3}},
        {F, {9, 3}, Nav_Key::Down, {10, 3}}, {F, {10, 1}, Nav_Key::Down, {10, 1}},
    };
    for (const Case& c : cases) {
        Grid_Cell to = List_Key_Move(c.list, c.at, c.key);
        EXPECT_EQ(to, c.to) << (c.list == J ? "wall " : "floor ") << c.at.row << "," << c.at.col << " key "
                            << static_cast<int>(c.key) << " -> " << to.row << "," << to.col;
    }
}

// Update_List_Input pushes one undo snapshot holding the typed value, sets the change flag again
// and refreshes; with Rt_Chk on, the floor-list update logs plan and then kabe.
TEST_F(Lists, InputUpdateSnapshotsTheTypedStateAndRefreshes) {
    Write_List_Cell(*p, List_Kind::Jiku, 2, 3, "4");
    p->Koushin_Flag = 0;
    hooks.log.clear();
    Update_List_Input(*p, List_Kind::Jiku);
    EXPECT_EQ(p->Koushin_Flag, 1);
    EXPECT_EQ(p->Undo.Undo_Cur, 1);
    EXPECT_EQ(p->Undo.Slot(0).Kabe_Bairitu(2), 4.0f);  // the state with the typed value
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"plan", "elevation"}));

    p->Ctl.Rt_Chk = true;
    hooks.log.clear();
    Update_List_Input(*p, List_Kind::Yuka);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"plan", "kabe"}));
}

// Swatch indexes pick the row whose plan input is chosen; 0 and 8 are accepted and 9 throws.
TEST_F(Lists, SwatchesChooseThePlanInputOfTheirRow) {
    Choose_List_Swatch(*p, List_Kind::Jiku, 0);
    Choose_List_Swatch(*p, List_Kind::Yuka, 8);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"wall_type:0", "room_type:8"}));
    EXPECT_THROW(Choose_List_Swatch(*p, List_Kind::Jiku, 9), Index_Error);
}
