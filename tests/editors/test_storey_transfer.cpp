#include <gtest/gtest.h>

#include "calc/calc_fixture.h"
#include "editors/plan_fixture.h"
#include "editors/storey_transfer.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const Transfer_Items All{true, true, false, true};

// Two storeys on a 6 x 4 grid of 910 mm modules. 1F has columns, walls and
// rooms spread over the grid; 2F has a few things of its own.
struct Transfer_Fixture {
    std::unique_ptr<Project> owner = Make_Calc_Project(6, 4, 2);
    Project& p = *owner;
    Plan_Hooks hooks;

    Transfer_Fixture() {
        Attach_Ui(p, hooks);
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 4; ++j) p.Hashira(0, i, j) = static_cast<Integer>((i + j) % 2 + 1);
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 4; ++j) p.Kabe(0, 0, i, j) = static_cast<Integer>(i * 10 + j % 10);
        for (int i = 0; i <= 6; ++i)
            for (int j = 1; j <= 4; ++j) p.Kabe(0, 1, i, j) = static_cast<Integer>(-30 - j);
        p.Hashira(1, 3, 2) = 0;
        p.Hashira(1, 5, 1) = 1;  // outside the box used below
        Add_Room(p, 0, 1, 2, 1, 4, 3);  // inside
        Add_Room(p, 0, 2, 4, 3, 2, 1);  // inside, corners given the other way
        Add_Room(p, 0, 3, 1, 1, 3, 3);  // its left side lies on the box's left edge
        Add_Room(p, 0, 4, 5, 2, 3, 0);  // outside; its corners get ordered anyway
        p.Room_Name(0, 0) = "居間";
        p.Room_Name(0, 1) = "和室";
        Add_Room(p, 1, 5, 0, 0, 1, 1);
        p.Room_Name(1, 0) = "納戸";
    }
    float X(int i) const { return p.Grid_X(i); }
    float Y(int j) const { return p.Grid_Y(j); }
    // The box from X line 1, 10 mm below Y line 1, to grid point (4, 3). Its
    // cells: X 2..4 (a room's side on line 1 lies outside), Y 1..3.
    Model_Box Box() const { return {X(1), Y(1) - 10, X(4), Y(3)}; }
};

}  // namespace

TEST(RangeTransfer, ColumnsOnTheEdgeWallsWhollyInsideRoomsByTheirCells) {
    Transfer_Fixture fx;
    Project& p = fx.p;
    ASSERT_EQ(Transfer_Range(p, fx.Box(), All), Transfer_Result::Done);
    // Columns: every grid point of the box, edges included; none outside.
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) {
            const bool in = i >= 1 && i <= 4 && j >= 1 && j <= 3;
            const Integer before = (i == 5 && j == 1) ? 1 : (i == 0 && j == 0) ? 0 : 0;
            EXPECT_EQ(p.Hashira(1, i, j), in ? p.Hashira(0, i, j) : before) << i << "," << j;
        }
    // X spans 2..4 on Y lines 1..3 lie inside; span 1 and 5 cross the edge.
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) {
            const bool in = i >= 2 && i <= 4 && j >= 1 && j <= 3;
            EXPECT_EQ(p.Kabe(1, 0, i, j), in ? p.Kabe(0, 0, i, j) : 0) << "X " << i << "," << j;
        }
    // Y spans 2..3 on X lines 1..4.
    for (int i = 0; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j) {
            const bool in = i >= 1 && i <= 4 && j >= 2 && j <= 3;
            EXPECT_EQ(p.Kabe(1, 1, i, j), in ? p.Kabe(0, 1, i, j) : 0) << "Y " << i << "," << j;
        }
    // Rooms: the two inside are appended after 2F's own, with ordered corners.
    ASSERT_EQ(p.Room_Count(1), 3);
    EXPECT_EQ(p.Room_Name(1, 0), "納戸");
    EXPECT_EQ(p.Room_Name(1, 1), "居間");
    EXPECT_EQ(p.Room_Name(1, 2), "和室");
    EXPECT_EQ(p.Room_Type(1, 2), 2);
    EXPECT_EQ(p.Room_X1(1, 2), 2);
    EXPECT_EQ(p.Room_Y1(1, 2), 1);
    EXPECT_EQ(p.Room_X2(1, 2), 4);
    EXPECT_EQ(p.Room_Y2(1, 2), 3);
    // Every source room keeps ascending corners, the one outside too.
    EXPECT_EQ(p.Room_X1(0, 3), 3);
    EXPECT_EQ(p.Room_Y1(0, 3), 0);
    EXPECT_EQ(p.Room_X2(0, 3), 5);
    EXPECT_EQ(p.Room_Y2(0, 3), 2);
    EXPECT_TRUE(fx.hooks.messages.empty());
}

TEST(RangeTransfer, ABoxDrawnFromAnyCornerTransfersTheSame) {
    Transfer_Fixture a, b, c;
    const Model_Box box = a.Box();
    Transfer_Range(a.p, box, All);
    Transfer_Range(b.p, {box.x2, box.y2, box.x1, box.y1}, All);
    Transfer_Range(c.p, {box.x2, box.y1, box.x1, box.y2}, All);
    for (Project* q : {&b.p, &c.p}) {
        EXPECT_TRUE(q->Hashira == a.p.Hashira);
        EXPECT_TRUE(q->Kabe == a.p.Kabe);
        EXPECT_EQ(q->Room_Count(1), a.p.Room_Count(1));
        EXPECT_TRUE(q->Room_X1 == a.p.Room_X1 && q->Room_Y2 == a.p.Room_Y2);
    }
}

TEST(RangeTransfer, FromTheSecondStoreyTheItemsTickedOnly) {
    Transfer_Fixture fx;
    Project& p = fx.p;
    p.Cur_Floor = 1;
    p.Hashira(1, 2, 2) = 2;
    p.Kabe(1, 0, 3, 2) = 5;
    const auto rooms_before = p.Room_Count(0);
    Transfer_Range(p, fx.Box(), {true, false, false, false});
    EXPECT_EQ(p.Hashira(0, 2, 2), 2);
    EXPECT_EQ(p.Hashira(0, 3, 2), 0);        // an empty place clears the destination
    EXPECT_EQ(p.Kabe(0, 0, 3, 2), 32);       // walls not ticked
    EXPECT_EQ(p.Room_Count(0), rooms_before);
}

TEST(RangeTransfer, RefusedWithoutItemsOrBelow180MillimetresLeavingEverythingAsItWas) {
    struct Case {
        Transfer_Items items;
        float w, h;
        Transfer_Result result;
        const char* message;
    } cases[] = {
        {{false, false, true, false}, 1000, 1000, Transfer_Result::No_Items, "転送項目が設定されていません!"},
        {{false, false, false, false}, 1000, 1000, Transfer_Result::No_Items, "転送項目が設定されていません!"},
        {All, 179.9f, 1000, Transfer_Result::Too_Small, "転送範囲が適切でありません!"},
        {All, 1000, 179.5f, Transfer_Result::Too_Small, "転送範囲が適切でありません!"},
        {All, -179.9f, -1000, Transfer_Result::Too_Small, "転送範囲が適切でありません!"},
        {All, 180, 180, Transfer_Result::Done, nullptr},
    };
    for (const auto& c : cases) {
        Transfer_Fixture fx;
        Project& p = fx.p;
        const auto hashira = p.Hashira;
        const float x = fx.X(2) - 1, y = fx.Y(2) - 1;
        EXPECT_EQ(Transfer_Range(p, {x, y, x + c.w, y + c.h}, c.items), c.result) << c.w << " x " << c.h;
        if (c.message) {
            ASSERT_EQ(fx.hooks.messages.size(), 1u);
            EXPECT_EQ(fx.hooks.messages[0], std::string(Program_Title) + "|" + c.message);
            EXPECT_TRUE(p.Hashira == hashira);
            EXPECT_EQ(p.Koushin_Flag, 0);  // no undo snapshot
            EXPECT_EQ(p.Room_X1(0, 1), 4);  // source rooms untouched
        } else {
            EXPECT_EQ(p.Hashira(1, 2, 2), p.Hashira(0, 2, 2));
            EXPECT_EQ(p.Koushin_Flag, 1);
        }
    }
}

TEST(RangeTransfer, RoomsAppendTwiceAndStopAt101AndUndoRestoresBothStoreys) {
    Transfer_Fixture fx;
    Project& p = fx.p;
    const auto hashira = p.Hashira;
    const auto room_x1 = p.Room_X1;
    Transfer_Range(p, fx.Box(), All);
    EXPECT_EQ(p.Room_Count(1), 3);
    Transfer_Range(p, fx.Box(), All);
    EXPECT_EQ(p.Room_Count(1), 5);
    EXPECT_EQ(p.Room_Name(1, 4), "和室");

    Undo_Redo(p, -1);
    Undo_Redo(p, -1);
    EXPECT_TRUE(p.Hashira == hashira);
    EXPECT_EQ(p.Room_Count(1), 1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(p.Room_X1(0, r), room_x1(0, r));  // the source's reordered corners too

    // A destination of 100 rooms takes one more and stops there.
    for (int r = 1; r < 100; ++r) Add_Room(p, 1, 1, 0, 0, 1, 1);
    ASSERT_EQ(p.Room_Count(1), 100);
    Transfer_Range(p, fx.Box(), All);
    EXPECT_EQ(p.Room_Count(1), 101);
    EXPECT_EQ(p.Room_Name(1, 100), "居間");
    Transfer_Range(p, fx.Box(), All);
    EXPECT_EQ(p.Room_Count(1), 101);
}

TEST(StoreyTransfer, TheDestinationBecomesACopyOfTheTickedItems) {
    Transfer_Fixture fx;
    Project& p = fx.p;
    Set_Outline(p, 0, {{0, 0}, {0, 4}, {6, 4}, {6, 0}});
    Set_Outline(p, 1, {{0, 0}, {0, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
    const auto kabe_2f = p.Kabe;

    // The outer zone alone.
    Transfer_Storey(p, 0, 1, {false, false, true, false});
    EXPECT_EQ(p.Gaiku_N(1), 4);
    EXPECT_EQ(p.Gaiku_X(1, 2), 6);
    EXPECT_EQ(p.Gaiku_Y(1, 1), 4);
    EXPECT_EQ(p.Hashira(1, 5, 1), 1);
    EXPECT_TRUE(p.Kabe == kabe_2f);
    EXPECT_EQ(p.Room_Count(1), 1);

    // Columns, walls and rooms: exact copies, empty places and rooms replaced.
    Transfer_Storey(p, 0, 1, {true, true, false, true});
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 50; ++j) {
            ASSERT_EQ(p.Hashira(1, i, j), p.Hashira(0, i, j));
            ASSERT_EQ(p.Kabe(1, 0, i, j), p.Kabe(0, 0, i, j));
            ASSERT_EQ(p.Kabe(1, 1, i, j), p.Kabe(0, 1, i, j));
        }
    ASSERT_EQ(p.Room_Count(1), 4);
    EXPECT_EQ(p.Room_Name(1, 0), "居間");
    EXPECT_EQ(p.Room_X1(1, 1), 4);  // copied as stored, not reordered

    // From a storey without rooms the destination ends without rooms.
    p.Room_Count(1) = 0;
    Transfer_Storey(p, 1, 0, {false, false, false, true});
    EXPECT_EQ(p.Room_Count(0), 0);

    Undo_Redo(p, -1);
    EXPECT_EQ(p.Room_Count(0), 4);
}

TEST(StoreyTransfer, SettingsHandlersAskFirstAndRefuseTheOuterZoneInTheRangeMethod) {
    Transfer_Fixture fx;
    Project& p = fx.p;
    Transfer_Controls& c = p.Win.Copy_Ctl;

    // Nothing ticked.
    Copy_Data_Option_Up(p, 0);
    ASSERT_EQ(fx.hooks.messages.size(), 1u);
    EXPECT_EQ(fx.hooks.messages[0], "木構造計算システムTarvelo|転送項目が設定されていません!");
    EXPECT_TRUE(fx.hooks.questions.empty());

    // No changes nothing and takes no snapshot.
    c.Check1(0) = 1;
    fx.hooks.answers = {Answer::No};
    Copy_Data_Option_Up(p, 0);
    ASSERT_EQ(fx.hooks.questions.size(), 1u);
    EXPECT_EQ(fx.hooks.questions[0], "木構造計算システムTarvelo|１階データを２階に一括転送しますか？");
    EXPECT_EQ(fx.hooks.question_icons, std::vector<Box_Icon>{Box_Icon::Question});
    EXPECT_EQ(p.Hashira(1, 3, 2), 0);
    EXPECT_EQ(p.Koushin_Flag, 0);

    // Yes transfers and refreshes both editors; 2F→1F asks the other way round.
    fx.hooks.answers = {Answer::Yes, Answer::Yes};
    Copy_Data_Option_Up(p, 0);
    EXPECT_EQ(p.Hashira(1, 3, 2), p.Hashira(0, 3, 2));
    EXPECT_EQ(fx.hooks.count("elevation"), 1);
    p.Hashira(1, 6, 4) = 0;
    Copy_Data_Option_Up(p, 1);
    EXPECT_EQ(fx.hooks.questions.back(), "木構造計算システムTarvelo|２階データを１階に一括転送しますか？");
    EXPECT_EQ(p.Hashira(0, 6, 4), 0);

    // The range method unticks the outer zone; ticking it again is refused.
    c.Check1(2) = 1;
    c.Option1 = 2;
    Copy_Data_Option_Up(p, 2);
    EXPECT_EQ(c.Check1(2), 0);
    c.Check1(2) = 1;
    Copy_Data_Check_Up(p);
    EXPECT_EQ(c.Check1(2), 0);
    EXPECT_EQ(fx.hooks.messages.back(), "木構造計算システムTarvelo|範囲指定モードでは外区は転送できません！");
    // With a whole-storey method it may stay.
    c.Option1 = 0;
    c.Check1(2) = 1;
    Copy_Data_Check_Up(p);
    EXPECT_EQ(c.Check1(2), 1);
}
