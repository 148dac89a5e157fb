#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editors/click_fixture.h"
#include "editors/zone_input.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Outline = std::vector<std::pair<int, int>>;

constexpr Integer L = Button_Left, R = Button_Right;

Outline Zone(const Project& p, int fl = 0) {
    Outline o;
    for (int k = 0; k < p.Gaiku_N(fl); ++k) o.emplace_back(p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k));
    return o;
}

// A zone input from an empty zone: the clicks in order, each one refreshing
// until the closing.
struct Zone_Fixture : Click_Fixture {
    Zone_Fixture() : Click_Fixture(2) {
        p.Gaiku_N(0) = 0;
        p.Gaiku_X(0, 0) = -1;
    }
    void Clicks(const Outline& points) {
        for (auto [i, j] : points) EXPECT_TRUE(Click(i, j).refresh) << i << "," << j;
    }
};

const std::string Area_Question = "外区登録|床面積は";
const std::string Zone_Question = "外区登録|1/4ゾーンの面積を転送しますか";

}  // namespace

TEST(ZoneInput, NewVerticesAndTheLastVertexMovingAlongItsEdge) {
    struct Case {
        const char* what;
        Outline clicks;
        Outline zone;
    } cases[] = {
        {"a click going on along the edge moves the last vertex", {{0, 0}, {0, 3}, {0, 5}}, {{0, 0}, {0, 5}}},
        {"a click turning back along the edge moves it too", {{0, 0}, {0, 5}, {0, 2}}, {{0, 0}, {0, 2}}},
        {"a corner is a new vertex", {{0, 0}, {0, 3}, {4, 3}}, {{0, 0}, {0, 3}, {4, 3}}},
        // Sharing only a grid line with the vertex before the last is no edge going on.
        {"a diagonal back to the line of the vertex before", {{0, 0}, {0, 3}, {4, 0}}, {{0, 0}, {0, 3}, {4, 0}}},
        {"the eaves of a gable keep its apex", {{0, 0}, {0, 3}, {2, 5}, {4, 3}}, {{0, 0}, {0, 3}, {2, 5}, {4, 3}}},
        {"a sloping edge going on", {{0, 0}, {1, 1}, {3, 3}}, {{0, 0}, {3, 3}}},
        {"the last vertex clicked again", {{0, 0}, {0, 3}, {4, 3}, {4, 3}}, {{0, 0}, {0, 3}, {4, 3}}},
    };
    for (const Case& c : cases) {
        Zone_Fixture f;
        f.Clicks(c.clicks);
        EXPECT_EQ(Zone(f.p), c.zone) << c.what;
        EXPECT_EQ(f.p.Undo.Undo_Cur, 0) << c.what << ": the zone grows without snapshots";
        EXPECT_EQ(f.p.Koushin_Flag, 0) << c.what;
        EXPECT_EQ(f.p.Edit.Edit_Mode, 2) << c.what;
    }
}

TEST(ZoneInput, SlopingEdgesAreMeasuredInMillimetres) {
    // With a narrow first module, grid points (0,0), (1,1), (2,2) are no
    // straight line on the plan, so (1,1) stays a corner.
    Zone_Fixture f;
    f.p.Moju_X(1) = 455;
    Calc_Grid_Lines(f.p);
    f.Clicks({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(Zone(f.p), (Outline{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(ZoneInput, ARectangleClosesOnItsFirstVertexAndOffersItsAreas) {
    Zone_Fixture f;
    Project& p = f.p;
    p.Gaiyou.YukaMenseki(0) = "1";
    f.Clicks({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    p.Edit.Hover_Hashira = 7;
    const auto r = f.Click(0, 0);
    EXPECT_TRUE(r.refresh);
    EXPECT_EQ(r.snapshots, 1);
    // Drawn anticlockwise, stored clockwise from the same first vertex.
    EXPECT_EQ(Zone(p), (Outline{{0, 0}, {0, 3}, {4, 3}, {4, 0}}));
    ASSERT_EQ(f.hooks.questions.size(), 2u);
    EXPECT_EQ(f.hooks.questions[0], Area_Question + "9.94です\r\n転送しますか");
    EXPECT_EQ(f.hooks.questions[1], Zone_Question);
    EXPECT_EQ(p.Gaiyou.YukaMenseki(0), "9.94");
    // The four 1/4 zones of 3640 x 2730 mm: strips of 910 x 2730 and 3640 x 682.5.
    for (int z = 0; z < 4; ++z) EXPECT_EQ(p.Gaiyou.ZoonMenkeki(z), "2.48") << z;
    EXPECT_EQ(f.hooks.only("text:"),
              (std::vector<std::string>{"text:YukaMenseki(0)", "text:ZoonMenkeki(0)", "text:ZoonMenkeki(1)",
                                        "text:ZoonMenkeki(2)", "text:ZoonMenkeki(3)"}));
    EXPECT_EQ(p.Koushin_Flag, 1);
    EXPECT_EQ(p.Edit.Edit_Mode, -1);
    EXPECT_EQ(p.Status.Screen(2), "未選択");
    // The mode is set directly, not through the mode switch: the hover state
    // stays and no redraw of its own follows.
    EXPECT_EQ(p.Edit.Hover_Hashira, 7);
    EXPECT_EQ(f.hooks.count("redraw_plan"), 0);

    // Later clicks, left or right, change nothing until another input is chosen.
    f.Click(6, 4, L);
    f.Click(6, 4, R);
    EXPECT_EQ(Zone(p), (Outline{{0, 0}, {0, 3}, {4, 3}, {4, 0}}));

    // Undo goes back to the open outline as it was drawn.
    Undo_Redo(p, -1);
    EXPECT_EQ(Zone(p), (Outline{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
}

TEST(ZoneInput, NoToTheFloorAreaStillAsksForTheQuarterZones) {
    struct Case {
        Answer area, zones;
        std::vector<std::string> written;
    } cases[] = {
        {Answer::No, Answer::Yes, {"text:ZoonMenkeki(4)", "text:ZoonMenkeki(5)", "text:ZoonMenkeki(6)", "text:ZoonMenkeki(7)"}},
        {Answer::Yes, Answer::No, {"text:YukaMenseki(1)"}},
        {Answer::No, Answer::No, {}},
    };
    for (const Case& c : cases) {
        Zone_Fixture f;
        f.p.Cur_Floor = 1;
        f.p.Gaiku_N(1) = 0;
        f.hooks.answers = {c.area, c.zones};
        f.Clicks({{0, 0}, {0, 5}, {8, 5}, {8, 0}, {0, 0}});
        EXPECT_EQ(f.hooks.questions.size(), 2u);
        EXPECT_EQ(f.hooks.only("text:"), c.written);
        EXPECT_EQ(Zone(f.p, 1).size(), 4u);
        EXPECT_EQ(f.p.Edit.Edit_Mode, -1);
    }
}

TEST(ZoneInput, ClosingDropsOnlyVerticesOnTheLineThroughTheirNeighbours) {
    const std::string gable_area = Area_Question + "13.25です\r\n転送しますか";
    struct Case {
        const char* what;
        Outline clicks;  // the last click closes
        Outline zone;
        std::string question;
    } cases[] = {
        // The last vertex (0, 0) lies before the first (0, 2) on its edge; the
        // first lies within the edge from (0, 0) to (0, 5).
        {"the first vertex within an edge",
         {{0, 2}, {0, 5}, {4, 5}, {4, 0}, {0, 0}, {0, 2}},
         {{0, 0}, {0, 5}, {4, 5}, {4, 0}},
         Area_Question + "16.56です\r\n転送しますか"},
        {"the last vertex within the closing edge",
         {{0, 0}, {0, 5}, {4, 5}, {4, 0}, {2, 0}, {0, 0}},
         {{0, 0}, {0, 5}, {4, 5}, {4, 0}},
         Area_Question + "16.56です\r\n転送しますか"},
        {"a gable with its apex in the middle",
         {{0, 0}, {0, 3}, {2, 5}, {4, 3}, {4, 0}, {0, 0}},
         {{0, 0}, {0, 3}, {2, 5}, {4, 3}, {4, 0}},
         gable_area},
        // The vertex before the apex shares the eaves line with the first vertex.
        {"a gable with its apex last",
         {{4, 3}, {4, 0}, {0, 0}, {0, 3}, {2, 5}, {4, 3}},
         {{4, 3}, {4, 0}, {0, 0}, {0, 3}, {2, 5}},
         gable_area},
        // The vertex after the apex shares the eaves line with the last vertex.
        {"a gable with its apex first",
         {{2, 5}, {4, 3}, {4, 0}, {0, 0}, {0, 3}, {2, 5}},
         {{2, 5}, {4, 3}, {4, 0}, {0, 0}, {0, 3}},
         gable_area},
    };
    for (const Case& c : cases) {
        Zone_Fixture f;
        f.Clicks(c.clicks);
        EXPECT_EQ(Zone(f.p), c.zone) << c.what;
        ASSERT_FALSE(f.hooks.questions.empty()) << c.what;
        EXPECT_EQ(f.hooks.questions[0], c.question) << c.what;
        EXPECT_EQ(f.p.Edit.Edit_Mode, -1) << c.what;
    }
}

TEST(ZoneInput, TooFewVerticesStayOpen) {
    struct Case {
        const char* what;
        Outline clicks;  // the last click is on the first vertex
        std::string message;
        Outline zone;
    } cases[] = {
        {"three vertices", {{0, 0}, {4, 0}, {4, 3}, {0, 0}}, "木構造計算システムTarvelo|閉合できません！",
         {{0, 0}, {4, 0}, {4, 3}}},
        // (2, 0) lies on the line from (0, 0) to (4, 0): what is left is a triangle.
        {"three left once the first vertex is dropped", {{0, 0}, {4, 0}, {4, 3}, {2, 0}, {0, 0}},
         "木構造計算システムTarvelo|一直線上の頂点を除くと頂点が4点に満たないため、外区を閉じられません。",
         {{0, 0}, {4, 0}, {4, 3}, {2, 0}}},
    };
    for (const Case& c : cases) {
        Zone_Fixture f;
        const Outline grow(c.clicks.begin(), c.clicks.end() - 1);
        f.Clicks(grow);
        const auto r = f.Click(c.clicks.back().first, c.clicks.back().second);
        EXPECT_FALSE(r.refresh) << c.what;
        EXPECT_EQ(r.snapshots, 0) << c.what;
        EXPECT_EQ(f.hooks.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(f.hooks.questions.empty()) << c.what;
        EXPECT_EQ(Zone(f.p), c.zone) << c.what;
        EXPECT_EQ(f.p.Edit.Edit_Mode, 2) << c.what;
    }
}

TEST(ZoneInput, OtherButtonsTakeTheLastVertexAway) {
    Zone_Fixture f;
    Project& p = f.p;
    f.Clicks({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_TRUE(f.Click(5, 5, R).refresh);
    EXPECT_EQ(Zone(p), (Outline{{0, 0}, {4, 0}}));
    f.Click(5, 5, R);
    f.Click(5, 5, Button_Left | Button_Right);
    EXPECT_EQ(p.Gaiku_N(0), 0);
    // The old first vertex is still stored: a click on it is a closing.
    EXPECT_FALSE(f.Click(0, 0).refresh);
    EXPECT_EQ(f.hooks.messages.size(), 1u);
    // One more right click marks the zone cleared; then the point is a vertex.
    f.Click(5, 5, R);
    EXPECT_EQ(p.Gaiku_X(0, 0), -1);
    EXPECT_TRUE(f.Click(0, 0).refresh);
    EXPECT_EQ(Zone(p), (Outline{{0, 0}}));
    EXPECT_EQ(p.Undo.Undo_Cur, 0);
}

TEST(ZoneInput, FortyNineVerticesAtMost) {
    Zone_Fixture f;
    Project& p = f.p;
    // A staircase of 49 vertices, each one a corner.
    for (int k = 0; k < Gaiku_Max_Vertices; ++k) {
        p.Gaiku_X(0, k) = static_cast<Integer>((k + 1) / 2);
        p.Gaiku_Y(0, k) = static_cast<Integer>(k / 2);
    }
    p.Gaiku_N(0) = Gaiku_Max_Vertices;
    p.Grid_NX = p.Grid_NY = 30;
    Calc_Grid_Lines(p);
    EXPECT_TRUE(f.Click(25, 30).refresh);
    EXPECT_EQ(p.Gaiku_N(0), Gaiku_Max_Vertices);
    EXPECT_EQ(f.hooks.messages, std::vector<std::string>{"木構造計算システムTarvelo|外区の頂点は49点までです。"});
    // Moving the last vertex along its edge needs no new slot.
    f.Click(24, 28);
    EXPECT_EQ(p.Gaiku_N(0), Gaiku_Max_Vertices);
    EXPECT_EQ(p.Gaiku_Y(0, 48), 28);
    EXPECT_EQ(f.hooks.messages.size(), 1u);
}
