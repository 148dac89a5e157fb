#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/grid_shift.h"
#include "editors/module_edit.h"
#include "editors/module_fixture.h"
#include "editors/module_palette.h"
#include "base/numbers.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const std::string Full = "木構造計算システムTarvelo|ﾓｼﾞｭｰﾙ数は50までです";
const std::string End = std::string("木構造計算システムTarvelo|") + Grid_End_Message;

// Something on X line 3 and X span 3 of both storeys, a zone and a room on
// each storey reaching past line 3.
void Dress_X3(Project& p) {
    p.Hashira(0, 3, 1) = Hashira_Kuda;
    p.Hashira(0, 2, 1) = Hashira_Kuda;
    p.Hashira(0, 3, 2) = p.Hashira(1, 3, 2) = Hashira_Toosi;
    p.Kabe(0, 0, 3, 1) = 4;   // along X span 3 on Y line 1
    p.Kabe(1, 0, 3, 2) = 15;  // along X span 3 on Y line 2, 2F
    p.Kabe(0, 1, 3, 1) = 6;   // across X line 3 on Y span 1
    p.Kabe(0, 0, 4, 1) = 7;   // along X span 4
    Set_Outline(p, 0, {{0, 0}, {0, 5}, {8, 5}, {8, 0}});
    Set_Outline(p, 1, {{3, 0}, {3, 5}, {6, 5}, {6, 0}});
    Add_Room(p, 0, 1, 2, 0, 4, 2);
    Add_Room(p, 1, 2, 3, 1, 1, 5);
}

}  // namespace

// --- the shared shift -------------------------------------------------------------

TEST(GridShift, MovesEveryTableOfBothStoreysFromLineK) {
    Module_Fixture f;
    Project& p = f.p;
    Dress_X3(p);
    p.Hashira(1, 50, 4) = 1;  // beyond the grid: drops out when moved up
    f.Set_Width(0, 3, 455);
    f.Set_Width(0, 4, 600);

    ASSERT_TRUE(Shift_Grid_Lines(p, 0, 3, 2));
    // Lines 3.. moved to 5..; line 2 stays; lines 3, 4 are empty.
    EXPECT_EQ(p.Hashira(0, 5, 1), Hashira_Kuda);
    EXPECT_EQ(p.Hashira(0, 2, 1), Hashira_Kuda);
    EXPECT_EQ(p.Hashira(1, 5, 2), Hashira_Toosi);
    EXPECT_EQ(p.Kabe(0, 1, 5, 1), 6);
    for (int i : {3, 4}) {
        EXPECT_EQ(p.Hashira(0, i, 1), 0);
        EXPECT_EQ(p.Kabe(0, 1, i, 1), 0);
    }
    EXPECT_EQ(p.Hashira(1, 50, 4), 0);
    // Spans 4.. moved to 6..; span 3 stays; spans 4, 5 have no walls and
    // keep their widths.
    EXPECT_EQ(p.Kabe(0, 0, 3, 1), 4);
    EXPECT_EQ(p.Kabe(0, 0, 6, 1), 7);
    EXPECT_EQ(p.Kabe(0, 0, 4, 1), 0);
    EXPECT_EQ(p.Kabe(0, 0, 5, 1), 0);
    EXPECT_EQ(p.Moju_X(3), 455.0f);
    EXPECT_EQ(p.Moju_X(6), 600.0f);
    EXPECT_EQ(p.Lists.Grid1(6, 1), "600");
    EXPECT_EQ(p.Moju_X(4), 600.0f);
    EXPECT_EQ(p.Moju_X(5), 910.0f);
    // Vertices and corners from 3 on.
    EXPECT_EQ(p.Gaiku_X(0, 2), 10);
    EXPECT_EQ(p.Gaiku_X(0, 0), 0);
    EXPECT_EQ(p.Gaiku_X(1, 0), 5);
    EXPECT_EQ(p.Room_X1(0, 0), 2);
    EXPECT_EQ(p.Room_X2(0, 0), 6);
    EXPECT_EQ(p.Room_X1(1, 0), 5);
    EXPECT_EQ(p.Room_X2(1, 0), 1);
    // Y indexes never move with X.
    EXPECT_EQ(p.Gaiku_Y(0, 1), 5);
    EXPECT_EQ(p.Room_Y2(1, 0), 5);

    // And back down: everything returns, the top two lines and spans are left empty.
    p.Hashira(0, 50, 0) = 1;
    p.Kabe(0, 0, 50, 0) = 3;
    ASSERT_TRUE(Shift_Grid_Lines(p, 0, 5, -2));
    EXPECT_EQ(p.Hashira(0, 3, 1), Hashira_Kuda);
    EXPECT_EQ(p.Kabe(0, 1, 3, 1), 6);
    EXPECT_EQ(p.Kabe(0, 0, 4, 1), 7);
    EXPECT_EQ(p.Moju_X(4), 600.0f);
    EXPECT_EQ(p.Gaiku_X(0, 2), 8);
    EXPECT_EQ(p.Room_X2(0, 0), 4);
    EXPECT_EQ(p.Hashira(0, 48, 0), 1);
    EXPECT_EQ(p.Kabe(0, 0, 48, 0), 3);
    for (int i : {49, 50}) {
        EXPECT_EQ(p.Hashira(0, i, 0), 0);
        EXPECT_EQ(p.Kabe(0, 0, i, 0), 0);
        EXPECT_EQ(p.Moju_X(i), 910.0f);  // a width never becomes 0
    }
}

TEST(GridShift, APullMovesOnlyItsBlockOfLines) {
    // X lines 3, 5 and 7 with a column each, walls along X spans 4, 5 and 8,
    // X span s 1000 + 10 s wide; room corners on lines 3, 5 and 9 and one
    // already past the grid.
    auto dress = [](Module_Fixture& f) {
        Project& p = f.p;
        for (int s = 1; s <= 50; ++s) f.Set_Width(0, s, 1000.0f + 10.0f * s);
        for (int i : {3, 5, 7}) p.Hashira(1, i, 2) = Hashira_Kuda;
        for (int s : {4, 5, 8}) p.Kabe(0, 0, s, 1) = static_cast<Integer>(s);
        Add_Room(p, 0, 1, 3, 0, 5, 1);
        Add_Room(p, 0, 1, 9, 0, 60, 1);
    };
    // Lines 3..5 down by 2 to 1..3, with spans 4 and 5.
    Module_Fixture f(12, 5);
    Project& p = f.p;
    dress(f);
    ASSERT_TRUE(Pull_Grid_Lines(p, 0, 3, 2, 5));
    EXPECT_EQ((std::vector<int>{p.Hashira(1, 1, 2), p.Hashira(1, 3, 2), p.Hashira(1, 4, 2), p.Hashira(1, 5, 2),
                                p.Hashira(1, 7, 2)}),
              (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ((std::vector<int>{p.Kabe(0, 0, 2, 1), p.Kabe(0, 0, 3, 1), p.Kabe(0, 0, 4, 1), p.Kabe(0, 0, 5, 1),
                                p.Kabe(0, 0, 8, 1)}),
              (std::vector<int>{4, 5, 0, 0, 8}));
    // The spans left behind and those beyond keep their widths.
    EXPECT_EQ((std::vector<Single>{p.Moju_X(2), p.Moju_X(3), p.Moju_X(4), p.Moju_X(5), p.Moju_X(8)}),
              (std::vector<Single>{1040.0f, 1050.0f, 1040.0f, 1050.0f, 1080.0f}));
    EXPECT_EQ(p.Lists.Grid1(3, 1), "1050");
    EXPECT_EQ((std::vector<int>{p.Room_X1(0, 0), p.Room_X2(0, 0), p.Room_X1(0, 1), p.Room_X2(0, 1)}),
              (std::vector<int>{1, 3, 9, 60}));

    // To line 50 it is the shift down, which takes along what lies past the grid.
    Module_Fixture g(12, 5);
    dress(g);
    ASSERT_TRUE(Pull_Grid_Lines(g.p, 0, 3, 2, 50));
    EXPECT_EQ(g.p.Hashira(1, 5, 2), 1);
    EXPECT_EQ(g.p.Kabe(0, 0, 6, 1), 8);
    EXPECT_EQ(g.p.Moju_X(8), 1100.0f);
    EXPECT_EQ((std::vector<int>{g.p.Room_X1(0, 1), g.p.Room_X2(0, 1)}), (std::vector<int>{7, 58}));
    EXPECT_THROW(Pull_Grid_Lines(g.p, 0, 3, 2, 51), Index_Error);
}

TEST(GridShift, RefusesToPushAVertexOrCornerOffTheGrid) {
    Module_Fixture f(40, 5);
    Project& p = f.p;
    Set_Outline(p, 1, {{0, 0}, {0, 5}, {50, 5}, {50, 0}});
    const Grid_Model before(p);
    EXPECT_FALSE(Grid_Shift_Fits(p, 0, 10, 1));
    EXPECT_FALSE(Shift_Grid_Lines(p, 0, 10, 1));
    EXPECT_TRUE(Grid_Model(p) == before);
    // In Y nothing lies on line 50; below line 0 nothing may go either.
    EXPECT_TRUE(Grid_Shift_Fits(p, 1, 10, 1));
    EXPECT_FALSE(Grid_Shift_Fits(p, 1, 0, -1));
    EXPECT_THROW(Shift_Grid_Lines(p, 0, 52, 1), Index_Error);
    // The insert refuses as well, saying what stops it, with no snapshot.
    auto r = f.Click(3, f.X_Span(1, 4));
    EXPECT_EQ(r.snapshots, 0);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{
                                 "木構造計算システムTarvelo|2階の外区の頂点がX50の線上にあるため、ﾓｼﾞｭｰﾙを追加できません。"});
    EXPECT_TRUE(Grid_Model(p) == before);
}

// --- insert -----------------------------------------------------------------------

TEST(ModuleInsert, SpanWithAColumnAndAWallMovesEveryStorey) {
    Module_Fixture f;
    Project& p = f.p;
    Dress_X3(p);
    f.Set_Width(0, 4, 455);
    auto r = f.Click(3, f.X_Span(1, 3));
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(r.snapshots, 1);

    EXPECT_EQ(p.Moju_X(3), 910.0f);
    EXPECT_EQ(p.Moju_X(4), 910.0f);
    EXPECT_EQ(p.Moju_X(5), 455.0f);
    EXPECT_EQ(p.Lists.Grid1(5, 1), "455");
    // The column of old line 3 is on line 4; the new line 3 is empty.
    EXPECT_EQ(p.Hashira(0, 4, 1), Hashira_Kuda);
    EXPECT_EQ(p.Hashira(0, 3, 1), 0);
    EXPECT_EQ(p.Hashira(0, 2, 1), Hashira_Kuda);
    EXPECT_EQ(p.Hashira(1, 4, 2), Hashira_Toosi);
    EXPECT_EQ(p.Hashira(1, 3, 2), 0);
    EXPECT_EQ(p.Kabe(0, 1, 4, 1), 6);
    EXPECT_EQ(p.Kabe(0, 1, 3, 1), 0);
    // The wall over the divided span lies on both halves, on both storeys.
    EXPECT_EQ(p.Kabe(0, 0, 3, 1), 4);
    EXPECT_EQ(p.Kabe(0, 0, 4, 1), 4);
    EXPECT_EQ(p.Kabe(0, 0, 5, 1), 7);
    EXPECT_EQ(p.Kabe(1, 0, 3, 2), 15);
    EXPECT_EQ(p.Kabe(1, 0, 4, 2), 15);
    // Zones and rooms of both storeys.
    EXPECT_EQ(p.Gaiku_X(0, 2), 9);
    EXPECT_EQ(p.Gaiku_X(1, 0), 4);
    EXPECT_EQ(p.Gaiku_X(1, 2), 7);
    EXPECT_EQ(p.Room_X1(0, 0), 2);
    EXPECT_EQ(p.Room_X2(0, 0), 5);
    EXPECT_EQ(p.Room_X1(1, 0), 4);
    // The count grows through the scroll bar, which refreshes both editors.
    EXPECT_EQ(p.Grid_NX, 9);
    EXPECT_EQ(p.Ctl.HScroll(0), 9);
    EXPECT_EQ(p.Gaiyou.MJ_Count(0), "9");
    EXPECT_EQ(f.ui.count("plan"), 1);
    EXPECT_EQ(f.ui.count("elevation"), 1);

    // One undo step brings everything back.
    Undo_Redo(p, -1);
    EXPECT_EQ(p.Hashira(0, 3, 1), Hashira_Kuda);
    EXPECT_EQ(p.Kabe(0, 0, 4, 1), 7);
    EXPECT_EQ(p.Moju_X(4), 455.0f);
    EXPECT_EQ(p.Gaiku_X(0, 2), 8);
    EXPECT_EQ(p.Grid_NX, 8);
}

TEST(ModuleInsert, BeforeLineZeroAddsAMetreInFront) {
    Module_Fixture f;
    Project& p = f.p;
    Dress_X3(p);
    auto r = f.Click(3, f.X_Span(1, 0));
    EXPECT_EQ(r.snapshots, 1);
    EXPECT_EQ(p.Moju_X(1), 1000.0f);
    EXPECT_EQ(p.Lists.Grid1(1, 1), "1000");
    EXPECT_EQ(p.Moju_X(2), 910.0f);
    EXPECT_EQ(p.Lists.Grid1(0, 1), "X");
    EXPECT_EQ(p.Hashira(0, 4, 1), Hashira_Kuda);
    EXPECT_EQ(p.Hashira(0, 3, 1), Hashira_Kuda);  // from line 2
    EXPECT_EQ(p.Kabe(0, 1, 4, 1), 6);
    EXPECT_EQ(p.Kabe(0, 0, 4, 1), 4);
    EXPECT_EQ(p.Gaiku_X(0, 0), 1);
    EXPECT_EQ(p.Gaiku_X(0, 2), 9);
    EXPECT_EQ(p.Room_X1(0, 0), 3);
    EXPECT_EQ(p.Grid_NX, 9);
    // Other buttons only refresh.
    r = f.Click(3, f.X_Span(1, 3, 0.5f, Button_Right));
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(r.snapshots, 0);
}

TEST(ModuleInsert, NearTheTopOfTheGrid) {
    // At count 49 the last line moves to line 50 with its columns, walls and
    // width; at count 50, and for the span after line 49, the insert is
    // refused before anything is written.
    struct Case {
        const char* name;
        int count;
        int span;
        bool done;
        const std::string* refusal;
    } cases[] = {
        {"count 49", 49, 10, true, nullptr},
        {"count 49, span 49", 49, 49, true, nullptr},
        {"count 49, beyond the last line", 49, 50, false, &End},
        {"count 50", 50, 10, false, &Full},
        {"count 50, span 1", 50, 1, false, &Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module_Fixture f(c.count, 5);
        Project& p = f.p;
        p.Hashira(0, 49, 1) = Hashira_Kuda;
        p.Hashira(1, 49, 1) = Hashira_Kuda;
        p.Kabe(0, 1, 49, 1) = 3;
        p.Kabe(0, 0, 49, 1) = 2;
        f.Set_Width(0, 49, 455);
        const Grid_Model before(p);
        auto r = f.Click(3, f.X_Span(1, c.span, 0.25f));
        EXPECT_TRUE(r.refresh);
        if (!c.done) {
            EXPECT_EQ(r.snapshots, 0);
            EXPECT_EQ(f.ui.messages, std::vector<std::string>{*c.refusal});
            EXPECT_TRUE(Grid_Model(p) == before);
            continue;
        }
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(p.Grid_NX, 50);
        EXPECT_EQ(p.Hashira(0, 50, 1), Hashira_Kuda);
        EXPECT_EQ(p.Hashira(1, 50, 1), Hashira_Kuda);
        EXPECT_EQ(p.Kabe(0, 1, 50, 1), 3);
        EXPECT_EQ(p.Kabe(0, 0, 50, 1), 2);
        EXPECT_EQ(p.Moju_X(50), 455.0f);
        EXPECT_EQ(p.Lists.Grid1(50, 1), "455");
    }
}

TEST(ModuleInsert, BelowFiftyModulesTheRefusalNamesWhatLiesOnLineFifty) {
    // Insert (3), divide (4) and coordinates (9) all need line 50 free of
    // outer-zone vertices and room corners: the refusal says which storey's
    // vertex or corner lies on which last line, so the user knows what to move.
    const std::string Title = "木構造計算システムTarvelo|";
    struct Case {
        const char* name;
        int mode;
        int dir;                 // the axis the new line goes on
        void (*dress)(Project&);
        std::string message;     // empty: the line is added
    } cases[] = {
        {"1F vertex, insert X", 3, 0, [](Project& p) { Set_Outline(p, 0, {{0, 0}, {0, 5}, {50, 5}, {50, 0}}); },
         "1階の外区の頂点がX50の線上にあるため、ﾓｼﾞｭｰﾙを追加できません。"},
        {"2F corner, divide Y", 4, 1, [](Project& p) { Add_Room(p, 1, 1, 2, 50, 4, 3); },
         "2階の部屋の角がY50の線上にあるため、ﾓｼﾞｭｰﾙを追加できません。"},
        {"both storeys, coordinates X", 9, 0,
         [](Project& p) {
             Add_Room(p, 0, 1, 50, 1, 2, 3);
             Set_Outline(p, 1, {{0, 0}, {0, 5}, {50, 5}, {50, 0}});
             Add_Room(p, 1, 1, 3, 1, 50, 2);
         },
         "1階の部屋の角と2階の外区の頂点と2階の部屋の角がX50の線上にあるため、ﾓｼﾞｭｰﾙを追加できません。"},
        // Line 50 of the other axis, or line 49, stops nothing.
        {"vertex on Y50, insert X", 3, 0, [](Project& p) { Set_Outline(p, 0, {{0, 0}, {0, 50}, {5, 50}, {5, 0}}); },
         ""},
        {"corner on X49, insert X", 3, 0, [](Project& p) { Add_Room(p, 0, 1, 49, 1, 2, 3); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module_Fixture f(20, 20);
        Project& p = f.p;
        c.dress(p);
        f.ui.inputs = {"300"};
        p.Moju_Ctl.Check1(c.dir) = 1;
        p.Moju_Ctl.Text1(c.dir) = "300";
        const Grid_Model before(p);
        const Plan_Click click = c.mode == 9 ? f.At(3, 3) : c.dir == 0 ? f.X_Span(1, 4) : f.Y_Span(1, 4);
        auto r = f.Click(c.mode, click);
        if (c.message.empty()) {
            EXPECT_EQ(r.snapshots, 1);
            EXPECT_TRUE(f.ui.messages.empty());
            continue;
        }
        EXPECT_EQ(r.snapshots, 0);
        EXPECT_TRUE(f.ui.input_boxes.empty());
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{Title + c.message});
        EXPECT_TRUE(Grid_Model(p) == before);
    }
}

// --- divide -------------------------------------------------------------------------

TEST(ModuleDivide, AnswersAndRefusals) {
    struct Case {
        std::optional<std::string> answer;
        bool done;
        float U, w;
    } cases[] = {
        {"300", true, 300, 610},
        {"300,700", true, 300, 700},
        {"50", true, 50, 860},
        {" 455 ", true, 455, 455},
        {"30", false, 0, 0},
        {",300", false, 0, 0},
        {"", false, 0, 0},
        {std::nullopt, false, 0, 0},
        {"300,40", false, 0, 0},
        {"870", false, 0, 0},
        {"abc", false, 0, 0},
        {"1e39", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancel)"));
        Module_Fixture f;
        Project& p = f.p;
        Dress_X3(p);
        f.ui.inputs = {c.answer};
        const Grid_Model before(p);
        auto r = f.Click(4, f.X_Span(1, 3));
        EXPECT_EQ(f.ui.input_boxes.size(), 1u);
        EXPECT_EQ(r.refresh, c.done);
        EXPECT_EQ(r.snapshots, c.done ? 1 : 0);
        if (!c.done) {
            EXPECT_TRUE(Grid_Model(p) == before);
            EXPECT_TRUE(f.ui.messages.empty());
            continue;
        }
        EXPECT_EQ(p.Moju_X(3), c.U);
        EXPECT_EQ(p.Moju_X(4), c.w);
        EXPECT_EQ(p.Moju_X(5), 910.0f);
        EXPECT_EQ(p.Kabe(0, 0, 4, 1), 4);
        EXPECT_EQ(p.Hashira(0, 4, 1), Hashira_Kuda);
        EXPECT_EQ(p.Grid_NX, 9);
    }
}

TEST(ModuleDivide, PromptNamesTheSideAndTheWidth) {
    Module_Fixture f;
    f.Set_Width(0, 2, 477.5f);
    f.ui.inputs = {std::nullopt, std::nullopt};
    f.Click(4, f.Y_Span(1, 2));
    f.Click(4, f.X_Span(0, 2));
    EXPECT_EQ(f.ui.input_boxes, (std::vector<std::string>{
                                    "元長さ=910からの分割|分割長さ(下側)の入力 = L\r\n任意指定 = L1,L2",
                                    "元長さ=477.5からの分割|分割長さ(左側)の入力 = L\r\n任意指定 = L1,L2",
                                }));
    EXPECT_EQ(f.ui.input_defaults, (std::vector<std::string>{"455", "238.75"}));
    // Before line 0 nothing is asked.
    auto r = f.Click(4, f.X_Span(1, 0));
    EXPECT_FALSE(r.refresh);
    EXPECT_EQ(f.ui.input_boxes.size(), 2u);
}

TEST(ModuleDivide, FullGridIsRefusedBeforeTheQuestion) {
    for (int count : {49, 50}) {
        SCOPED_TRACE(count);
        Module_Fixture f(count, 5);
        f.ui.inputs = {"300"};
        const Grid_Model before(f.p);
        // At 49 the span after the last line (50) cannot be divided; at 50 no span.
        auto r = f.Click(4, f.X_Span(1, count == 49 ? 50 : 10, 0.25f));
        EXPECT_FALSE(r.refresh);
        EXPECT_EQ(r.snapshots, 0);
        EXPECT_TRUE(f.ui.input_boxes.empty());
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{count == 49 ? End : Full});
        EXPECT_TRUE(Grid_Model(f.p) == before);
    }
    // At 49 a span inside the grid divides, and the last line moves to 50.
    Module_Fixture f(49, 5);
    f.p.Hashira(0, 49, 0) = Hashira_Kuda;
    f.ui.inputs = {"300"};
    f.Click(4, f.X_Span(1, 20));
    EXPECT_EQ(f.p.Grid_NX, 50);
    EXPECT_EQ(f.p.Hashira(0, 50, 0), Hashira_Kuda);
    EXPECT_EQ(f.p.Moju_X(20), 300.0f);
}

// --- delete -------------------------------------------------------------------------

TEST(ModuleDelete, JoinedLineKeepsTheLargerColumnCode) {
    struct Case {
        Integer on3, on4, joined;
    } cases[] = {{1, 2, 2}, {2, 1, 2}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.on3) + "," + std::to_string(c.on4));
        Module_Fixture f;
        Project& p = f.p;
        p.Hashira(0, 3, 2) = c.on3;
        p.Hashira(0, 4, 2) = c.on4;
        p.Hashira(1, 3, 2) = c.on4;  // the other storey the other way round
        p.Hashira(1, 4, 2) = c.on3;
        p.Hashira(0, 5, 2) = 1;
        p.Kabe(0, 1, 3, 1) = 5;  // across line 3: replaced by line 4's
        p.Kabe(0, 1, 4, 1) = 6;
        p.Kabe(0, 0, 4, 2) = 7;  // along the deleted span
        p.Kabe(0, 0, 5, 2) = 8;
        f.Set_Width(0, 4, 455);
        f.Set_Width(0, 5, 600);
        auto r = f.Click(5, f.X_Span(2, 4));
        EXPECT_TRUE(r.refresh);
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_EQ(p.Hashira(0, 3, 2), c.joined);
        EXPECT_EQ(p.Hashira(1, 3, 2), c.joined);
        EXPECT_EQ(p.Hashira(0, 4, 2), 1);
        EXPECT_EQ(p.Kabe(0, 1, 3, 1), 6);
        EXPECT_EQ(p.Kabe(0, 0, 4, 2), 8);
        EXPECT_EQ(p.Moju_X(4), 600.0f);
        EXPECT_EQ(p.Lists.Grid1(4, 1), "600");
        EXPECT_EQ(p.Grid_NX, 7);
    }
}

TEST(ModuleDelete, YSpanTakesItsOwnWidth) {
    Module_Fixture f;
    Project& p = f.p;
    const float widths[] = {900, 1000, 1100, 1200};
    for (int s = 1; s <= 4; ++s) f.Set_Width(1, s, widths[s - 1]);
    X_Walls(p, 0, 3, 1, 2, 4);  // on Y line 3
    X_Walls(p, 0, 2, 1, 2, 9);  // on Y line 2: replaced
    p.Kabe(0, 1, 2, 3) = 5;     // along Y span 3: removed
    p.Kabe(0, 1, 2, 4) = 6;
    auto r = f.Click(5, f.Y_Span(2, 3));
    EXPECT_EQ(r.snapshots, 1);
    EXPECT_EQ(p.Moju_Y(1), 900.0f);
    EXPECT_EQ(p.Moju_Y(2), 1000.0f);
    EXPECT_EQ(p.Moju_Y(3), 1200.0f);
    EXPECT_EQ(p.Lists.Grid1(3, 2), "1200");
    EXPECT_EQ(p.Lists.Grid1(2, 2), "1000");
    EXPECT_EQ(p.Kabe(0, 0, 1, 2), 4);
    EXPECT_EQ(p.Kabe(0, 0, 2, 2), 4);
    EXPECT_EQ(p.Kabe(0, 1, 2, 3), 6);
    EXPECT_EQ(p.Grid_NY, 4);
}

TEST(ModuleDelete, ZonesRoomsAndTheEdgesOfTheGrid) {
    {
        // A room lying only in the deleted span keeps both corners on the joined line.
        Module_Fixture f;
        Project& p = f.p;
        Set_Outline(p, 0, {{0, 0}, {0, 5}, {8, 5}, {8, 0}});
        Set_Outline(p, 1, {{4, 0}, {4, 5}, {6, 5}, {6, 0}});
        Add_Room(p, 0, 1, 3, 0, 4, 2);
        Add_Room(p, 1, 1, 1, 0, 6, 2);
        f.Click(5, f.X_Span(1, 4));
        EXPECT_EQ(p.Room_X1(0, 0), 3);
        EXPECT_EQ(p.Room_X2(0, 0), 3);
        EXPECT_EQ(p.Room_X2(1, 0), 5);
        EXPECT_EQ(p.Gaiku_X(0, 2), 7);
        EXPECT_EQ(p.Gaiku_X(1, 0), 3);
        EXPECT_EQ(p.Gaiku_X(1, 2), 5);
        EXPECT_EQ(p.Gaiku_X(0, 0), 0);
    }
    {
        // At count 2 everything shifts, the count stays.
        Module_Fixture f(2, 5);
        f.p.Hashira(0, 2, 0) = 1;
        f.Click(5, f.X_Span(0, 1));
        EXPECT_EQ(f.p.Hashira(0, 1, 0), 1);
        EXPECT_EQ(f.p.Grid_NX, 2);
    }
    // Near the top: line 50 moves to 49 and is left empty; no line is
    // duplicated or lost.
    for (int count : {49, 50}) {
        SCOPED_TRACE(count);
        Module_Fixture f(count, 5);
        Project& p = f.p;
        p.Hashira(0, 49, 1) = 1;
        p.Hashira(1, 50, 1) = 2;
        p.Kabe(0, 1, 50, 1) = 3;
        p.Kabe(0, 0, 50, 1) = 4;
        p.Kabe(0, 0, 49, 1) = 5;
        f.Set_Width(0, 50, 455);
        f.Click(5, f.X_Span(1, 45));
        EXPECT_EQ(p.Hashira(0, 48, 1), 1);
        EXPECT_EQ(p.Hashira(1, 49, 1), 2);
        EXPECT_EQ(p.Kabe(0, 1, 49, 1), 3);
        EXPECT_EQ(p.Kabe(0, 0, 49, 1), 4);
        EXPECT_EQ(p.Kabe(0, 0, 48, 1), 5);
        EXPECT_EQ(p.Hashira(1, 50, 1), 0);
        EXPECT_EQ(p.Kabe(0, 1, 50, 1), 0);
        EXPECT_EQ(p.Kabe(0, 0, 50, 1), 0);
        EXPECT_EQ(p.Moju_X(49), 455.0f);
        EXPECT_EQ(p.Moju_X(50), 455.0f);
        EXPECT_EQ(p.Grid_NX, count - 1);
    }
    {
        // Span 50 itself: line 50 joins line 49, and the walls along span 50
        // leave the grid with it.
        Module_Fixture f(50, 5);
        Project& p = f.p;
        p.Hashira(0, 50, 1) = 1;
        p.Kabe(0, 0, 50, 1) = 4;
        p.Kabe(0, 0, 49, 1) = 5;
        f.Click(5, f.X_Span(1, 50));
        EXPECT_EQ(p.Hashira(0, 49, 1), 1);
        EXPECT_EQ(p.Hashira(0, 50, 1), 0);
        EXPECT_EQ(p.Kabe(0, 0, 49, 1), 5);
        EXPECT_EQ(p.Kabe(0, 0, 50, 1), 0);
        EXPECT_EQ(p.Grid_NX, 49);
    }
    {
        // Delete of the span after line 50 joins line 50 with nothing: the
        // tables stay, the count drops.
        Module_Fixture f(50, 5);
        f.p.Hashira(0, 50, 1) = 1;
        const Grid_Model before(f.p);
        auto r = f.Click(5, f.X_Span(1, 51, 0.3f));
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_EQ(f.p.Grid_NX, 49);
        Grid_Model after(f.p);
        after.nx = before.nx;
        EXPECT_TRUE(after == before);
    }
    {
        // Before line 0 nothing happens, not even the refresh.
        Module_Fixture f;
        auto r = f.Click(5, f.X_Span(1, 0));
        EXPECT_FALSE(r.refresh);
        EXPECT_EQ(r.snapshots, 0);
    }
}

// --- change -------------------------------------------------------------------------

TEST(ModuleChange, WidthsOutsideTheRangeAreAskedAgain) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> answers;
        bool done;
        float width;
        std::vector<std::string> boxes, defaults, messages;
    } cases[] = {
        {"49, then 99000",
         {"49", "99000"},
         true,
         99000,
         {"モジュール変更|X3-X4 = 910", "モジュール変更|X3-X4 = 49"},
         {"910", "49"},
         {"木構造計算システムTarvelo|値が適切でありません\r\n49"}},
        {"99001, then cancel",
         {"99001", std::nullopt},
         false,
         910,
         {"モジュール変更|X3-X4 = 910", "モジュール変更|X3-X4 = 99001"},
         {"910", "99001"},
         {"木構造計算システムTarvelo|値が適切でありません\r\n99001"}},
        {"50", {"50"}, true, 50, {"モジュール変更|X3-X4 = 910"}, {"910"}, {}},
        {"text, then empty",
         {"abc", ""},
         false,
         910,
         {"モジュール変更|X3-X4 = 910", "モジュール変更|X3-X4 = 0"},
         {"910", "0"},
         {"木構造計算システムTarvelo|値が適切でありません\r\n0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module_Fixture f;
        for (const auto& a : c.answers) f.ui.inputs.push_back(a);
        auto r = f.Click(7, f.X_Span(1, 4));
        EXPECT_EQ(r.refresh, c.done);
        EXPECT_EQ(r.snapshots, c.done ? 1 : 0);
        EXPECT_EQ(f.p.Moju_X(4), c.width);
        EXPECT_EQ(f.p.Lists.Grid1(4, 1), c.done ? Plain_Single(c.width) : "910");
        EXPECT_EQ(f.ui.input_boxes, c.boxes);
        EXPECT_EQ(f.ui.input_defaults, c.defaults);
        EXPECT_EQ(f.ui.messages, c.messages);
    }
    // Y spans name their lines with Y; a click before line 0 asks nothing.
    Module_Fixture f;
    f.Click(7, f.Y_Span(3, 2));
    EXPECT_EQ(f.ui.input_boxes, std::vector<std::string>{"モジュール変更|Y1-Y2 = 910"});
    EXPECT_FALSE(f.Click(7, f.X_Span(1, 0)).refresh);
    // The last span of a full grid changes like any other; the count stays.
    Module_Fixture top(50, 5);
    top.ui.inputs = {"455"};
    EXPECT_EQ(top.Click(7, top.X_Span(1, 50, 0.25f)).snapshots, 1);
    EXPECT_EQ(top.p.Moju_X(50), 455.0f);
    EXPECT_EQ(top.p.Lists.Grid1(50, 1), "455");
    EXPECT_EQ(top.p.Grid_NX, 50);
}

// --- merge --------------------------------------------------------------------------

TEST(ModuleMerge, XAndYSpansBecomeOne) {
    {
        Module_Fixture f;
        Project& p = f.p;
        f.Set_Width(0, 5, 455);
        p.Hashira(0, 4, 1) = 2;
        p.Hashira(0, 5, 1) = 1;
        p.Hashira(0, 5, 2) = 1;
        p.Kabe(0, 1, 5, 1) = 6;  // across old line 5
        p.Kabe(0, 0, 6, 1) = 7;  // along old span 6
        Set_Outline(p, 0, {{0, 0}, {0, 5}, {8, 5}, {8, 0}});
        // Near X line 4, inside Y span 2.
        auto r = f.Click(8, f.Y_Span(4, 2, 0.4f));
        EXPECT_TRUE(r.refresh);
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_EQ(p.Moju_X(4), 1365.0f);
        EXPECT_EQ(p.Lists.Grid1(4, 1), "1365");
        EXPECT_EQ(p.Moju_X(5), 910.0f);
        EXPECT_EQ(p.Hashira(0, 4, 1), 2);
        EXPECT_EQ(p.Hashira(0, 4, 2), 1);
        EXPECT_EQ(p.Kabe(0, 1, 4, 1), 6);
        EXPECT_EQ(p.Kabe(0, 0, 5, 1), 7);
        EXPECT_EQ(p.Gaiku_X(0, 2), 7);
        EXPECT_EQ(p.Grid_NX, 7);
    }
    {
        Module_Fixture f;
        Project& p = f.p;
        const float widths[] = {900, 1000, 1100};
        for (int s = 1; s <= 3; ++s) f.Set_Width(1, s, widths[s - 1]);
        X_Walls(p, 1, 3, 1, 2, 3);
        // Near Y line 2, inside X span 3.
        auto r = f.Click(8, f.X_Span(2, 3, 0.5f));
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_EQ(p.Moju_Y(1), 900.0f);
        EXPECT_EQ(p.Moju_Y(2), 2100.0f);
        EXPECT_EQ(p.Lists.Grid1(2, 2), "2100");
        EXPECT_EQ(p.Moju_Y(3), 910.0f);
        EXPECT_EQ(p.Kabe(1, 0, 1, 2), 3);
        EXPECT_EQ(p.Grid_NY, 4);
    }
}

TEST(ModuleMerge, EndsAndTheTopOfTheGrid) {
    // At line 0 and at the last line in use nothing happens.
    for (int line : {0, 8}) {
        SCOPED_TRACE(line);
        Module_Fixture f;
        const Grid_Model before(f.p);
        auto r = f.Click(8, f.Y_Span(line, 2, 0.4f));
        EXPECT_FALSE(r.refresh);
        EXPECT_EQ(r.snapshots, 0);
        EXPECT_TRUE(Grid_Model(f.p) == before);
    }
    // At the top of the grid: the last span in use joins its neighbour and the
    // line after it is left empty.
    for (int count : {49, 50}) {
        SCOPED_TRACE(count);
        Module_Fixture f(count, 5);
        Project& p = f.p;
        const int L = count - 1;
        f.Set_Width(0, count, 455);
        p.Hashira(0, count, 1) = 1;
        p.Hashira(0, L, 2) = 1;
        auto r = f.Click(8, f.Y_Span(L, 2, 0.4f));
        EXPECT_EQ(r.snapshots, 1);
        EXPECT_EQ(p.Moju_X(L), 1365.0f);
        EXPECT_EQ(p.Hashira(0, L, 1), 1);
        EXPECT_EQ(p.Hashira(0, L, 2), 1);
        EXPECT_EQ(p.Hashira(0, count, 1), 0);
        EXPECT_EQ(p.Grid_NX, count - 1);
        EXPECT_FALSE(Merge_Spans(p, 0, 50));
    }
}

// --- coordinates --------------------------------------------------------------------

TEST(ModuleCoordinates, DistancesFromTheClickedPoint) {
    struct Case {
        const char* name;
        bool dx_on;
        const char* dx;
        bool dy_on;
        const char* dy;
        int i, j;
        int snapshots;
        int nx, ny;
        float x_at_span, x_width;  // width of the X span named, after
        float y_at_span, y_width;
    } cases[] = {
        {"DX 455 on X line 2", true, "455", false, "455", 2, 1, 1, 9, 5, 3, 455, 4, 910},
        {"DX and DY, DY beyond", true, "455", true, "100000", 2, 1, 1, 9, 5, 3, 455, 5, 910},
        {"DY -455 on Y line 1", false, "455", true, "-455", 2, 1, 0, 8, 5, 3, 910, 1, 910},
        {"DX -455 on X line 1", true, "-455", false, "455", 1, 1, 1, 9, 5, 1, 455, 1, 910},
        {"both divide", true, "300", true, "-300", 2, 2, 2, 9, 6, 3, 300, 2, 610},
        {"on an existing line", true, "910", true, "0", 2, 1, 0, 8, 5, 3, 910, 2, 910},
        {"not ticked", false, "455", false, "455", 2, 1, 0, 8, 5, 3, 910, 2, 910},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module_Fixture f;
        Project& p = f.p;
        p.Moju_Ctl.Check1(0) = c.dx_on;
        p.Moju_Ctl.Text1(0) = c.dx;
        p.Moju_Ctl.Check1(1) = c.dy_on;
        p.Moju_Ctl.Text1(1) = c.dy;
        Set_Moju_Origin(p, 0, 5);
        auto r = f.Click(9, f.At(c.i, c.j));
        EXPECT_TRUE(r.refresh);
        EXPECT_EQ(r.snapshots, c.snapshots);
        EXPECT_EQ(p.Grid_NX, c.nx);
        EXPECT_EQ(p.Grid_NY, c.ny);
        EXPECT_EQ(p.Moju_X(static_cast<int>(c.x_at_span)), c.x_width);
        EXPECT_EQ(p.Moju_Y(static_cast<int>(c.y_at_span)), c.y_width);
        // The origin stays on the same line of the building.
        EXPECT_EQ(p.Moju_Ctl.HScroll1, c.nx == 9 ? 6 : 5);
        EXPECT_EQ(p.Moju_Ctl.Label1(0), c.nx == 9 ? "X6" : "X5");
    }
}

TEST(ModuleCoordinates, OtherButtonsSetTheOrigin) {
    Module_Fixture f(46, 5);
    Project& p = f.p;
    auto r = f.Click(9, f.At(3, 2, Button_Right));
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(r.snapshots, 0);
    EXPECT_EQ(p.Moju_Ctl.HScroll1, 3);
    EXPECT_EQ(p.Moju_Ctl.VScroll1, 2);
    EXPECT_EQ(p.Moju_Ctl.Label1(0), "X3");
    EXPECT_EQ(p.Moju_Ctl.Label1(1), "Y2");
    // Line 45 is beyond what the origin takes: the click ends there, the refresh follows.
    r = f.Click(9, f.At(45, 4, Button_Right));
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(p.Moju_Ctl.HScroll1, 3);
    EXPECT_EQ(p.Moju_Ctl.VScroll1, 2);
    EXPECT_EQ(p.Moju_Ctl.Label1(0), "X3");
}

TEST(ModuleCoordinates, SearchesStopAtLineFortyAndLineOne) {
    Module_Fixture f(45, 5);
    const auto& gx = f.p.Grid_X;
    EXPECT_EQ(Span_At_Distance(gx, 2, 455, 0), 3);
    EXPECT_EQ(Span_At_Distance(gx, 2, 0, 0), 3);
    EXPECT_EQ(Span_At_Distance(gx, 39, 900, 0), 40);
    EXPECT_EQ(Span_At_Distance(gx, 39, 910, 0), std::nullopt);
    EXPECT_EQ(Span_At_Distance(gx, 2, -455, 0), 2);
    EXPECT_EQ(Span_At_Distance(gx, 1, -455, 0), 1);
    EXPECT_EQ(Span_At_Distance(gx, 1, -455, 1), std::nullopt);
    EXPECT_EQ(Span_At_Distance(gx, 0, -1, 0), std::nullopt);
}
