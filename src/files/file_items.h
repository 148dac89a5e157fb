#pragma once
// The small pieces every text file of the program is made of: numbers in
// their written forms, texts made safe for one line or one item, the split
// of a list line, and the strict decoding of a file's lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"  // To_Single, Plain_Integer, Plain_Single

namespace tarvelo {

// The print layout: a blank (or "-") in the sign's place, the digits, a
// trailing blank; a Single without the zero before the point: " 1 ", " .65 ".
std::string Printed_Integer(long v);
std::string Printed_Single(float v);
// At least two digits, the minus sign in front: "00", "05", "-30".
std::string Two_Digit(long v);
// "True" or "False".
std::string Truth_Text(bool v);

// A control byte of a text file other than the tab: what the readers refuse
// in a line (CR and LF end one).
inline bool Is_Control_Byte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
}

// A text that fills a line of its own: line breaks and the other control
// characters but the tab dropped.
std::string Line_Text(std::string_view text);
// A text that is one item of a list line: control characters dropped as in
// Line_Text and every "," written as the full-width "，", so that the line
// keeps its item count.
std::string Item_Text(std::string_view text);

// A number field of a file, as the readers take it: Val's reading as a
// Single or an Integer; nullopt when the number lies beyond the type (also
// beyond a Double, where Val reads 0).
std::optional<float> File_Single(std::string_view item);
std::optional<std::int16_t> File_Integer(std::string_view item);

// The item a number cell of a list is written with: the cell's own text when
// it is a safe item that the reader reads back to the value, otherwise the
// value in plain form. So a cell that shows a cut value ("16" for 16.5) never
// loses the value, and an unchanged cell ("1.0", "") is written as shown.
std::string Single_Cell_Item(std::string_view cell, float value);
std::string Integer_Cell_Item(std::string_view cell, long value);

// The pieces of text between separators; one piece for a text without one.
std::vector<std::string> Split_Items(std::string_view text, char separator = ',');
// The part of text after its first "="; the whole text when there is none.
std::string Get_Value_After_Eq(std::string_view text);
// The characters of text from the n-th on (counted from 1), as Mid does.
std::string Mid_Chars(std::string_view text, int from);

// A file's bytes cut into lines (CR LF, LF or CR alone end a line; a final
// line end starts no empty line) and each decoded from CP932 to UTF-8.
// Fails on the first line that is not CP932 text (a byte sequence the code
// page lacks, or a control byte other than tab: the escape sequences of
// ISO-2022-JP are all 7-bit) or is longer than max_chars, giving its number
// (from 1). Lines after the first max_lines are neither
// looked at nor returned.
struct Decoded_Lines {
    std::vector<std::string> lines;
    int bad_line = 0;        // 0 when every line decoded
    bool too_long = false;   // the bad line is too long (else: not CP932)
};
Decoded_Lines Decode_Cp932_Lines(std::string_view bytes, std::size_t max_chars,
                                 std::size_t max_lines = static_cast<std::size_t>(-1));

}  // namespace tarvelo
