// The whole report at the table limits and on the sample house: no report
// draws below the printable bottom of its sheets, and the preview shows
// every sheet of every report kind as it is printed.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "checks/preview.h"
#include "checks/print_run.h"
#include "draw/report_sheets.h"
#include "draw/report_text.h"
#include "support/limit_building.h"
#include "support/print_anyway.h"
#include "support/recording_printer.h"
#include "support/report_sheet_pairs.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using test::Call;
using test::Recording_Surface;

namespace {

struct Building {
    const char* name;
    std::unique_ptr<Project> (*make)();
    // The drawing sheets on A3 at 1/300 a storey a sheet, as such a
    // building is printed; otherwise the dialog's defaults (A4, 1/100).
    bool large;
};
const Building Buildings[] = {{"limit building", test::Limit_Building, true},
                              {"sample house", test::Calculated_Sample_House, false}};

std::unique_ptr<Project> Ready(const Building& b, int haiti_opt) {
    auto p = b.make();
    test::Tick_Every_Report(*p, haiti_opt, b.large);
    return p;
}

// The name of a report slot, for the messages.
const char* Slot_Name(Page_Fn f) {
    const Report_Pages& pages = Program_Report_Pages();
    if (f == pages.Title) return "Title (kind 2)";
    if (f == pages.Kabe) return "Kabe (kind 3)";
    if (f == pages.Jyuusin) return "Jyuusin (kind 4)";
    if (f == pages.Hensin) return "Hensin (kind 5)";
    if (f == pages.Kanamono) return "Kanamono (kind 6)";
    if (f == pages.Fusezu) return "Fusezu (kind 0)";
    if (f == pages.Jikugumizu) return "Jikugumizu (kind 1)";
    if (f == pages.Mitukemenseki) return "Mitukemenseki (kind 7)";
    if (f == pages.Chokkaritu) return "Chokkaritu (kind 8)";
    return "?";
}

// The lowest point a call reaches: a text's cell bottom, a circle's foot.
float Lowest(const Call& c) { return test::Reach_Of(c).bottom; }

}  // namespace

// A report of several sheets: on paper each later sheet begins with a page
// break, and a table that goes on there with the opening blank and its
// heading at the top; the preview draws the texts of its own sheet only.
TEST(Report_Sheets, LaterSheetsBeginWithABreakAndTheHeading) {
    struct Case {
        Page_Profile pp;
        std::vector<std::string> texts;
        std::size_t breaks;
        float heading_top;  // of "続", when drawn
    };
    const Case cases[] = {
        {Printer_Profile(), {"一", "続", "き", "二", "三"}, 2, 15 - 1.5f - 3},
        {Preview_Profile(1), {"一"}, 0, 0},
        {Preview_Profile(2), {"続", "き", "二"}, 0, 15 - 1.5f - 3.8f},
        {Preview_Profile(3), {"三"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pp.Only_Sheet);
        Recording_Surface s = test::Mm_Sheet();
        Report_Sheets sheets(s, c.pp);
        auto text = [&](const char* t) {
            if (sheets.shown()) Report_Text(s, c.pp, t, 30, 40, 3, 100, 7, 0);
        };
        text("一");
        EXPECT_EQ(sheets.next("続き"), Continued_Heading_Y);
        text("二");
        EXPECT_EQ(sheets.enter(3), c.pp.Only_Sheet == 0 || c.pp.Only_Sheet == 3);
        text("三");
        EXPECT_EQ(s.texts(), c.texts);
        EXPECT_EQ(s.of("new_page").size(), c.breaks);
        const auto heading = s.find_all("続き");
        ASSERT_EQ(heading.size(), c.heading_top > 0 ? 1u : 0u);
        if (!heading.empty()) {
            EXPECT_NEAR(heading[0].left, 25, 1e-4);
            EXPECT_NEAR(heading[0].top, c.heading_top, 1e-4);
        }
    }
}

// Every report of the run drawn as the run draws it, on the printable area
// of its paper (the sheet inside margins of 5 mm): no text or line below the
// bottom.
TEST(Report_Sheets, NothingBelowThePrintableBottom) {
    const Report_Pages& pages = Program_Report_Pages();
    for (const Building& b : Buildings) {
        for (int mode : {0, 1}) {
            auto p = Ready(b, mode);
            for (const Planned_Report& r : Plan_Print_Run(p->Print, pages)) {
                const std::string what = std::string(b.name) + ", mode " + std::to_string(mode) + ", " + Slot_Name(r.draw);
                // The paper of the report's group; the check reports are A4 portrait.
                int paper = Paper_A4_Portrait;
                if (r.draw == pages.Fusezu) paper = Group_Paper(p->Print, Group_Fusezu);
                if (r.draw == pages.Jikugumizu) paper = Group_Paper(p->Print, Group_Jikugumi);
                if (r.draw == pages.Mitukemenseki) paper = Group_Paper(p->Print, Group_Mituke);
                if (r.draw == pages.Chokkaritu) paper = Group_Paper(p->Print, Group_Chokka);
                const Sheet_Size sheet = Paper_Size(paper);
                const float bottom = sheet.height - 10;
                Recording_Surface s((sheet.width - 10) * 10, bottom * 10, 10);
                s.set_scale_mm();
                r.draw(*p, s, Printer_Profile());
                int below = 0, sheet_no = 1;
                std::string first;
                for (const Call& c : s.calls) {
                    if (c.kind == "new_page") ++sheet_no;
                    if (Lowest(c) <= bottom + 1e-3f) continue;
                    if (below++ == 0)
                        first = "sheet " + std::to_string(sheet_no) + ": " + c.kind + " '" + c.text + "' reaching " +
                                std::to_string(Lowest(c));
                }
                EXPECT_EQ(below, 0) << what << ": " << below << " calls below " << bottom << ", first on " << first;
            }
        }
    }
}

namespace {

// What a sheet says: its texts in order, each with its left edge (the same
// on paper and in the preview for the tables' full-width texts), but the
// opening blank that a page starts with.
std::vector<std::string> Says(const Recording_Surface& s) {
    std::vector<std::string> r;
    for (const Call& c : s.calls)
        if (c.kind == "text" && !(c.text == " " && c.x1 == 0 && c.y1 == 0))
            r.push_back(c.text + "@" + std::to_string(std::lround(c.x1 * 100)));
    return r;
}

// Where two sheets first differ, or empty.
std::string First_Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y) return "text " + std::to_string(i) + ": " + x + " against " + y;
    }
    return {};
}

// The sheets of report `kind` as the print run prints it alone.
std::vector<Recording_Surface> Printed(Project& p, int kind) {
    Report_Pages one;
    one.*Preview_Slots[kind] = Preview_Page(Program_Report_Pages(), kind);
    test::Recording_Printer printer;
    // The limit building's A3 sheets run past the recording sheet.
    const test::Print_Anyway anyway(p);
    if (Print_Run(p, printer, one) != Print_Outcome::Printed) return {};
    return test::Split_Sheets(printer.documents.back().calls);
}

}  // namespace

// Preview sheet n of every report kind says what printed sheet n says, in
// the same places across, for every n; and the preview counts the sheets the
// print run prints. (The recording printer's sheets, 210 x 297 mm, are the
// printable area the preview is given.) One case a building, arrangement
// mode and report kind the mode prints, so that the long ones run side by
// side.
namespace {

struct Sheet_Case {
    int building, mode, kind;
};

class Every_Sheet : public ::testing::TestWithParam<Sheet_Case> {};

}  // namespace

TEST_P(Every_Sheet, PreviewSheetNIsPrintedSheetN) {
    const auto [building, mode, kind] = GetParam();
    const Building& b = Buildings[building];
    auto p = Ready(b, mode);
    const std::string what =
        std::string(b.name) + ", mode " + std::to_string(mode) + ", kind " + std::to_string(kind);
    const auto printed = Printed(*p, kind);
    ASSERT_FALSE(printed.empty()) << what << ": the run did not print";
    EXPECT_EQ(Report_Sheet_Count(*p, Program_Report_Pages(), kind, {210, 297}), static_cast<int>(printed.size()))
        << what;
    for (std::size_t n = 1; n <= printed.size(); ++n) {
        const Recording_Surface shown = test::Preview_Sheet_N(*p, kind, static_cast<int>(n), {210, 297});
        ASSERT_FALSE(shown.calls.empty()) << what;
        EXPECT_EQ(shown.calls.front().kind, "clear") << what;
        EXPECT_EQ(shown.of("new_page").size(), 0u) << what;
        EXPECT_EQ(First_Difference(Says(shown), Says(printed[n - 1])), "") << what << ", sheet " << n;
    }
}

namespace {

// Every report kind an arrangement mode prints: all but the arrangement
// report of the other mode, the zone page (3) in "偏心率" mode, the floor
// data (4) and the eccentricity (5) in "1/4ゾーン" mode.
std::vector<Sheet_Case> Sheet_Cases() {
    std::vector<Sheet_Case> cases;
    for (int building = 0; building < static_cast<int>(std::size(Buildings)); ++building)
        for (int mode : {0, 1})
            for (int kind = 0; kind <= 8; ++kind) {
                const bool other_mode = mode == 0 ? kind == 3 : kind == 4 || kind == 5;
                if (!other_mode) cases.push_back({building, mode, kind});
            }
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Report_Sheets, Every_Sheet, ::testing::ValuesIn(Sheet_Cases()),
                         [](const ::testing::TestParamInfo<Sheet_Case>& c) {
                             return std::string(c.param.building == 0 ? "Limit" : "Sample") + "_mode" +
                                    std::to_string(c.param.mode) + "_kind" + std::to_string(c.param.kind);
                         });

// Right clicks from the cover through the check chain show every printed
// sheet of the cover and of the arrangement report, in the order printed,
// and then the joint hardware; left clicks walk back the same way.
TEST(Report_Sheets, PagingStepsThroughEverySheetOfTheChain) {
    auto text = [](PV_Position at) { return std::to_string(at.kind) + "/" + std::to_string(at.page); };
    for (const Building& b : Buildings) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(b.name) + ", mode " + std::to_string(mode));
            auto p = Ready(b, mode);
            const bool eccentric = mode == 0;
            const Sheet_Count count = [&](int kind) {
                return Report_Sheet_Count(*p, Program_Report_Pages(), kind, {210, 297});
            };
            std::vector<std::string> printed;
            for (int kind : eccentric ? std::vector<int>{2, 4, 5} : std::vector<int>{2, 3})
                for (std::size_t n = 1; n <= Printed(*p, kind).size(); ++n)
                    printed.push_back(text({static_cast<std::int16_t>(kind), static_cast<std::int16_t>(n)}));
            printed.push_back("6/1");
            std::vector<std::string> forth{text({2, 1})}, back{"6/1"};
            for (PV_Position at{2, 1}; at.kind != 6 && forth.size() < 100;) {
                at = PV_Paging(at, Mouse_Button::Right, false, eccentric, count);
                forth.push_back(text(at));
            }
            for (PV_Position at{6, 1}; !(at == PV_Position{2, 1}) && back.size() < 100;) {
                at = PV_Paging(at, Mouse_Button::Left, false, eccentric, count);
                back.insert(back.begin(), text(at));
            }
            EXPECT_EQ(forth, printed);
            EXPECT_EQ(back, printed);
        }
    }
}
