// The floor-data and eccentricity pages over several sheets: rows that would
// pass the sheet's bottom go on the next sheet under the heading and heads
// again, the rows closing a table stay with its last row, the eccentricity
// table moves whole, and preview sheet n is printed sheet n.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/largest_model.h"
#include "calc/calc_fixture.h"
#include "calc/hensin.h"
#include "checks/report_pages.h"
#include "draw/report_text.h"
#include "eccentricity/centres.h"
#include "eccentricity/floor_sums.h"
#include "examples/sample_house.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using test::Recording_Surface;

namespace {

// A sheet of A4 width and the given height (mm) on a millimetre scale: 297
// is the whole sheet, 287 the printable height of the PDF printer.
Recording_Surface Sheet(float height) {
    Recording_Surface s(2100, height * 10.0, 10);
    s.set_scale_mm();
    return s;
}

// A preview window's surface: some pixels of a screen, scaled to an A4 sheet.
Recording_Surface Preview_Window() {
    Recording_Surface s(600, 850, 96 / 25.4);
    s.set_scale(0, 0, 210, 297);
    return s;
}

// The drawing of each sheet (page breaks separate them) on a surface of the
// same scale, so that its places can be searched.
std::vector<Recording_Surface> Sheets_Of(const Recording_Surface& s) {
    std::vector<Recording_Surface> r(1, s);
    r.back().calls.clear();
    for (const auto& c : s.calls) {
        if (c.kind == "new_page") {
            r.push_back(s);
            r.back().calls.clear();
            continue;
        }
        r.back().calls.push_back(c);
    }
    return r;
}

// What a sheet shows, primitive by primitive with its place: everything but
// the clearing and the opening blank.
std::vector<std::string> Shown(const Recording_Surface& sheet) {
    std::vector<std::string> r;
    for (const auto& c : sheet.calls) {
        if (c.kind == "clear" || (c.kind == "text" && c.text == " ")) continue;
        r.push_back(c.kind + c.text + " " + std::to_string(c.x1) + "," + std::to_string(c.y1) + "," +
                    std::to_string(c.x2) + "," + std::to_string(c.y2));
    }
    return r;
}


// The lowest y the ink of a sheet reaches: a text's cell is one em high, a
// line or box ends at its corners.
float Lowest_Ink(const Recording_Surface& sheet) {
    float low = 0;
    const double unit_px = sheet.units_to_px_y(1.0f);
    for (const auto& c : sheet.calls) {
        if (c.kind == "text") {
            const double em = c.font_size * 25.4 / 72.0 * sheet.dots_per_mm() / unit_px;
            low = std::max(low, c.y1 + static_cast<float>(em));
        } else if (c.kind == "line" || c.kind == "box" || c.kind == "fill_box") {
            low = std::max({low, c.y1, c.y2});
        }
    }
    return low;
}

// The tops of the cells where `text` is drawn on a sheet: its characters one
// after another on one line, each at most a character step from the one
// before, starting right of x_from. A text glued to the one before it (a
// storey label just left of a row's first cell) still counts; unless `whole`
// is false, one that goes on (R1 in R10) does not.
std::vector<float> Tops(const Recording_Surface& sheet, const std::string& text, float x_from = -1e9f,
                        bool whole = true) {
    const auto& c = sheet.calls;
    auto next_char = [&](std::size_t a, std::size_t b) {
        const float step = (c[a].text.size() == 1 ? 1.05f : 2.05f) * c[a].font_size * 0.3528f;
        return c[b].kind == "text" && c[b].y1 == c[a].y1 && c[b].x1 > c[a].x1 && c[b].x1 - c[a].x1 <= step;
    };
    std::vector<float> r;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i].kind != "text" || c[i].x1 <= x_from) continue;
        std::string joined = c[i].text;
        std::size_t j = i;
        while (joined.size() < text.size() && j + 1 < c.size() && next_char(j, j + 1)) joined += c[++j].text;
        if (joined != text) continue;
        if (whole && j + 1 < c.size() && next_char(j, j + 1)) continue;
        r.push_back(c[i].y1);
    }
    return r;
}

// The tops of a storey label ("1階") right of x_from, whatever follows it.
std::vector<float> Label_Tops(const Recording_Surface& sheet, const std::string& label, float x_from) {
    return Tops(sheet, label, x_from, false);
}

std::unique_ptr<Project> Limit_Building(bool outline) {
    auto p = bench::Make_Started_Largest_Model();
    p->Ctl.D_Chk(3) = outline;
    Refresh_Centres(*p);
    return p;
}

std::unique_ptr<Project> Sample_House(bool outline) {
    auto p = test::Build_Sample_House();
    p->Ctl.D_Chk(3) = outline;
    Refresh_Centres(*p);
    return p;
}

// n rooms a storey named R0, R1, ... (2F rooms U0, U1, ...), each one module.
std::unique_ptr<Project> Rooms(int floors, int n) {
    auto p = test::Make_Calc_Project(50, 50, floors);
    for (int fl = 0; fl < floors; ++fl)
        for (int k = 0; k < n; ++k) {
            test::Add_Room(*p, fl, 1, k % 50, k / 50, k % 50 + 1, k / 50 + 1);
            p->Room_Name(fl, k) = (fl == 1 ? "U" : "R") + std::to_string(k);
        }
    return p;
}

const char* const Floor_Heading = "◆ 床関連(重心位置用)の計算";

}  // namespace

// The limit building (2 storeys, 50 x 50 modules, 101 rooms and 49 zone
// vertices a storey, walls on every line) and the sample house, both
// methods, on the whole A4 sheet and on the PDF printer's 287 mm: nothing
// of either page lies below the sheet's bottom, printed or previewed.
TEST(EccentricitySheets, NothingBelowThePrintableBottom) {
    const auto& pages = Program_Report_Pages();
    for (bool outline : {false, true}) {
        for (bool limit : {true, false}) {
            auto p = limit ? Limit_Building(outline) : Sample_House(outline);
            for (Page_Fn page : {pages.Jyuusin, pages.Hensin}) {
                const std::string what = std::string(limit ? "limit" : "sample") + (outline ? " outline" : " rooms") +
                                         (page == pages.Jyuusin ? " floor data" : " eccentricity");
                std::size_t sheets = 0;
                for (float height : {297.0f, 287.0f}) {
                    Recording_Surface s = Sheet(height);
                    page(*p, s, Printer_Profile());
                    const auto all = Sheets_Of(s);
                    for (std::size_t n = 0; n < all.size(); ++n)
                        EXPECT_LE(Lowest_Ink(all[n]), height) << what << ", sheet " << n + 1 << " of " << height;
                    if (height == 297.0f) sheets = all.size();
                }
                for (int n = 1; n <= static_cast<int>(sheets); ++n) {
                    Recording_Surface pv = Preview_Window();
                    page(*p, pv, Preview_Profile(n));
                    EXPECT_LE(Lowest_Ink(pv), 297.0f) << what << ", preview sheet " << n;
                }
                // The sample house keeps its one sheet a page.
                if (!limit) {
                    EXPECT_EQ(sheets, 1u) << what;
                }
            }
        }
    }
}

// With pp.Only_Sheet n a page draws exactly its printed sheet n (nothing past
// the last one), on the printer's and the preview's profile, and the preview
// breaks its sheets where the printer does.
TEST(EccentricitySheets, SheetNIsPrintedSheetN) {
    const auto& pages = Program_Report_Pages();
    for (bool outline : {false, true}) {
        auto p = Limit_Building(outline);
        for (Page_Fn page : {pages.Jyuusin, pages.Hensin}) {
            std::vector<std::vector<std::string>> texts[2];
            for (int profile = 0; profile < 2; ++profile) {
                Page_Profile pp = profile == 0 ? Printer_Profile() : Preview_Profile();
                pp.Only_Sheet = 0;
                Recording_Surface all = Sheet(297);
                page(*p, all, pp);
                const auto sheets = Sheets_Of(all);
                ASSERT_GE(sheets.size(), 2u);
                EXPECT_NE(all.calls.back().kind, "new_page");
                for (int n = 1; n <= static_cast<int>(sheets.size()) + 1; ++n) {
                    pp.Only_Sheet = n;
                    Recording_Surface one = Sheet(297);
                    page(*p, one, pp);
                    ASSERT_EQ(Sheets_Of(one).size(), 1u) << n;
                    if (n <= static_cast<int>(sheets.size())) {
                        EXPECT_EQ(Shown(one), Shown(sheets[n - 1])) << "sheet " << n << " profile " << profile;
                        texts[profile].push_back(one.texts());
                        if (profile == 0) continue;
                        // The preview window shows the sheet the printer prints.
                        Recording_Surface window = Preview_Window();
                        page(*p, window, Preview_Profile(n));
                        EXPECT_EQ(window.texts(), one.texts()) << "preview window, sheet " << n;
                    } else {
                        EXPECT_TRUE(Shown(one).empty()) << "past the last sheet";
                    }
                }
            }
            EXPECT_EQ(texts[0], texts[1]) << "the preview breaks where the printer does";
        }
    }
}

// Room rows: a storey of 88 rooms ends with its Total at 295 on one sheet; at
// 89 its last room would leave the Total at 298, so that room goes on the
// next sheet with it, under the page heading, the heads and the storey label.
TEST(EccentricitySheets, FloorRowsGoOnUnderTheHeadingWithTheirTotal) {
    const auto& pages = Program_Report_Pages();
    auto fits = Rooms(1, 88);
    Recording_Surface one = Sheet(297);
    pages.Jyuusin(*fits, one, Printer_Profile());
    ASSERT_EQ(Sheets_Of(one).size(), 1u);
    EXPECT_EQ(Tops(one, "Total"), std::vector<float>{292});  // base line 295

    auto p = Rooms(1, 89);
    Recording_Surface s = Sheet(297);
    pages.Jyuusin(*p, s, Printer_Profile());
    const auto sheets = Sheets_Of(s);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(Tops(sheets[0], "R87"), std::vector<float>{288});  // base line 291, the last on sheet 1
    EXPECT_TRUE(Tops(sheets[0], "R88").empty());
    EXPECT_TRUE(Tops(sheets[0], "Total").empty());
    const auto& next = sheets[1];
    EXPECT_EQ(Tops(next, Floor_Heading), std::vector<float>{10.5f});
    EXPECT_EQ(Tops(next, "A(㎡)"), std::vector<float>{22});  // heads at 25
    EXPECT_EQ(Label_Tops(next, "1階", 20), std::vector<float>{27});  // label and first row at 30
    EXPECT_EQ(Tops(next, "R88"), std::vector<float>{27});
    EXPECT_EQ(Tops(next, "Total"), std::vector<float>{31});  // 4 mm below the last room

    // Two full storeys: every room once, in order, 3 mm apart on a sheet;
    // the 1F Total and the cumulated row below the 1F's last room.
    auto two = Rooms(2, 101);
    for (float height : {297.0f, 287.0f}) {
        Recording_Surface t = Sheet(height);
        pages.Jyuusin(*two, t, Printer_Profile());
        const auto parts = Sheets_Of(t);
        int last_sheet = 0;
        float last_top = 0;
        for (const char* storey : {"U", "R"}) {
            for (int k = 0; k < 101; ++k) {
                const std::string name = storey + std::to_string(k);
                int found = 0;
                for (int n = 0; n < static_cast<int>(parts.size()); ++n)
                    for (float top : Tops(parts[n], name)) {
                        ++found;
                        if (n == last_sheet) {
                            EXPECT_TRUE(k == 0 || top == last_top + 3) << name;
                        } else {
                            EXPECT_EQ(top, 27) << name << " opens sheet " << n + 1;
                        }
                        last_sheet = n, last_top = top;
                    }
                EXPECT_EQ(found, 1) << name;
            }
            const auto totals = Tops(parts[last_sheet], "Total");
            ASSERT_FALSE(totals.empty());
            EXPECT_EQ(totals.back(), last_top + 4) << storey;
        }
        const auto cumulated = Tops(parts.back(), "(" + Format_Value(Calc_Floor_Sums(*two).AW[0], 2, 0) + ")");
        ASSERT_EQ(cumulated.size(), 1u);
        EXPECT_FLOAT_EQ(cumulated[0], last_top + 7.2f);
    }
}

// Vertex rows of the outline method go on the same way: the limit
// building's 1F vertices continue under the heading at 25 with the label.
TEST(EccentricitySheets, OutlineRowsGoOnUnderTheHeading) {
    auto p = Limit_Building(true);
    Recording_Surface s = Sheet(297);
    Program_Report_Pages().Jyuusin(*p, s, Printer_Profile());
    const auto sheets = Sheets_Of(s);
    ASSERT_EQ(sheets.size(), 2u);
    const auto& next = sheets[1];
    EXPECT_EQ(Tops(next, Floor_Heading), std::vector<float>{10.5f});
    EXPECT_EQ(Tops(next, "No.(i)"), std::vector<float>{22});
    EXPECT_EQ(Label_Tops(next, "1階", 20), std::vector<float>{26});  // label at 29, first row at 30
    const auto totals = Tops(next, "Total");
    ASSERT_EQ(totals.size(), 1u);
    const auto last = Tops(next, "49", 30);  // the row numbers end at 39
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.front() + 4, totals[0]);  // the last vertex row, then its Total
    // The 1F table began on the first sheet below the 2F one.
    EXPECT_EQ(Label_Tops(sheets[0], "2階", 20).size(), 1u);
    EXPECT_EQ(Label_Tops(sheets[0], "1階", 20).size(), 1u);
}

namespace {

// The listed lines of a rigidity table on a sheet: the tops of their labels
// ("Y" at x 35 for the X table, "X" at 113 for the Y table).
std::vector<float> Line_Rows(const Recording_Surface& sheet, const char* letter, float x) {
    std::vector<float> r;
    for (const auto& c : sheet.calls)
        if (c.kind == "text" && c.text == letter && std::fabs(c.x1 - x) < 0.01f) r.push_back(c.y1);
    return r;
}

// The boxes of the eccentricity table on a sheet.
std::vector<test::Call> Boxes(const Recording_Surface& sheet) { return sheet.of("box"); }

}  // namespace

// Rigidity rows: the limit building's 102 listed lines of each table run on
// to a second sheet under "◆ 剛心計算" and the block's heads; each table's
// Σ row follows the last row of the longer table 4 mm down.
TEST(EccentricitySheets, RigidityRowsGoOnUnderTheirHeadings) {
    auto p = Limit_Building(false);
    Recording_Surface s = Sheet(297);
    Program_Report_Pages().Hensin(*p, s, Printer_Profile());
    const auto sheets = Sheets_Of(s);
    ASSERT_EQ(sheets.size(), 2u);
    for (auto [letter, x] : {std::pair{"Y", 35.0f}, std::pair{"X", 113.0f}}) {
        std::size_t rows = 0;
        for (const auto& sheet : sheets) {
            const auto at = Line_Rows(sheet, letter, x);
            rows += at.size();
            for (std::size_t k = 1; k < at.size(); ++k)
                if (at[k] != at[k - 1] + 3) {
                    EXPECT_EQ(at[k], at[k - 1] + 16) << "the next storey's block";
                }
        }
        std::size_t listed = 0;
        for (int fl = 0; fl <= 1; ++fl)
            for (int line = 0; line <= 50; ++line) listed += Line_Rigidity(*p, fl, letter[0] == 'Y' ? 0 : 1, line) > 0;
        EXPECT_EQ(rows, listed) << letter;
    }
    const auto& next = sheets[1];
    EXPECT_EQ(Tops(next, "◆ 剛心計算"), std::vector<float>{10.5f});
    EXPECT_EQ(next.find_all("X方向").size(), 1u);
    const auto rows = Line_Rows(next, "Y", 35);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 26);  // first row at 29, 9 mm below the block's top at 20
    const auto labels = Label_Tops(next, "1階", 20);  // the block's, then the eccentricity table's
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], 26);
    const auto sigma = Line_Rows(next, "Σ", 35);
    ASSERT_EQ(sigma.size(), 1u);
    EXPECT_EQ(sigma[0], rows.back() + 4);
    // The eccentricity table whole below it.
    ASSERT_EQ(Boxes(next).size(), 1u);
    EXPECT_TRUE(Boxes(sheets[0]).empty());
}

// Two storeys of 31 listed X lines each leave the last Σ row at 259.5 and
// the eccentricity table would end at 302: it moves whole to the next
// sheet, its heading at the top (base line 13.5) and its box from 17 to 47,
// printed and previewed.
TEST(EccentricitySheets, EccentricityTableMovesWhole) {
    auto p = test::Make_Calc_Project(50, 50, 2);
    for (int fl = 0; fl <= 1; ++fl) {
        for (int y = 0; y <= 30; ++y) test::X_Walls(*p, fl, y, 1, 2, 1);
        test::Y_Walls(*p, fl, 0, 1, 30, 1);
    }
    Refresh_Centres(*p);
    for (Page_Profile pp : {Printer_Profile(), Preview_Profile(0)}) {
        Recording_Surface s = Sheet(297);
        Program_Report_Pages().Hensin(*p, s, pp);
        const auto sheets = Sheets_Of(s);
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(Line_Rows(sheets[0], "Σ", 35).size(), 2u);
        EXPECT_TRUE(Line_Rows(sheets[1], "Σ", 35).empty());
        EXPECT_TRUE(Boxes(sheets[0]).empty());
        EXPECT_EQ(Tops(sheets[0], "◆ 偏心率の検討  ※Re≦0.3でOK").size(), 0u);
        ASSERT_EQ(Boxes(sheets[1]).size(), 1u);
        EXPECT_EQ(Boxes(sheets[1])[0].y1, 17);
        EXPECT_EQ(Boxes(sheets[1])[0].y2, 47);
        EXPECT_EQ(sheets[1].find_all("◆ 偏心率の検討  ※Re≦0.3でOK").size(), 1u);
        EXPECT_LE(Lowest_Ink(sheets[0]), 297);
    }
    // Two lines fewer: the table ends at 296 on the first sheet.
    test::X_Walls(*p, 0, 29, 1, 2, 0);
    test::X_Walls(*p, 0, 30, 1, 2, 0);
    Refresh_Centres(*p);
    Recording_Surface fits = Sheet(297);
    Program_Report_Pages().Hensin(*p, fits, Printer_Profile());
    EXPECT_EQ(Sheets_Of(fits).size(), 1u);
}
