/*
 * Tests Jwc_Bytes, which turns the CAD buffer into a .jwc file image. The image holds a 2389-byte
 * head and then 22-byte line records, 32-byte arc records and 24-byte text records. These are
 * followed by the texts in CP932, each ending in a zero byte, then 2048 zero bytes and sixteen
 * 16-byte layer names. Coordinates are written as paper millimetres divided by U. The file also
 * checks the text length rule, the shared style table, reading a written file back as a
 * background, and how Cad_Out picks the target file and reports cancel, refusal, failure and
 * dropped elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/text.h"
#include "drawings/cad/jwc_writer.h"
#include "files/background_reader.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

// Paper millimetres are divided by U when written, so 841 becomes 518 in the file.
const float U = 841.0f / 518.0f;

std::unique_ptr<Cad_Buffer> Empty() {
    auto b = std::make_unique<Cad_Buffer>();
    Init_Cad(*b);
    return b;
}

// Takes the float's raw bytes in machine order; the expected files are built from these pieces.
std::string Le_Single(float v) {
    char b[4];
    std::memcpy(b, &v, 4);  // the test machines are little-endian
    return std::string(b, 4);
}
// Reuses the 4-byte copy by giving the int32's bits a float type unchanged.
std::string Le_Long(std::int32_t v) { return Le_Single(std::bit_cast<float>(v)); }
std::string Le_Int(std::int16_t v) {
    char b[2];
    std::memcpy(b, &v, 2);
    return std::string(b, 2);
}
// Truncates or fills to exactly n bytes, so each head block has its fixed width.
std::string Pad(std::string s, std::size_t n, char c) {
    s.resize(n, c);
    return s;
}

// The head as it must stand, built field by field.
std::string Expected_Head(int nL, int nA, int nT, int scale, const std::string& hex4, const std::string& styles) {
    std::string h = Pad("jw_cad(c)data.......a...m...............", 200, ' ');
    h += Pad(std::to_string(nL) + "," + std::to_string(nA) + "," + std::to_string(nT) + ",0,0,1,1,1,1," +
                 std::to_string(scale) + ",0,1,1,1,0,0,5,10,0,1,2,3,4,5,6,1000,1000,0,0,0,518,0",
             200, ' ');
    h += std::string(200, ' ');
    h += Pad("0000:0000,0000:" + hex4, 200, ' ');
    h += std::string(909, '\0');
    h += styles;
    for (int k = 0; k < 16; ++k) h += Le_Int(static_cast<std::int16_t>(scale));
    h += std::string(544, '\1') + std::string(16, '\0');
    return h;
}

// "L-1" to "L-16", each padded with zeros to 16 bytes, making up the 256-byte tail.
std::string Names() {
    std::string s;
    for (int g = 1; g <= 16; ++g) s += Pad("L-" + std::to_string(g), 16, '\0');
    return s;
}

// Builds four int16 tables of 11 slots each, written one table after another. Slot 0 stays zero,
// and the k-th listed entry fills slot k + 1 in all four tables.
std::string Style_Tables(std::initializer_list<std::array<std::int16_t, 4>> entries) {
    std::int16_t t[4][11] = {};
    int m = 1;
    for (const auto& e : entries) {
        for (int k = 0; k < 4; ++k) t[k][m] = e[k];
        ++m;
    }
    std::string s;
    for (auto& col : t)
        for (std::int16_t v : col) s += Le_Int(v);
    return s;
}

// Returns the preset path from the file dialog and records each request. An empty path acts as a
// cancel.
class File_Hooks : public test::Recording_Hooks {
public:
    std::string chosen;
    std::vector<File_Dialog_Request> requests;
    std::string choose_file(const File_Dialog_Request& r) override {
        requests.push_back(r);
        return chosen;
    }
};

}  // namespace

TEST(Jwc_Writer, EmptyBufferIsHeadZerosAndNames) {
    auto b = Empty();
    const std::string f = Jwc_Bytes(*b, 100);
    // Size with no elements: 2389 + 2048 + 256 = 4693 bytes.
    ASSERT_EQ(f.size(), 2389u + 2048u + 256u);
    EXPECT_EQ(f, Expected_Head(0, 0, 0, 100, "0000", std::string(88, '\0')) + std::string(2048, '\0') + Names());
    EXPECT_EQ(f.substr(200, 18), "0,0,0,0,0,1,1,1,1,");
}

TEST(Jwc_Writer, SmallBufferIsWrittenByteForByte) {
    auto b = Empty();
    // 841 and 420.5 are chosen so the divided coordinates come out exactly (841 / U = 518) or half
    // of that.
    Set_Line(*b, 0, 2, 1, 0, 0, 841, 0);
    Set_Line(*b, 1, 1, 2, 841, 841, 0, 420.5f);
    Set_Arc(*b, 0, 4, 0, 84.1f, 168.2f, 1.8f, 0, 0);
    Set_Arc(*b, 3, 1, 4, 0, 0, 841, 1.570795f, 3.14159f);
    Set_Text(*b, 0, 1, 100, 50, 3, 100, "AB", 0, 5, 0);
    Set_Text(*b, 2, 5, 100, 50, 3, 100, "伏図", 1.570795f, 1, 10);
    const std::string f = Jwc_Bytes(*b, 150);

    std::string want = Expected_Head(2, 2, 2, 150, "0008", Style_Tables({{1, 30, 30, 0}, {5, 30, 30, 0}}));
    // lines: x/U, y/U, type, pen, layer, 0, 0
    want += Le_Single(0) + Le_Single(0) + Le_Single(518.0f) + Le_Single(0) + std::string("\x03\x02\x00\x00", 4) +
            Le_Int(0);
    want += Le_Single(841 / U) + Le_Single(841 / U) + Le_Single(0) + Le_Single(420.5f / U) +
            std::string("\x02\x01\x01\x00", 4) + Le_Int(0);
    // arcs: centre, radius, flatness, angles in 1/65536 degree, tilt, type, pen, layer
    // (3.14159 over the single-precision unit comes out one unit above 180 degrees)
    want += Le_Single(84.1f / U) + Le_Single(168.2f / U) + Le_Single(1.8f / U) + Le_Int(10000) + Le_Long(0) +
            Le_Long(0) + Le_Long(0) + std::string("\x01\x04\x00\x00", 4) + Le_Int(0);
    // Radian angles are written in units of 1/65536 degree: 1.570795 becomes exactly 90 × 65536.
    want += Le_Single(0) + Le_Single(0) + Le_Single(518.0f) + Le_Int(10000) + Le_Long(90 * 65536) +
            Le_Long(180 * 65536 + 1) + Le_Long(0) + std::string("\x07\x01\x03\x00", 4) + Le_Int(0);
    // texts: "AB" centred, L = 3.0; "伏図" upright from its lower left, L = 6.3
    want += Le_Single(98.5f / U) + Le_Single(48.5f / U) + Le_Single(101.5f / U) + Le_Single(48.5f / U) + Le_Long(0) +
            std::string("\x01\x00", 2) + Le_Int(0);
    // The prefix ends just before the second text record. That record is rotated a quarter turn
    // from anchor 1, so it runs upward, and its end (100, 50 + 6.3) is checked within a tolerance.
    ASSERT_EQ(f.substr(0, want.size()), want);
    const char* rec = f.data() + want.size();
    float v[4];
    std::memcpy(v, rec, 16);
    EXPECT_FLOAT_EQ(v[0] * U, 100.0f);
    EXPECT_FLOAT_EQ(v[1] * U, 50.0f);
    EXPECT_NEAR(v[2] * U, 100.0f, 1e-4);
    EXPECT_NEAR(v[3] * U, 56.3f, 1e-4);
    EXPECT_EQ(f.substr(want.size() + 16, 8), Le_Long(3) + std::string("\x02\x02", 2) + Le_Int(0));
    // Having passed the tolerance checks, the second text record is taken into the expected bytes
    // as written.
    want += f.substr(want.size(), 24);
    want += "AB" + std::string(1, '\0') + To_Cp932("伏図") + std::string(1, '\0');
    want += std::string(2048, '\0') + Names();
    EXPECT_EQ(f, want);
    // Totals: head, two records of each kind, 3 + 5 bytes of zero-terminated text, the zero block
    // and the names.
    EXPECT_EQ(f.size(), 2389u + 22 * 2 + 32 * 2 + 24 * 2 + 8 + 2048 + 256);
}

TEST(Jwc_Writer, TextLengthAndAnchors) {
    // Length is half the size per CP932 byte, scaled by the width percent. For example, "ｱ図" has 3
    // bytes, giving 3 × 1.5 × 0.5 = 2.25. An empty text is 0 whatever its spacing.
    EXPECT_FLOAT_EQ(Calc_Moji_L("AB", 3, 100, 0), 3.0f);
    EXPECT_FLOAT_EQ(Calc_Moji_L("伏図", 3, 100, 10), 6.3f);
    EXPECT_FLOAT_EQ(Calc_Moji_L("", 3, 100, 10), 0.0f);
    EXPECT_FLOAT_EQ(Calc_Moji_L("ｱ図", 3, 50, 0), 0.75f + 1.5f);  // half-width kana is one byte

    // Every anchor code of one text: start = anchor - (dx, dy), end 6 mm to the right.
    for (int po = 1; po <= 9; ++po) {
        auto b = Empty();
        Set_Text(*b, 0, 1, 100, 50, 3, 100, "ABCD", 0, static_cast<std::uint8_t>(po), 0);
        const std::string f = Jwc_Bytes(*b, 100);
        float v[4];
        // With no lines or arcs, the first text record starts right after the head.
        std::memcpy(v, f.data() + 2389, 16);
        // "ABCD" is 6 long and 3 high. The anchor's column moves the start left by half the length
        // and its row moves it down by half the height, so anchor 9 starts at (94, 47).
        const float dx = ((po - 1) % 3) * 3.0f, dy = ((po - 1) / 3) * 1.5f;
        EXPECT_NEAR(v[0] * U, 100 - dx, 1e-4) << po;
        EXPECT_NEAR(v[1] * U, 50 - dy, 1e-4) << po;
        EXPECT_NEAR(v[2] * U, 106 - dx, 1e-4) << po;
        EXPECT_NEAR(v[3] * U, 50 - dy, 1e-4) << po;
    }
}

TEST(Jwc_Writer, StylesAreSharedAndEachTextNamesItsOwnEntry) {
    auto b = Empty();
    // Three equal texts share entry 1. Heights are stored times ten.
    for (int k = 0; k < 3; ++k) Set_Text(*b, 0, 1, 0, 0, 3, 100, "a", 0, 1, 20);  // H 30, W 30, D 0.6 -> 1
    Jwc_Styles t = Jwc_Style_Table(*b);
    EXPECT_EQ(t.colour[1], 1);
    EXPECT_EQ(t.height[1], 30);
    EXPECT_EQ(t.width[1], 30);
    EXPECT_EQ(t.spacing[1], 1);
    EXPECT_EQ(t.height[2], 0);

    // Twelve distinct heights: 1..9 keep the first nine, 10 ends with the last.
    Init_Cad(*b);
    for (int k = 1; k <= 12; ++k) Set_Text(*b, 0, 1, 0, 0, static_cast<float>(k), 100, "a", 0, 1, 0);
    Set_Text(*b, 0, 1, 0, 0, 5, 100, "a", 0, 1, 0);  // the fifth again
    t = Jwc_Style_Table(*b);
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(t.height[m], m * 10);
    EXPECT_EQ(t.height[10], 120);
    const std::string f = Jwc_Bytes(*b, 100);
    // The style number is byte 20 of each 24-byte text record.
    auto style_of = [&](int n) { return static_cast<int>(static_cast<unsigned char>(f[2389 + 24 * n + 20])); };
    const int want[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 5};
    for (int n = 0; n < 13; ++n) EXPECT_EQ(style_of(n), want[n]) << n;
}

TEST(Jwc_Writer, ExportReadsBackAsBackgroundInModelMillimetres) {
    auto b = Empty();
    // A plan at 1/100: model lines of 9100 and 3640 mm at 0.01 paper mm per mm,
    // placed away from the origin.
    const float Sc = 0.01f;
    Set_Line(*b, 1, 1, 2, 500 * Sc + 30, 200 * Sc - 22, 9600 * Sc + 30, 200 * Sc - 22);
    Set_Line(*b, 0, 2, 0, 500 * Sc + 30, 200 * Sc - 22, 500 * Sc + 30, 3840 * Sc - 22);
    Set_Arc(*b, 0, 4, 0, 9600 * Sc + 30, 3840 * Sc - 22, 1.8f, 0, 0);
    Set_Text(*b, 0, 1, 10, 10, 3, 100, "X1", 0, 5, 0);  // texts are not part of a background
    const std::string f = Jwc_Bytes(*b, 100);
    auto h = std::make_unique<Haikeizu>();
    std::string reason;
    ASSERT_TRUE(Read_Jwc(f, *h, reason)) << reason;
    ASSERT_EQ(h->Haikei_Line_Count, 2);
    ASSERT_EQ(h->Haikei_Arc_Count, 1);
    // After the shift to the smallest coordinate the plan lines stand where they are in the model.
    EXPECT_NEAR(h->Haikei_Line_X2(0) - h->Haikei_Line_X1(0), 9100, 0.5);
    EXPECT_NEAR(h->Haikei_Line_Y2(1) - h->Haikei_Line_Y1(1), 3640, 0.5);
    EXPECT_NEAR(h->Haikei_Line_X1(1), h->Haikei_Line_X1(0), 0.5);
    EXPECT_NEAR(h->Haikei_Arc_X(0) - h->Haikei_Line_X1(0), 9100, 0.5);
    EXPECT_NEAR(h->Haikei_Arc_R(0), 180, 0.5);
    EXPECT_EQ(h->Haikei_Line_Style(0), 2);  // dotted comes back dotted
}

TEST(Jwc_Writer, TargetNameOverwriteAndFailures) {
    test::Temp_Dir dir;
    File_Hooks hooks;
    auto p = test::New_Project(&hooks);
    auto b = Empty();
    Set_Line(*b, 0, 1, 0, 0, 0, 10, 10);

    // An empty choice cancels before anything is written.
    hooks.chosen = "";
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Cancelled);
    ASSERT_EQ(hooks.requests.size(), 1u);
    EXPECT_EQ(hooks.requests[0].filter, "Jwcﾌｧｲﾙ(*.jwc)|*.jwc");
    EXPECT_EQ(hooks.requests[0].start_name, "*.jwc");

    // With no extension given, ".jwc" is added and no file is left under the bare name.
    hooks.chosen = dir.file("plan");  // no extension: .jwc is added
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Written);
    EXPECT_EQ(test::Temp_Dir::read(dir.file("plan.jwc")), Jwc_Bytes(*b, 100));
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan")));
    EXPECT_TRUE(hooks.messages.empty());

    // The existing file has the extension in capitals and still brings up the overwrite question.
    test::Temp_Dir::write(dir.file("old.JWC"), "old");
    hooks.chosen = dir.file("old.JWC");
    hooks.answers = {Answer::No};
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Refused);
    EXPECT_EQ(test::Temp_Dir::read(dir.file("old.JWC")), "old");
    ASSERT_EQ(hooks.questions.size(), 1u);
    EXPECT_EQ(hooks.questions[0],
              "ファイルの記録|同名のファイルがあります!!\r\n" + dir.file("old.JWC") + "\r\nを上書きしても良いですか？");
    hooks.answers = {Answer::Yes};
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Written);
    EXPECT_EQ(test::Temp_Dir::read(dir.file("old.JWC")), Jwc_Bytes(*b, 100));
    // Enter keeps the old file: いいえ is the button it presses.
    test::Temp_Dir::write(dir.file("old.JWC"), "old");
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Refused);
    EXPECT_EQ(test::Temp_Dir::read(dir.file("old.JWC")), "old");

    // A path into a missing folder fails and shows the write-error message.
    hooks.chosen = dir.file("no-such-folder/plan.jwc");
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Failed);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_NE(hooks.messages[0].find("ファイルを書き込めませんでした。"), std::string::npos);

    // Too many elements: the file holds what fitted and the user is told.
    for (int k = 0; k < 10001; ++k) Set_Line(*b, 0, 1, 0, 0, 0, 1, 1);
    hooks.chosen = dir.file("big.jwc");
    EXPECT_EQ(Cad_Out(*p, *b, 100), Cad_Out_Result::Written);
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[1], std::string("木構造計算システムTarvelo|") + Jwc_Incomplete + "\n(出力できなかった要素: 1)");
    EXPECT_EQ(test::Temp_Dir::read(dir.file("big.jwc")).size(), 2389u + 22u * 10001 + 2048 + 256);
}
