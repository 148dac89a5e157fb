/*
 * Tests the steps that every JW-CAD export shares: reading the typed scale answer, starting an
 * export and rounding the scale that goes into the file. Jw_Scale turns an optional answer into a
 * float held within 5..500. Jw_Export_Start clears the CAD buffer, runs the wall quantity
 * calculation and then asks for the scale. Jw_Cad_Scale gives the whole number the file records.
 * The fixture ties a new project to recording hooks, so messages, input boxes and their defaults
 * can be checked after each call.
 */
#include <gtest/gtest.h>

#include "drawings/cad/jw_export_frame.h"
#include "model/overview.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;

namespace {

struct Export_Frame : ::testing::Test {
    test::Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    std::unique_ptr<Cad_Buffer> buffer = std::make_unique<Cad_Buffer>();
};

}  // namespace

// A cancel, an empty answer or unreadable text gives the lowest scale 5, not the box's default of
// 100. "4.99" is read as a number and then raised to 5, and "1e300" fits a double and is lowered
// to 500.
TEST(Jw_Scale, AnswersAreReadAsNumbersAndClampedTo5Through500) {
    const std::pair<std::optional<std::string>, float> cases[] = {
        {std::nullopt, 5.0f},     // cancel
        {"", 5.0f},
        {"abc", 5.0f},
        {"3", 5.0f},
        {"-200", 5.0f},
        {"4.99", 5.0f},
        {"5", 5.0f},
        {"150", 150.0f},
        {" 150", 150.0f},
        {"12.5", 12.5f},
        {"150mm", 150.0f},       // the number the text starts with
        {"500", 500.0f},
        {"900", 500.0f},
        {"1e300", 500.0f},
        {"1e999", 5.0f},         // beyond any number: read as none
    };
    for (const auto& [answer, scale] : cases) EXPECT_EQ(Jw_Scale(answer), scale) << answer.value_or("(cancel)");
}

// The buffer is filled with stale lines and texts first, so the zero counts and the blanked slot 2
// show that Start clears the contents as well as the counts.
TEST_F(Export_Frame, StartEmptiesTheBufferRunsTheWallQuantityThenAsksTheScale) {
    buffer->Cad_Line_Count = 3;
    buffer->Cad_Line_X1(2) = 40.0f;
    buffer->Cad_Moji_Count = 1;
    buffer->Cad_Moji_Te(0) = "◆ 伏図";
    hooks.inputs = {"250"};
    p->Kabe_Ryou.Calc_Complete = true;

    EXPECT_EQ(Jw_Export_Start(*p, *buffer), 250.0f);
    EXPECT_EQ(buffer->Cad_Line_Count, 0);
    EXPECT_EQ(buffer->Cad_Line_X1(2), 0.0f);
    EXPECT_EQ(buffer->Cad_Moji_Count, 0);
    EXPECT_EQ(buffer->Cad_Moji_Te(0), "");
    // A new project has no floor areas: the calculation says so, and the
    // export goes on to ask for its scale.
    EXPECT_FALSE(p->Kabe_Ryou.Calc_Complete);
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{"木構造計算システムTarvelo|入力が不足している,または正しくありません!"}));
    EXPECT_EQ(hooks.input_boxes, (std::vector<std::string>{"出力設定|Scale=1/?"}));
    EXPECT_EQ(hooks.input_defaults, (std::vector<std::string>{"100"}));
}

// With half-to-even rounding, 12.5 goes down to 12, 150.5 goes down to 150 and 151.5 goes up to
// 152.
TEST(Jw_Scale, TheFileGetsTheScaleRoundedHalfToEven) {
    const std::pair<float, int> cases[] = {{5.0f, 5}, {12.5f, 12}, {150.5f, 150}, {151.5f, 152}, {100.4f, 100},
                                           {499.5f, 500}, {500.0f, 500}};
    for (const auto& [scale, whole] : cases) EXPECT_EQ(Jw_Cad_Scale(scale), whole) << scale;
}
