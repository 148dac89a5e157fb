#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "editors/click_fixture.h"
#include "editors/room_input.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr Integer L = Button_Left, R = Button_Right;

// Room k of 1F as name, type and corners.
using Room = std::tuple<std::string, int, int, int, int, int>;
Room Room_Of(const Project& p, int k) {
    return {p.Room_Name(0, k), p.Room_Type(0, k), p.Room_X1(0, k), p.Room_Y1(0, k), p.Room_X2(0, k), p.Room_Y2(0, k)};
}

// Room input with floor type 3 on 1F, floor-list names "床1".."床9".
struct Room_Fixture : Click_Fixture {
    Room_Fixture() : Click_Fixture(24) {
        p.Edit.Cur_Yuka_Type = 3;
        for (int r = 1; r <= 9; ++r) p.Yuka_Type_Name(r) = "床" + std::to_string(r);
    }
    // A room drawn from (x1, y1) to (x2, y2) with the picker answering name.
    void Draw(int x1, int y1, int x2, int y2, const std::string& name) {
        picker.names.push_back(name);
        EXPECT_TRUE(Click(x1, y1).refresh);
        EXPECT_TRUE(Click(x2, y2).refresh);
    }
    // A right click inside the room area at grid point (i, j) shifted by a
    // quarter module, with the dialogs answering.
    Result Edit_At(float i, float j) {
        return Click(At_Mm(p.Grid_X(0) + i * 910.0f, p.Grid_Y(0) + j * 910.0f, R));
    }
};

const std::string Choice_Box = "編集項目の選択|1- 床リストの変更\r\n2- 部屋名の変更\r\n3- 部屋の削除";

}  // namespace

TEST(RoomInput, TwoCornersInEitherOrderMakeOneRoom) {
    for (bool reverse : {false, true}) {
        Room_Fixture f;
        Project& p = f.p;
        f.picker.names = {"和室"};
        auto first = reverse ? f.Click(2, 1) : f.Click(5, 4);
        EXPECT_TRUE(first.refresh);
        EXPECT_EQ(first.snapshots, 0);
        EXPECT_EQ(p.Edit.Pt2_Set, 1);
        // The rubber band starts at the grid point, not at the click.
        EXPECT_FLOAT_EQ(p.Edit.Band_X, p.Grid_X(reverse ? 2 : 5));
        auto second = reverse ? f.Click(5, 4) : f.Click(2, 1);
        EXPECT_TRUE(second.refresh);
        EXPECT_EQ(second.snapshots, 1);
        ASSERT_EQ(p.Room_Count(0), 1);
        EXPECT_EQ(Room_Of(p, 0), Room("和室", 3, 5, 4, 2, 1)) << reverse;
        EXPECT_EQ(p.Edit.Pt2_Set, 0);
        EXPECT_EQ(p.Edit.Inp_Menu_Result, 1);
        EXPECT_EQ(f.picker.captions, std::vector<std::string>{"部屋名の入力"});
        // A new room leaves the picker's box as it was.
        EXPECT_EQ(f.picker.given, std::vector<std::optional<std::string>>{std::nullopt});
    }
}

TEST(RoomInput, ASecondCornerWithoutAreaOrACancelAddsNothing) {
    Room_Fixture f;
    Project& p = f.p;
    f.Click(2, 1);
    // On the first corner's X or Y line: nothing, and the corner stays pending.
    for (auto [i, j] : {std::pair{2, 4}, {5, 1}, {2, 1}}) {
        auto r = f.Click(i, j);
        EXPECT_FALSE(r.refresh);
        EXPECT_EQ(p.Edit.Pt2_Set, 1);
    }
    EXPECT_TRUE(f.picker.captions.empty());
    EXPECT_TRUE(f.hooks.log.empty());

    // The picker cancelled: the corner goes, the plan is redrawn, no snapshot.
    auto r = f.Click(5, 4);
    EXPECT_FALSE(r.refresh);
    EXPECT_EQ(r.snapshots, 0);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);
    EXPECT_EQ(p.Edit.Inp_Menu_Result, 0);
    EXPECT_EQ(p.Room_Count(0), 0);
    EXPECT_EQ(f.hooks.log, std::vector<std::string>{"redraw_plan"});

    // Another button drops a pending corner the same way.
    f.Click(2, 1);
    r = f.Click(5, 4, R);
    EXPECT_FALSE(r.refresh);
    EXPECT_EQ(p.Edit.Pt2_Set, 0);
    EXPECT_EQ(f.hooks.count("redraw_plan"), 2);
    EXPECT_TRUE(f.hooks.questions.empty());
}

TEST(RoomInput, AStoreyHoldsAHundredAndOneRooms) {
    Room_Fixture f;
    Project& p = f.p;
    p.Room_Count(0) = Room_Max;
    f.picker.names = {"納戸"};
    f.Click(2, 1);
    auto r = f.Click(5, 4);
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(r.snapshots, 0);
    EXPECT_EQ(p.Room_Count(0), Room_Max);
    EXPECT_EQ(p.Edit.Pt2_Set, 1);
    EXPECT_TRUE(f.picker.captions.empty());
    EXPECT_EQ(f.hooks.messages, std::vector<std::string>{"木構造計算システムTarvelo|部屋は1つの階に101室までです。"});
    // One fewer, and the last slot takes the room.
    p.Room_Count(0) = Room_Max - 1;
    f.Click(5, 4);
    EXPECT_EQ(p.Room_Count(0), Room_Max);
    EXPECT_EQ(p.Room_Name(0, 100), "納戸");
}

TEST(RoomInput, ARightClickOffersTheRoomsUnderItNewestFirst) {
    Room_Fixture f;
    Project& p = f.p;
    f.Draw(0, 0, 4, 3, "居間");
    f.Draw(2, 1, 6, 4, "寝室");
    f.hooks.log.clear();

    // In both rooms: No to the newer, Yes to the older, then delete it.
    f.hooks.answers = {Answer::No, Answer::Yes};
    f.hooks.inputs = {"3"};
    auto r = f.Edit_At(3.25f, 2.25f);
    EXPECT_FALSE(r.refresh);
    EXPECT_EQ(r.snapshots, 1);
    EXPECT_EQ(f.hooks.questions, (std::vector<std::string>{"部屋の編集|寝室を編集(変更/削除)しますか？",
                                                          "部屋の編集|居間を編集(変更/削除)しますか？"}));
    EXPECT_EQ(f.hooks.input_boxes, std::vector<std::string>{Choice_Box});
    ASSERT_EQ(p.Room_Count(0), 1);
    EXPECT_EQ(Room_Of(p, 0), Room("寝室", 3, 6, 4, 2, 1));
    EXPECT_EQ(f.hooks.log, std::vector<std::string>{"redraw_plan"});

    // The edges belong to the room; outside every room nothing is asked.
    f.hooks.questions.clear();
    f.Edit_At(2, 1);
    EXPECT_EQ(f.hooks.questions.size(), 1u);
    f.hooks.questions.clear();
    r = f.Edit_At(7, 4.5f);
    EXPECT_TRUE(r.refresh);
    EXPECT_TRUE(f.hooks.questions.empty());
    // No to every room: the common refresh, nothing changed.
    f.hooks.answers = {Answer::No};
    r = f.Edit_At(3, 2);
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(p.Room_Count(0), 1);
}

TEST(RoomInput, EnterOnTheRoomQuestionEditsThatRoom) {
    Room_Fixture f;
    f.Draw(0, 0, 4, 3, "居間");
    f.hooks.inputs = {"3"};
    f.Edit_At(2, 1);
    EXPECT_EQ(f.hooks.question_defaults, std::vector<Answer>{Answer::Yes});
    EXPECT_EQ(f.hooks.input_boxes, std::vector<std::string>{Choice_Box});
    EXPECT_EQ(f.p.Room_Count(0), 0);
}

TEST(RoomInput, FloorTypeNameAndTheChoicesThatChangeNothing) {
    struct Case {
        const char* what;
        std::deque<std::optional<std::string>> inputs;
        std::deque<std::optional<std::string>> names;
        Room room;
        bool refresh;
        int snapshots;
    } cases[] = {
        {"floor type 3.5 is 4", {"1", "3.5"}, {}, Room("和室", 4, 4, 3, 1, 1), false, 1},
        {"floor type 2.5 is 2", {"1", "2.5"}, {}, Room("和室", 2, 4, 3, 1, 1), false, 1},
        {"floor type 9", {" 1 ", "9"}, {}, Room("和室", 9, 4, 3, 1, 1), false, 1},
        {"floor type 0", {"1", "0"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"floor type 10", {"1", "10"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"floor type cancelled", {"1", std::nullopt}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"renamed", {"2"}, {"洋室"}, Room("洋室", 3, 4, 3, 1, 1), false, 1},
        {"renamed to nothing", {"2"}, {""}, Room("", 3, 4, 3, 1, 1), false, 1},
        {"rename cancelled", {"2"}, {std::nullopt}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"another number", {"4"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"a negative number", {"-1"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        // A fraction is rounded to an Integer, a half to the even number.
        {"choice 2.4 is 2", {"2.4"}, {"洋室"}, Room("洋室", 3, 4, 3, 1, 1), false, 1},
        {"choice 1.5 is 2", {" 1.5 "}, {"洋室"}, Room("洋室", 3, 4, 3, 1, 1), false, 1},
        {"choice 2.5 is 2", {"2.5"}, {"洋室"}, Room("洋室", 3, 4, 3, 1, 1), false, 1},
        {"choice 3.5 is 4", {"3.5"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        {"choice 0.5 is 0", {"0.5"}, {}, Room("和室", 3, 4, 3, 1, 1), false, 0},
        // No number: the common refresh, nothing changed.
        {"cancelled", {std::nullopt}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
        {"empty", {""}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
        {"a word", {"二"}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
        {"a number with a tail", {"2x"}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
        {"a fraction with a tail", {"2.4x"}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
        {"beyond an Integer", {"40000"}, {}, Room("和室", 3, 4, 3, 1, 1), true, 0},
    };
    for (const Case& c : cases) {
        Room_Fixture f;
        Project& p = f.p;
        f.Draw(1, 1, 4, 3, "和室");
        f.hooks.answers = {Answer::Yes};
        f.hooks.inputs = c.inputs;
        f.picker.names = c.names;
        f.hooks.log.clear();
        const auto r = f.Edit_At(2.5f, 2);
        EXPECT_EQ(Room_Of(p, 0), c.room) << c.what;
        EXPECT_EQ(r.refresh, c.refresh) << c.what;
        EXPECT_EQ(r.snapshots, c.snapshots) << c.what;
        EXPECT_EQ(f.hooks.count("redraw_plan"), c.refresh ? 0 : 1) << c.what;
        EXPECT_EQ(p.Room_Count(0), 1) << c.what;
    }
}

TEST(RoomInput, TheFloorTypeBoxListsTheTypesAndTheRenameShowsTheName) {
    Room_Fixture f;
    f.Draw(1, 1, 4, 3, "和室");
    f.hooks.answers = {Answer::Yes, Answer::Yes};
    f.hooks.inputs = {"1", "5", "2"};
    f.picker.names = {"客間"};
    f.Edit_At(2, 2);
    f.Edit_At(2, 2);
    ASSERT_EQ(f.hooks.input_boxes.size(), 3u);
    EXPECT_EQ(f.hooks.input_boxes[1],
              "床リストの変更|1 - 床1\r\n2 - 床2\r\n3 - 床3\r\n4 - 床4\r\n5 - 床5\r\n6 - 床6\r\n7 - 床7\r\n8 - 床8\r\n9 - "
              "床9\r\n床リスト番号(1 - 9)");
    EXPECT_EQ(f.hooks.input_defaults[0], "");
    EXPECT_EQ(f.hooks.input_defaults[1], "3");
    EXPECT_EQ(f.picker.captions.back(), "部屋名の変更");
    EXPECT_EQ(f.picker.given.back(), std::optional<std::string>("和室"));
    EXPECT_EQ(Room_Of(f.p, 0), Room("客間", 5, 4, 3, 1, 1));
}

TEST(RoomInput, BackgroundDragStartsWhereTheClickIs) {
    Click_Fixture f(10);
    const Plan_Click c{Button_Left, 0, 1234.5f, 678.0f};
    EXPECT_TRUE(f.Click(c).refresh);
    EXPECT_EQ(f.p.Edit.Haikei_Drag, 1);
    EXPECT_FLOAT_EQ(f.p.Edit.Haikei_Drag_X, 1234.5f);
    EXPECT_FLOAT_EQ(f.p.Edit.Haikei_Drag_Y, 678.0f);
    EXPECT_EQ(f.p.Undo.Undo_Cur, 0);
}
