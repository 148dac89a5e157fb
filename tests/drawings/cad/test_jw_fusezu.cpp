#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <sstream>

#include "drawings/cad/jw_export_frame.h"
#include "drawings/cad/jw_fusezu.h"
#include "examples/sample_house.h"
#include "files/background_reader.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Layer_Counts {
    std::map<int, int> lines, arcs, texts;
};

Layer_Counts Count(const Cad_Buffer& b) {
    Layer_Counts c;
    for (int k = 0; k < b.Cad_Line_Count; ++k) ++c.lines[b.Cad_Line_Layer(k)];
    for (int k = 0; k < b.Cad_Arc_Count; ++k) ++c.arcs[b.Cad_Arc_Layer(k)];
    for (int k = 0; k < b.Cad_Moji_Count; ++k) ++c.texts[b.Cad_Moji_Layer(k)];
    return c;
}

int Find_Text(const Cad_Buffer& b, const std::string& te) {
    for (int k = 0; k < b.Cad_Moji_Count; ++k)
        if (b.Cad_Moji_Te(k) == te) return k;
    return -1;
}

struct Plan_Export : ::testing::Test {
    Scripted_Ui hooks;
    std::unique_ptr<Project> p = Build_Sample_House();
    std::unique_ptr<Cad_Buffer> b = std::make_unique<Cad_Buffer>();
    Temp_Dir dir;
    void SetUp() override {
        Attach_Ui(*p, hooks);
        p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
        p->Kanamono_Moji = "いろはにほへとちりぬ?";
    }
};

}  // namespace

TEST_F(Plan_Export, SampleHouseLinesArcsAndTextsPerLayer) {
    Init_Cad(*b);
    Cad_Fusezu(*p, *b, 100);
    const Layer_Counts c = Count(*b);
    ASSERT_EQ(p->Floor_Count, 2);
    // Grid lines (layer 1) of both storeys, dotted, pen 1.
    const int grid = 2 * (p->Grid_NX + 1 + p->Grid_NY + 1);
    EXPECT_EQ(c.lines.at(1), grid);
    // Hardware letters (layer 2): one per column of each storey; circles: the through columns.
    int columns = 0, through = 0;
    for (int fl = 0; fl < 2; ++fl)
        for (int i = 0; i <= p->Grid_NX; ++i)
            for (int j = 0; j <= p->Grid_NY; ++j) {
                columns += p->Hashira(fl, i, j) > 0;
                through += p->Hashira(fl, i, j) == Hashira_Toosi;
            }
    EXPECT_EQ(c.texts.at(2), columns);
    EXPECT_EQ(c.arcs.at(0), through);
    EXPECT_EQ(c.arcs.size(), 1u);
    // Layer 0 by pen: wall-list rules (pen 1), wall spans and the brace-foot
    // triangles of three lines (pen 2), column squares and storey boxes (pen 3).
    int spans = 0;
    std::set<int> rows;
    for (int fl = 0; fl < 2; ++fl)
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i <= p->Grid_NX; ++i)
                for (int j = 0; j <= p->Grid_NY; ++j)
                    if (const int m = p->Kabe(fl, d, i, j) % 10; m > 0) {
                        ++spans;
                        rows.insert(m);
                    }
    const int used = static_cast<int>(rows.size());
    std::map<int, int> pens;
    for (int k = 0; k < b->Cad_Line_Count; ++k)
        if (b->Cad_Line_Layer(k) == 0) ++pens[b->Cad_Line_Pen(k)];
    const int triangles = 4, symbols = 32;  // as the sample house is drawn
    EXPECT_EQ(pens, (std::map<int, int>{{1, 6 + used}, {2, spans + 3 * triangles}, {3, 4 * (columns + 2)}}));
    EXPECT_EQ(c.lines.at(0), 269);
    // Texts on layer 0: heading and subtitle; per storey the grid labels and the
    // storey label; the wall symbols; the list's caption, heads and three per row.
    EXPECT_EQ(c.texts.at(0), 2 + 2 * (p->Grid_NX + 1 + p->Grid_NY + 1 + 1) + symbols + 4 + 3 * used);
    int symbol_texts = 0;
    for (int k = 0; k < b->Cad_Moji_Count; ++k)
        symbol_texts += b->Cad_Moji_Te(k).size() == 3 && b->Cad_Moji_Te(k) >= "①" && b->Cad_Moji_Te(k) <= "⑨";
    EXPECT_EQ(symbol_texts, symbols + used);
    EXPECT_EQ(b->dropped(), 0);
    for (int k = 0; k < b->Cad_Line_Count; ++k) {
        if (b->Cad_Line_Layer(k) == 1) EXPECT_EQ(b->Cad_Line_Style(k), 2);
        else EXPECT_EQ(b->Cad_Line_Style(k), 0);
    }
}

TEST_F(Plan_Export, PlanAt100ReadsBackInModelMillimetres) {
    const std::string path = dir.file("plan.jwc");
    hooks.inputs = {"100"};
    hooks.paths = {path};
    Jw_Fuse_Click(*p, *b);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto h = std::make_unique<Haikeizu>();
    std::string reason;
    ASSERT_TRUE(Read_Jwc(bytes.str(), *h, reason)) << reason;
    ASSERT_EQ(h->Haikei_Line_Count, b->Cad_Line_Count);
    // The reader moves the drawing to its smallest coordinates: every line
    // comes back where the buffer has it, times 100, after one common shift.
    const float dx = h->Haikei_Line_X1(0) - b->Cad_Line_X1(0) * 100;
    const float dy = h->Haikei_Line_Y1(0) - b->Cad_Line_Y1(0) * 100;
    for (int k = 0; k < b->Cad_Line_Count; ++k) {
        ASSERT_NEAR(h->Haikei_Line_X1(k), b->Cad_Line_X1(k) * 100 + dx, 0.5) << k;
        ASSERT_NEAR(h->Haikei_Line_Y2(k), b->Cad_Line_Y2(k) * 100 + dy, 0.5) << k;
    }
    // The first lines are the top storey's Y grid lines: model lengths and spacings.
    EXPECT_NEAR(h->Haikei_Line_X2(0) - h->Haikei_Line_X1(0), p->Grid_X(p->Grid_NX) - p->Grid_X(0), 0.5);
    for (int j = 1; j <= p->Grid_NY; ++j)
        EXPECT_NEAR(h->Haikei_Line_Y1(j) - h->Haikei_Line_Y1(0), p->Grid_Y(j) - p->Grid_Y(0), 0.5) << j;
    EXPECT_TRUE(hooks.messages.empty() || hooks.messages.back().find("書き込め") == std::string::npos);
}

TEST_F(Plan_Export, ScaleAnswersSetTheSizesAndTheSubtitle) {
    struct Case {
        std::optional<std::string> answer;
        const char* scale_text;
        float t, h, R;
    };
    const Case cases[] = {
        {std::nullopt, "1/5)", 3.0f, 0.75f, 1.8f},  // cancel: 1/5
        {"1000", "1/500)", 1.576f, 0.394f, 0.946f},
        {"200", "1/200)", 2.274f, 0.568f, 1.364f},
        {"12.5", "1/12)", 3.0f, 0.75f, 1.8f},  // laid at the whole scale of the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale_text);
        hooks.inputs = {c.answer};
        Jw_Fuse_Click(*p, *b);  // the file question is cancelled
        const int sub = Find_Text(*b, "伏 図 (縮尺=" + std::string(c.scale_text) +
                                           " ○印のついた柱は通し柱，片筋違の場合△印側が柱脚付とする");
        ASSERT_GE(sub, 0);
        const int x0 = Find_Text(*b, "X0");
        ASSERT_GE(x0, 0);
        EXPECT_NEAR(b->Cad_Moji_Si(x0), c.t, 0.001);
        const int sym = Find_Text(*b, "①");
        ASSERT_GE(sym, 0);
        EXPECT_NEAR(b->Cad_Moji_Si(sym), 1.1f * c.t, 0.001);
        ASSERT_GE(b->Cad_Arc_Count, 1);
        EXPECT_NEAR(b->Cad_Arc_R(0), c.R, 0.001);
        // The first column square: its first side is 2h long.
        for (int k = 0; k < b->Cad_Line_Count; ++k)
            if (b->Cad_Line_Pen(k) == 3) {
                EXPECT_NEAR(b->Cad_Line_X2(k) - b->Cad_Line_X1(k), 2 * c.h, 0.001);
                break;
            }
    }
}

TEST_F(Plan_Export, StoreysStackDownwardsAndAnEmptyPlanHasAnEmptyList) {
    // Two storeys: the lower one a plan height + 15 mm under the upper one.
    Init_Cad(*b);
    Cad_Fusezu(*p, *b, 100);
    const int upper = Find_Text(*b, "2 階"), lower = Find_Text(*b, "1 階");
    ASSERT_GE(upper, 0);
    ASSERT_GT(lower, upper);
    EXPECT_NEAR(b->Cad_Moji_Y(upper) - b->Cad_Moji_Y(lower), p->Grid_Y(p->Grid_NY) * 0.01f + 15, 0.001);
    EXPECT_NEAR(b->Cad_Moji_Y(upper), (p->Grid_Y(0) * 0.01f - 22) - 6, 0.001);
    EXPECT_EQ(b->Cad_Moji_Pi(upper), 10);

    // One storey without walls: one plan, the list's caption, heads and a frame 6 mm high.
    auto one = New_Project(&hooks);
    one->Floor_Count = 1;
    Init_Cad(*b);
    Cad_Fusezu(*one, *b, 100);
    EXPECT_EQ(Find_Text(*b, "2 階"), -1);
    ASSERT_GE(Find_Text(*b, "1 階"), 0);
    const int n = b->Cad_Line_Count;
    ASSERT_GE(n, 6);
    const float base = one->Grid_Y(0) * 0.01f - 22;
    EXPECT_NEAR(b->Cad_Line_Y1(n - 6), base - 20, 0.001);
    EXPECT_NEAR(b->Cad_Line_Y1(n - 5), base - 26, 0.001);
    for (int k = n - 4; k < n; ++k) EXPECT_NEAR(b->Cad_Line_Y1(k) - b->Cad_Line_Y2(k), 6, 0.001);
    EXPECT_EQ(b->Cad_Moji_Te(b->Cad_Moji_Count - 1), "壁倍率");
}

TEST_F(Plan_Export, BraceFootTriangleSidesByDirection) {
    // Tip 0.75 mm from the grid point on the side the wall leaves towards.
    const std::pair<std::int16_t, std::pair<float, float>> cases[] = {
        {4, {0.75f, 0}}, {6, {-0.75f, 0}}, {2, {0, 0.75f}}, {8, {0, -0.75f}}, {0, {0.75f, 0}}};
    for (const auto& [nw, tip] : cases) {
        Init_Cad(*b);
        Set_Mark_Cad(*p, *b, 1, 2, nw, 0.01f, 1, 2);
        ASSERT_EQ(b->Cad_Line_Count, 3);
        const float cx = p->Grid_X(1) * 0.01f + 30;
        const float cy = (p->Grid_Y(2) - p->Grid_Y(p->Grid_NY)) * 0.01f - 22 - 15;
        EXPECT_NEAR(b->Cad_Line_X1(0) - cx, tip.first, 0.001) << nw;
        EXPECT_NEAR(b->Cad_Line_Y1(0) - cy, tip.second, 0.001) << nw;
        EXPECT_EQ(b->Cad_Line_Pen(0), 2);
    }
}
