/*
 * Tests the module grid of span widths: 50 rows, each with an X span in column 1 and a Y span in
 * column 2, under a header row 0. Write_Module_Cell handles typed cells, Bulk_Set_Module the bulk
 * setting and Replace_Module find-and-replace. Each runs on a project whose recording hooks
 * capture redraw names, messages and input-box prompts, and Undo_Redo checks which commands took a
 * snapshot. Table cases rebuild the project first, so each case starts with all 100 spans at 910.
 * The last two tests call the key navigation and the fifteen-row scroll window as plain functions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/module_grid.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

// Messages are recorded with this prefix ahead of their text, so each expected message is built as
// Title plus the text.
const std::string Title = "木構造計算システムTarvelo|";

struct Module_Grid : ::testing::Test {
    Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    // Clearing after the project is created lets each test see only the log entries its own calls
    // produce.
    void SetUp() override { hooks.log.clear(); }
    void fresh() {
        // The hooks are reassigned in place, so the address the new project is given is still the
        // fixture's own member.
        hooks = Recording_Hooks{};
        p = test::New_Project(&hooks);
        hooks.log.clear();
    }
    // Counts spans 1 to 50 of column col (1 for X, anything else for Y) whose width equals w
    // exactly; element 0 is skipped. On a fresh project spans_with(910, 1) is 50.
    int spans_with(float w, int col) const {
        int n = 0;
        for (int i = 1; i <= 50; ++i) n += (col == 1 ? p->Moju_X(i) : p->Moju_Y(i)) == w;
        return n;
    }
};

}  // namespace

TEST_F(Module_Grid, TypedWidthsMustBeNumbersAboveZero) {
    struct Case {
        const char* typed;
        Cell_Write result;
        const char* cell;
        float width;
    };
    // Every case writes row 3, column 2, the Y span. Accepted text is stored in the cell as typed,
    // spaces included, while the width is the parsed number. Text equal to the current 910 reports
    // Unchanged. Zero, negative, empty, trailing letters, 1e39 and anything over 99000 are refused
    // and leave both cell and width at 910.
    const std::vector<Case> cases = {
        {"455", Cell_Write::Written, "455", 455.0f},
        {"477.5", Cell_Write::Written, "477.5", 477.5f},
        {" 1000 ", Cell_Write::Written, " 1000 ", 1000.0f},
        {"910", Cell_Write::Unchanged, "910", 910.0f},
        {"0", Cell_Write::Refused, "910", 910.0f},
        {"-910", Cell_Write::Refused, "910", 910.0f},
        {"", Cell_Write::Refused, "910", 910.0f},
        {"abc", Cell_Write::Refused, "910", 910.0f},
        {"910abc", Cell_Write::Refused, "910", 910.0f},
        {"1e39", Cell_Write::Refused, "910", 910.0f},
        // No span is wider than the plan's own width change allows.
        {"99000", Cell_Write::Written, "99000", 99000.0f},
        {"99000.01", Cell_Write::Refused, "910", 910.0f},
        {"1e38", Cell_Write::Refused, "910", 910.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fresh();
        EXPECT_EQ(Write_Module_Cell(*p, 3, 2, c.typed), c.result);
        EXPECT_EQ(p->Lists.Grid1(3, 2), c.cell);
        EXPECT_EQ(p->Moju_Y(3), c.width);
        // The X span of the same row must stay 910, because column 2 writes only Y.
        EXPECT_EQ(p->Moju_X(3), 910.0f);
        const bool written = c.result == Cell_Write::Written;
        EXPECT_EQ(p->Koushin_Flag, written ? 1 : 0);
        // A written cell marks the project modified and logs the module grid, then plan, then
        // elevation, in that order; any other result logs nothing.
        EXPECT_EQ(hooks.log, written ? (std::vector<std::string>{"module_grid", "plan", "elevation"})
                                     : std::vector<std::string>{});
        EXPECT_EQ(p->Undo.Undo_Cur, 0);  // typing takes no snapshot
    }
    // Picking "477.5" from the list takes the same path.
    fresh();
    // Module_Presets[3] is the list entry for 477.5.
    Write_Module_Cell(*p, 3, 2, Module_Presets[3]);
    EXPECT_EQ(p->Moju_Y(3), 477.5f);
    // Rows run 1 to 50 and columns 1 to 2; row 0 holds the headers, and any index outside these
    // throws Index_Error.
    EXPECT_THROW(Write_Module_Cell(*p, 0, 1, "910"), Index_Error);
    EXPECT_THROW(Write_Module_Cell(*p, 51, 1, "910"), Index_Error);
    EXPECT_THROW(Write_Module_Cell(*p, 1, 3, "910"), Index_Error);
}

TEST_F(Module_Grid, BulkSettingAcceptsFourHundredToTwoThousand) {
    struct Case {
        std::optional<std::string> answer;  // nullopt: cancelled
        bool accepted;
        const char* cell;
    };
    // Accepted answers lie in 400 to 2000 inclusive. A number followed by letters is read by its
    // leading number, and the cell then shows only that number, as 1000mm gives 1000. Cancelled
    // (nullopt), empty, non-numeric, out-of-range and overflowing answers are all refused.
    const std::vector<Case> cases = {
        {"400", true, "400"},    {"2000", true, "2000"},     {"477.5", true, "477.5"},
        {"1000mm", true, "1000"}, {"399.9", false, "910"},   {"2000.1", false, "910"},
        {"", false, "910"},      {std::nullopt, false, "910"}, {"abc", false, "910"},
        {"1e39", false, "910"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancel)"));
        fresh();
        // One queued answer per case, for the single input box the command opens.
        hooks.inputs = {c.answer};
        EXPECT_EQ(Bulk_Set_Module(*p), c.accepted);
        EXPECT_EQ(hooks.input_boxes,
                  (std::vector<std::string>{"全てのﾓｼﾞｭｰﾙを一括して設定します|ﾓｼﾞｭｰﾙを指定してください"}));
        for (int i : {1, 20, 50}) {
            EXPECT_EQ(p->Lists.Grid1(i, 1), c.cell);
            EXPECT_EQ(p->Lists.Grid1(i, 2), c.cell);
        }
        // The header cell of row 0 is not overwritten by the bulk fill.
        EXPECT_EQ(p->Lists.Grid1(0, 1), "X");
        if (c.accepted) {
            const float w = p->Moju_X(1);
            // All 50 X and 50 Y spans share the accepted width; one snapshot is taken and plan and
            // elevation redraw once each.
            EXPECT_EQ(spans_with(w, 1) + spans_with(w, 2), 100);
            EXPECT_TRUE(hooks.messages.empty());
            EXPECT_EQ(p->Undo.Undo_Cur, 1);
            EXPECT_EQ(hooks.count("plan"), 1);
            EXPECT_EQ(hooks.count("elevation"), 1);
        } else {
            // A refusal shows the input error message once and changes nothing: no snapshot, no
            // modified flag, no log entries.
            EXPECT_EQ(hooks.messages, (std::vector<std::string>{Title + "入力エラーです"}));
            EXPECT_EQ(spans_with(910.0f, 1) + spans_with(910.0f, 2), 100);
            EXPECT_EQ(p->Undo.Undo_Cur, 0);
            EXPECT_EQ(p->Koushin_Flag, 0);
            EXPECT_TRUE(hooks.log.empty());
        }
    }
    EXPECT_EQ(p->Moju_X(0), 1500.0f);  // element 0 is no span
}

TEST_F(Module_Grid, ReplacementCountsTheSpansAndIsOneUndoStep) {
    struct Case {
        const char* find;
        const char* repl;
        bool x, y;
        int n;
        const char* message;
    };
    // Replacement values must lie in 50 to 99000. An invalid value is reported before any search,
    // so 900 to 49 gives the invalid-value message rather than the no-match message. The x and y
    // flags choose which columns are searched, and with neither flag set nothing matches.
    const std::vector<Case> cases = {
        {"910", "955", true, true, 100, "100個所置き換えました"},
        {"910", "955", false, true, 50, "50個所置き換えました"},
        {"910", "955", true, false, 50, "50個所置き換えました"},
        {"910", "955", false, false, 0, "置換個所はありません"},
        {"900", "955", true, true, 0, "置換個所はありません"},
        {"", "955", true, true, 0, "置換個所はありません"},  // an empty box searches for 0
        {"910", "50", true, true, 100, "100個所置き換えました"},
        {"910", "99000", true, true, 100, "100個所置き換えました"},
        {"910", "49", true, true, 0, "置換値が適切でありません"},
        {"910", "99001", true, true, 0, "置換値が適切でありません"},
        {"900", "49", true, true, 0, "置換値が適切でありません"},  // refused before the search
        {"910", "", true, true, 0, "置換値が適切でありません"},
        {"910", "1e39", true, true, 0, "置換値が適切でありません"},
        {"955", "955", true, true, 0, "検索と置換値が同じです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " -> " + c.repl + (c.x ? " X" : "") + (c.y ? " Y" : ""));
        fresh();
        // Replace_Module returns the number of spans replaced, and each case shows exactly one
        // message.
        EXPECT_EQ(Replace_Module(*p, c.find, c.repl, c.x, c.y), c.n);
        EXPECT_EQ(hooks.messages, (std::vector<std::string>{Title + c.message}));
        // Only a replacement that changed something takes an undo snapshot and redraws the plan.
        EXPECT_EQ(p->Undo.Undo_Cur, c.n > 0 ? 1 : 0);
        EXPECT_EQ(hooks.count("plan"), c.n > 0 ? 1 : 0);
        EXPECT_EQ(p->Lists.Grid1(0, 1), "X");
        EXPECT_EQ(p->Lists.Grid1(0, 2), "Y");
        if (c.n > 0) {
            EXPECT_EQ(spans_with(910.0f, 1), c.x ? 0 : 50);
            EXPECT_EQ(spans_with(910.0f, 2), c.y ? 0 : 50);
            // Row 50 of a replaced column shows the replacement text.
            EXPECT_EQ(p->Lists.Grid1(50, c.x ? 1 : 2), c.repl);
        }
    }

    // One undo step restores all 100 widths and their cells.
    fresh();
    // Span X7 is set to 455 so that only 99 spans match 910.
    p->Moju_X(7) = 455.0f;
    p->Lists.Grid1(7, 1) = "455";
    ASSERT_EQ(Replace_Module(*p, "910", "955", true, true), 99);
    // The whole replacement is a single snapshot, so one undo restores all 99 replaced widths and
    // leaves X7 at 455. A second undo finds nothing older on a fresh project.
    Undo_Redo(*p, -1);
    EXPECT_EQ(spans_with(910.0f, 1) + spans_with(910.0f, 2), 99);
    EXPECT_EQ(p->Moju_X(7), 455.0f);
    EXPECT_EQ(p->Lists.Grid1(50, 2), "910");
    Undo_Redo(*p, -1);
    EXPECT_EQ(hooks.messages.back(), Title + "これ以上アンドゥできません！");
}

TEST(Module_Keys, EnterWalksXThenYAndTheKeysStayInsideTheGrid) {
    struct Case {
        Grid_Cell at;
        Nav_Key key;
        Grid_Cell to;
    };
    // Enter moves from X to Y in the same row, then to X of the next row. On row 50, Enter from Y
    // returns to X of row 50 and from X goes to Y. Up on row 1 and Down on row 50 stay where they
    // are.
    const std::vector<Case> cases = {
        {{1, 1}, Nav_Key::Enter, {1, 2}},  {{1, 2}, Nav_Key::Enter, {2, 1}}, {{50, 2}, Nav_Key::Enter, {50, 1}},
        {{50, 1}, Nav_Key::Enter, {50, 2}}, {{1, 2}, Nav_Key::Up, {1, 2}},   {{2, 2}, Nav_Key::Up, {1, 2}},
        {{50, 1}, Nav_Key::Down, {50, 1}}, {{49, 1}, Nav_Key::Down, {50, 1}},
    };
    for (const Case& c : cases) {
        Grid_Cell to = Module_Key_Move(c.at, c.key);
        EXPECT_EQ(to, c.to) << c.at.row << "," << c.at.col << " key " << static_cast<int>(c.key);
    }
}

TEST(Module_Keys, TheCurrentRowStaysAmongFifteenVisibleRows) {
    struct Case {
        int top, row, new_top;
    };
    // The window shows rows top to top+14. A row below it becomes the last visible row, as row 16
    // with top 1 gives 2 and row 50 gives 36. A row above it becomes the top, as row 9 with top 10
    // gives 9. Rows already inside keep the top.
    const std::vector<Case> cases = {
        {1, 1, 1}, {1, 15, 1}, {1, 16, 2}, {1, 50, 36}, {10, 9, 9}, {10, 24, 10}, {10, 25, 11}, {36, 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Module_Scroll_Top(c.top, c.row), c.new_top) << c.top << " " << c.row;
}
