/*
 * Checks the helpers that turn floats, integers and cell text into list-file items, and that
 * decode CP932 bytes into lines. Each number has a plain form and a printed form. The printed form
 * always ends in a space, starts with a space unless the value is negative, and drops the zero
 * before a decimal point. Line and item text lose CR, LF and control bytes other than tab. A cell
 * is written as typed only when reading it back gives the held value. Decoding reports the first
 * line that has a bad byte or too many characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/file_items.h"
#include "base/numbers.h"
#include "base/text.h"

using namespace tarvelo;

TEST(File_Items, NumberForms) {
    struct Case { float v; const char* plain; const char* printed; };
    // Seven significant digits are kept, with exponent form past them, so 12345680 prints as
    // "1.234568E+07" and 0.00001 as "1E-05".
    const Case cases[] = {
        {0.0f, "0", " 0 "},          {-0.0f, "0", " 0 "},       {1.0f, "1", " 1 "},
        {0.65f, "0.65", " .65 "},    {2.85f, "2.85", " 2.85 "}, {-12.5f, "-12.5", "-12.5 "},
        {-0.5f, "-0.5", "-.5 "},     {455.5f, "455.5", " 455.5 "}, {910.0f, "910", " 910 "},
        {1234567.0f, "1234567", " 1234567 "}, {12345680.0f, "1.234568E+07", " 1.234568E+07 "},
        {0.0001f, "0.0001", " .0001 "}, {0.00001f, "1E-05", " 1E-05 "}, {16.5f, "16.5", " 16.5 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Plain_Single(c.v), c.plain) << c.v;
        EXPECT_EQ(Printed_Single(c.v), c.printed) << c.v;
    }
    // A value that seven digits do not bring back gets the digits it needs.
    for (float v : {1.0000001f, 16777215.0f, 3.4028235e38f, -1.17549435e-38f, 0.1f + 1e-8f}) {
        // The plain text is parsed by Val and narrowed by To_Single, whose optional is empty for a
        // value beyond a float (see -1e39 below), so the assert guards the dereference.
        auto back = To_Single(Val(Plain_Single(v)));
        ASSERT_TRUE(back) << Plain_Single(v);
        EXPECT_EQ(*back, v) << Plain_Single(v);
    }
    EXPECT_EQ(Plain_Single(1.0000001f), "1.0000001");
    // 12345678 is an exact float, but "1.234568E+07" would read back as 12345680, so all eight
    // digits are written.
    EXPECT_EQ(Plain_Single(12345678.0f), "12345678");
    EXPECT_EQ(To_Single(3.4028235e38), 3.4028235e38f);
    EXPECT_EQ(To_Single(-1e39), std::nullopt);
    EXPECT_EQ(Printed_Integer(1), " 1 ");
    EXPECT_EQ(Printed_Integer(0), " 0 ");
    EXPECT_EQ(Printed_Integer(-3), "-3 ");
    struct Two { long v; const char* text; };
    // The magnitude is padded to two digits and the sign goes before the padding, so -5 gives
    // "-05"; three or more digits are left as they are.
    for (const Two& t : {Two{0, "00"}, Two{5, "05"}, Two{15, "15"}, Two{50, "50"}, Two{-30, "-30"}, Two{-40, "-40"},
                         Two{-5, "-05"}, Two{123, "123"}})
        EXPECT_EQ(Two_Digit(t.v), t.text);
}

TEST(File_Items, TextsKeepTheirLineAndItemCount) {
    EXPECT_EQ(Line_Text("a\r\nb\nc,d"), "abc,d");
    EXPECT_EQ(Item_Text("居間,和室\r\n"), "居間，和室");
    // The other control characters the reader refuses go too; a tab stays.
    const std::string typed = std::string("\x1b$B;v\x1b(B\t\x7f") + '\0' + "a\x01,\x1f";
    EXPECT_EQ(Line_Text(typed), "$B;v(B\ta,");
    EXPECT_EQ(Item_Text(typed), "$B;v(B\ta，");
    EXPECT_EQ(Split_Items(Item_Text("a,b,c")).size(), 1u);
    // Empty text is one empty item, and an empty field between commas is kept.
    EXPECT_EQ(Split_Items(""), (std::vector<std::string>{""}));
    EXPECT_EQ(Split_Items("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    // The text is cut at the first '=' only, and text with no '=' comes back whole.
    EXPECT_EQ(Get_Value_After_Eq("物件名=A=B"), "A=B");
    EXPECT_EQ(Get_Value_After_Eq("no key"), "no key");
    // The start is 1-based and counted in characters, not bytes, so a double-byte character counts
    // once; a start past the end gives empty text.
    EXPECT_EQ(Mid_Chars("Ver. = 2.24", 7), " 2.24");
    EXPECT_EQ(Mid_Chars("版数ABC", 3), "ABC");
    EXPECT_EQ(Mid_Chars("ab", 7), "");
}

TEST(File_Items, NumberCellsAreWrittenAsShownOnlyWhenNothingIsLost) {
    struct Case { const char* cell; float value; const char* item; };
    const Case cases[] = {
        {"1.0", 1.0f, "1.0"},   {"", 0.0f, ""},          {"16", 16.5f, "16.5"}, {"1.500", 1.5f, "1.500"},
        {"1.5", 1.5f, "1.5"},   {"", 2.5f, "2.5"},       {"910", 910.0f, "910"}, {"9,10", 9.0f, "9"},
        {"abc", 0.0f, "abc"},   {"2\n", 2.0f, "2"},
        // What the reader refuses is written as the value: a number beyond a
        // Double (which a cell reads as 0), a control character.
        {"1e309", 0.0f, "0"},   {"-inf", 0.0f, "0"},     {"2\x1b", 2.0f, "2"}, {"\t2", 2.0f, "\t2"},
    };
    // "16" reads as 16, not the held 16.5, so the value is written; "abc" and "" read as 0, so
    // they stay as typed when the value is 0.
    for (const auto& c : cases) EXPECT_EQ(Single_Cell_Item(c.cell, c.value), c.item) << c.cell;
    EXPECT_EQ(Integer_Cell_Item("11", 11), "11");
    EXPECT_EQ(Integer_Cell_Item("", 0), "");
    EXPECT_EQ(Integer_Cell_Item("", 31), "31");
    // "99999" does not read back as the held 1, so the value is written instead.
    EXPECT_EQ(Integer_Cell_Item("99999", 1), "1");
    EXPECT_EQ(Integer_Cell_Item("1e999", 0), "0");
}

TEST(File_Items, DecodingStopsAtTheFirstBadLine) {
    // CRLF, a lone LF and a lone CR each end a line, and a last line with no ending is still kept;
    // bad_line is 0 when every line decodes.
    Decoded_Lines ok = Decode_Cp932_Lines(To_Cp932("a?\r\n表示\nｶﾅ\r") + "x", 10);
    EXPECT_EQ(ok.bad_line, 0);
    EXPECT_EQ(ok.lines, (std::vector<std::string>{"a?", "表示", "ｶﾅ", "x"}));
    // A lead byte without its trail byte, and bytes the code page lacks.
    for (std::string bad : {std::string("\x81 "), std::string("\xFF"), std::string("ab\x81")}) {
        Decoded_Lines d = Decode_Cp932_Lines("line1\r\n" + bad + "\r\nline3\r\n", 10);
        EXPECT_EQ(d.bad_line, 2);
        EXPECT_FALSE(d.too_long);
    }
    // Six double-byte characters exceed a limit of 5.
    Decoded_Lines longer = Decode_Cp932_Lines("ok\r\n" + To_Cp932("表示表示表示") + "\r\n", 5);
    EXPECT_EQ(longer.bad_line, 2);
    EXPECT_TRUE(longer.too_long);
    // One unterminated line of 100000 bytes is still measured against the limit.
    EXPECT_EQ(Decode_Cp932_Lines(std::string(100000, 'x'), 4096).bad_line, 1);
    // An ASCII line counts one character a byte, exactly to the limit.
    Decoded_Lines ascii = Decode_Cp932_Lines("xxxxx\r\nxxxxxx\r\n", 5);
    EXPECT_EQ(ascii.bad_line, 2);
    EXPECT_TRUE(ascii.too_long);
    // Lines after the ones asked for are not looked at.
    Decoded_Lines first = Decode_Cp932_Lines("a\r\nb\r\n\xFF\r\n", 10, 2);
    EXPECT_EQ(first.bad_line, 0);
    EXPECT_EQ(first.lines, (std::vector<std::string>{"a", "b"}));
}

TEST(File_Items, ControlBytesOtherThanTabAreNoText) {
    for (int b = 0; b < 0x80; ++b) {
        if (b == '\r' || b == '\n') continue;
        // Control means 0x00 to 0x1F except tab, plus 0x7F; CR and LF are skipped because they end
        // lines.
        const bool control = b < 0x20 ? b != '\t' : b == 0x7F;
        // At every place of two words of eight bytes and after them, beside
        // ASCII and beside double byte characters.
        for (std::size_t at = 0; at <= 17; ++at) {
            for (const std::string& around : {std::string(17, 'x'), To_Cp932("表示表示表示表示表")}) {
                // In the double-byte text the cut is rounded down to an even offset, so the
                // inserted byte never splits a two-byte character.
                const std::size_t cut = around[0] == 'x' ? at : at / 2 * 2;
                const std::string line = around.substr(0, cut) + static_cast<char>(b) + around.substr(cut);
                // The limit of 40 is well above the 19 characters of a line, so only the inserted
                // byte can make it bad.
                Decoded_Lines d = Decode_Cp932_Lines("line1\r\n" + line + "\r\n", 40);
                EXPECT_EQ(d.bad_line, control ? 2 : 0) << "byte " << b << " at " << cut;
                EXPECT_FALSE(d.too_long);
            }
        }
    }
}

TEST(File_Items, AShownSingleIsItsShortestText) {
    const std::pair<float, const char*> cases[] = {{9.94f, "9.94"}, {66.25f, "66.25"}, {0.0f, "0"},
                                                   {-2.5f, "-2.5"}, {910.0f, "910"},    {13.25f, "13.25"}};
    // Each expected text is the shortest decimal form of the float, with no trailing zeros and no
    // exponent.
    for (auto [v, text] : cases) EXPECT_EQ(Shown_Single(v), text) << v;
}
