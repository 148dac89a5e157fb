#include <gtest/gtest.h>

#include <optional>

#include "checks/balance_table.h"
#include "checks/bord_page.h"
#include "checks/check_table_text.h"
#include "checks/kabe_page.h"
#include "checks/kabe_ryou_table.h"
#include "checks/span_kabe_table.h"
#include "checks/title_page.h"
#include "checks/zone_diagram.h"
#include "checks/zone_kabe_table.h"
#include "draw/report_text.h"
#include "support/new_project.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using tarvelo::test::Call;
using tarvelo::test::Recording_Surface;

namespace {

Recording_Surface Sheet() { return test::Mm_Sheet(); }

using Placed = Recording_Surface::Placed;

std::vector<Placed> Find_All(const Recording_Surface& s, const std::string& text) { return s.find_all(text); }

std::optional<Placed> Find(const Recording_Surface& s, const std::string& text) {
    auto all = s.find_all(text);
    if (all.empty()) return std::nullopt;
    return all.front();
}

#define EXPECT_AT(s, text, x, y)                       \
    do {                                               \
        auto found_ = Find(s, text);                   \
        ASSERT_TRUE(found_) << text;                   \
        EXPECT_NEAR(found_->left, (x), 1e-3) << text;  \
        EXPECT_NEAR(found_->top, (y), 1e-3) << text;   \
    } while (0)

std::unique_ptr<Project> Project_With(int floors) {
    auto p = test::New_Project();
    p->Floor_Count = static_cast<Integer>(floors);
    p->Kabe_Ryou.Calc_Complete = true;
    return p;
}

bool Has_Line(const Recording_Surface& s, const char* kind, float x1, float y1, float x2, float y2, Rgb_Color c) {
    for (const Call& k : s.calls)
        if (k.kind == kind && k.x1 == x1 && k.y1 == y1 && k.x2 == x2 && k.y2 == y2 && k.color == c) return true;
    return false;
}

}  // namespace

// Two storeys on the brace-check page: white ground, frame, the rows of each
// storey, the governing requirement, the verdict at equality, red "NG".
TEST(Kabe_Ryou_Table, TwoStoreysOnTheBraceCheckPage) {
    auto p = Project_With(2);
    auto& r = p->Kabe_Ryou;
    // 1F: wind 500 (X) and 1200 (Y) against 900 for earthquakes.
    r.Hituyo_Kabe_Kaze(0, 0) = 500, r.Hituyo_Kabe_Kaze(0, 1) = 1200, r.Hituyo_Kabe_Jisin(0) = 900;
    r.Sonzai_Kabe(0, 0) = 900;       // exactly the requirement: OK
    r.Sonzai_Kabe(0, 1) = 1199.9f;   // just below: NG
    r.Hituyo_Kabe_Jisin(1) = 300, r.Sonzai_Kabe(1, 0) = 2345.67f, r.Sonzai_Kabe(1, 1) = 300;
    p->Gaiyou.YukaMenseki(0) = "12.349";
    p->Gaiyou.HuuatuKeisuu = "50.0";
    Recording_Surface s = Sheet();
    const Page_Profile pp = Bord_Profile();
    const float T = 10;
    EXPECT_EQ(Draw_Kabe_Ryou_Table(*p, s, pp, T), T + 30);

    ASSERT_FALSE(s.calls.empty());
    EXPECT_EQ(s.calls.front().kind, "fill_box");
    EXPECT_TRUE(Has_Line(s, "fill_box", 25, T, 179, T + 30, RGB(255, 255, 255)));
    EXPECT_TRUE(Has_Line(s, "box", 25, T, 179, T + 30, 0));
    EXPECT_TRUE(Has_Line(s, "line", 25, T, 39, T + 10, RGB(64, 64, 64)));  // thin diagonal here
    EXPECT_TRUE(Has_Line(s, "line", 81, T + 20, 179, T + 20, 0));          // storey rule skips column 4

    // Heading 1 mm above the top, 3.8 mm cells.
    EXPECT_AT(s, Kabe_Ryou_Heading, 25, T - 1 - 3.8f);
    // 2F block directly under the heads, 1F below it.
    EXPECT_AT(s, "2階", 32 - 2.8f, T + 15 - 1.6f);  // 1.6 x 1.5 + 3.2 wide
    EXPECT_AT(s, "1階", 32 - 2.8f, T + 25 - 1.6f);
    // Required: the larger requirement; 1,200 with its separator.
    EXPECT_AT(s, "900", 136 - 4.65f, T + 25 - 1.5f);  // the seismic requirement first
    EXPECT_EQ(Find_All(s, "900").size(), 3u);
    ASSERT_EQ(Find_All(s, "1,200").size(), 2u);  // wind, then the required quantity
    EXPECT_NEAR(Find_All(s, "1,200")[1].left, 150 - 7.8f, 1e-3);
    EXPECT_AT(s, "2,345", 164 - 7.5f - 4 * 0.075f, T + 12.5f - 1.5f);  // cut, not rounded
    EXPECT_AT(s, "12.34", 108 - 7.5f - 4 * 0.075f, T + 25 - 1.5f);
    EXPECT_AT(s, "50.0", 74 - (6.0f + 3 * 0.075f) / 2, T + 20 - 1.5f);  // as typed, across the storeys

    const auto ok = Find_All(s, "OK"), ng = Find_All(s, "NG");
    ASSERT_EQ(ok.size(), 3u);
    ASSERT_EQ(ng.size(), 1u);
    EXPECT_NEAR(ng[0].top, T + 27.5f - 1.6f, 1e-3);  // 1F, Y row
    EXPECT_EQ(ng[0].color, RGB(255, 0, 0));
    for (const Placed& o : ok) EXPECT_EQ(o.color, 0);
    // The text after the red one is black again.
    EXPECT_EQ(Find(s, "50.0")->color, 0);
}

TEST(Kabe_Ryou_Table, OneStoreyOnPaperAndTheEmptyStorey) {
    auto p = Project_With(1);
    Recording_Surface s = Sheet();
    EXPECT_EQ(Draw_Kabe_Ryou_Table(*p, s, Printer_Profile(), 123), 143);
    EXPECT_AT(s, Kabe_Ryou_Heading, 25, 123 - 2.5f - 3);
    EXPECT_TRUE(Has_Line(s, "line", 25, 123, 39, 133, 0));  // main diagonal on paper
    EXPECT_TRUE(Has_Line(s, "line", 25, 143, 67, 143, 0));  // storey rule on the bottom
    EXPECT_EQ(s.of("fill_box").size(), 0u);
    // Areas 0.00, empty quantities, OK in black on both rows.
    EXPECT_EQ(Find_All(s, "0.00").size(), 4u);
    const auto ok = Find_All(s, "OK");
    ASSERT_EQ(ok.size(), 2u);
    EXPECT_NEAR(ok[0].top, 135.5f - 3 + 3.2f / 2, 1e-3);
    EXPECT_EQ(Find_All(s, "NG").size(), 0u);
}

// A run that stopped: no verdict from empty or stale figures.
TEST(Kabe_Ryou_Table, AnIncompleteCalculationJudgesNothing) {
    auto p = Project_With(2);
    p->Kabe_Ryou.Calc_Complete = false;
    p->Kabe_Ryou.Sonzai_Kabe(0, 0) = 100;
    for (const Page_Profile& pp : {Printer_Profile(), Bord_Profile()}) {
        Recording_Surface s = Sheet();
        Draw_Kabe_Ryou_Table(*p, s, pp, 10);
        Draw_Balance_Table(*p, s, pp, 50);
        EXPECT_EQ(Find_All(s, "OK").size(), 0u);
        EXPECT_EQ(Find_All(s, "NG").size(), 0u);
        EXPECT_EQ(Find_All(s, "---").size(), 8u);
        EXPECT_TRUE(Find(s, Incomplete_Note));
    }
}

TEST(Balance_Table, Verdicts) {
    struct Case { float ratio, a, b; bool ok; };
    const Case cases[] = {
        {0.5f, 2.0f, 1.0f, true},            // ratio exactly 0.5
        {1.0f / 3, 3.0f, 1.0f, false},       // 1.0 is not above 1.0
        {0.4f, 3.0f, 1.2f, true},            // both sufficient
        {0.49999f, 1.0f, 2.0f, false},       // prints 0.500, still NG
        {0.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Balance_Ok(c.ratio, c.a, c.b), c.ok) << c.ratio;
}

TEST(Balance_Table, OneAndTwoStoreys) {
    for (int floors : {1, 2}) {
        SCOPED_TRACE(floors);
        auto p = Project_With(floors);
        auto& r = p->Kabe_Ryou;
        r.Zone_Juusoku(0, 0) = 2, r.Zone_Juusoku(0, 1) = 1, r.Heki_Ritu_Hi(0, 0) = 0.5f;
        r.Zone_Juusoku(0, 2) = 3, r.Zone_Juusoku(0, 3) = 1, r.Heki_Ritu_Hi(0, 1) = 1.0f / 3;
        r.Zone_Menseki(0, 0) = 10.129f, r.Sonzai_Kabe_Zone(0, 0) = 1820.5f;
        p->Gaiyou.ZoonKeisuu(0) = "abc";
        const float T = 40;
        for (const Page_Profile& pp : {Preview_Profile(), Bord_Profile()}) {
            Recording_Surface s = Sheet();
            EXPECT_EQ(Draw_Balance_Table(*p, s, pp, T), T + 5 + 20 * floors);
            const float B = T + 5 + 20.0f * floors;
            // The 1F block at the bottom: X row of the ratio 15 above its bottom.
            EXPECT_AT(s, "0.500", 150 - 7.5f, B - 15 - 1.5f);
            EXPECT_AT(s, "0.333", 150 - 7.5f, B - 5 - 1.5f);
            EXPECT_AT(s, "10.12", 80 - 7.5f, B - 17.5f - 1.5f);
            EXPECT_AT(s, "1,820", 122 - 7.5f, B - 17.5f - 1.5f + 5 * 0);
            EXPECT_AT(s, "abc", 88 - 2.25f, B - 17.5f - 1.5f);
            auto ng = Find(s, "NG");
            ASSERT_TRUE(ng);
            EXPECT_NEAR(ng->top, B - 5 - 1.6f, 1e-3);
            EXPECT_EQ(ng->color, pp.Ng_Color);
            EXPECT_EQ(Find_All(s, "1階").size(), 1u);
            EXPECT_EQ(Find_All(s, "2階").size(), floors == 2 ? 1u : 0u);
            // Zone-row separators: 3 per storey.
            int rows = 0;
            for (const Call& c : s.of("line"))
                if (c.x1 == 53 && c.x2 == 137 && c.y1 == c.y2) ++rows;
            EXPECT_EQ(rows, floors == 1 ? 3 : 6);
            EXPECT_EQ(pp.Table_White_Fill, !s.of("fill_box").empty());
        }
    }
}

TEST(Zone_Diagram, KeyBetweenDAndDPlus30) {
    Recording_Surface s = Sheet();
    Draw_Zone_Diagram(s, Preview_Profile(), 190.5f);
    EXPECT_TRUE(Has_Line(s, "fill_box", 25, 190.5f, 75, 198, RGB(210, 210, 210)));
    EXPECT_TRUE(Has_Line(s, "box", 107.5f, 190.5f, 132.5f, 220.5f, 0));
    EXPECT_AT(s, "Ｘ２", 50 - 4, 190.5f + 3.75f - 2);
    EXPECT_AT(s, "1/4ゾーンの位置関係図", 150, 205.5f - 1.6f);
}

// Minimum rows, amounts and the stored totals.
TEST(Span_Kabe_Table, EntriesAmountsAndTotals) {
    auto p = Project_With(2);
    auto& r = p->Kabe_Ryou;
    p->Kabe_Bairitu(2) = 2.5f;
    // 1F: five X entries, one Y entry; 2F: nothing.
    r.Span_Kabe_N(0, 0) = 5;
    for (int k = 0; k < 5; ++k) {
        r.Span_Kabe_Code(0, 0, k) = 2;
        r.Span_Kabe_Len(0, 0, k) = 91.0f + k;
        r.Span_Kabe_Count(0, 0, k) = 2;
    }
    r.Span_Kabe_N(0, 1) = 1;
    r.Span_Kabe_Code(0, 1, 0) = 2, r.Span_Kabe_Len(0, 1, 0) = 1820, r.Span_Kabe_Count(0, 1, 0) = 1;
    r.Sonzai_Kabe(0, 0) = 1234.9f, r.Sonzai_Kabe(0, 1) = 4560;  // not the sum of the amounts
    Recording_Surface s = Sheet();
    const float T = 155.5f;
    EXPECT_EQ(Draw_Span_Kabe_Table(*p, s, Preview_Profile(), T), T);
    EXPECT_AT(s, Kabe_Sum_Heading, 25, T - 1.5f - 3.8f);
    // 1F: nX 5, nY 3: 55 high; 2F: 3 + 3: 45 high, at x 109.
    EXPECT_TRUE(Has_Line(s, "box", 25, T, 95, T + 55, 0));
    EXPECT_TRUE(Has_Line(s, "box", 109, T, 179, T + 45, 0));
    EXPECT_AT(s, "455", 25 + 69 - 4.5f, T + 7.5f - 1.5f);        // 91 x 2.5 x 2
    const auto bairitu = Find_All(s, "2.5");
    ASSERT_EQ(bairitu.size(), 6u);
    EXPECT_NEAR(bairitu[4].top, T + 27.5f - 1.5f, 1e-3);
    EXPECT_NEAR(bairitu[4].left, 25 + 27 - 4.5f, 1e-3);
    EXPECT_AT(s, "1,820.0", 25 + 41 - 10.5f, T + 37.5f - 1.5f);  // first Y row
    EXPECT_AT(s, "1,234", 25 + 69 - 7.5f, T + 32.5f - 1.5f);     // the stored total, cut
    EXPECT_AT(s, "4,550", 25 + 69 - 7.5f, T + 37.5f - 1.5f);
    EXPECT_AT(s, "4,560", 25 + 69 - 7.5f, T + 52.5f - 1.5f);
    // "方" of X at the middle of the X band, of Y at T + 45.
    const auto ho = Find_All(s, "方");
    ASSERT_EQ(ho.size(), 4u);
    EXPECT_NEAR(ho[0].top, T + 20 - 1.75f, 1e-3);
    EXPECT_NEAR(ho[1].top, T + 45 - 1.75f, 1e-3);
    // 2F: three empty rows a direction, no totals printed.
    EXPECT_EQ(Find_All(s, "2階").size(), 1u);
    EXPECT_EQ(Find_All(s, "存在壁量").size(), 4u);
}

// On paper a table past the sheet's bottom breaks both storey blocks at the
// same row and goes on under its heading and heads on the next sheet; the
// window pages never break.
TEST(Span_Kabe_Table, RowsPastTheSheetGoOnTheNext) {
    auto p = Project_With(2);
    auto& r = p->Kabe_Ryou;
    p->Kabe_Bairitu(1) = 1.0f;
    r.Span_Kabe_N(0, 0) = 41;  // lengths 100.0 .. 140.0
    for (int k = 0; k < 41; ++k)
        r.Span_Kabe_Code(0, 0, k) = 1, r.Span_Kabe_Len(0, 0, k) = 100.0f + k, r.Span_Kabe_Count(0, 0, k) = 1;
    r.Span_Kabe_N(0, 1) = 5;  // lengths 200.0 .. 204.0
    for (int k = 0; k < 5; ++k)
        r.Span_Kabe_Code(0, 1, k) = 1, r.Span_Kabe_Len(0, 1, k) = 200.0f + k, r.Span_Kabe_Count(0, 1, k) = 1;
    r.Sonzai_Kabe(0, 0) = 4321, r.Sonzai_Kabe(0, 1) = 8765;
    const float T = 155.5f;
    // 1F: 49 rows, 245 high; 28 rows (head + 27 entries) fit above 297.
    Recording_Surface paper = Sheet();
    EXPECT_EQ(Draw_Span_Kabe_Table(*p, paper, Printer_Profile(), T), 15.0f);
    ASSERT_EQ(paper.of("new_page").size(), 1u);
    std::size_t page_at = 0;
    for (std::size_t i = 0; i < paper.calls.size(); ++i)
        if (paper.calls[i].kind == "new_page") page_at = i;
    ASSERT_LT(page_at + 1, paper.calls.size());
    EXPECT_EQ(paper.calls[page_at + 1].text, " ");  // the opening blank
    for (const Call& c : paper.calls) {
        EXPECT_LE(c.y1, 297.0f) << c.kind << " " << c.text;
        EXPECT_LE(c.y2, 297.0f) << c.kind << " " << c.text;
    }
    // Nothing lost: every entry and both totals once.
    for (int k = 0; k < 41; ++k) EXPECT_EQ(Find_All(paper, Table_Number(100.0f + k, 1)).size(), 1u) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Find_All(paper, Table_Number(200.0f + k, 1)).size(), 1u) << k;
    EXPECT_EQ(Find_All(paper, "4,321").size(), 1u);
    EXPECT_EQ(Find_All(paper, "8,765").size(), 1u);
    // The heading again on the new sheet; the 28th X entry on its first row.
    const auto headings = Find_All(paper, Kabe_Sum_Heading);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_NEAR(headings[1].top, headings[0].top - (T - 15), 1e-3);
    const auto first = Find(paper, "100.0"), continued = Find(paper, "127.0"), last_before = Find(paper, "126.0");
    ASSERT_TRUE(first && continued && last_before);
    EXPECT_NEAR(continued->top, first->top - (T - 15), 1e-3);
    EXPECT_NEAR(last_before->top, first->top + 5 * 26, 1e-3);
    // Sheet 1: both blocks (1F cut after 28 rows); sheet 2: 1F's other 21 rows under its head.
    EXPECT_TRUE(Has_Line(paper, "box", 25, T, 95, T + 5 * 28, 0));
    EXPECT_TRUE(Has_Line(paper, "box", 109, T, 179, T + 45, 0));
    EXPECT_TRUE(Has_Line(paper, "box", 25, 15, 95, 15 + 5 * 22, 0));
    EXPECT_EQ(Find_All(paper, "1階").size(), 2u);
    EXPECT_EQ(Find_All(paper, "2階").size(), 1u);
    EXPECT_EQ(Find_All(paper, "壁倍率").size(), 3u);

    for (const Page_Profile& pp : {Preview_Profile(), Bord_Profile()}) {
        Recording_Surface window = Sheet();
        EXPECT_EQ(Draw_Span_Kabe_Table(*p, window, pp, T), T);
        EXPECT_EQ(window.of("new_page").size(), 0u);
        EXPECT_TRUE(Has_Line(window, "box", 25, T, 95, T + 5 * 49, 0));
    }
}

// A total never begins a continued sheet: where the break would put a
// direction's "存在壁量" row at the top of the next sheet, under the heading
// and the heads, its last entry row goes on with it (with both storeys' in
// the same break), and the rows above stay. Lengths tell the rows apart:
// 1F X 100.0 .., 1F Y 200.0 .., 2F X 300.0 .., 2F Y 400.0 ..; the totals
// 1,111 and 2,222 (1F), 3,333 and 4,444 (2F).
TEST(Span_Kabe_Table, ATotalGoesOnWithItsLastEntry) {
    struct Case {
        const char* what;
        int floors;
        int n[2][2];  // entries [storey][direction]
        std::vector<const char*> stay, go;  // rows on sheet 1, rows on sheet 2
    };
    // One storey from 155.5 holds 27 body rows on the first sheet, two from 165.5 hold 25.
    const Case cases[] = {
        {"1F Y total at row 26", 2, {{20, 4}, {3, 3}}, {"202.0"}, {"203.0", "2,222"}},
        {"1F X total at row 26", 2, {{25, 5}, {3, 3}}, {"123.0"}, {"124.0", "1,111", "200.0"}},
        {"one storey, Y total at row 28", 1, {{20, 6}, {0, 0}}, {"204.0"}, {"205.0", "2,222"}},
        {"2F Y total at 25 after 1F X total at 26", 2, {{25, 5}, {18, 5}},
         {"122.0", "403.0"}, {"123.0", "124.0", "1,111", "404.0", "4,444"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = Project_With(c.floors);
        auto& r = p->Kabe_Ryou;
        p->Kabe_Bairitu(1) = 1.0f;
        for (int fl = 0; fl < c.floors; ++fl)
            for (int d = 0; d < 2; ++d) {
                r.Span_Kabe_N(fl, d) = static_cast<Integer>(c.n[fl][d]);
                for (int k = 0; k < c.n[fl][d]; ++k) {
                    r.Span_Kabe_Code(fl, d, k) = 1, r.Span_Kabe_Count(fl, d, k) = 1;
                    r.Span_Kabe_Len(fl, d, k) = 100.0f * static_cast<float>(1 + d + 2 * fl) + static_cast<float>(k);
                }
                r.Sonzai_Kabe(fl, d) = 1111.0f * static_cast<float>(1 + d + 2 * fl);
            }
        Recording_Surface paper = Sheet();
        Draw_Span_Kabe_Table(*p, paper, Printer_Profile(), c.floors == 2 ? 165.5f : 155.5f);
        const auto sheets = test::Split_Sheets(paper.calls);
        ASSERT_EQ(sheets.size(), 2u);
        auto sheet_of = [&](const std::string& text) {
            int on = 0;
            for (std::size_t i = 0; i < sheets.size(); ++i)
                for (std::size_t found = sheets[i].find_all(text).size(); found > 0; --found)
                    on = on == 0 ? static_cast<int>(i) + 1 : -1;
            return on;  // 0 nowhere, -1 more than once
        };
        for (const char* t : c.stay) EXPECT_EQ(sheet_of(t), 1) << t;
        for (const char* t : c.go) EXPECT_EQ(sheet_of(t), 2) << t;
        // Every total on the sheet of its direction's last entry.
        for (int fl = 0; fl < c.floors; ++fl)
            for (int d = 0; d < 2; ++d) {
                const int total = sheet_of(Table_Number(r.Sonzai_Kabe(fl, d), 0));
                EXPECT_GT(total, 0) << fl << d;
                EXPECT_EQ(total, sheet_of(Table_Number(r.Span_Kabe_Len(fl, d, c.n[fl][d] - 1), 1))) << fl << d;
            }
    }
}

TEST(Zone_Kabe_Table, RowsPerSurfaceSumsAndTheYAfter) {
    auto p = Project_With(2);
    auto& r = p->Kabe_Ryou;
    p->Kabe_Bairitu(1) = 1.5f;
    // 1F: X1 four entries, X2 one: nX 4; 2F empty.
    r.Zone_Kabe_N(0, 0) = 4;
    for (int k = 0; k < 4; ++k) {
        r.Zone_Kabe_Code(0, 0, k) = 1, r.Zone_Kabe_Len(0, 0, k) = 91, r.Zone_Kabe_Count(0, 0, k) = 1;
    }
    r.Zone_Kabe_N(0, 1) = 1;
    r.Zone_Kabe_Code(0, 1, 0) = 1, r.Zone_Kabe_Len(0, 1, 0) = 182, r.Zone_Kabe_Count(0, 1, 0) = 3;
    r.Sonzai_Kabe_Zone(0, 0) = 546, r.Sonzai_Kabe_Zone(0, 1) = 819, r.Sonzai_Kabe(0, 0) = 1365;
    struct Case { Page_Profile pp; float top_1f; float after; float heading; };
    // 2F block: nX = min rows, nY 2; 1F block: nX 4, nY 2.
    const Case cases[] = {
        {Printer_Profile(), 58 + 45 + 2.5f, 58 + 47.5f + 57.5f, 58 - 1.5f - 3},
        {Preview_Profile(), 58 + 50 + 2.5f, 58 + 52.5f + 57.5f, 58 - 1.5f - 3.8f},
        {Bord_Profile(), 58 + 50 + 2.5f, 58 + 52.5f + 57.5f, 58 - 1 - 3.8f},
    };
    for (const Case& c : cases) {
        Recording_Surface s = Sheet();
        EXPECT_EQ(Draw_Zone_Kabe_Table(*p, s, c.pp, 58), c.after);
        EXPECT_AT(s, Kabe_Sum_Heading, 25, c.heading);
        const float B = c.top_1f;
        EXPECT_TRUE(Has_Line(s, "box", 25, B, 165, B + 55, c.pp.Main_Line_Color));
        EXPECT_TRUE(Has_Line(s, "box", 165, B + 25, 179, B + 35, c.pp.Main_Line_Color));  // X TOTAL
        const auto lens = Find_All(s, "91.0");
        ASSERT_EQ(lens.size(), 4u);
        EXPECT_NEAR(lens[3].top, B + 27.5f - 1.5f, 1e-3);
        EXPECT_AT(s, "182.0", 108 - 7.5f, B + 12.5f - 1.5f);
        EXPECT_AT(s, "1,365", 178 - 7.5f, B + 32.5f - 1.5f);
        EXPECT_AT(s, "546", 80 - 4.5f, B + 32.5f - 1.5f);
        EXPECT_EQ(Find_All(s, "1.5").size(), 5u);
        EXPECT_EQ(c.pp.Table_White_Fill, s.of("fill_box").size() == 6u);
    }
}

TEST(Kabe_Page, ZoneAreasAndTheHandOver) {
    auto p = Project_With(2);
    p->Gaiyou.ZoonMenkeki(0) = "12";
    p->Gaiyou.MonookiMenkeki(0) = "-1";
    p->Gaiyou.ZoonMenkeki(5) = "1234.5㎡";
    p->Gaiyou.MonookiMenkeki(5) = "0.129";
    EXPECT_EQ(Draw_Zone_Area_Table(*p, *std::make_unique<Recording_Surface>(), Printer_Profile(), 15), 58);
    p->Floor_Count = 1;
    EXPECT_EQ(Draw_Zone_Area_Table(*p, *std::make_unique<Recording_Surface>(), Printer_Profile(), 15), 43);
    p->Floor_Count = 2;

    Recording_Surface s = Sheet();
    Draw_Kabe(*p, s, Preview_Profile());
    EXPECT_EQ(s.calls.front().kind, "clear");
    EXPECT_AT(s, Zone_Area_Heading, 25, 15 - 1.5f - 3.8f);
    EXPECT_TRUE(Has_Line(s, "box", 25, 15, 109, 50, 0));
    // 2F block first (rows at 20..35), 1F below (35..50).
    EXPECT_AT(s, "2階", 32 - 2.8f, 27.5f - 1.6f);
    EXPECT_AT(s, "1,234.50", 80 - 12, 22.5f - 1.5f);
    EXPECT_AT(s, "0.12", 80 - 6, 27.5f - 1.5f);
    EXPECT_AT(s, "1,234.62", 80 - 12, 32.5f - 1.5f);
    // 1F X1: the negative storage area shown, so that the total adds up.
    EXPECT_AT(s, "12.00", 66 - 7.5f, 37.5f - 1.5f);
    EXPECT_AT(s, "-1.00", 66 - 7.5f, 42.5f - 1.5f);
    EXPECT_AT(s, "11.00", 66 - 7.5f, 47.5f - 1.5f);
    // Empty boxes: 0.00 areas and totals, no storage cell.
    EXPECT_EQ(Find_All(s, "0.00").size(), 2u * 6);
    // The zone table from 58.
    EXPECT_AT(s, Kabe_Sum_Heading, 25, 58 - 1.5f - 3.8f);
}

TEST(Title_Page, HeadOnPaper) {
    auto p = Project_With(1);
    p->Gaiyou.Title = "山田邸";
    p->Gaiyou.Title_Jimusyo = "";
    p->Gaiyou.Title_Sekkeisya = "";
    Recording_Surface s = Sheet();
    Draw_Title(*p, s, Printer_Profile());
    EXPECT_AT(s, "木造構造計算書", 100 - 39, 22);
    EXPECT_TRUE(Has_Line(s, "box", 52, 28.5f, 147, 30, 0));
    EXPECT_EQ(Title_Version_Line(), "by Tarvelo ver. 2.2.4");
    // 3 mm right-aligned, spacing 5: 21 bytes.
    EXPECT_AT(s, "by Tarvelo ver. 2.2.4", 190 - (1.5f * 1.05f * 20 + 1.5f), 27);
    EXPECT_AT(s, "工 事 名  山田邸", 30, 42);
    EXPECT_AT(s, "事務所名  ", 30, 48);  // the label alone
    EXPECT_AT(s, "設計者名  ", 30, 54);
    EXPECT_AT(s, "設計概要", 30, 60);
    EXPECT_AT(s, "２．偏心率の検討(建築基準法施行令第８２条の６第二号ロに準ずる)", 35, 72);
    EXPECT_AT(s, "平屋建て       N1=(A1+α)･B1-L1             N値=N1", 60, 90);
    EXPECT_AT(s, "２階建ての２階 N2=(A2+α)･B2-L2             N値=N2", 60, 96);
    EXPECT_AT(s, "２階建ての１階 N1=(A1+α)･B1-L1 《L1=L-L2》 N値=N1+N2", 60, 102);
    EXPECT_AT(s, "※２階柱の軸力は直下に柱がない場合(柱ズレ)１ｍ以内に限り１階最寄りの柱に伝達させる", 40, 108);
    EXPECT_EQ(s.of("new_page").size(), 0u);
}

// Where the tables stand in both arrangement modes, one and two storeys.
TEST(Title_Page, TablesChainInBothModes) {
    struct Case { int floors; int mode; float kabe_bottom, next_top; };
    const Case cases[] = {{1, 0, 143, 155.5f}, {2, 0, 153, 165.5f}, {1, 1, 143, 155.5f}, {2, 1, 153, 165.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors * 10 + c.mode);
        auto p = Project_With(c.floors);
        p->Print.HaitiOpt = static_cast<std::int16_t>(c.mode);
        Recording_Surface s = Sheet();
        const Page_Profile pp = Preview_Profile();
        Draw_Title(*p, s, pp);
        EXPECT_TRUE(Has_Line(s, "box", 25, 123, 179, c.kabe_bottom, 0));
        if (c.mode == 0) {
            EXPECT_AT(s, Kabe_Sum_Heading, 25, c.next_top - 1.5f - 3.8f);
            EXPECT_FALSE(Find(s, Balance_Heading));
            EXPECT_TRUE(Find(s, "２．偏心率の検討(建築基準法施行令第８２条の６第二号ロに準ずる)"));
        } else {
            const float B2 = c.next_top + 5 + 20.0f * c.floors;
            EXPECT_TRUE(Has_Line(s, "box", 25, c.next_top, 165, B2, 0));
            EXPECT_TRUE(Has_Line(s, "box", 25, B2 + 10, 75, B2 + 40, 0));  // the key at 190.5 / 220.5
            EXPECT_FALSE(Find(s, Kabe_Sum_Heading));
            EXPECT_TRUE(Find(s, "２．壁配置の検討(国土交通省告示第１３５２号に準ずる)"));
        }
    }
}

// The brace-check page: tops at 10 / 37.5 / 70 (one storey), 10 / 47.5 /
// 100 (two), the eccentricity table from the y after the zone tallies.
TEST(Bord_Page, TablesAndTheEccentricitySlot) {
    static float hensin_top = 0;
    Bord_Tables tables;
    tables.Hensin = [](const Project&, Surface&, const Page_Profile&, float T) {
        hensin_top = T;
        return T + 40;
    };
    for (int floors : {1, 2}) {
        auto p = Project_With(floors);
        Recording_Surface s = Sheet();
        const Bord_Layout at = Draw_Bord_Page(*p, s, Bord_Profile(), tables);
        EXPECT_EQ(at.Kabe_Ryou, 10);
        EXPECT_EQ(at.Balance, floors == 1 ? 37.5f : 47.5f);
        EXPECT_EQ(at.Zone_Kabe, floors == 1 ? 70.0f : 100.0f);
        // Empty tallies: 3 + 2 rows a storey, 52.5 with the gap.
        EXPECT_EQ(at.Hensin, at.Zone_Kabe + 52.5f * floors);
        EXPECT_EQ(hensin_top, at.Hensin);
    }
}

// A block that would run past the bottom of the sheet goes on the next one,
// under the heading again; the window pages never break.
TEST(Zone_Kabe_Table, ABlockPastTheSheetGoesOnTheNext) {
    auto p = Project_With(2);
    auto& r = p->Kabe_Ryou;
    for (int fl : {0, 1}) {
        r.Zone_Kabe_N(fl, 0) = 20;
        for (int k = 0; k < 20; ++k)
            r.Zone_Kabe_Code(fl, 0, k) = 1, r.Zone_Kabe_Len(fl, 0, k) = 91, r.Zone_Kabe_Count(fl, 0, k) = 1;
    }
    r.Zone_Kabe_Len(0, 0, 19) = 1820;  // the last row of 1F
    // Each block 5 x 22 + 25 = 135 high: 2F from 58 to 193; 1F would end at 330.5.
    Recording_Surface paper = Sheet();
    EXPECT_EQ(Draw_Zone_Kabe_Table(*p, paper, Printer_Profile(), 58), 15 + 137.5f);
    ASSERT_EQ(paper.of("new_page").size(), 1u);
    const auto headings = Find_All(paper, Kabe_Sum_Heading);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_NEAR(headings[1].top, 15 - 1.5f - 3, 1e-3);
    EXPECT_AT(paper, "1階", 32 - 3.0625f, 15 + 5 - 3 + 1.75f);
    EXPECT_AT(paper, "1,820.0", 66 - 10.5f, 15 + 12.5f + 95 - 3 + 1.5f);
    // The opening blank starts the new sheet.
    std::size_t page_at = 0;
    for (std::size_t i = 0; i < paper.calls.size(); ++i)
        if (paper.calls[i].kind == "new_page") page_at = i;
    ASSERT_LT(page_at + 1, paper.calls.size());
    EXPECT_EQ(paper.calls[page_at + 1].text, " ");

    for (const Page_Profile& pp : {Preview_Profile(), Bord_Profile()}) {
        Recording_Surface window = Sheet();
        EXPECT_EQ(Draw_Zone_Kabe_Table(*p, window, pp, 58), 58 + 2 * 137.5f);
        EXPECT_EQ(window.of("new_page").size(), 0u);
    }
}

// Counts outside a tally's room (a damaged result) show what the tally holds.
TEST(Zone_Kabe_Table, CountsBeyondTheTallyAreHeld) {
    auto p = Project_With(1);
    p->Kabe_Ryou.Zone_Kabe_N(0, 0) = 999;
    p->Kabe_Ryou.Zone_Kabe_N(0, 2) = -4;
    p->Kabe_Ryou.Span_Kabe_N(0, 0) = 999;
    p->Kabe_Ryou.Span_Kabe_N(0, 1) = -4;
    Recording_Surface s = Sheet();
    // 31 X rows, 2 Y rows on the window page; 41 + 3 rows by direction.
    EXPECT_EQ(Draw_Zone_Kabe_Table(*p, s, Bord_Profile(), 10), 10 + 5 * 33 + 27.5f);
    Draw_Span_Kabe_Table(*p, s, Preview_Profile(), 10);
    EXPECT_TRUE(Has_Line(s, "box", 25, 10, 95, 10 + 5 * (41 + 3 + 3), 0));
}

namespace {

// Storey fl of the existing walls by zone: `x` entries in zone X1 (lengths
// 100.0, 101.0, ...) and `y` in zone Y1 (200.0, 201.0, ...), each one run of
// wall-list row 1; the storey's totals 4,321 (X) and 8,765 (Y).
void Zone_Tally(Project& p, int fl, int x, int y) {
    auto& r = p.Kabe_Ryou;
    p.Kabe_Bairitu(1) = 1.0f;
    r.Zone_Kabe_N(fl, 0) = static_cast<Integer>(x);
    for (int k = 0; k < x; ++k)
        r.Zone_Kabe_Code(fl, 0, k) = 1, r.Zone_Kabe_Len(fl, 0, k) = 100.0f + k, r.Zone_Kabe_Count(fl, 0, k) = 1;
    r.Zone_Kabe_N(fl, 2) = static_cast<Integer>(y);
    for (int k = 0; k < y; ++k)
        r.Zone_Kabe_Code(fl, 2, k) = 1, r.Zone_Kabe_Len(fl, 2, k) = 200.0f + k, r.Zone_Kabe_Count(fl, 2, k) = 1;
    r.Sonzai_Kabe(fl, 0) = 4321, r.Sonzai_Kabe(fl, 1) = 8765;
}

// The lowest point a recorded call reaches on its sheet (a text's cell bottom).
float Lowest(const Call& c) {
    if (c.kind == "text") return c.y1 + c.font_size * 25.4f / 72.0f;
    if (c.kind == "line" || c.kind == "box" || c.kind == "fill_box") return std::max(c.y1, c.y2);
    return 0;
}

}  // namespace

// One storey of 47 rows (260 mm) under the zone areas at 43 would end at 303:
// the whole block starts the next sheet under the heading; nothing of the
// table, not even its heading, stays on the first.
TEST(Zone_Kabe_Table, TheFirstBlockGoesWholeOnTheNextSheet) {
    auto p = Project_With(1);
    Zone_Tally(*p, 0, 31, 16);
    Recording_Surface paper = Sheet();
    Draw_Kabe(*p, paper, Printer_Profile());
    const auto sheets = test::Split_Sheets(paper.calls);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(Find(sheets[0], Zone_Area_Heading));
    EXPECT_FALSE(Find(sheets[0], Kabe_Sum_Heading));
    EXPECT_FALSE(Find(sheets[0], "100.0"));
    const Recording_Surface& s = sheets[1];
    EXPECT_EQ(s.calls.front().text, " ");  // the opening blank starts the sheet
    EXPECT_AT(s, Kabe_Sum_Heading, 25, 15 - 1.5f - 3);
    EXPECT_TRUE(Has_Line(s, "box", 25, 15, 165, 15 + 260, 0));
    EXPECT_AT(s, "1階", 32 - 3.0625f, 15 + 5 - 3 + 1.75f);
    EXPECT_AT(s, "100.0", 66 - 7.5f, 15 + 12.5f - 1.5f);
    EXPECT_AT(s, "130.0", 66 - 7.5f, 15 + 12.5f + 5 * 30 - 1.5f);
    EXPECT_AT(s, "4,321", 178 - 7.5f, 15 + 5 * 31 + 12.5f - 1.5f);
    EXPECT_AT(s, "215.0", 66 - 7.5f, 15 + 5 * 31 + 22.5f + 5 * 15 - 1.5f);  // the last Y row
    EXPECT_AT(s, "8,765", 178 - 7.5f, 15 + 5 * 47 + 22.5f - 1.5f);         // the Y total
    EXPECT_TRUE(Has_Line(s, "box", 165, 15 + 5 * 47 + 15, 179, 15 + 5 * 47 + 25, 0));
    for (const Call& c : paper.calls) EXPECT_LE(Lowest(c), 297.0f) << c.kind << " " << c.text;
}

// 1F of 31 + 31 rows is 335 mm, taller than a sheet: its X part (170 mm)
// still fits under 2F at 105.5; its Y part (165 mm) goes on the next sheet
// under the heading, with the storey in its top band.
TEST(Zone_Kabe_Table, ABlockTallerThanASheetSplitsBetweenItsXAndYParts) {
    auto p = Project_With(2);
    Zone_Tally(*p, 0, 31, 31);
    Recording_Surface paper = Sheet();
    paper.line(0, 0, 1, 0);  // something on the sheet already, as the zone areas are
    EXPECT_EQ(Draw_Zone_Kabe_Table(*p, paper, Printer_Profile(), 58), 15 + 165 + 2.5f);
    const auto sheets = test::Split_Sheets(paper.calls);
    ASSERT_EQ(sheets.size(), 2u);

    const Recording_Surface& first = sheets[0];
    const float B = 58 + 45 + 2.5f;
    EXPECT_TRUE(Has_Line(first, "box", 25, 58, 165, 58 + 45, 0));   // 2F
    EXPECT_TRUE(Has_Line(first, "box", 25, B, 165, B + 170, 0));     // 1F, X part
    EXPECT_TRUE(Has_Line(first, "box", 165, B + 160, 179, B + 170, 0));
    EXPECT_AT(first, "130.0", 66 - 7.5f, B + 12.5f + 5 * 30 - 1.5f);
    EXPECT_AT(first, "4,321", 178 - 7.5f, B + 5 * 31 + 12.5f - 1.5f);
    EXPECT_EQ(Find_All(first, "Ｙ１").size(), 1u);  // 2F's
    EXPECT_FALSE(Find(first, "200.0"));
    EXPECT_EQ(Find_All(first, "存在壁量").size(), 9u);  // 2F's X and Y sums, 1F's X sums

    const Recording_Surface& second = sheets[1];
    EXPECT_AT(second, Kabe_Sum_Heading, 25, 15 - 1.5f - 3);
    EXPECT_TRUE(Has_Line(second, "box", 25, 15, 165, 15 + 165, 0));
    EXPECT_AT(second, "1階", 32 - 3.0625f, 17.5f - 3 + 1.75f);
    EXPECT_AT(second, "Ｙ１", 60 - 3.2f - 0.16f, 17.5f - 3 + 1.6f);
    EXPECT_AT(second, "200.0", 66 - 7.5f, 22.5f - 1.5f);
    EXPECT_AT(second, "230.0", 66 - 7.5f, 22.5f + 5 * 30 - 1.5f);
    EXPECT_AT(second, "8,765", 178 - 7.5f, 15 + 5 * 31 + 7.5f - 1.5f);
    EXPECT_TRUE(Has_Line(second, "box", 165, 15 + 155, 179, 15 + 165, 0));
    EXPECT_FALSE(Find(second, "Ｘ１"));
    EXPECT_FALSE(Find(second, "壁倍率"));
    EXPECT_EQ(Find_All(second, "存在壁量").size(), 3u);
    for (const Call& c : paper.calls) EXPECT_LE(Lowest(c), 297.0f) << c.kind << " " << c.text;
}

// Every label of the key in its strip, on paper and in the preview.
TEST(Zone_Diagram, EachLabelInItsStrip) {
    const float D = 220.5f;
    struct Label { const char* text; float x, y; };
    const Label labels[] = {
        {"Ｘ２", 50, D + 3.75f}, {"Ｘ３", 50, D + 15},      {"Ｘ１", 50, D + 26.25f},
        {"Ｙ１", 101.25f, D + 15}, {"Ｙ３", 120, D + 15}, {"Ｙ２", 138.75f, D + 15},
    };
    for (const Page_Profile& pp : {Printer_Profile(), Preview_Profile()}) {
        const bool paper = pp.Text == Text_Rule::Paper;
        Recording_Surface s = Sheet();
        Draw_Zone_Diagram(s, pp, D);
        // 4 mm, anchor 5: 8 mm wide about x, the cell about y.
        for (const Label& l : labels) EXPECT_AT(s, l.text, l.x - 4, paper ? l.y - 3 + 2 : l.y - 2);
        EXPECT_AT(s, "1/4ゾーンの位置関係図", 150, paper ? D + 15 - 3 + 1.6f : D + 15 - 1.6f);
        EXPECT_TRUE(Has_Line(s, "fill_box", 95, D, 107.5f, D + 30, RGB(210, 210, 210)));
        EXPECT_TRUE(Has_Line(s, "fill_box", 132.5f, D, 145, D + 30, RGB(210, 210, 210)));
        EXPECT_TRUE(Has_Line(s, "fill_box", 25, D + 22.5f, 75, D + 30, RGB(210, 210, 210)));
    }
}
