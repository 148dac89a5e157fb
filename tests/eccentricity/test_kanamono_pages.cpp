#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "calc/calc_fixture.h"
#include "checks/report_pages.h"
#include "draw/report_text.h"
#include "eccentricity/kanamono_pages.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using test::Make_Calc_Project;
using test::Recording_Surface;

namespace {

std::unique_ptr<Project> Columns(int upper, int lower) {
    auto p = Make_Calc_Project(10, 10, upper > 0 || lower < 0 ? 2 : 1);
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    auto place = [&](int fl, int count) {
        for (int k = 0; k < count; ++k) p->Hashira(fl, k % 11, k / 11) = Hashira_Kuda;
    };
    place(1, upper);
    place(0, lower < 0 ? -lower : lower);
    return p;
}

std::vector<Kanamono_Place> Places(const Project& p, int* pages = nullptr) {
    std::vector<Kanamono_Place> r;
    const int n = Walk_Kanamono(p, [&](const Kanamono_Place& at) { r.push_back(at); }, [](int) {});
    if (pages) *pages = n;
    return r;
}


// Texts with character spacing are drawn a character at a time (blanks only
// advance): search the run of characters without blanks.
std::string Unblanked(const std::string& x) {
    std::string r;
    for (char c : x)
        if (c != ' ') r += c;
    return r;
}
bool Has(const std::vector<std::string>& t, const std::string& x) {
    std::string j;
    for (const auto& c : t) j += c;
    return Unblanked(j).find(Unblanked(x)) != std::string::npos;
}

// The drawing of each sheet: every primitive but the clearing, the breaks and
// the opening blank, with its place.
using Sheet_Drawing = std::vector<std::string>;
std::vector<Sheet_Drawing> Sheets(const Recording_Surface& s) {
    std::vector<Sheet_Drawing> r(1);
    for (const auto& c : s.calls) {
        if (c.kind == "new_page") r.emplace_back();
        if (c.kind == "clear" || c.kind == "new_page" || (c.kind == "text" && c.text == " ")) continue;
        r.back().push_back(c.kind + c.text + std::to_string(c.x1) + "," + std::to_string(c.y1) + "," +
                           std::to_string(c.x2) + "," + std::to_string(c.y2));
    }
    return r;
}

}  // namespace

TEST(KanamonoPages, SixteenBlocksAPage) {
    struct Case {
        const char* what;
        int upper, lower, pages;
        Kanamono_Place first_lower;  // page, band, slot of the first 1F block
    } cases[] = {
        {"sixteen fill a page", 0, 16, 1, {1, 3, 3, 0, 0, 0}},
        {"the seventeenth opens page 2", 0, 17, 2, {1, 0, 0, 0, 0, 0}},
        {"1F opens a new band", 5, -3, 1, {1, 2, 0, 0, 0, 0}},
        {"no 2F column leaves band 0 empty", 0, -2, 1, {1, 1, 0, 0, 0, 0}},
        {"2F ending a page puts 1F on the next", 16, -1, 2, {2, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto p = Columns(c.upper, c.lower);
        int pages = 0;
        const auto at = Places(*p, &pages);
        EXPECT_EQ(pages, c.pages) << c.what;
        const auto lower = std::find_if(at.begin(), at.end(), [](const auto& a) { return a.Fl == 0; });
        ASSERT_NE(lower, at.end()) << c.what;
        if (std::string(c.what) == "sixteen fill a page") {
            EXPECT_EQ(at.back().Band, 3);
            EXPECT_EQ(at.back().Slot, 3);
        } else if (std::string(c.what) == "the seventeenth opens page 2") {
            EXPECT_EQ(at.back().Page, 2);
            EXPECT_EQ(at.back().Band, 0);
            EXPECT_EQ(at.back().Slot, 0);
        } else {
            EXPECT_EQ(lower->Page, c.first_lower.Page) << c.what;
            EXPECT_EQ(lower->Band, c.first_lower.Band) << c.what;
            EXPECT_EQ(lower->Slot, c.first_lower.Slot) << c.what;
        }
    }
}

TEST(KanamonoPages, PreviewPageEqualsPrintedSheet) {
    for (auto [upper, lower] : {std::pair{0, 0}, std::pair{0, 17}, std::pair{16, -5}, std::pair{7, -40}}) {
        auto p = Columns(upper, lower);
        Recording_Surface printer;
        Draw_Kanamono_Pages(*p, printer, Printer_Profile());
        const auto sheets = Sheets(printer);
        int pages = 0;
        Places(*p, &pages);
        ASSERT_EQ(static_cast<int>(sheets.size()), pages);
        EXPECT_TRUE(printer.calls.empty() || printer.calls.back().kind != "new_page");
        for (int n = 1; n <= pages + 1; ++n) {
            Recording_Surface pv;
            Program_Report_Pages().Kanamono(*p, pv, Preview_Profile(n));
            const auto shown = Sheets(pv);
            ASSERT_EQ(shown.size(), 1u);
            if (n <= pages) EXPECT_EQ(shown[0], sheets[n - 1]) << "page " << n;
            else EXPECT_TRUE(shown[0].empty());
        }
    }
    // No column: one page with its heading and footer only.
    auto none = Columns(0, 0);
    Recording_Surface s;
    Draw_Kanamono_Pages(*none, s, Printer_Profile());
    std::string all;
    for (const auto& c : s.texts()) all += c;
    EXPECT_EQ(all, "Page-1接合金物の算定");
}

TEST(KanamonoPages, BlockTexts) {
    auto p = Columns(0, 0);
    p->Floor_Count = 2;
    p->Hashira(1, 3, 5) = Hashira_Toosi;
    p->Hashira(0, 3, 5) = Hashira_Toosi;
    p->Hashira(0, 4, 5) = Hashira_Kuda;
    auto& k = p->Kanamono;
    k.Dezumi_Flag(0, 0, 3, 5) = 1;
    k.N_A(0, 0, 3, 5) = -0.5f;
    k.N_Value(1, 0, 3, 5) = 1.25f;
    k.N_Zure(1, 4, 5) = 0.35f;
    k.N_Sum(0, 3, 5) = 2.125f;
    k.Kanamono(0, 3, 5) = 1, k.Kanamono(1, 3, 5) = 2;  // upper hardware stronger
    k.N_Max(1, 3, 5) = 1.6f, k.N_Max(0, 3, 5) = 0.5f;
    k.Kanamono(0, 4, 5) = Kanamono_Not_Computed;
    k.N_Max(0, 4, 5) = 5.6f;
    Recording_Surface s;
    Draw_Kanamono_Pages(*p, s, Printer_Profile());
    const auto t = s.texts();
    for (const char* x : {"<2F> X3 - Y5", "<1F> X3 - Y5", "<1F> X4 - Y5", "Ｘ (出)", "Ｙ (中)", "-0.50", "1.25",
                          "(0.35)", "2.13", "ろ⇒(は)", "8.50", "?", "30.00", "N2or(柱ｽﾞﾚ)", "Ｎ値=N1+N2", "Ｎ値=N2",
                          "A2", "A1"})
        EXPECT_TRUE(Has(t, x)) << x;
    // The 2F block shows its own letter; 5.3 x N when the print option says so.
    p->Print.Opt_Tai = 1;
    const auto v = Kanamono_Block_Verdict(*p, 0, 4, 5);
    EXPECT_EQ(v.Letters, "?");
    EXPECT_EQ(v.Capacity, Format_Pattern(5.3f * 5.6f, "0.00"));
    EXPECT_EQ(Kanamono_Block_Verdict(*p, 1, 3, 5).Letters, "は");
    p->Print.Opt_Tai = 0;
    k.N_Max(0, 4, 5) = 0;
    EXPECT_EQ(Kanamono_Block_Verdict(*p, 0, 4, 5).Capacity, "0.00");
    // One storey: rows 7 and 8 blank, row 8 reads Ｎ値=N1.
    p->Floor_Count = 1;
    Recording_Surface one;
    Draw_Kanamono_Pages(*p, one, Printer_Profile());
    const auto t1 = one.texts();
    EXPECT_TRUE(Has(t1, "Ｎ値=N1"));
    EXPECT_FALSE(Has(t1, "N2or(柱ｽﾞﾚ)"));
    EXPECT_FALSE(Has(t1, "(0.35)"));
    EXPECT_TRUE(Has(t1, "ろ"));  // the upper storey's code counts only with two storeys
    EXPECT_FALSE(Has(t1, "ろ⇒(は)"));
}

namespace {

// Where `text` stands in the band whose top is at `band_top`, slot 0: its row
// (0..10) and its part, 'L' the label column, 'X' or 'Y' a half of the
// block, 'B' the block's whole width (rows 0, 9, 10). One entry a place.
std::vector<std::pair<int, char>> Places_Of(const Recording_Surface& s, const std::string& text, float band_top) {
    std::vector<std::pair<int, char>> r;
    for (const auto& at : s.find_all(text)) {
        const float middle = at.top + 1.5f;  // 3 mm texts
        if (middle < band_top || middle > band_top + 55) continue;
        const int row = static_cast<int>((middle - band_top) / 5.0f);
        char part = at.left < 44 ? 'L' : at.left < 61.5f ? 'X' : at.left < 79 ? 'Y' : '?';
        if (part != 'L' && (row == 0 || row >= 9)) part = 'B';
        r.emplace_back(row, part);
    }
    return r;
}

}  // namespace

// Every text of a 1F block of two storeys in its row and its half: A, α, B,
// L and N of each direction, N2 from the 2F column above, N1 + N2, and the
// labels of the rows.
TEST(KanamonoPages, EachTermInItsRowAndHalf) {
    auto p = Columns(0, 0);
    p->Floor_Count = 2;
    p->Hashira(1, 3, 5) = Hashira_Kuda;
    p->Hashira(0, 3, 5) = Hashira_Kuda;
    auto& k = p->Kanamono;
    for (int d = 0; d <= 1; ++d) {
        const float v = 1.0f + static_cast<float>(d);  // X 1.xx, Y 2.xx
        k.N_A(0, d, 3, 5) = v + 0.11f;
        k.N_Alpha(0, d, 3, 5) = v + 0.22f;
        k.N_B(0, d, 3, 5) = v + 0.33f;
        k.N_L(0, d, 3, 5) = v + 0.44f;
        k.N_Value(0, d, 3, 5) = v + 0.55f;
        k.N_Value(1, d, 3, 5) = v + 0.66f;
        k.N_Sum(d, 3, 5) = v + 0.77f;
    }
    k.Dezumi_Flag(0, 1, 3, 5) = 1;
    Recording_Surface s;
    Draw_Kanamono_Pages(*p, s, Printer_Profile());
    // The 2F block fills band 0, the 1F block opens band 1 (top 80).
    struct Case {
        const char* text;
        int row;
        char part;
    } cases[] = {
        {"<1F> X3 - Y5", 0, 'B'}, {"Ｘ (中)", 1, 'X'}, {"Ｙ (出)", 1, 'Y'},
        {"1.11", 2, 'X'},         {"2.11", 2, 'Y'},    {"1.22", 3, 'X'},   {"2.22", 3, 'Y'},
        {"1.33", 4, 'X'},         {"2.33", 4, 'Y'},    {"1.44", 5, 'X'},   {"2.44", 5, 'Y'},
        {"1.55", 6, 'X'},         {"2.55", 6, 'Y'},    {"1.66", 7, 'X'},   {"2.66", 7, 'Y'},
        {"1.77", 8, 'X'},         {"2.77", 8, 'Y'},
        {"<階>柱座標", 0, 'L'},   {"方向(位置)", 1, 'L'}, {"A1", 2, 'L'},  {"α補正", 3, 'L'},
        {"B1", 4, 'L'},           {"L1", 5, 'L'},      {"N1", 6, 'L'},     {"N2or(柱ｽﾞﾚ)", 7, 'L'},
        {"Ｎ値=N1+N2", 8, 'L'},   {"接合耐力kN", 9, 'L'}, {"告示表三符号", 10, 'L'},
    };
    for (const auto& c : cases) {
        const auto at = Places_Of(s, c.text, 80);
        ASSERT_EQ(at.size(), 1u) << c.text;
        EXPECT_EQ(at[0].first, c.row) << c.text;
        EXPECT_EQ(at[0].second, c.part) << c.text;
    }
    // The 2F block above: its own N in row 6, no N2 or N1 + N2 rows.
    EXPECT_EQ(Places_Of(s, "1.66", 20), (std::vector<std::pair<int, char>>{{6, 'X'}}));
    EXPECT_TRUE(Places_Of(s, "1.77", 20).empty());
}
