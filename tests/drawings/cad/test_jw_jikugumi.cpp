/*
 * Tests the elevation export, which lays one elevation into the CAD buffer for each grid line that
 * carries walls on either storey. It also tests the click handler, which asks for the scale and
 * then for the file. The checks cover lines and texts per layer, solid and dashed styles, title
 * text and placement, the step between elevations, and the hatch and braces each panel kind gets.
 * The fixture and several cases set the symbol strings, because wall symbols and hardware letters
 * are taken from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawings/cad/jw_export_frame.h"
#include "drawings/cad/jw_jikugumi.h"
#include "examples/sample_house.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Elevation_Export : ::testing::Test {
    Scripted_Ui hooks;
    std::unique_ptr<Project> p = Build_Sample_House();
    std::unique_ptr<Cad_Buffer> b = std::make_unique<Cad_Buffer>();
    // Kabe_Fugou and Kanamono_Moji give the symbol and letter texts drawn on the elevations;
    // without them those texts would have nothing to show.
    void SetUp() override {
        Attach_Ui(*p, hooks);
        p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
        p->Kanamono_Moji = "いろはにほへとちりぬ?";
    }
};

}  // namespace

// Every line is drawn with pen 1, no arcs are drawn and the buffer drops nothing, so the counts
// below cover the whole drawing.
TEST_F(Elevation_Export, SampleHouseCountsPerLayerAndAttributes) {
    Init_Cad(*b);
    Cad_Jikugumi(*p, *b, 100);
    std::map<int, int> lines, texts;
    std::map<int, int> styles;
    for (int k = 0; k < b->Cad_Line_Count; ++k) {
        ++lines[b->Cad_Line_Layer(k)];
        ++styles[b->Cad_Line_Style(k)];
        EXPECT_EQ(b->Cad_Line_Pen(k), 1);
    }
    for (int k = 0; k < b->Cad_Moji_Count; ++k) ++texts[b->Cad_Moji_Layer(k)];
    EXPECT_EQ(b->Cad_Arc_Count, 0);
    EXPECT_EQ(b->dropped(), 0);
    // Every line on layer 0; hatch lines dashed, the rest solid.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(styles.size(), 2u);
    // As laid for the sample house (regression figures).
    EXPECT_EQ(lines[0], 1278);
    EXPECT_EQ(styles[1], 48);
    EXPECT_EQ(texts[0], 82);  // wall symbols, grid labels, titles
    EXPECT_EQ(texts[2], 64);  // hardware letters
    // One title per elevation: as many as grid lines with walls.
    int titles = 0, walled = 0;
    for (int k = 0; k < b->Cad_Moji_Count; ++k)
        titles += b->Cad_Moji_Te(k).find("通り軸組図 S=1/100") != std::string::npos;
    // dir 0 walks the Y grid lines (0..Grid_NY) with the X positions along each one, and dir 1
    // walks the other way. i and j are swapped to match, so Kabe is always indexed as (storey,
    // dir, i, j).
    for (int dir = 0; dir < 2; ++dir)
        for (int tn = 0; tn <= (dir == 0 ? p->Grid_NY : p->Grid_NX); ++tn) {
            bool any = false;
            for (int c = 0; c <= (dir == 0 ? p->Grid_NX : p->Grid_NY); ++c) {
                const int i = dir == 0 ? c : tn, j = dir == 0 ? tn : c;
                // A grid line counts as walled when any span on it is nonzero on either storey, so
                // a wall on the upper storey alone still earns the line its elevation.
                any = any || p->Kabe(0, dir, i, j) > 0 || p->Kabe(1, dir, i, j) > 0;
            }
            walled += any;
        }
    EXPECT_EQ(titles, walled);
    EXPECT_EQ(walled, 8);
}

TEST_F(Elevation_Export, LayoutOfTheFirstElevation) {
    Init_Cad(*b);
    Cad_Jikugumi(*p, *b, 100);
    // The first elevation's title stands 15 mm under the lower storey's base line at y = 40.
    int first = -1;
    for (int k = 0; k < b->Cad_Moji_Count && first < 0; ++k)
        if (b->Cad_Moji_Te(k).find("通り軸組図") != std::string::npos) first = k;
    ASSERT_GE(first, 0);
    // The first title sits at 40 - 15 = 25, with pitch 20 and size 3.4.
    EXPECT_NEAR(b->Cad_Moji_Y(first), 40 - 15, 0.001);
    EXPECT_EQ(b->Cad_Moji_Pi(first), 20);
    EXPECT_NEAR(b->Cad_Moji_Si(first), 3.4f, 0.001);
    // The upper storey's columns stand on y = 70 (base line 40 + 3000 mm at 1/100).
    bool upper_column = false;
    for (int k = 0; k < b->Cad_Line_Count; ++k)
        upper_column = upper_column || std::fabs(b->Cad_Line_Y1(k) - 98.5f) < 0.001f;  // w(2850) of the upper storey
    EXPECT_TRUE(upper_column);
}

TEST_F(Elevation_Export, NoWallsGiveAnEmptyDrawingAndTheScaleIsClamped) {
    auto empty = New_Project(&hooks);
    Init_Cad(*b);
    // A project without walls has no walled grid line, so no elevation and not even a title is
    // laid.
    Cad_Jikugumi(*empty, *b, 100);
    EXPECT_EQ(b->Cad_Line_Count + b->Cad_Moji_Count + b->Cad_Arc_Count, 0);

    // An answer of 1000 is held at 500, and the titles show the held scale.
    hooks.inputs = {"1000"};
    Jw_Jiku_Click(*p, *b);  // file question cancelled
    int titles500 = 0;
    for (int k = 0; k < b->Cad_Moji_Count; ++k)
        titles500 += b->Cad_Moji_Te(k).find("S=1/500") != std::string::npos;
    EXPECT_GT(titles500, 0);
}

// Jiku_Type(1) sets the panel kind for wall symbol 1. A Kabe value of 1 + 10 * foot keeps the
// symbol in the units digit and the foot flag in the tens. Kinds 20, 24 and 31 get dashed hatching
// and kinds 1 and 11 do not, with 0, 1 or 2 braces as listed.
TEST_F(Elevation_Export, PanelKindsGetHatchAndTheirBraces) {
    struct Case {
        Integer kind;
        int foot;
        bool hatch;
        int braces;
    };
    const Case cases[] = {{20, 0, true, 0}, {24, 1, true, 1}, {31, 0, true, 2}, {1, 0, false, 1}, {11, 1, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto q = New_Project(&hooks);
        q->Floor_Count = 1;
        q->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
        q->Jiku_Type(1) = c.kind;
        q->Hashira(0, 0, 0) = 1;
        q->Hashira(0, 2, 0) = 1;
        // Spans 1 and 2 on Y0 lie between the columns at 0 and 2 and form one run, so the symbol
        // is drawn once.
        q->Kabe(0, 0, 1, 0) = 1 + 10 * c.foot;
        q->Kabe(0, 0, 2, 0) = 1 + 10 * c.foot;
        Init_Cad(*b);
        Cad_Jikugumi(*q, *b, 100);
        int dashed = 0, diagonal = 0;
        for (int k = 0; k < b->Cad_Line_Count; ++k) {
            if (b->Cad_Line_Style(k) == 1) ++dashed;
            else if (b->Cad_Line_X1(k) != b->Cad_Line_X2(k) && b->Cad_Line_Y1(k) != b->Cad_Line_Y2(k)) ++diagonal;
        }
        EXPECT_EQ(dashed > 0, c.hatch);
        EXPECT_EQ(diagonal, c.braces);
        int symbols = 0;
        for (int k = 0; k < b->Cad_Moji_Count; ++k) symbols += b->Cad_Moji_Te(k) == "①";
        EXPECT_EQ(symbols, 1);  // one run between the two columns
    }
}

// Only Y0 and Y3 carry walls, so exactly two elevations are laid.
TEST_F(Elevation_Export, EachElevationStepsByTheLineLengthPlus15) {
    // The default grid (line 0 at 500 mm, twenty 910 mm modules) at 1/100: 187 + 15 mm a step.
    auto q = New_Project(&hooks);
    q->Floor_Count = 1;
    for (int j : {0, 3}) {
        q->Hashira(0, 0, j) = 1;
        q->Hashira(0, 1, j) = 1;
        q->Kabe(0, 0, 1, j) = 1;
    }
    Init_Cad(*b);
    Cad_Jikugumi(*q, *b, 100);
    std::vector<int> titles;
    for (int k = 0; k < b->Cad_Moji_Count; ++k)
        if (b->Cad_Moji_Te(k).find("通り軸組図") != std::string::npos) titles.push_back(k);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(b->Cad_Moji_Te(titles[0]), "Y0通り軸組図 S=1/100");
    EXPECT_EQ(b->Cad_Moji_Te(titles[1]), "Y3通り軸組図 S=1/100");
    // The step is the grid length at 1/100 plus 15: (500 + 20 × 910) mm = 18700 mm becomes 187,
    // and 187 + 15 = 202.
    EXPECT_NEAR(b->Cad_Moji_X(titles[1]) - b->Cad_Moji_X(titles[0]),
                q->Grid_X(q->Grid_NX) * 0.01f + 15, 0.001);
    EXPECT_NEAR(b->Cad_Moji_X(titles[1]) - b->Cad_Moji_X(titles[0]), 202, 0.001);
    // A one-storey building: the only storey's base line at 40 + 30 mm.
    EXPECT_NEAR(b->Cad_Moji_Y(titles[0]), 70 - 15, 0.001);
}
