#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "model/list_rows.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

// Wall codes placed at distinct spans: both storeys, both directions, the
// last index of the tables the rows reach (50).
struct Placed {
    int fl, d, i, j;
};
const std::vector<Placed> Spots = {
    {0, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 50, 50}, {1, 1, 3, 7}, {0, 0, 2, 2}, {1, 1, 50, 1},
};

struct List_Rows : ::testing::Test {
    Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    void SetUp() override { hooks.log.clear(); }

    // Puts codes at Spots (cycling) and returns where each went.
    std::vector<Placed> place(const std::vector<Integer>& codes) {
        std::vector<Placed> at;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            Placed s = Spots[k % Spots.size()];
            s.i = (s.i + static_cast<int>(k / Spots.size()) * 3) % 51;  // a new span per round
            p->Kabe(s.fl, s.d, s.i, s.j) = codes[k];
            at.push_back(s);
        }
        return at;
    }
    Integer at(const Placed& s) const { return p->Kabe(s.fl, s.d, s.i, s.j); }
    std::vector<std::string> row_cells(List_Kind list, int r) const {
        const auto& g = list == List_Kind::Jiku ? p->Lists.Grid_J : p->Lists.Grid_F;
        return {g(r, 1), g(r, 2), g(r, 3)};
    }
};

using Op = std::function<bool(Project&)>;

}  // namespace

TEST_F(List_Rows, EveryOperationRenumbersTheWallsOfBothBraceSides) {
    // code before -> code after, for each operation on the default list.
    struct Case {
        const char* name;
        Op op;
        std::vector<std::pair<Integer, Integer>> codes;
    };
    const std::vector<Case> cases = {
        {"delete row 3",
         [](Project& q) { return Delete_List_Row(q, List_Kind::Jiku, 3); },
         {{1, 1}, {2, 2}, {3, 3}, {13, 13}, {4, 3}, {14, 13}, {9, 8}, {19, 18}, {12, 12},
          {-30, -30}, {-40, -40}, {0, 0}, {10, 10}, {20, 20}}},
        {"insert at row 2",
         [](Project& q) {
             q.Lists.Grid_J(9, 1).clear();  // an empty row 9 makes room
             return Insert_List_Row(q, List_Kind::Jiku, 2);
         },
         {{1, 1}, {11, 11}, {2, 3}, {12, 13}, {8, 9}, {9, 10}, {19, 20},
          {-30, -30}, {-40, -40}, {0, 0}, {10, 10}}},
        {"row 3 up",
         [](Project& q) { return Move_List_Row(q, List_Kind::Jiku, 3, 0) == 2; },
         {{2, 3}, {12, 13}, {3, 2}, {13, 12}, {1, 1}, {4, 4}, {-30, -30}, {-40, -40}, {0, 0}}},
        {"row 2 down",
         [](Project& q) { return Move_List_Row(q, List_Kind::Jiku, 2, 1) == 3; },
         {{2, 3}, {12, 13}, {3, 2}, {13, 12}, {1, 1}, {14, 14}, {-30, -30}, {-40, -40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p = test::New_Project(&hooks);
        std::vector<Integer> before;
        for (auto [b, a] : c.codes) before.push_back(b);
        auto spots = place(before);
        p->Kabe(0, 0, 51, 51) = 4;  // index 51 carries no wall: never renumbered
        hooks.answers = {Answer::Yes};
        ASSERT_TRUE(c.op(*p));
        for (std::size_t k = 0; k < spots.size(); ++k)
            EXPECT_EQ(at(spots[k]), c.codes[k].second) << "code " << c.codes[k].first;
        EXPECT_EQ(p->Kabe(0, 0, 51, 51), 4);
    }
}

TEST_F(List_Rows, DeletingMovesTheRowsUpAndClearsRowNine) {
    hooks.answers = {Answer::No, Answer::Yes};
    ASSERT_FALSE(Delete_List_Row(*p, List_Kind::Jiku, 3));  // No: nothing at all
    EXPECT_EQ(p->Jiku_Name(3), "S-30x90");
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_TRUE(hooks.log.empty());

    p->Ctl.Rt_Chk = true;
    ASSERT_TRUE(Delete_List_Row(*p, List_Kind::Jiku, 3));
    EXPECT_EQ(hooks.questions, (std::vector<std::string>{"木構造計算システムTarvelo|削除しますか？",
                                                         "木構造計算システムTarvelo|削除しますか？"}));
    EXPECT_EQ(p->Jiku_Name(3), "W-30x90");
    EXPECT_EQ(p->Jiku_Type(3), 12);
    EXPECT_EQ(p->Kabe_Bairitu(3), 3.0f);
    EXPECT_EQ(row_cells(List_Kind::Jiku, 3), (std::vector<std::string>{"W-30x90", "12", "3.0"}));
    EXPECT_EQ(p->Jiku_Name(8), "構造合板");
    EXPECT_EQ(row_cells(List_Kind::Jiku, 8), (std::vector<std::string>{"構造合板", "20", "2.5"}));
    EXPECT_EQ(p->Jiku_Name(9), "");
    EXPECT_EQ(p->Jiku_Type(9), 0);
    EXPECT_EQ(p->Kabe_Bairitu(9), 0.0f);
    EXPECT_EQ(row_cells(List_Kind::Jiku, 9), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(p->Jiku_Name(10), "---END---");
    // The colours belong to the row positions.
    EXPECT_EQ(p->Jiku_Color(3), RGB(74, 137, 212));
    EXPECT_EQ(p->Koushin_Flag, 1);
    EXPECT_EQ(p->Undo.Undo_Cur, 1);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"lists", "plan", "elevation", "kabe"}));

    // An empty row goes without a question; the header and end rows are refused.
    hooks.questions.clear();
    ASSERT_TRUE(Delete_List_Row(*p, List_Kind::Jiku, 9));
    EXPECT_TRUE(hooks.questions.empty());
    for (int r : {0, 10, -1, 11}) EXPECT_FALSE(Delete_List_Row(*p, List_Kind::Jiku, r)) << r;
    EXPECT_EQ(p->Undo.Undo_Cur, 2);
}

TEST_F(List_Rows, InsertingNeedsAnEmptyRowNine) {
    // The default list fills row 9: insert does nothing and says nothing.
    EXPECT_FALSE(Insert_List_Row(*p, List_Kind::Jiku, 2));
    EXPECT_TRUE(hooks.log.empty());
    EXPECT_EQ(p->Undo.Undo_Cur, 0);

    hooks.answers = {Answer::Yes};
    ASSERT_TRUE(Delete_List_Row(*p, List_Kind::Jiku, 9));
    hooks.log.clear();
    ASSERT_TRUE(Insert_List_Row(*p, List_Kind::Jiku, 2));
    EXPECT_EQ(row_cells(List_Kind::Jiku, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(p->Jiku_Name(2), "");
    EXPECT_EQ(p->Jiku_Name(3), "W-15x90");
    EXPECT_EQ(row_cells(List_Kind::Jiku, 9), (std::vector<std::string>{"W-90x90", "14", "5.0"}));
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"lists", "plan", "elevation"}));

    // Row 9 holds "W-90x90" now: insert does nothing and says nothing.
    hooks.log.clear();
    const int undo = p->Undo.Undo_Cur;
    EXPECT_FALSE(Insert_List_Row(*p, List_Kind::Jiku, 1));
    EXPECT_TRUE(hooks.log.empty());
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(p->Undo.Undo_Cur, undo);
    EXPECT_EQ(p->Jiku_Name(1), "S-15x90");
}

TEST_F(List_Rows, MovingSwapsTheRowsAndTheRememberedCellFollows) {
    // A cell that shows a text of its own (as a list file leaves it) moves as
    // it stands; the other row shows its values through the number format.
    p->Lists.Grid_J(3, 3) = "1.50";
    p->Win.Grid_J_Hl_Col = 3;
    p->Win.Grid_J_Hl_Row = 2;
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Jiku, 2, 1), 3);
    EXPECT_EQ(row_cells(List_Kind::Jiku, 2), (std::vector<std::string>{"S-30x90", "2", "1.50"}));
    EXPECT_EQ(row_cells(List_Kind::Jiku, 3), (std::vector<std::string>{"W-15x90", "11", "2.0"}));
    EXPECT_EQ(p->Jiku_Name(2), "S-30x90");
    EXPECT_EQ(p->Jiku_Type(3), 11);
    EXPECT_EQ(p->Kabe_Bairitu(2), 1.5f);
    EXPECT_EQ(p->Win.Grid_J_Hl_Row, 3);
    EXPECT_EQ(p->Win.Grid_J_Hl_Col, 3);

    // Past row 1 or row 9, or from the header and end rows: nothing.
    const int undo = p->Undo.Undo_Cur;
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Jiku, 1, 0), 1);
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Jiku, 9, 1), 9);
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Jiku, 10, 0), 10);
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Yuka, 10, 0), 10);
    EXPECT_EQ(Move_List_Row(*p, List_Kind::Jiku, 0, 1), 0);
    EXPECT_EQ(p->Undo.Undo_Cur, undo);
    EXPECT_EQ(p->Jiku_Name(1), "S-15x90");
    EXPECT_THROW(Move_List_Row(*p, List_Kind::Jiku, 2, 2), Index_Error);
}

TEST_F(List_Rows, FloorListOperationsRenumberTheRoomsOfBothStoreys) {
    auto rooms = [&](int fl, std::vector<Integer> types) {
        for (std::size_t k = 0; k < types.size(); ++k) p->Room_Type(fl, static_cast<int>(k)) = types[k];
        p->Room_Count(fl) = static_cast<Integer>(types.size());
    };
    rooms(0, {1, 2, 3, 4, 5});
    rooms(1, {5, 3, 0});
    p->Room_Type(1, 3) = 5;  // past Room_Count: not a room
    p->Kabe(0, 0, 1, 1) = 5;  // walls do not follow the floor list

    hooks.answers = {Answer::Yes};
    ASSERT_TRUE(Delete_List_Row(*p, List_Kind::Yuka, 2));
    EXPECT_EQ(p->Room_Type(0, 0), 1);
    EXPECT_EQ(p->Room_Type(0, 1), 2);  // its row went; it takes the row that moved up
    EXPECT_EQ(p->Room_Type(0, 2), 2);
    EXPECT_EQ(p->Room_Type(0, 4), 4);
    EXPECT_EQ(p->Room_Type(1, 0), 4);
    EXPECT_EQ(p->Room_Type(1, 2), 0);
    EXPECT_EQ(p->Room_Type(1, 3), 5);
    EXPECT_EQ(p->Kabe(0, 0, 1, 1), 5);
    EXPECT_EQ(p->Yuka_Type_Name(2), "上階に部屋有");
    EXPECT_EQ(row_cells(List_Kind::Yuka, 3), (std::vector<std::string>{"小屋裏収納等", "11", "1.5"}));
    // A weight of 0 shows empty once moved; the end row's cell stays.
    EXPECT_EQ(row_cells(List_Kind::Yuka, 4), (std::vector<std::string>{"吹抜(上階有)", "", ""}));
    EXPECT_EQ(p->Lists.Grid_F(10, 1), "---END---");
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"lists", "plan"}));

    ASSERT_TRUE(Insert_List_Row(*p, List_Kind::Yuka, 1));
    EXPECT_EQ(p->Room_Type(0, 0), 2);
    EXPECT_EQ(p->Room_Type(1, 0), 5);
    EXPECT_EQ(p->Room_Type(1, 2), 0);

    EXPECT_EQ(Move_List_Row(*p, List_Kind::Yuka, 2, 0), 1);
    EXPECT_EQ(p->Room_Type(0, 0), 1);
    EXPECT_EQ(p->Room_Type(0, 1), 3);
    EXPECT_EQ(p->Yuka_Type_Name(1), "最上階(軽い屋根)");
    EXPECT_EQ(p->Yuka_Type_Name(2), "");
}

TEST_F(List_Rows, OneUndoStepBringsBackTheListAndTheWalls) {
    p->Kabe(0, 1, 4, 5) = 15;
    p->Kabe(1, 0, 2, 3) = 3;
    hooks.answers = {Answer::Yes};
    ASSERT_TRUE(Delete_List_Row(*p, List_Kind::Jiku, 3));
    ASSERT_EQ(p->Kabe(0, 1, 4, 5), 14);
    Undo_Redo(*p, -1);
    EXPECT_EQ(p->Kabe(0, 1, 4, 5), 15);
    EXPECT_EQ(p->Kabe(1, 0, 2, 3), 3);
    EXPECT_EQ(p->Jiku_Name(3), "S-30x90");
    EXPECT_EQ(row_cells(List_Kind::Jiku, 9), (std::vector<std::string>{"構造合板", "20", "2.5"}));
}

TEST_F(List_Rows, ShiftAndSwapTouchOnlyTheRowsNamed) {
    p->Kabe(0, 0, 1, 1) = 32767;  // row 7: raising it cannot overflow the code
    p->Kabe(0, 0, 2, 1) = -31;    // a negative code's row is negative: never an entry row
    Shift_List_References(*p, List_Kind::Jiku, 1, 9, +1);
    EXPECT_EQ(p->Kabe(0, 0, 1, 1), 32767);
    EXPECT_EQ(p->Kabe(0, 0, 2, 1), -31);
    Swap_List_References(*p, List_Kind::Jiku, 7, 1);
    EXPECT_EQ(p->Kabe(0, 0, 1, 1), 32761);
}
