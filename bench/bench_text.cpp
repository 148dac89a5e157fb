// Text measurement runs for every character of every report page.
#include <benchmark/benchmark.h>

#include "base/numbers.h"
#include "draw/text_output.h"

using namespace tarvelo;

static void BM_Calc_Text_Width(benchmark::State& state) {
    // Mixes full-width, circled, half-width katakana and ASCII characters in one string.
    const std::string text = "１階Ｘ方向 存在壁量 1,234.56 cm ①②③ ﾘｱﾙﾀｲﾑ";
    for (auto _ : state) benchmark::DoNotOptimize(Calc_Text_Width(text, 3, 100, 10));
}
BENCHMARK(BM_Calc_Text_Width);

static void BM_Format_Value(benchmark::State& state) {
    float v = 1234.5678f;
    // The same value is formatted each time; DoNotOptimize keeps the unused result from being
    // dropped.
    for (auto _ : state) benchmark::DoNotOptimize(Format_Value(v, 2, 0));
}
BENCHMARK(BM_Format_Value);
