/*
 * Drives the plan mouse handler Plan_Mouse_Down directly on a two-storey project. The tests cover
 * the click window, how Effective_Mode folds buttons and keys into a mode, automatic wall runs
 * between columns, brace-side flips, two-point walls and openings, columns, undo steps and the
 * editor's refresh. Input_Fixture builds screen clicks from grid indices through Flip_Y and counts
 * undo snapshots from the ring cursor. Results are read back as wall codes Kabe(floor, dir, i, j)
 * and columns Hashira(floor, i, j). Most cases build a fresh fixture, so no state leaks between
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/edit_mode.h"
#include "editors/plan_fixture.h"
#include "editors/plan_input.h"
#include "calc/calc_fixture.h"
#include "model/undo_ring.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The three button codes; chords such as L | R are bit ORs of them.
constexpr Integer L = Button_Left, R = Button_Right, M = Button_Middle;

// Two storeys on an 8 x 5 grid of 910 mm modules, nothing drawn yet; wall
// input with row 3, ordinary columns, automatic method, 1F current.
struct Input_Fixture {
    // Make_Calc_Project(8, 5, 2) builds the 8 x 5 grid with two storeys; owner holds it and p is
    // the working reference.
    std::unique_ptr<Project> owner = Make_Calc_Project(8, 5, 2);
    Project& p = *owner;

    Input_Fixture() {
        // Wall input (mode 1) with wall type 3 and column type 1 is the state every test starts
        // from.
        p.Edit.Edit_Mode = 1;
        p.Edit.Cur_Kabe_Type = 3;
        p.Edit.Cur_Hashira_Type = 1;
    }

    // Click positions on the drawing surface.
    Plan_Click At(int i, int j, Integer button = L, Integer shift = 0) const {
        // Screen y is the model y flipped by Flip_Y, so every click position goes through it.
        return {button, shift, p.Grid_X(i), Flip_Y(p, p.Grid_Y(j))};
    }
    // In X span h on Y line j, at frac of the span from line h - 1.
    Plan_Click X_Span(int j, int h, float frac, Integer button = L, Integer shift = 0) const {
        return {button, shift, p.Grid_X(h - 1) + frac * 910.0f, Flip_Y(p, p.Grid_Y(j))};
    }
    // In Y span h on X line i, at frac of the span from line h - 1 (model y up).
    Plan_Click Y_Span(int i, int h, float frac, Integer button = L, Integer shift = 0) const {
        return {button, shift, p.Grid_X(i), Flip_Y(p, p.Grid_Y(h - 1) + frac * 910.0f)};
    }

    // Undo snapshots taken by f.
    template <typename F>
    int Snapshots(F f) {
        const int before = p.Undo.Undo_Cur;
        f();
        // The undo cursor wraps at 11, so the count is taken modulo 11: a cursor going from 10 to
        // 0 counts as one snapshot.
        return (p.Undo.Undo_Cur - before + 11) % 11;
    }
    int Click(const Plan_Click& c) {
        // Every click through this helper must land in the click window, where Plan_Mouse_Down
        // returns true.
        return Snapshots([&] { EXPECT_TRUE(Plan_Mouse_Down(p, c)); });
    }

    std::vector<int> X_Row(int fl, int j) const {
        std::vector<int> r;
        // Element 0 is X span 1 of Y line j, up to span Grid_NX.
        for (int k = 1; k <= p.Grid_NX; ++k) r.push_back(p.Kabe(fl, 0, k, j));
        return r;
    }
    std::vector<int> Y_Row(int fl, int i) const {
        std::vector<int> r;
        for (int k = 1; k <= p.Grid_NY; ++k) r.push_back(p.Kabe(fl, 1, i, k));
        return r;
    }
    void Columns_X(int fl, int j, std::initializer_list<int> xs) {
        // Columns land on Y line j, one at each listed X line.
        for (int x : xs) p.Hashira(fl, x, j) = Hashira_Kuda;
    }
};

}  // namespace

// The window reaches 500 units past the outermost grid lines on each side, inclusive; 501 or 600
// past is outside.
TEST(PlanInput, ClickWindowIsHalfAMetreAroundTheGridLines) {
    Input_Fixture f;
    Project& p = f.p;
    const float x0 = p.Grid_X(0), xn = p.Grid_X(p.Grid_NX), y0 = p.Grid_Y(0), yn = p.Grid_Y(p.Grid_NY);
    struct Case {
        float x, y;
        bool counts;
    } cases[] = {
        {x0 - 600, y0 + 1000, false}, {x0 - 500, y0 + 1000, true}, {xn + 500, y0 + 1000, true},
        {xn + 501, y0 + 1000, false}, {x0 + 100, y0 - 500, true},  {x0 + 100, y0 - 501, false},
        {x0 + 100, yn + 500, true},   {x0 + 100, yn + 501, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(In_Click_Window(p, c.x, c.y), c.counts);
    }

    // Outside: the point is remembered, and nothing else happens.
    p.Edit.Edit_Mode = 0;
    // An outside click returns false, takes no snapshot and writes nothing, yet stores the point
    // as both the down point and the band point.
    const int snaps = f.Snapshots([&] { EXPECT_FALSE(Plan_Mouse_Down(p, {L, 0, x0 - 600, Flip_Y(p, y0)})); });
    EXPECT_EQ(snaps, 0);
    EXPECT_EQ(p.Hashira(0, 0, 0), 0);
    EXPECT_EQ(p.Koushin_Flag, 0);
    EXPECT_EQ(p.Edit.Down_X, x0 - 600);
    EXPECT_EQ(p.Edit.Band_X, x0 - 600);
    EXPECT_EQ(p.Edit.Down_Y, Flip_Y(p, y0));
    EXPECT_EQ(p.Edit.Band_Y, Flip_Y(p, y0));
}

// The middle button, or Shift without Ctrl, gives 1 from any mode. The right button gives 1 in
// modes 20 to 22 but leaves 23, 0 and 24 as they are. Shift with Ctrl changes nothing.
TEST(PlanInput, EffectiveMode) {
    struct Case {
        int mode;
        Integer button, shift;
        int expected;
    } cases[] = {
        {0, L, 0, 0},   {0, M, 0, 1},   {0, L, Key_Shift, 1}, {0, L, Key_Shift | Key_Ctrl, 0},
        {3, M, 0, 1},   {24, L, Key_Shift, 1}, {-1, M, 0, 1}, {20, R, 0, 1},
        {21, R, 0, 1},  {22, R, 0, 1},  {23, R, 0, 23},       {20, L, 0, 20},
        {0, R, 0, 0},   {24, R, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " b" + std::to_string(c.button) + " s" + std::to_string(c.shift));
        EXPECT_EQ(Effective_Mode(c.mode, c.button, c.shift), c.expected);
    }
}

TEST(PlanInput, AutomaticRunsBetweenColumns) {
    using V = std::vector<int>;
    struct Case {
        const char* name;
        std::initializer_list<int> columns;  // X lines with a column on Y line 3
        int span;
        float frac;
        Integer button;
        int mode;
        V expected;  // X spans 1..8 of Y line 3, each starting as 9
    } cases[] = {
        {"both ends, nearer the lower", {2, 6}, 3, 0.6f, L, 1, {9, 9, 3, 3, 3, 3, 9, 9}},
        {"both ends, nearer the higher", {2, 6}, 5, 0.6f, L, 1, {9, 9, 13, 13, 13, 13, 9, 9}},
        {"both ends, halfway", {2, 6}, 4, 1.0f, L, 1, {9, 9, 3, 3, 3, 3, 9, 9}},
        {"right button deletes", {2, 6}, 5, 0.6f, R, 1, {9, 9, 0, 0, 0, 0, 9, 9}},
        {"columns at 0 and 6", {0, 6}, 3, 0.5f, L, 1, {3, 3, 3, 3, 3, 3, 9, 9}},
        {"one column, none ahead", {4}, 6, 0.5f, L, 1, {9, 9, 9, 9, 3, 3, 3, 3}},
        {"one column, none ahead, nearer the end", {4}, 7, 0.5f, L, 1, {9, 9, 9, 9, 13, 13, 13, 13}},
        {"column at line 0 only", {0}, 3, 0.5f, L, 1, {9, 9, 9, 9, 9, 9, 9, 9}},
        {"no column at all", {}, 3, 0.5f, L, 1, {9, 9, 9, 9, 9, 9, 9, 9}},
        {"column only ahead", {5}, 3, 0.5f, L, 1, {3, 3, 3, 3, 3, 9, 9, 9}},
        {"opening", {2, 6}, 5, 0.6f, L, 20, {9, 9, -30, -30, -30, -30, 9, 9}},
        {"general wall", {2, 6}, 3, 0.6f, L, 22, {9, 9, -40, -40, -40, -40, 9, 9}},
        {"right button in opening input", {2, 6}, 3, 0.6f, R, 20, {9, 9, 0, 0, 0, 0, 9, 9}},
        {"right button in two-point opening input", {2, 6}, 3, 0.6f, R, 21, {9, 9, 0, 0, 0, 0, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Fixture f;
        X_Walls(f.p, 0, 3, 1, 8, 9);
        f.Columns_X(0, 3, c.columns);
        f.p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        EXPECT_EQ(f.Click(f.X_Span(3, c.span, c.frac, c.button)), 1);  // a snapshot even when nothing is written
        EXPECT_EQ(f.X_Row(0, 3), c.expected);
        // The 2F row stays all zero: only the current storey is written.
        EXPECT_EQ(f.X_Row(1, 3), V(8, 0));
        EXPECT_EQ(f.p.Koushin_Flag, 1);
    }
}

TEST(PlanInput, AutomaticRunsAlongYTakeTheFootNearerTheClick) {
    using V = std::vector<int>;
    struct Case {
        int span;
        float frac;
        V expected;  // Y spans 1..5 of X line 5
    } cases[] = {
        {2, 0.9f, {0, 3, 3, 3, 0}},   // model y just below line 2: nearer line 1
        {4, 0.2f, {0, 13, 13, 13, 0}},  // just above line 3: nearer line 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        Input_Fixture f;
        f.p.Cur_Floor = 1;
        f.p.Hashira(1, 5, 1) = f.p.Hashira(1, 5, 4) = Hashira_Kuda;
        f.Click(f.Y_Span(5, c.span, c.frac));
        EXPECT_EQ(f.Y_Row(1, 5), c.expected);
        // The 1F column is untouched.
        EXPECT_EQ(f.Y_Row(0, 5), V(5, 0));
    }
}

TEST(PlanInput, FlippingTheBraceSide) {
    using V = std::vector<int>;
    struct Case {
        const char* name;
        int mode;
        int method;
        Integer button, shift;
        V before, after;  // X spans 3..6 of Y line 3, between columns at lines 2 and 6
    } cases[] = {
        {"middle button", 1, 0, M, 0, {1, 11, 5, 19}, {11, 1, 15, 9}},
        {"stops at the first empty span", 1, 0, M, 0, {1, 11, 0, 3}, {11, 1, 0, 3}},
        {"first span empty", 1, 0, M, 0, {0, 2, 2, 2}, {0, 2, 2, 2}},
        {"openings and general walls keep their codes", 1, 0, M, 0, {-30, -40, 4, 14}, {-30, -40, 14, 4}},
        {"shift in column input", 0, 0, L, Key_Shift, {1, 2, 3, 4}, {11, 12, 13, 14}},
        {"middle button in module insert", 3, 0, M, 0, {1, 2, 3, 4}, {11, 12, 13, 14}},
        {"middle button in room input", 24, 0, M, 0, {1, 2, 3, 4}, {11, 12, 13, 14}},
        {"middle button with two points", 1, 1, M, 0, {1, 2, 3, 4}, {11, 12, 13, 14}},
        {"shift with the right button", 1, 0, R, Key_Shift, {1, 2, 3, 4}, {11, 12, 13, 14}},
        {"shift and ctrl are no flip", 1, 0, L, Key_Shift | Key_Ctrl, {1, 2, 3, 4}, {13, 13, 13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Fixture f;
        f.Columns_X(0, 3, {2, 6});
        for (int k = 0; k < 4; ++k) f.p.Kabe(0, 0, 3 + k, 3) = static_cast<Integer>(c.before[k]);
        f.p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        f.p.Edit.Kabe_Inp_Method = static_cast<Integer>(c.method);
        // A flip takes one snapshot, like any write.
        EXPECT_EQ(f.Click(f.X_Span(3, 5, 0.6f, c.button, c.shift)), 1);
        V got;
        for (int k = 3; k <= 6; ++k) got.push_back(f.p.Kabe(0, 0, k, 3));
        EXPECT_EQ(got, c.after);
        EXPECT_EQ(f.p.Hashira(0, 5, 3), 0);  // no column input happened
    }
}

// With the two-point method the buttons split. Left, even with Shift, sets a first point, and the
// middle button chorded with another does nothing. Right, and left with right, fall back to
// automatic run input.
TEST(PlanInput, TwoPointMethodButtons) {
    Input_Fixture f;
    Project& p = f.p;
    p.Edit.Kabe_Inp_Method = 1;
    f.Columns_X(0, 3, {2, 6});

    // Left with Shift is a first point, not a flip.
    EXPECT_EQ(f.Click(f.At(1, 1, L, Key_Shift)), 0);
    // The first point is kept as grid indices (1, 1), and no snapshot is taken yet.
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    EXPECT_EQ(p.Edit.Pt1_IX, 1);
    EXPECT_EQ(p.Edit.Pt1_IY, 1);
    // Cleared so the later checks show whether another click sets it again.
    p.Edit.Pt1_Set = 0;

    // The middle button with another button does nothing but refresh.
    EXPECT_EQ(f.Click(f.X_Span(3, 4, 0.5f, L | M)), 0);
    EXPECT_EQ(f.X_Row(0, 3), std::vector<int>(8, 0));
    EXPECT_EQ(p.Edit.Pt1_Set, 0);

    // Right, and left with right, reach the automatic input.
    X_Walls(p, 0, 3, 3, 6, 5);
    // The right button deletes the run 2..6, clearing the spans 3 to 6 that X_Walls filled with 5.
    f.Click(f.X_Span(3, 4, 0.5f, R));
    EXPECT_EQ(f.X_Row(0, 3), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    f.Click(f.X_Span(3, 4, 0.5f, L | R));
    EXPECT_EQ(f.X_Row(0, 3), (std::vector<int>{0, 0, 3, 3, 3, 3, 0, 0}));
    EXPECT_EQ(p.Edit.Pt1_Set, 0);
}

// Type 1 is an ordinary column on the current storey; type 2 is a through column written on both
// storeys. Placing or removing on the current storey turns a through column on the other storey
// into an ordinary one (1). A plain ordinary column there stays.
TEST(PlanInput, Columns) {
    struct Case {
        const char* name;
        int floor, type;
        Integer button;
        int before0, before1;  // columns at (3, 2) on 1F and 2F
        int after0, after1;
    } cases[] = {
        {"ordinary on 1F", 0, 1, L, 0, 0, 1, 0},
        {"ordinary on 2F", 1, 1, L, 0, 0, 0, 1},
        {"through column on 1F", 0, 2, L, 0, 0, 2, 2},
        {"through column on 2F", 1, 2, L, 1, 0, 2, 2},
        {"ordinary over a through column", 0, 1, L, 2, 2, 1, 1},
        {"left and right together place", 0, 1, L | R, 0, 2, 1, 1},
        {"right button alone removes", 0, 1, R, 1, 1, 0, 1},
        {"right button on a through column", 0, 2, R, 2, 2, 0, 1},
        {"right button on 2F's through column", 1, 1, R, 2, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Fixture f;
        Project& p = f.p;
        p.Edit.Edit_Mode = 0;
        p.Cur_Floor = static_cast<Integer>(c.floor);
        p.Edit.Cur_Hashira_Type = static_cast<Integer>(c.type);
        p.Hashira(0, 3, 2) = static_cast<Integer>(c.before0);
        p.Hashira(1, 3, 2) = static_cast<Integer>(c.before1);
        // A little off the point: the nearest grid point is taken.
        Plan_Click click = f.At(3, 2, c.button);
        click.x += 300;
        click.y -= 200;
        // Each column click is one snapshot, even off the exact point.
        EXPECT_EQ(f.Click(click), 1);
        EXPECT_EQ(p.Hashira(0, 3, 2), c.after0);
        EXPECT_EQ(p.Hashira(1, 3, 2), c.after1);
    }

    // A through column goes on both storeys of a one-storey building too.
    Input_Fixture f;
    f.p.Floor_Count = 1;
    f.p.Edit.Edit_Mode = 0;
    f.p.Edit.Cur_Hashira_Type = 2;
    f.Click(f.At(8, 5));
    EXPECT_EQ(f.p.Hashira(0, 8, 5), 2);
    EXPECT_EQ(f.p.Hashira(1, 8, 5), 2);
}

TEST(PlanInput, TwoPointWalls) {
    struct Case {
        const char* name;
        int type;
        int x1, y1, x2, y2;
        int dir, line, from, to, code;
    } cases[] = {
        {"foot at the first point, the higher end", 3, 5, 2, 1, 3, 0, 2, 2, 5, 13},
        {"foot at the first point, the lower end", 3, 1, 2, 5, 2, 0, 2, 2, 5, 3},
        {"along Y, first point low", 4, 3, 1, 3, 4, 1, 3, 2, 4, 4},
        {"along Y, first point high", 4, 3, 4, 2, 1, 1, 3, 2, 4, 14},
        {"equal steps run along Y on the first X line", 4, 2, 1, 4, 3, 1, 2, 2, 3, 4},
        {"opening type, higher end first", -30, 5, 2, 1, 2, 0, 2, 2, 5, -30},
        {"opening type, lower end first", -30, 1, 2, 5, 2, 0, 2, 2, 5, -30},
        {"general wall type", -40, 0, 0, 0, 3, 1, 0, 1, 3, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input_Fixture f;
        Project& p = f.p;
        p.Edit.Kabe_Inp_Method = 1;
        p.Edit.Cur_Kabe_Type = static_cast<Integer>(c.type);
        const int end_lo = c.dir == 0 ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2);
        const int end_hi = c.dir == 0 ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
        // An existing column at the far end stays as it is.
        auto column = [&](int k) -> Integer& { return c.dir == 0 ? p.Hashira(0, k, c.line) : p.Hashira(0, c.line, k); };
        // A through column sits at the higher end before input; the lower end gains an ordinary
        // column.
        column(end_hi) = Hashira_Toosi;

        // The first point takes no snapshot; the second writes and takes one.
        EXPECT_EQ(f.Click(f.At(c.x1, c.y1)), 0);
        EXPECT_EQ(p.Edit.Pt1_Set, 1);
        EXPECT_EQ(f.Click(f.At(c.x2, c.y2)), 1);
        EXPECT_EQ(p.Edit.Pt1_Set, 0);
        // Every span of both directions is checked, so nothing outside the run is written.
        for (int d = 0; d <= 1; ++d)
            for (int line = 0; line <= 8; ++line)
                for (int k = 1; k <= 8; ++k) {
                    const bool in = d == c.dir && line == c.line && k >= c.from && k <= c.to;
                    const int got = d == 0 ? p.Kabe(0, 0, k, line) : p.Kabe(0, 1, line, k);
                    ASSERT_EQ(got, in ? c.code : 0) << d << " " << line << " " << k;
                }
        EXPECT_EQ(column(end_lo), Hashira_Kuda);
        EXPECT_EQ(column(end_hi), Hashira_Toosi);
    }
}

// Two clicks on the same point still take a snapshot and place a column there, but write no wall.
TEST(PlanInput, TwoPointWallOnOnePointAndAfterAModeChange) {
    Input_Fixture f;
    Project& p = f.p;
    p.Edit.Kabe_Inp_Method = 1;
    f.Click(f.At(4, 4));
    EXPECT_EQ(f.Click(f.At(4, 4)), 1);
    EXPECT_EQ(f.Y_Row(0, 4), std::vector<int>(5, 0));
    EXPECT_EQ(f.X_Row(0, 4), std::vector<int>(8, 0));
    EXPECT_EQ(p.Hashira(0, 4, 4), Hashira_Kuda);

    // Column input in between does not drop the pending first point.
    f.Click(f.At(6, 1));
    // Set_Edit_Mode switches to column input and back; the column lands at (0, 0) and the first
    // point at (6, 1) survives.
    Set_Edit_Mode(p, 0);
    f.Click(f.At(0, 0));
    Set_Edit_Mode(p, 1);
    EXPECT_EQ(p.Edit.Pt1_Set, 1);
    f.Click(f.At(6, 3));
    EXPECT_EQ(f.Y_Row(0, 6), (std::vector<int>{0, 3, 3, 0, 0}));
    EXPECT_EQ(p.Hashira(0, 0, 0), Hashira_Kuda);
}

TEST(PlanInput, TwoPointOpeningsAndGeneralWalls) {
    struct Case {
        int mode;
        Integer button;
        int x1, x2;
        int code;
    } cases[] = {
        {21, L, 6, 2, -30},
        {21, L, 2, 6, -30},
        {23, L, 6, 2, -40},
        {23, R, 2, 6, -40},  // the right button is a point too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.x1));
        Input_Fixture f;
        Project& p = f.p;
        p.Edit.Edit_Mode = static_cast<Integer>(c.mode);
        p.Edit.Kabe_Inp_Method = 1;
        EXPECT_EQ(f.Click(f.At(c.x1, 1, c.button)), 0);
        EXPECT_EQ(p.Edit.Pt2_Set, 1);
        EXPECT_EQ(p.Edit.Pt1_Set, 0);
        EXPECT_EQ(f.Click(f.At(c.x2, 2, c.button)), 1);
        EXPECT_EQ(p.Edit.Pt2_Set, 0);
        EXPECT_EQ(f.X_Row(0, 1), (std::vector<int>{0, 0, c.code, c.code, c.code, c.code, 0, 0}));
        EXPECT_EQ(p.Hashira(0, 2, 1), Hashira_Kuda);
        EXPECT_EQ(p.Hashira(0, 6, 1), Hashira_Kuda);
        EXPECT_EQ(p.Hashira(0, 6, 2), 0);
    }
}

// These modes have no click action: the click counts as inside the window, yet takes no snapshot,
// writes nothing and leaves Koushin_Flag at 0.
TEST(PlanInput, OtherModesOnlyRefresh) {
    for (int mode : {-1, 6, 11, 19, 25}) {
        SCOPED_TRACE(mode);
        Input_Fixture f;
        f.p.Edit.Edit_Mode = static_cast<Integer>(mode);
        EXPECT_EQ(f.Click(f.At(2, 2)), 0);
        EXPECT_EQ(f.p.Hashira(0, 2, 2), 0);
        EXPECT_EQ(f.p.Koushin_Flag, 0);
    }
}

TEST(PlanInput, AFailureEndsTheActionAndStillRefreshes) {
    Input_Fixture f;
    Project& p = f.p;
    p.Edit.Edit_Mode = 0;
    p.Cur_Floor = 2;  // no such storey: the write fails after the snapshot
    // The snapshot is taken before the failing write, so the count is 1. Plan_Mouse_Down still
    // reports the click as handled, and neither storey gets the column.
    EXPECT_EQ(f.Click(f.At(1, 1)), 1);
    EXPECT_EQ(p.Hashira(0, 1, 1), 0);
    EXPECT_EQ(p.Hashira(1, 1, 1), 0);
}

TEST(PlanInput, EachClickIsOneUndoStep) {
    Input_Fixture f;
    Project& p = f.p;
    p.Edit.Edit_Mode = 0;
    f.Click(f.At(1, 3));
    f.Click(f.At(5, 3));
    Set_Edit_Mode(p, 1);
    f.Click(f.X_Span(3, 3, 0.5f));
    EXPECT_EQ(f.X_Row(0, 3), (std::vector<int>{0, 3, 3, 3, 3, 0, 0, 0}));

    // One undo takes back only the run; the second takes back the column at 5, leaving the one at
    // 1.
    Undo_Redo(p, -1);
    EXPECT_EQ(f.X_Row(0, 3), std::vector<int>(8, 0));
    EXPECT_EQ(p.Hashira(0, 5, 3), Hashira_Kuda);
    Undo_Redo(p, -1);
    EXPECT_EQ(p.Hashira(0, 5, 3), 0);
    EXPECT_EQ(p.Hashira(0, 1, 3), Hashira_Kuda);
}

// Through the editor, a click inside the window places the column, redraws the plan and refreshes
// the elevation editor once, as the last logged event.
TEST(PlanInput, TheEditorRefreshesBothEditorsAfterAClick) {
    Plan_Fixture fx;
    fx.p.Edit.Edit_Mode = 0;
    fx.p.Edit.Cur_Hashira_Type = 1;
    const int drawn = fx.w.drawn_count;

    fx.ed.Bord_MouseDown(L, 0, fx.p.Grid_X(3), Flip_Y(fx.p, fx.p.Grid_Y(1)));
    EXPECT_EQ(fx.p.Hashira(0, 3, 1), Hashira_Kuda);
    EXPECT_GT(fx.w.drawn_count, drawn);
    ASSERT_EQ(fx.hooks.count("elevation"), 1);
    EXPECT_EQ(fx.hooks.log.back(), "elevation");  // the elevation editor last
    // The plan redraw drew the new column.
    EXPECT_NE(First_Index(fx.w.bord_s, [&](const Call& c) { return c.kind == "fill_box" || c.kind == "box"; }), -1);

    // Outside the click window: no refresh at all.
    fx.hooks.log.clear();
    const int drawn2 = fx.w.drawn_count;
    // 600 past the first X line is outside the 500-unit window, so neither the plan nor the
    // elevation editor is refreshed.
    fx.ed.Bord_MouseDown(L, 0, fx.p.Grid_X(0) - 600, Flip_Y(fx.p, fx.p.Grid_Y(1)));
    EXPECT_EQ(fx.w.drawn_count, drawn2);
    EXPECT_EQ(fx.hooks.count("elevation"), 0);
}
