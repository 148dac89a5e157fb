#include <gtest/gtest.h>

#include <memory>

#include "draw/report_text.h"
#include "drawings/cad/cad_surface.h"
#include "drawings/cad/jw_fusezu.h"
#include "drawings/cad/jw_jikugumi.h"
#include "drawings/cad/jwc_writer.h"
#include "examples/sample_house.h"

using namespace tarvelo;

namespace {

struct Cad_Surface_Test : ::testing::Test {
    std::unique_ptr<Cad_Buffer> b = std::make_unique<Cad_Buffer>();
    void SetUp() override { Init_Cad(*b); }
};

}  // namespace

TEST_F(Cad_Surface_Test, LinesBoxesAndArcsAreMirroredInYWithTheirLayerPenAndStyle) {
    Cad_Surface s(*b, 0.01f);
    s.cad_lines = {1, 3};
    s.draw_style = 2;
    s.draw_width = 15;  // widths and colours count for nothing
    s.line(1, 2, 3, 4, RGB(255, 0, 0));
    ASSERT_EQ(b->Cad_Line_Count, 1);
    EXPECT_EQ(b->Cad_Line_X1(0), 1);
    EXPECT_EQ(b->Cad_Line_Y1(0), -2);
    EXPECT_EQ(b->Cad_Line_X2(0), 3);
    EXPECT_EQ(b->Cad_Line_Y2(0), -4);
    EXPECT_EQ(b->Cad_Line_Layer(0), 1);
    EXPECT_EQ(b->Cad_Line_Pen(0), 3);
    EXPECT_EQ(b->Cad_Line_Style(0), 2);

    // A filled box is its outline, as is a plain one.
    s.cad_lines = {0, 4};
    s.draw_style = 0;
    s.fill_box(10, 20, 12, 22, RGB(0, 0, 0));
    s.box(10, 20, 12, 22, RGB(0, 0, 0));
    ASSERT_EQ(b->Cad_Line_Count, 9);
    for (int k = 1; k < 9; ++k) {
        EXPECT_EQ(b->Cad_Line_Pen(k), 4);
        EXPECT_LE(b->Cad_Line_Y1(k), -20);
        EXPECT_GE(b->Cad_Line_Y1(k), -22);
    }

    // A full circle and an arc: mirrored, the arc from 0.5 to 1 runs from -1 to -0.5.
    s.circle(5, 6, 1.8f, 0);
    s.circle(5, 6, 2, 0, 0.5f, 1.0f);
    ASSERT_EQ(b->Cad_Arc_Count, 2);
    EXPECT_EQ(b->Cad_Arc_Y(0), -6);
    EXPECT_EQ(b->Cad_Arc_Start(0), 0);
    EXPECT_EQ(b->Cad_Arc_End(0), 0);
    EXPECT_EQ(b->Cad_Arc_Start(1), -1.0f);
    EXPECT_EQ(b->Cad_Arc_End(1), -0.5f);
    EXPECT_EQ(b->Cad_Arc_Pen(1), 4);
}

TEST_F(Cad_Surface_Test, AHatchedBoxIsItsDashedHatchWithoutOutline) {
    const float Sc = 0.01f;
    Cad_Surface s(*b, Sc);
    s.fill_style = 2;  // any hatch
    // A storey panel on paper (y down): base line at 70, 3000 mm above it at 40.
    s.box(20, 70, 56.4f, 40, RGB(0, 128, 0));
    auto direct = std::make_unique<Cad_Buffer>();
    Init_Cad(*direct);
    Set_Hach(*direct, 0, 1, 1, 20, -70, 56.4f, -40, Sc);
    ASSERT_GT(direct->Cad_Line_Count, 4);
    ASSERT_EQ(b->Cad_Line_Count, direct->Cad_Line_Count);
    for (int k = 0; k < b->Cad_Line_Count; ++k) {
        EXPECT_EQ(b->Cad_Line_Style(k), 1);
        EXPECT_EQ(b->Cad_Line_X1(k), direct->Cad_Line_X1(k));
        EXPECT_EQ(b->Cad_Line_Y1(k), direct->Cad_Line_Y1(k));
        EXPECT_EQ(b->Cad_Line_X2(k), direct->Cad_Line_X2(k));
        EXPECT_EQ(b->Cad_Line_Y2(k), direct->Cad_Line_Y2(k));
    }
}

TEST_F(Cad_Surface_Test, ReportTextsGoWholeByTheirAnchorAndThePageOpensWithoutABlank) {
    Cad_Surface s(*b, 0.01f);
    const Page_Profile pp = Cad_Profile();
    Begin_Report_Page(s, pp);
    EXPECT_EQ(b->Cad_Moji_Count, 0);
    s.cad_texts.layer = 2;
    Report_Text(s, pp, "１階", 12.5f, 30, 3.5f, 80, 5, 10, 0, RGB(196, 0, 0));
    Report_Text(s, pp, "", 1, 1, 3, 100, 5, 0);  // an empty text is no element
    ASSERT_EQ(b->Cad_Moji_Count, 1);
    EXPECT_EQ(b->Cad_Moji_Te(0), "１階");
    EXPECT_EQ(b->Cad_Moji_X(0), 12.5f);
    EXPECT_EQ(b->Cad_Moji_Y(0), -30);
    EXPECT_EQ(b->Cad_Moji_Si(0), 3.5f);
    EXPECT_EQ(b->Cad_Moji_Sc(0), 80);
    EXPECT_EQ(b->Cad_Moji_Po(0), 5);
    EXPECT_EQ(b->Cad_Moji_Pi(0), 10);
    EXPECT_EQ(b->Cad_Moji_Layer(0), 2);
    EXPECT_EQ(b->Cad_Moji_Pen(0), 1);
}

TEST_F(Cad_Surface_Test, APolygonOverTheCapacityCountsEveryEdgeLeftOut) {
    Cad_Surface s(*b, 0.01f);
    for (int k = 0; k < Cad_Buffer::Max_Line - 1; ++k) s.line(0, 0, 1, 1);
    s.polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(b->Cad_Line_Count, Cad_Buffer::Max_Line + 1);
    EXPECT_EQ(b->Dropped_Lines, 2);
}

// The exports draw the printed sheets, but what the print dialog sets for
// paper (colours, a sheet per storey, the sheets' scales, masks under the
// texts) changes nothing in the drawing.
TEST(Cad_Export_Options, ThePrintDialogsOptionsChangeNothing) {
    auto p = test::Build_Sample_House();
    p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    auto b = std::make_unique<Cad_Buffer>();
    auto files = [&] {
        Init_Cad(*b);
        Cad_Fusezu(*p, *b, 100);
        std::string plan = Jwc_Bytes(*b, 100);
        Init_Cad(*b);
        Cad_Jikugumi(*p, *b, 100);
        return std::make_pair(plan, Jwc_Bytes(*b, 100));
    };
    // A borrowed N value whose colour is no colour: on paper, in colour, that
    // column square is left out; the drawing keeps it.
    ASSERT_GT(p->Hashira(0, 0, 0), 0);
    p->Kanamono.N_Zure(0, 0, 0) = -1;
    p->Print.Col_Chk_F = p->Print.Col_Chk_J = true;
    p->Print.Check2 = false;
    const auto before = files();
    p->Print.Col_Chk_F = p->Print.Col_Chk_J = false;
    p->Print.Check2 = true;
    p->Print.Combo1 = p->Print.Combo2 = "200";
    const auto after = files();
    EXPECT_TRUE(before.first == after.first);
    EXPECT_TRUE(before.second == after.second);
    EXPECT_GT(before.first.size(), 5000u);
    EXPECT_GT(before.second.size(), 5000u);
}
