/*
 * Checks how a click on the elevation drawing edits the plan tables. Locate_On_Line turns a
 * distance along a grid line into a span index e and a nearest line n. Elevation_Mouse_Down uses
 * those, the click height, the button, the shift key and Edit_Mode to write column codes through
 * Hashira or wall codes through Kabe. Line_Number_Of reads a typed line number. Most tests build a
 * fresh Input_Fixture for each case, so tables and Koushin_Flag start at zero; they click through
 * Click, then compare the tables of both storeys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/calc_fixture.h"
#include "editors/elevation_input.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// An empty building of 8 x 3 modules of 910 mm; the elevation shows Y line 1.
struct Input_Fixture {
    std::unique_ptr<Project> owner = Make_Calc_Project(8, 3, 2);
    Project& p = *owner;
    Elevation_Line line{0, 1};

    // Wall input (mode 1), column type 1 and wall type 3 are the defaults; cases override them,
    // and the wall tests read the 3 back as 3 or 13.
    Input_Fixture() {
        p.Edit.Edit_Mode = 1;
        p.Edit.Cur_Hashira_Type = 1;
        p.Edit.Cur_Kabe_Type = 3;
    }
    Integer& Col(int fl, int i) { return p.Hashira(fl, i, 1); }
    Integer& Span(int fl, int i) { return p.Kabe(fl, 0, i, 1); }
    std::vector<int> Spans(int fl) {
        std::vector<int> r;
        // Vector index 0 holds span 1, so the eight entries are the eight spans of the building.
        for (int i = 1; i <= 8; ++i) r.push_back(Span(fl, i));
        return r;
    }
    // A click dx mm along the line (from line 0) at drawing height y.
    bool Click(float dx, float y, Integer button = Button_Left, Integer shift = 0) {
        return Elevation_Mouse_Down(p, line, Elevation_Click{button, shift, 500.0f + dx, y});
    }
};

// Drawing y grows downward: y 3500 still belongs to the 1F and 3499 to the 2F, the 1F halves split
// at 5000, and clicks at y 499 or 6501 are ignored.
constexpr float Lower_1F = 6000, Upper_1F = 4000, Lower_2F = 3000, Upper_2F = 1000;

}  // namespace

TEST(ElevationInput, LocatesTheSpanAndTheNearestLine) {
    struct Case {
        int txy;
        float dx;
        int e, n;
    };
    const Case cases[] = {
        {0, 100, 0, 0},      {0, 455, 0, 0},      // a tie keeps the lower line
        {0, 456, 0, 1},      {0, 910, 1, 1},      // on a line: the span above it
        {0, 2000, 2, 2},     {1, 1000, 1, 1},
        {0, -200, 0, 0},     {1, -200, 0, 0},     // left of line 0, on both kinds of line
        {0, 7280, 7, 8},     {0, 7600, 7, 8},     // on or beyond the last line: the last span
        {1, 2730, 2, 3},
    };
    // The cases share one fixture; only the kind of line changes between them.
    Input_Fixture fx;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.txy) + " " + std::to_string(c.dx));
        // On an X line (txy 1) the building is 3 modules deep, so dx 2730 is its last line and e
        // is span 2, the same as beyond the end.
        const Elevation_Place at = Locate_On_Line(fx.p, Elevation_Line{c.txy, 1}, c.dx);
        EXPECT_EQ(at.e, c.e);
        EXPECT_EQ(at.n, c.n);
    }
}

TEST(ElevationInput, ColumnsArePlacedAndRemovedAcrossStoreys) {
    struct Case {
        const char* what;
        int txy;
        Integer type, button;
        float dx, y;
        Integer before_1f, before_2f;
        int at;  // crossing line written
        Integer after_1f, after_2f;
    };
    const Case cases[] = {
        {"ordinary on the 1F", 0, 1, Button_Left, 1920, Lower_1F, 0, 0, 2, 1, 0},
        {"halfway: the lower line", 0, 1, Button_Left, 2275, Lower_1F, 0, 0, 2, 1, 0},
        {"y 3500 is the 1F", 0, 1, Button_Left, 910, 3500, 0, 0, 1, 1, 0},
        {"just above is the 2F", 0, 1, Button_Left, 910, 3499, 0, 0, 1, 0, 1},
        {"through column from the 2F", 0, 2, Button_Left, 910, Upper_2F, 0, 0, 1, 2, 2},
        {"right click on a through column", 0, 1, Button_Right, 910, Upper_2F, 2, 2, 1, 1, 0},
        {"replacing one storey's part", 0, 1, Button_Left, 910, Lower_1F, 2, 2, 1, 1, 1},
        {"left of line 0 on a Y line", 0, 1, Button_Left, -300, Lower_1F, 0, 0, 0, 1, 0},
        {"left of line 0 on an X line", 1, 1, Button_Left, -300, Lower_1F, 0, 0, 0, 1, 0},
        {"beyond the last line", 0, 1, Button_Left, 7280 + 400, Lower_1F, 0, 0, 8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input_Fixture fx;
        fx.line.txy = c.txy;
        fx.p.Edit.Cur_Hashira_Type = c.type;
        // Column input; type 2 fills both storeys, and a type 1 click on either part of a through
        // column leaves 1 below.
        fx.p.Edit.Edit_Mode = 0;
        // On an X line the crossing index goes in the second slot of Hashira, with line number 1
        // in the first.
        auto col = [&](int fl) -> Integer& { return c.txy == 0 ? fx.p.Hashira(fl, c.at, 1) : fx.p.Hashira(fl, 1, c.at); };
        col(0) = c.before_1f;
        col(1) = c.before_2f;
        EXPECT_TRUE(fx.Click(c.dx, c.y, c.button));
        EXPECT_EQ(col(0), c.after_1f);
        EXPECT_EQ(col(1), c.after_2f);
        EXPECT_EQ(fx.p.Koushin_Flag, 1);  // the undo snapshot was taken
    }
}

TEST(ElevationInput, WallRunsBetweenColumns) {
    struct Case {
        const char* what;
        std::vector<int> columns;  // 1F columns
        float dx;
        Integer button;
        std::vector<int> spans;
    };
    const Case cases[] = {
        {"lower half nearer line 5", {0, 2, 5}, 3 * 910 + 800, Button_Left, {0, 0, 13, 13, 13, 0, 0, 0}},
        {"no column on the line", {}, 3000, Button_Left, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a column at line 0 only", {0}, 3000, Button_Left, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"no column above: up to the last line", {4}, 5 * 910 + 100, Button_Left, {0, 0, 0, 0, 3, 3, 3, 3}},
        {"no column below: from line 0", {4}, 910 + 100, Button_Left, {3, 3, 3, 3, 0, 0, 0, 0}},
        {"exactly on the last line: the last run", {0, 4, 8}, 7280, Button_Left, {0, 0, 0, 0, 13, 13, 13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input_Fixture fx;
        for (int i : c.columns) fx.Col(0, i) = Hashira_Kuda;
        EXPECT_TRUE(fx.Click(c.dx, Lower_1F, c.button));
        EXPECT_EQ(fx.Spans(0), c.spans);
        // The click height picks the storey, so the 2F spans must stay empty.
        EXPECT_EQ(fx.Spans(1), std::vector<int>(8, 0));
        EXPECT_EQ(fx.p.Koushin_Flag, 1);
    }
    // A right click on the run empties it.
    Input_Fixture fx;
    for (int i : {0, 2, 5}) fx.Col(0, i) = Hashira_Kuda;
    fx.Click(3 * 910 + 800, Lower_1F);
    // The right click on the same run clears all three spans the first click wrote.
    EXPECT_TRUE(fx.Click(3 * 910 + 800, Lower_1F, Button_Right));
    EXPECT_EQ(fx.Spans(0), std::vector<int>(8, 0));
}

TEST(ElevationInput, BraceSideByTheHalfAndTheNearerEnd) {
    struct Case {
        const char* what;
        float dx, y;
        int fl;
        Integer code;
    };
    const Case cases[] = {
        {"1F lower half, near the low end", 500, Lower_1F, 0, 2},
        {"1F lower half, near the high end", 3000, Lower_1F, 0, 12},
        {"1F upper half, near the low end", 500, Upper_1F, 0, 12},
        {"1F upper half, near the high end", 3000, Upper_1F, 0, 2},
        {"equal distances count as the low end", 1820, Lower_1F, 0, 2},
        {"y 5000 is the lower half", 500, 5000, 0, 2},
        {"y 4999 is the upper half", 500, 4999, 0, 12},
        {"2F upper half, near the low end", 500, Upper_2F, 1, 12},
        {"2F lower half, near the low end", 500, Lower_2F, 1, 2},
        {"y 2000 is the 2F lower half", 500, 2000, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input_Fixture fx;
        fx.p.Edit.Cur_Kabe_Type = 2;
        for (int fl = 0; fl <= 1; ++fl) fx.Col(fl, 0) = fx.Col(fl, 4) = Hashira_Kuda;
        fx.Click(c.dx, c.y);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(fx.Span(c.fl, i), c.code) << i;
        EXPECT_EQ(fx.Span(1 - c.fl, 1), 0);
    }
}

// The click walks the run from its first span, swapping each code between n and n + 10 until an
// empty span: 1 and 11 trade places, and span 4, past the empty span 3, keeps 3.
TEST(ElevationInput, MiddleOrShiftClicksFlipTheRunUntilAnEmptySpan) {
    Input_Fixture fx;
    fx.Col(0, 0) = fx.Col(0, 4) = Hashira_Kuda;
    fx.Span(0, 1) = 1, fx.Span(0, 2) = 11, fx.Span(0, 3) = 0, fx.Span(0, 4) = 3;
    fx.p.Edit.Edit_Mode = 0;  // column input: the middle button still works on walls
    EXPECT_TRUE(fx.Click(100, Lower_1F, Button_Middle));
    EXPECT_EQ(fx.Spans(0), (std::vector<int>{11, 1, 0, 3, 0, 0, 0, 0}));
    EXPECT_TRUE(fx.Click(100, Upper_1F, Button_Left, Key_Shift));
    EXPECT_EQ(fx.Spans(0), (std::vector<int>{1, 11, 0, 3, 0, 0, 0, 0}));

    // A run whose first span is empty changes nothing, but takes its snapshot.
    Input_Fixture empty;
    empty.Col(0, 0) = empty.Col(0, 4) = Hashira_Kuda;
    empty.Span(0, 2) = 5;
    EXPECT_TRUE(empty.Click(100, Lower_1F, Button_Middle));
    EXPECT_EQ(empty.Spans(0), (std::vector<int>{0, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(empty.p.Koushin_Flag, 1);

    // Openings and general walls have no side: they are written again.
    Input_Fixture open;
    open.Col(0, 0) = open.Col(0, 4) = Hashira_Kuda;
    open.p.Edit.Cur_Kabe_Type = Kabe_Opening;
    open.Click(100, Lower_1F);
    EXPECT_EQ(open.Spans(0), (std::vector<int>{-30, -30, -30, -30, 0, 0, 0, 0}));
    // Span 2 gets 4 so the shift click shows that it is overwritten with the opening code, not
    // flipped.
    open.Span(0, 2) = 4;
    open.Click(100, Lower_1F, Button_Left, Key_Shift);
    EXPECT_EQ(open.Spans(0), (std::vector<int>{-30, -30, -30, -30, 0, 0, 0, 0}));
}

TEST(ElevationInput, OpeningAndGeneralWallModesAndRemoval) {
    struct Case {
        int mode;
        Integer button;
        Integer code;
    };
    const Case cases[] = {{20, Button_Left, Kabe_Opening}, {22, Button_Left, Kabe_General}, {20, Button_Right, 0},
                          {1, Button_Right, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Input_Fixture fx;
        fx.Col(1, 0) = fx.Col(1, 2) = Hashira_Kuda;
        fx.Span(1, 1) = fx.Span(1, 2) = 7;
        fx.p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        EXPECT_TRUE(fx.Click(1000, Upper_2F, c.button));
        EXPECT_EQ(fx.Span(1, 1), c.code);
        EXPECT_EQ(fx.Span(1, 2), c.code);
    }
}

// Each case returns false with no snapshot: modes 3 and 6 have no elevation action, and wall input
// refuses clicks off the line range, although column input accepts clicks up to 500 past the last
// line.
TEST(ElevationInput, ClicksOutsideTheDrawingOrWithoutAnActionChangeNothing) {
    struct Case {
        const char* what;
        int mode;
        float dx, y;
    };
    const Case cases[] = {
        {"above the eaves", 0, 1000, 499},       {"below the ground", 0, 1000, 6501},
        {"far right", 0, 7280 + 501, Lower_1F},  {"wall left of line 0", 1, -1, Lower_1F},
        {"wall right of the last line", 1, 7281, Lower_1F},
        {"a module mode", 3, 1000, Lower_1F},    {"storey transfer", 6, 1000, Lower_1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input_Fixture fx;
        fx.Col(0, 0) = fx.Col(0, 4) = Hashira_Kuda;
        fx.p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        EXPECT_FALSE(fx.Click(c.dx, c.y));
        EXPECT_EQ(fx.Spans(0), std::vector<int>(8, 0));
        EXPECT_EQ(fx.Col(0, 1), 0);
        EXPECT_EQ(fx.p.Koushin_Flag, 0);
    }
    // A line beyond the tables: the click fails, and the refresh still follows.
    Input_Fixture fx;
    fx.p.Edit.Edit_Mode = 0;
    fx.line.tn = 51;
    // A true return therefore means a redraw is due, not that a table changed.
    EXPECT_TRUE(fx.Click(910, Lower_1F));
}

// Leading and trailing spaces are dropped, halves round to even (2.5 to 2, 3.5 to 4, -0.4 to 0),
// and only 0..50 is accepted; empty text, trailing letters or a lone dot give no value.
TEST(ElevationInput, LineNumberTypedIsAWholeNumberOfTheTables) {
    struct Case {
        const char* text;
        int expected;  // -1: none
    };
    const Case cases[] = {{"7", 7},    {"2.5", 2},   {"3.5", 4}, {" 12 ", 12}, {"0", 0},   {"50", 50}, {"", -1},
                          {"60", -1},  {"51", -1},   {"-1", -1}, {"abc", -1},  {"7abc", -1}, {".", -1}, {"-0.4", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<int> n = Line_Number_Of(c.text);
        EXPECT_EQ(n.value_or(-1), c.expected);
    }
}
