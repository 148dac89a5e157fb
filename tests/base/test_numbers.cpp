/*
 * Pins down how base/numbers.h reads numbers from text, converts them to integers and turns
 * Singles into screen text. Each test runs a table of inputs and checks the exact value or text,
 * so a changed rounding or cutting rule fails on a named case.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "base/numbers.h"

using namespace tarvelo;

TEST(Numbers, Val) {
    struct Case { const char* text; double want; };
    // Val skips leading spaces and tabs, then reads the longest number at the start: "1,234" stops
    // at the comma and gives 1, "1.5.3" stops at the second point, "7e" keeps 7, and "2D2" takes D
    // as an exponent, giving 200. Text with no ASCII digit first, including a full-width digit,
    // gives 0.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"  12.5m", 12.5}, {"\t-3", -3}, {"+4.", 4}, {".5", 0.5},
        {"1,234", 1}, {"1e3", 1000}, {"2D2", 200}, {"7e", 7}, {"-", 0}, {".", 0},
        {"０", 0}, {"910", 910}, {"1.5.3", 1.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
}

// The file readers' numbers: where Val gives 0 for a number beyond a Double,
// they learn that the number is there and too large.
TEST(Numbers, FileValTellsANumberBeyondADouble) {
    struct Case { const char* text; std::optional<double> want; };
    // nullopt means a number that is there but beyond a double, or a spelled-out infinity.
    // Underflow such as 1e-400 gives 0, and nan or words that only start like inf give 0.
    const Case cases[] = {
        {"1e309", std::nullopt},    {"-1e400", std::nullopt},  {"inf", std::nullopt},
        {" -INF", std::nullopt},    {"+Infinity", std::nullopt}, {"inf,", std::nullopt},
        {"1D999", std::nullopt},    {"2e999x", std::nullopt},
        {"1e308", 1e308},           {"-1.5e308", -1.5e308},    {"1e-400", 0.0},
        {"", 0.0},                  {"abc", 0.0},              {"info", 0.0},
        {"nan", 0.0},               {" 12.5m", 12.5},          {"infinit", 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(File_Val(c.text), c.want) << c.text;
    EXPECT_EQ(File_Val(std::string(400, '9')), std::nullopt);
    // Typed fields keep Val's reading.
    for (const char* text : {"1e309", "-1e400", "inf"}) EXPECT_EQ(Val(text), 0.0) << text;
}

TEST(Numbers, IntegerConversionRoundsHalfToEvenAndRefusesOverflow) {
    struct Case { double v; int want; };
    // Ties go to the even neighbour: 20.5 gives 20, 21.5 gives 22 and -2.5 gives -2. The result
    // must fit in -32768..32767, so 32767.5 rounds to 32768 and is refused.
    const Case cases[] = {{20.5, 20}, {21.5, 22}, {-2.5, -2}, {0.49, 0}, {32767.4, 32767}, {-32768.0, -32768}};
    for (const auto& c : cases) EXPECT_EQ(*To_Integer(c.v), c.want) << c.v;
    EXPECT_FALSE(To_Integer(32767.5));
    EXPECT_FALSE(To_Integer(-32768.6));
    EXPECT_FALSE(To_Integer(1e300));
    // To_Integer_Or returns its second argument where To_Integer would refuse.
    EXPECT_EQ(To_Integer_Or(70000, -1), -1);
    EXPECT_EQ(*To_Long(2147483647.0), 2147483647);
    EXPECT_FALSE(To_Long(2147483648.0));
}

TEST(Numbers, RoundHalfEven) {
    // 0.125 and 1.0625 are exact binary ties, so they go to the even digit; 12.3456 is no tie and
    // rounds up.
    EXPECT_EQ(Round_Half_Even(0.125, 2), 0.12f);
    EXPECT_EQ(Round_Half_Even(0.375, 2), 0.38f);
    EXPECT_EQ(Round_Half_Even(1.0625, 3), 1.062f);
    EXPECT_EQ(Round_Half_Even(-2.5, 0), -2.0f);
    EXPECT_EQ(Round_Half_Even(12.3456, 2), 12.35f);
}

TEST(Numbers, FormatValueCutsInSingle) {
    struct Case { float v; int d; int blank; const char* want; };
    // Format_Value cuts to d decimals instead of rounding, so 2.349 gives 2.34, and it cuts
    // downward for negatives: -1.23 gives -1.3. A value that cuts to zero with no decimals shows
    // as empty.
    const Case cases[] = {
        {1234.5678f, 2, 0, "1,234.56"},
        {2.349f, 2, 0, "2.34"},
        {0.7f, 1, 0, "0.7"},          // the Single 0.7 lies below 0.7; the addend lifts it
        {-1.23f, 1, 0, "-1.3"},
        {1234567.0f, 0, 0, "1,234,567"},
        {0.0f, 0, 0, ""},
        {0.0f, 2, 0, "0.00"},
        {0.0f, 2, 1, ""},
        {0.0f, 3, 0, "0.000"},
        {0.4f, 0, 0, ""},
        {1.1f, 2, 0, "1.10"},
        {999.999f, 2, 0, "999.99"},
        {-0.5f, 0, 0, "-1"},
        {12.5f, 0, 1, "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_Value(c.v, c.d, c.blank), c.want) << c.v << " " << c.d;
}

TEST(Numbers, FormatValueSingleEdge) {
    // Only a Single value and a Single result give these: the input 100000.01
    // is stored as 100000.0078, and 123456.78 keeps seven significant digits.
    EXPECT_EQ(Format_Value(100000.01f, 2, 0), "100,000.00");
    EXPECT_EQ(Format_Value(123456.78f, 2, 0), "123,456.80");
    EXPECT_EQ(Format_Value(4.35f, 2, 0), "4.35");
}

TEST(Numbers, Patterns) {
    struct Case { float v; const char* pattern; const char* want; };
    // Ties round away from zero, so 3.25 gives 3.3. "#" places drop zeros, so 0.5 under "###.00"
    // gives ".50"; "%" scales by 100.
    const Case cases[] = {
        {2.675f, "0.00", "2.68"},  {0.0f, "0.00", "0.00"},    {-1.005f, "0.00", "-1.01"},
        {3.25f, "0.0", "3.3"},     {1234.5f, "#,##0", "1,235"}, {0.0f, "#,##0", "0"},
        {0.0f, "###,###", ""},     {999999.0f, "###,###", "999,999"}, {0.0f, "###,##0", "0"},
        {1234.567f, "#,##0.00", "1,234.57"}, {0.5f, "###.0%", "50.0%"}, {0.005f, "###.0%", ".5%"},
        {0.5f, "###.00", ".50"},   {12.345f, "###.00", "12.35"}, {-0.001f, "0.00", "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_Pattern(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
    EXPECT_EQ(Format_Pattern_Double(1234567.125, "#,##0.00"), "1,234,567.13");
}

// Infinity and NaN never reach the screen as text.
TEST(Numbers, ValuesThatAreNoNumberShowNothing) {
    for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        for (int d = 0; d <= 3; ++d) {
            EXPECT_EQ(Format_Value(v, d, 0), "") << v << " " << d;
            EXPECT_EQ(Format_Value(v, d, 1), "") << v << " " << d;
        }
        EXPECT_EQ(Str_Value(v), "") << v;
        EXPECT_EQ(Format_Pattern(v, "#,##0.00"), "") << v;
    }
    // The largest Singles are cut without leaving the range.
    EXPECT_EQ(Format_Value(std::numeric_limits<float>::max(), 0, 0), Format_Pattern(std::numeric_limits<float>::max(), "#,###"));
}
