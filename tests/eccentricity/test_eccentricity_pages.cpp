#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "calc/calc_fixture.h"
#include "calc/hensin.h"
#include "checks/preview.h"
#include "checks/report_pages.h"
#include "draw/report_text.h"
#include "eccentricity/floor_sums.h"
#include "eccentricity/hensin_page.h"
#include "eccentricity/hensin_table.h"
#include "eccentricity/jyuusin_page.h"
#include "support/recording_surface.h"

using namespace tarvelo;
using test::Add_Room;
using test::Make_Calc_Project;
using test::Recording_Surface;
using test::Set_Outline;

namespace {

std::vector<std::string> Texts(const Recording_Surface& s) {
    std::vector<std::string> r;
    for (const auto& c : s.calls)
        if (c.kind == "text" && c.text != " ") r.push_back(c.text);
    return r;
}

// The page's texts read one after another. A text with character spacing is
// drawn a character at a time (blanks only advance), so texts are compared as
// their run of characters without blanks.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& t : v)
        for (char c : t)
            if (c != ' ') s += c;
    return s;
}

// Whether `run` stands in `all` as consecutive texts.
bool Has_Run(const std::vector<std::string>& all, const std::vector<std::string>& run) {
    return Joined(all).find(Joined(run)) != std::string::npos;
}

int Count(const std::vector<std::string>& all, const std::string& x) {
    const std::string j = Joined(all);
    int n = 0;
    for (auto at = j.find(x); at != std::string::npos; at = j.find(x, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(FloorData, WorkedRoomRowsCutTheirDigits) {
    auto p = Make_Calc_Project(8, 6, 1);
    p->Yuka_Type_Weight(5) = 11, p->Yuka_Type_Height(5) = 1.5f;
    p->Yuka_Type_Weight(6) = 18, p->Yuka_Type_Height(6) = 0;
    Add_Room(*p, 0, 5, 2, 1, 4, 3);
    Add_Room(*p, 0, 6, 4, 3, 2, 1);  // corners in the other order
    p->Room_Name(0, 0) = "和室";
    p->Room_Name(0, 1) = "*隠す";
    Recording_Surface s;
    Draw_Jyuusin_Page(*p, s, Printer_Profile());
    const auto t = Texts(s);
    EXPECT_TRUE(Has_Run(t, {"和室", "X 2", "Y 1", "-", "X 4", "Y 3", "3.31", "0.71", "2.36", "11.0", "26.02",
                            "2.730", "71.05", "1.820", "47.36"}))
        << Joined(t);
    // A name starting with "*" prints nothing; the row still counts.
    EXPECT_TRUE(Has_Run(t, {"X 4", "Y 3", "-", "X 2", "Y 1", "3.31", "1.00", "3.31", "18.0", "59.62", "2.730",
                            "162.77", "1.820", "108.51"}))
        << Joined(t);
    const auto sums = Calc_Floor_Sums(*p);
    EXPECT_TRUE(Has_Run(t, {"Total", Format_Value(sums.Room_AW[0], 2, 0), Format_Value(sums.Room_AWX[0], 2, 0),
                            Format_Value(sums.Room_AWY[0], 2, 0)}));
    EXPECT_EQ(Count(t, "1階"), 1);
    EXPECT_EQ(Count(t, "2階"), 0);
    // One storey: no cumulated row, storey 2 stays 0.
    EXPECT_EQ(Count(t, "("), 6);  // heading, note and four column heads only
    EXPECT_EQ(sums.AW[1], 0.0f);
    EXPECT_EQ(sums.AW[0], sums.Room_AW[0]);
}

TEST(FloorData, TwoStoreysCumulateTheFirstFloor) {
    auto p = Make_Calc_Project(8, 6, 2);
    Add_Room(*p, 0, 1, 0, 0, 4, 2);
    Add_Room(*p, 1, 2, 0, 0, 2, 2);  // ceiling 1.05: reduction 0.50
    Recording_Surface s;
    Draw_Jyuusin_Page(*p, s, Preview_Profile());
    const auto t = Texts(s);
    const auto sums = Calc_Floor_Sums(*p);
    EXPECT_FLOAT_EQ(sums.Room_AW[1], 1.82f * 1.82f * 0.5f);
    EXPECT_EQ(sums.AW[0], sums.Room_AW[0] + sums.Room_AW[1]);
    EXPECT_EQ(sums.AW[1], sums.Room_AW[1]);
    // 2F table first, 1F total its own rooms, then the cumulated row.
    const std::string j = Joined(t);
    ASSERT_LT(j.find("2階"), j.find("1階"));
    ASSERT_NE(j.find("1階"), std::string::npos);
    EXPECT_TRUE(Has_Run(t, {"0.50"}));
    EXPECT_TRUE(Has_Run(t, {"Total", Format_Value(sums.Room_AW[0], 2, 0), Format_Value(sums.Room_AWX[0], 2, 0),
                            Format_Value(sums.Room_AWY[0], 2, 0), "(" + Format_Value(sums.AW[0], 2, 0) + ")",
                            "(" + Format_Value(sums.AWX[0], 2, 0) + ")",
                            "(" + Format_Value(sums.AWY[0], 2, 0) + ")"}))
        << Joined(t);
    // Drawing again gives the same page.
    Recording_Surface again;
    Draw_Jyuusin_Page(*p, again, Preview_Profile());
    EXPECT_EQ(Texts(again), t);
}

TEST(FloorData, NameRuleCountsShiftJisBytes) {
    struct Case {
        std::string name, shown;
        float height;
    } cases[] = {
        {"居間", "居間", 3.0f},
        {"*納戸", "", 3.0f},
        {"123456789012", "123456789012", 2.75f},     // 12 bytes
        {"12345678901234", "12345678901234", 2.5f},  // 14 bytes
        {"あいうえおかきくけこ", "あいうえおかきく", 2.5f},  // cut at 16 bytes
        {"123456789012345あい", "123456789012345あ", 2.5f},  // 17 bytes
        {"", "", 3.0f},
    };
    for (const auto& c : cases) {
        const auto cell = Room_Name_Text(c.name);
        EXPECT_EQ(cell.Text, c.shown) << c.name;
        EXPECT_EQ(cell.Height, c.height) << c.name;
    }
}

TEST(FloorData, WorkedOutlineRowsAndSums) {
    auto p = Make_Calc_Project(8, 6, 1);
    Set_Outline(*p, 0, {{0, 0}, {0, 4}, {6, 4}, {6, 0}});
    p->Ctl.D_Chk(3) = true;
    Recording_Surface s;
    Draw_Jyuusin_Page(*p, s, Printer_Profile());
    const auto t = Texts(s);
    EXPECT_TRUE(Has_Run(t, {" 1", "X 0", "Y 4", "0.00", "3.64", "5.46", "0.00", "3.64", "0.00"})) << Joined(t);
    EXPECT_TRUE(Has_Run(t, {" 4", "X 0", "Y 0", "0.00", "0.00", "0.00", "0.00", "3.64", "0.00"})) << Joined(t);
    EXPECT_TRUE(Has_Run(t, {"Total", "39.74", "-325.55", "-217.03"})) << Joined(t);
    const auto sums = Calc_Floor_Sums(*p);
    EXPECT_NEAR(std::fabs(sums.Sx[0]) / 6 / 19.87f, 2.73f, 0.001f);
    EXPECT_NEAR(std::fabs(sums.Sy[0]) / 6 / 19.87f, 1.82f, 0.001f);
    // The page writes nothing into the outline (no closing copies).
    EXPECT_EQ(p->Gaiku_X(0, 4), 0);
}

TEST(FloorData, BadRowsAndTinyOutlinesKeepThePageGoing) {
    auto p = Make_Calc_Project(8, 6, 1);
    Add_Room(*p, 0, 1, 0, 0, 2, 2);
    Add_Room(*p, 0, 12, 0, 0, 2, 2);  // floor type outside the list
    Add_Room(*p, 0, 1, 0, 0, 60, 2);  // grid line outside the grid
    const auto sums = Calc_Floor_Sums(*p);
    EXPECT_FLOAT_EQ(sums.Room_AW[0], 1.82f * 1.82f);
    Set_Outline(*p, 0, {{0, 0}, {4, 0}});
    p->Ctl.D_Chk(3) = true;
    EXPECT_EQ(Floor_Sa_Total(*p, 0), 0.0f);
    p->Gaiku_N(0) = 80;  // more vertices than an outline can hold
    Recording_Surface s;
    Draw_Jyuusin_Page(*p, s, Printer_Profile());
    EXPECT_TRUE(Has_Run(Texts(s), {"Total", "0.00", "0.00", "0.00"}));
}

namespace {

// A two-storey building whose X and Y results all differ.
std::unique_ptr<Project> Hensin_Project() {
    auto p = Make_Calc_Project(8, 6, 2);
    auto& h = p->Hensin;
    for (int fl = 0; fl <= 1; ++fl) {
        const float k = static_cast<float>(fl);
        h.Jyuusin_X(fl) = 12345 + k, h.Jyuusin_Y(fl) = 2000 + k;
        h.Gousin_X(fl) = 3100 + k, h.Gousin_Y(fl) = 4200 + k;
        h.Hensin_Ex(fl) = 1.111f + k, h.Hensin_Ey(fl) = 2.222f + k;
        h.Neji_KR(fl) = 123.45f + k;
        h.Dan_Rx(fl) = 5.555f + k, h.Dan_Ry(fl) = 6.666f + k;
    }
    h.Hensin_Rx(0) = -1, h.Hensin_Ry(0) = 0;
    h.Hensin_Rx(1) = 0.3f, h.Hensin_Ry(1) = std::nextafter(0.3f, 1.0f);
    return p;
}

}  // namespace

TEST(HensinTable, VerdictsAtTheBound) {
    EXPECT_STREQ(Hensin_Verdict(-1), "---");
    EXPECT_STREQ(Hensin_Verdict(0), "OK");
    EXPECT_STREQ(Hensin_Verdict(0.3f), "OK");
    EXPECT_STREQ(Hensin_Verdict(std::nextafter(0.3f, 1.0f)), "NG");
}

TEST(HensinTable, RowsOnEveryProfile) {
    auto p = Hensin_Project();
    for (const auto& pp : {Printer_Profile(), Preview_Profile(), Bord_Profile()}) {
        Recording_Surface s;
        const float bot = Draw_Hensin_Table(*p, s, pp, 100);
        EXPECT_FLOAT_EQ(bot, 100 + pp.Offsets.Hensin_Top + 30);
        const auto t = Texts(s);
        // 1F first: X row G K e re Re, KR in between.
        EXPECT_TRUE(Has_Run(t, {"1階", "X", "Y", "12.345", "2.000", "3.100", "4.200", "1.111", "2.222", "123.45",
                                "5.555", "6.666", "0.000", "---", "OK"}))
            << Joined(t);
        EXPECT_TRUE(Has_Run(t, {"2階", "X", "Y", "12.346", "2.001", "3.101", "4.201", "2.111", "3.222", "124.45",
                                "6.555", "7.666", "0.300", "0.300", "OK", "NG"}))
            << Joined(t);
        // The box and its left edge.
        const auto boxes = s.of("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FLOAT_EQ(boxes[0].x1, pp.Offsets.Hensin_Left);
        EXPECT_NEAR(boxes[0].x2, pp.Offsets.Hensin_Left + 148.9f, 1e-3);
        // Only the brace-check page paints "NG" red.
        for (const auto& c : s.of("text"))
            if (c.text == "NG") {
                EXPECT_EQ(c.color, pp.Ng_Color);
            }
    }
    EXPECT_EQ(Bord_Profile().Ng_Color, RGB(255, 0, 0));
    EXPECT_EQ(Printer_Profile().Ng_Color, RGB(0, 0, 0));
    p->Floor_Count = 1;
    Recording_Surface one;
    EXPECT_FLOAT_EQ(Draw_Hensin_Table(*p, one, Printer_Profile(), 0), 9.5f + 20);
    EXPECT_EQ(Count(Texts(one), "2階"), 0);
}

TEST(HensinPage, GravityRowsOfTheOutlineMethod) {
    auto p = Hensin_Project();
    Set_Outline(*p, 0, {{0, 0}, {0, 4}, {6, 4}, {6, 0}});          // 19.87 m2
    Set_Outline(*p, 1, {{0, 0}, {6, 0}, {6, 2}, {0, 2}});          // anticlockwise: -9.94 m2
    p->Ctl.D_Chk(3) = true;
    const auto sums = Calc_Floor_Sums(*p);
    Recording_Surface s;
    Draw_Hensin_Page(*p, s, Printer_Profile());
    const auto t = Texts(s);
    const float aw2 = 9.94f * 11.0f;
    const float sx2 = std::fabs(sums.Sx[1] * 11.0f / 6.0f), sy2 = std::fabs(sums.Sy[1] * 11.0f / 6.0f);
    EXPECT_TRUE(Has_Run(t, {"2階", "12.346", Format_Value(sx2, 2, 0), "/", Format_Value(aw2, 2, 0), "2.001",
                            Format_Value(sy2, 2, 0), "/", Format_Value(aw2, 2, 0)}))
        << Joined(t);
    const float aw1 = aw2 + 19.87f * 18.0f;
    const float sx1 = sx2 + std::fabs(sums.Sx[0] * 18.0f / 6.0f);
    EXPECT_TRUE(Has_Run(t, {"1階", "12.345", Format_Value(sx1, 2, 0), "/", Format_Value(aw1, 2, 0)})) << Joined(t);
    EXPECT_TRUE(Has_Run(t, {"=Σ1/6･Sx･W", "/", "(A･W) ", "Gy[m]", "Σ1/6･Sy･W"}));
    // The table follows the section.
    EXPECT_TRUE(Has_Run(t, {"◆ 偏心率の検討  ※Re≦0.3でOK"}));
}

TEST(HensinPage, RoomMethodReadsTheFloorSumsWithoutTheFloorPage) {
    auto p = Hensin_Project();
    Add_Room(*p, 0, 1, 0, 0, 4, 2);
    Add_Room(*p, 1, 1, 0, 0, 2, 2);
    const auto sums = Calc_Floor_Sums(*p);
    Recording_Surface s;
    Program_Report_Pages().Hensin(*p, s, Preview_Profile());
    const auto t = Texts(s);
    EXPECT_TRUE(Has_Run(t, {"1階", "12.345", Format_Value(sums.AWX[0], 2, 0), "/", Format_Value(sums.AW[0], 2, 0)}))
        << Joined(t);
    EXPECT_TRUE(Has_Run(t, {"2階", "12.346", Format_Value(sums.AWX[1], 2, 0), "/", Format_Value(sums.AW[1], 2, 0)}))
        << Joined(t);
    EXPECT_EQ(s.calls.front().kind, "clear");
    EXPECT_EQ(Preview_Page(Program_Report_Pages(), 4), &Draw_Jyuusin_Page);
}

TEST(HensinPage, PreviewStartsFromCentresOfThisModel) {
    // Results left by an earlier model (the plan display was off since).
    auto p = Make_Calc_Project(8, 6, 1);
    Set_Outline(*p, 0, {{0, 0}, {0, 6}, {8, 6}, {8, 0}});
    Add_Room(*p, 0, 1, 0, 0, 8, 6);
    test::X_Walls(*p, 0, 0, 1, 8, 3);
    test::Y_Walls(*p, 0, 0, 1, 6, 3);
    test::Y_Walls(*p, 0, 8, 1, 6, 1);
    auto fresh = Make_Calc_Project(8, 6, 1);
    *fresh = *p;
    Calc_Jyuusin_Selected(*fresh);
    Calc_Gousin(*fresh);
    Calc_Hensin(*fresh);
    ASSERT_GE(fresh->Hensin.Hensin_Rx(0), 0.0f);
    p->Hensin.Jyuusin_X(0) = 99999, p->Hensin.Hensin_Rx(0) = 0.9f;
    Start_Preview(*p, 0);
    EXPECT_EQ(p->Hensin.Jyuusin_X(0), fresh->Hensin.Jyuusin_X(0));
    EXPECT_EQ(p->Hensin.Hensin_Rx(0), fresh->Hensin.Hensin_Rx(0));
    EXPECT_EQ(p->Hensin.Neji_KR(0), fresh->Hensin.Neji_KR(0));
}

namespace {

// Whether `text` is drawn on paper on the row of base line y (anchors 1-3:
// the cell's top 3 mm above it), starting right of x1 and left of x2: in a
// column that ends at x2 right of one that ends at x1.
bool In_Cell(const Recording_Surface& s, const std::string& text, float y, float x1, float x2) {
    for (const auto& at : s.find_all(text))
        if (std::fabs(at.top - (y - 3)) < 0.01f && at.left > x1 && at.left < x2) return true;
    return false;
}

// One storey on 910 mm modules: X walls of multiplier 2.0 on Y line 0 over
// 8 spans (kx 14560) and of 1.0 on Y line 6 over 4 spans (kx 3640); Y walls
// of 1.5 on X line 0 over 6 spans (ky 8190) and of 2.0 on X line 8 over 3
// spans (ky 5460). Centre of rigidity: Ky = 3640 x 5460 / 18200 = 1092,
// Kx = 5460 x 7280 / 13650 = 2912.
std::unique_ptr<Project> Rigidity_Project() {
    auto p = Make_Calc_Project(8, 6, 1);
    test::X_Walls(*p, 0, 0, 1, 8, 3);
    test::X_Walls(*p, 0, 6, 1, 4, 1);
    test::Y_Walls(*p, 0, 0, 1, 6, 2);
    test::Y_Walls(*p, 0, 8, 1, 3, 3);
    Calc_Gousin(*p);
    return p;
}

}  // namespace

// The rigidity tables by worked numbers, each in its row and column: rows of
// the one block at 59.5 and 62.5, the Σ row at 66.5; the X table's columns
// end at 52, 65, 80, 95 and 110, the Y table's 78 mm further right.
TEST(GousinTables, WorkedRowsInTheirRowsAndColumns) {
    auto p = Rigidity_Project();
    ASSERT_FLOAT_EQ(p->Hensin.Gousin_Y(0), 1092);
    ASSERT_FLOAT_EQ(p->Hensin.Gousin_X(0), 2912);
    Recording_Surface s = test::Mm_Sheet();
    Draw_Hensin_Page(*p, s, Printer_Profile());
    struct Case {
        const char* text;
        float y, from, to;
    } cases[] = {
        // Y line 0: kx 14.560, ly 0, kx·ly 0, ly' -1.092, kx·ly'2 = 14560 x 1092^2 / 10^9.
        {"14.560", 59.5f, 40, 52},    {"0.000", 59.5f, 52, 65},
        {"0.000", 59.5f, 65, 80},   {"-1.092", 59.5f, 80, 95},    {"17.362", 59.5f, 95, 110},
        // Y line 6: ly 5.460, kx·ly 19.874, ly' 4.368, kx·ly'2 = 3640 x 4368^2 / 10^9.
        {"Y 6", 62.5f, 34, 40},     {"3.640", 62.5f, 40, 52},     {"5.460", 62.5f, 52, 65},
        {"19.874", 62.5f, 65, 80},  {"4.368", 62.5f, 80, 95},     {"69.449", 62.5f, 95, 110},
        // Σ: Kx_Sum, KxLy_Sum and the second moments KRx.
        {"Σ", 66.5f, 34, 40},       {"18.200", 66.5f, 40, 52},    {"19.874", 66.5f, 65, 80},
        {"86.811", 66.5f, 95, 110},
        // X line 0 and X line 8 beside them, and the Y table's Σ.
        {"X 0", 59.5f, 112, 118},   {"8.190", 59.5f, 118, 130},   {"-2.912", 59.5f, 158, 173},
        {"69.449", 59.5f, 173, 188}, {"X 8", 62.5f, 112, 118},    {"5.460", 62.5f, 118, 130},
        {"7.280", 62.5f, 130, 143}, {"39.748", 62.5f, 143, 158},  {"4.368", 62.5f, 158, 173},
        {"104.173", 62.5f, 173, 188}, {"13.650", 66.5f, 118, 130}, {"39.748", 66.5f, 143, 158},
        {"173.622", 66.5f, 173, 188},
    };
    for (const auto& c : cases) EXPECT_TRUE(In_Cell(s, c.text, c.y, c.from, c.to)) << c.text << " at " << c.y;
    // The distance columns of the Σ row stay empty.
    for (float from : {52.0f, 80.0f, 130.0f, 158.0f})
        for (const auto& t : s.of("text"))
            EXPECT_FALSE(std::fabs(t.y1 - 63.5f) < 0.01f && t.x1 > from + 1 && t.x1 < from + 14) << t.text;
}

// The outline method's storey weight is the number read from its text, a
// double: the products are taken in double and the running sums kept as
// Singles. 1F 4 x 3 modules (9.94 m2, weight 18) under a 2F of 2 x 2
// (3.31 m2, weight 11): ΣAW = 3.31 x 11 + 9.94 x 18 is 215.32999 in double,
// stored as the Single 215.329987 (215.33 were the products Singles); the
// 2F row alone shows 3.31 x 11.
TEST(HensinPage, OutlineWeightIsADouble) {
    auto p = Make_Calc_Project(8, 6, 2);
    Set_Outline(*p, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    Set_Outline(*p, 1, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    p->Ctl.D_Chk(3) = true;
    Recording_Surface s = test::Mm_Sheet();
    Draw_Hensin_Page(*p, s, Printer_Profile());
    // 2F row at 22, 1F row at 25; ΣAW ends at 105 and 165.
    EXPECT_TRUE(In_Cell(s, "36.41", 22, 90, 105));
    EXPECT_TRUE(In_Cell(s, "215.32", 25, 90, 105));
    EXPECT_TRUE(In_Cell(s, "215.32", 25, 150, 165));
    // A weight beyond the Single range leaves the sums as they were.
    p->Gaiyou.Omomi(1) = "1e39";
    Recording_Surface big = test::Mm_Sheet();
    Draw_Hensin_Page(*p, big, Printer_Profile());
    EXPECT_TRUE(In_Cell(big, "0.00", 22, 90, 105));
    EXPECT_TRUE(In_Cell(big, Format_Value(9.94f * 18.0f, 2, 0), 25, 90, 105));
}
