/*
 * Checks the CP932 conversion, byte counting, line splitting, CSV field picking and CRLF file
 * writing in base/text.h. Saves go through a temporary file, so a failed write leaves the previous
 * file as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "support/file_size_limit.h"

using namespace tarvelo;

TEST(Text, Cp932RoundTripAndByteCounts) {
    struct Case { const char* utf8; int bytes; };
    const Case cases[] = {
        {"ABC", 3}, {"木造", 4}, {"①⑨", 4}, {"㎡", 2}, {"ﾘｱﾙﾀｲﾑ", 6}, {"S-15x90", 7},
        {"いろはにほへとちりぬ?", 21}, {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932_Bytes(c.utf8), c.bytes) << c.utf8;
        std::string b = To_Cp932(c.utf8);
        EXPECT_EQ(static_cast<int>(b.size()), c.bytes) << c.utf8;
        EXPECT_EQ(From_Cp932(b), c.utf8);
    }
    EXPECT_EQ(To_Cp932("①"), "\x87\x40");
    EXPECT_EQ(To_Cp932("㎡"), "\x87\x75");
}

TEST(Text, CharactersOutsideCp932CountOneByteAndWriteQuestionMark) {
    // An emoji and a Korean syllable have no place in the code page.
    EXPECT_EQ(Cp932_Bytes("a😀b"), 3);
    // Each character with no CP932 code is written as one "?", and Cp932_Bytes and Char_Bytes
    // count it as one byte.
    EXPECT_EQ(To_Cp932("a😀b한"), "a?b?");
    EXPECT_EQ(Char_Bytes("한"), 1);
    // A damaged byte sequence reads as "?" and the rest survives.
    EXPECT_EQ(From_Cp932(std::string("A\x81") + " B"), "A? B");
    EXPECT_EQ(From_Cp932(std::string("A\x81")), "A?");
    EXPECT_EQ(From_Cp932(std::string("\xA0") + "Z"), "?Z");
}

TEST(Text, SplitLinesAcceptsEveryLineEnd) {
    // CRLF, LF and CR each end a line; a final line end adds no empty line, and spaces and tabs
    // inside a line are kept.
    EXPECT_EQ(Split_Lines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Split_Lines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split_Lines(" x \t\r\n"), (std::vector<std::string>{" x \t"}));
    EXPECT_TRUE(Split_Lines("").empty());
}

TEST(Text, WriteAndReadCp932Lines) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "tarvelo_text_test";
    fs::create_directories(dir);
    std::string path = (dir / "a.txt").string();
    std::string err;
    ASSERT_TRUE(Write_Cp932_Lines(path, {"ver.=2.16", "邸新築工事", "①㎡"}, err)) << err;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Every line, the last one included, ends with CRLF.
    EXPECT_EQ(bytes, "ver.=2.16\r\n" + To_Cp932("邸新築工事") + "\r\n\x87\x40\x87\x75\r\n");
    auto lines = Read_Cp932_Lines(path, err);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"ver.=2.16", "邸新築工事", "①㎡"}));
    EXPECT_FALSE(fs::exists(path + ".tmp~"));

    // A write into a folder that does not exist fails and says why.
    EXPECT_FALSE(Write_Cp932_Lines((dir / "missing" / "b.txt").string(), {"x"}, err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(Read_Cp932_Lines((dir / "missing.txt").string(), err));
    fs::remove_all(dir);
}

TEST(Text, FailedWriteKeepsThePreviousFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "tarvelo_text_keep";
    fs::create_directories(dir);
    std::string path = (dir / "p.tvf").string();
    std::string err;
    ASSERT_TRUE(Write_Cp932_Lines(path, {"old"}, err));
    {
        // The new file cannot be written out: the write must fail and leave the old file.
        test::File_Size_Limit limit(2);
        // The size limit of 2 bytes is smaller than "new" plus CRLF, so the write fails partway
        // through.
        EXPECT_FALSE(Write_Cp932_Lines(path, {"new"}, err));
    }
    auto lines = Read_Cp932_Lines(path, err);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>{"old"});
    fs::remove_all(dir);
}

TEST(Text, GetCsvField) {
    // Fields are numbered from 1 and split at every comma, even inside quotes. An index of 0 or
    // past the last field gives an empty string.
    EXPECT_EQ(Get_Csv_Field("1,22,333", 1), "1");
    EXPECT_EQ(Get_Csv_Field("1,22,333", 3), "333");
    EXPECT_EQ(Get_Csv_Field("1,22,333", 4), "");
    EXPECT_EQ(Get_Csv_Field("a,,c", 2), "");
    EXPECT_EQ(Get_Csv_Field("\"a,b\",c", 2), "b\"");
    EXPECT_EQ(Get_Csv_Field("", 1), "");
    EXPECT_EQ(Get_Csv_Field("x", 0), "");
}
