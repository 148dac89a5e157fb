#pragma once
// Numbers as the program reads and shows them.
//
// Val reads the number that starts a text; conversions to Integer round half
// to even; Format_Value cuts to d decimals; the fixed patterns round half away
// from zero. The decimal point is always "." and the separator ",", whatever
// the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The number that starts text after leading blanks (spaces and tabs): an
// optional sign, digits with an optional "." and fraction, an optional
// exponent (E or D). 0 when no number starts the text.
double Val(std::string_view text);
// Val as the file readers take a number field: nullopt where the number that
// starts text lies beyond a Double ("1e309", "-1e400", or an infinity written
// "inf" or "infinity" in any letter case), which Val reads as 0.
std::optional<double> File_Val(std::string_view text);

// Rounds half to even to an Integer; nullopt when the result is outside
// -32768..32767 or the value is not finite.
std::optional<std::int16_t> To_Integer(double v);
// Same, with a failure value for callers that carry on.
std::int16_t To_Integer_Or(double v, std::int16_t failure);
// Rounds half to even to a Long; nullopt when outside the 32-bit range.
std::optional<std::int32_t> To_Long(double v);

// A Val result as a Single, rounded to the nearest; nullopt when it lies
// outside the Single range (or is not finite).
std::optional<float> To_Single(double v);

// Rounds to the given number of decimals, a tie going to the even digit,
// computed in double and returned as Single.
float Round_Half_Even(double v, int decimals);

// A number as text with d decimals, cut (not rounded) in Single arithmetic,
// with thousands separators; blank_if_zero non-zero turns an exact 0 into "".
// Infinity and NaN give "".
std::string Format_Value(float value, int decimals, int blank_if_zero);

// A number through one of the fixed patterns ("0.00", "0.0", "#,##0",
// "###,###", "###,##0", "#,##0.00", "###.0%", "###.00", "#,###", ...):
// "0" forces a digit, "#" shows one only when needed, "," separates
// thousands, "%" multiplies by 100. Rounds half away from zero on the value
// as written: a Single to 7 significant digits, a Double to 15.
std::string Format_Pattern(float value, std::string_view pattern);
std::string Format_Pattern_Double(double value, std::string_view pattern);

// A Single as a plain number in general format: the shortest text of up to 7
// significant digits, no thousands separator, and one blank in front where a
// negative number has its sign ("910" gives " 910", -2.5 gives "-2.5").
// Infinity and NaN give "".
std::string Str_Value(float value);

// An Integer as text without blanks: "0", "12", "-1".
std::string Plain_Integer(long v);
// A Single as the program shows it: text without blanks, a zero before the
// point, seven significant digits: "0", "0.5", "-12.5", "1E-05", "26.56".
std::string Shown_Single(float v);
// The same, with the extra digits (at most nine) that the rare value needs
// to read back exactly; what the files and the grids store.
std::string Plain_Single(float v);

}  // namespace tarvelo
