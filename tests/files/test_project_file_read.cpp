/*
 * Tests reading project files: which sections each file version supplies, how list cells show
 * values, refusal of damaged input with the failing line, and whether a save-load-save keeps every
 * value. Loaded writes bytes to house.tvf in a temp directory and runs the whole File_Load, with
 * the current directory switched so that the fixture's background name resolves. Cases start from
 * Fixture_Lines for a version, replace or cut lines, and encode the result with Fixture_Bytes. A
 * refused file must leave the project, its path, its mark and its undo position untouched, and
 * must show exactly one message that names the line.
 */
#include <gtest/gtest.h>

#include "files/file_items.h"
#include "base/numbers.h"
#include "model/overview.h"
#include "files/project_file.h"
#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "base/text.h"
#include "model/project_fixture.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// n wide characters, then n narrow ones: 3n bytes in CP932 for 2n characters.
std::string Wide_And_Narrow(std::size_t n) {
    // For n = 2 the result is two wide characters then "xx": 4 characters and 6 CP932 bytes.
    std::string s;
    for (std::size_t k = 0; k < n; ++k) s += "邸";
    return s + std::string(n, 'x');
}

// The number (from 1) of the first line that starts with start; 0 when none does.
int Line_Of(const std::vector<std::string>& lines, const std::string& start) {
    // rfind(start, 0) == 0 is a prefix test, so only a match at the beginning of a line counts.
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(start, 0) == 0) return static_cast<int>(k) + 1;
    return 0;
}

// This is the message expected once for every version the cases mark as old.
const std::string Old_Message = "Tarvelo 2|読み込んだ物件データは旧形式です。\n壁設定のタイプを新書式に合わせて下さい。";

// A new project loaded from bytes through the whole open.
struct Loaded {
    Temp_Dir dir;
    Scripted_Ui ui;
    std::unique_ptr<Project> p = New_Project(&ui);
    // dir is declared before path, so it is already constructed when path is taken from it.
    std::string path = dir.file("house.tvf");

    void load(const std::string& bytes) {
        Temp_Dir::write(path, bytes);
        // The log is cleared so that only this load's events remain for checks such as the empty
        // log after a refused file.
        ui.log.clear();
        Memory_Settings settings;
        // The background the fixture names, a relative path on this system,
        // is found beside the project: an empty drawing.
        Temp_Dir::write(dir.file("C:\\図面\\1f.dxf"), "");
        const auto cwd = std::filesystem::current_path();
        // Making dir the current directory lets the relative background name resolve. The old
        // directory is restored right after the load.
        std::filesystem::current_path(dir.file(""));
        File_Load(*p, settings, path);
        std::filesystem::current_path(cwd);
    }
};

}  // namespace

TEST(Project_File_Read, EachVersionReadsWhatItsGateAllows) {
    // Per the table, office fields are read from 2.17, 50 modules from 1.64, a background from 1.6
    // and the later sections from 1.9. Versions below 2.1 count as old, and 3.5 reads like 2.24.
    struct Case { const char* ver; bool office; int N; bool background; bool rest; bool old; };
    const Case cases[] = {
        {"2.24", true, 50, true, true, false},   {"2.17", true, 50, true, true, false},
        {"2.16", false, 50, true, true, false},  {"2.1", false, 50, true, true, false},
        {"2.0", false, 50, true, true, true},    {"1.9", false, 50, true, true, true},
        {"1.8", false, 50, true, false, true},   {"1.64", false, 50, true, false, true},
        {"1.6", false, 40, true, false, true},   {"1.52", false, 40, false, false, true},
        {"1.5", false, 40, false, false, true},  {"3.5", true, 50, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ver);
        Loaded t;
        t.load(Fixture_Bytes(Fixture_Lines({c.ver, c.office, c.N, c.background, c.rest})));
        Project& p = *t.p;
        // Any message may appear except a load failure.
        for (const auto& m : t.ui.messages) ASSERT_EQ(m.find("読み込めません"), std::string::npos) << m;

        EXPECT_EQ(p.Gaiyou.Title_Jimusyo, c.office ? "木村設計" : "設計事務所");
        EXPECT_EQ(p.Gaiyou.Title_Sekkeisya, c.office ? "木村 一郎" : "");
        EXPECT_EQ(p.Gaiyou.Title, "山田邸");
        EXPECT_EQ(p.Floor_Count, 2);
        EXPECT_EQ(p.Gaiyou.MJ_Count(0), "22");
        EXPECT_EQ(p.Grid_NX, 22);
        EXPECT_EQ(p.Gaiyou.HuuatuKeisuu, "60");
        EXPECT_EQ(p.Gaiyou.MonookiMenkeki(7), "1.5");
        EXPECT_EQ(p.Moju_X(3), 455.0f);
        // With 40 modules the file has no width for module 45, so it keeps 910.
        EXPECT_EQ(p.Moju_X(45), c.N == 50 ? 1820.0f : 910.0f);
        EXPECT_EQ(p.Lists.Grid1(45, 1), c.N == 50 ? "1820" : "910");
        // Files before 2.1 knew no framing kind above 20.
        EXPECT_EQ(p.Jiku_Type(5), c.old ? 20 : 31);
        EXPECT_EQ(p.Lists.Grid_J(5, 2), c.old ? "20" : "31");
        EXPECT_EQ(p.Kabe_Bairitu(5), 3.7f);
        EXPECT_EQ(p.Jiku_Name(5), "面材+W");
        EXPECT_EQ(p.Hashira(0, 3, 4), 1);
        EXPECT_EQ(p.Hashira(0, 2, 2), 2);
        EXPECT_EQ(p.Hashira(1, 2, 2), 2);
        EXPECT_EQ(p.Hashira(0, 45, 45), c.N == 50 ? 1 : 0);
        EXPECT_EQ(p.Kabe(0, 0, 2, 3), 13);
        EXPECT_EQ(p.Kabe(1, 1, 45, 3), c.N == 50 ? 1 : 0);
        EXPECT_EQ(p.Gaiku_N(0), 4);
        EXPECT_EQ(p.Gaiku_X(0, 1), 20);
        EXPECT_EQ(p.Gaiku_Y(0, 2), 15);
        EXPECT_EQ(p.Gaiku_X(1, 0), -1);
        EXPECT_EQ(p.Haikei(0).Haikei_File, c.background ? "C:\\図面\\1f.dxf" : "");
        EXPECT_EQ(p.Haikei(0).Haikei_Off_Y, c.background ? -50.0f : 0.0f);
        EXPECT_EQ(p.Room_Count(0), c.rest ? 1 : 0);
        EXPECT_EQ(p.Yuka_Type_Name(2), c.rest ? "物置" : "最上階(重い屋根)");
        EXPECT_EQ(p.Gaiyou.Omomi(0), c.rest ? "20" : "18");
        // D_Chk(3) is expected set exactly when the later sections are absent.
        EXPECT_EQ(p.Ctl.D_Chk(3), !c.rest);
        EXPECT_EQ(p.Floor_Height(0), c.rest ? 0.7f : 0.65f);
        EXPECT_EQ(p.Mituke_N(0), c.rest ? 1 : 0);

        EXPECT_EQ(p.Koushin_Flag, 0);
        EXPECT_EQ(p.Last_Project_File, t.path);
        // Old files give one notice and show the wall tab once; newer ones give neither.
        EXPECT_EQ(t.ui.messages, c.old ? std::vector<std::string>{Old_Message} : std::vector<std::string>{});
        EXPECT_EQ(t.ui.wall_tab_shown, c.old ? 1 : 0);
    }
}

TEST(Project_File_Read, ListCellsShowTheFormattedValues) {
    Loaded t;
    t.load(Fixture_Bytes(Fixture_Lines({"2.24"})));
    Project& p = *t.p;
    // A list cell shows the formatted text, not the model value: height 1.5 shows as "1.500" and
    // weight 16.5 as "16".
    EXPECT_EQ(p.Lists.Grid_F(4, 3), "1.500");
    EXPECT_EQ(p.Yuka_Type_Height(4), 1.5f);
    EXPECT_EQ(p.Lists.Grid_F(2, 2), "16");
    EXPECT_EQ(p.Yuka_Type_Weight(2), 16.5f);
    EXPECT_EQ(p.Lists.Grid_F(5, 2), "");
    EXPECT_EQ(p.Lists.Grid_J(3, 3), "1.5");
    // Row 10 of the Jiku list holds the end marker with an empty second column.
    EXPECT_EQ(p.Lists.Grid_J(10, 1), "---END---");
    EXPECT_EQ(p.Lists.Grid_J(10, 2), "");
    EXPECT_EQ(p.Room_Name(0, 0), "居間");
    EXPECT_EQ(p.Room_Type(0, 0), 3);
    EXPECT_EQ(p.Mituke_Row(0, 1), "1,9.1,2.5,9.1,0,0,0.65,22.75");
}

TEST(Project_File_Read, DamagedFilesChangeNothing) {
    const auto good = Fixture_Lines({"2.24"});
    auto line_of = [&](const std::string& start) { return Line_Of(good, start); };
    struct Case {
        const char* what;
        int line;            // line replaced (from 1); 0 to cut the file there instead
        std::string text;    // its new text, as UTF-8 (or raw bytes when raw)
        bool raw;
        int bad_line;        // the line the message names
    };
    const int zone2 = line_of("外区2F-Max="), zone1 = line_of("<1F>="), wall = line_of("<1F-X07>=");
    const int col = line_of("<2F-10>="), rooms = line_of("1階 部屋数"), wind = line_of("見付面積算定") + 3;
    const Case cases[] = {
        {"truncated", 0, "", false, 201},
        {"truncated after the zones", 0, "", false, zone1 + 1},
        {"zone count 60", zone2, "外区2F-Max=60", false, zone2},
        {"wall code -35", wall, "<1F-X07>=00,-35" + std::string(49 * 3, ','), false, wall},
        {"vertex index 70", zone1, "<1F>=(70,00),(20,00),(20,15),(00,15)", false, zone1},
        {"a vertex missing", zone1, "<1F>=(00,00),(20,00),(20,15)", false, zone1},
        {"column code 3", col, "<2F-10>=3", false, col},
        {"room count 102", rooms, "1階 部屋数 = 102", false, rooms},
        {"room type beyond an Integer", rooms + 1, "居間,40000,5,4,0,0", false, rooms + 1},
        {"room corner 51", rooms + 1, "居間,3,51,4,0,0", false, rooms + 1},
        {"wind rows 51", wind, " 51 ", false, wind},
        {"count beyond an Integer", zone2, "外区2F-Max=99999", false, zone2},
        {"line of more than 2^20 characters", 4, "物件名=" + std::string(Max_File_Line_Chars, 'x'), false, 4},
        {"line of more than 2^20 mixed characters", 4, "物件名=" + Wide_And_Narrow(Max_File_Line_Chars / 2), false, 4},
        {"wall code 21", wall, "<1F-X07>=00,21" + std::string(49 * 3, ','), false, wall},
        {"bytes that are not CP932", 4, "\x95\xA8\x8C\x8F\x96\xBC=\x81\x20\xFF", true, 4},
        {"no version", 1, "hello", false, 1},
        {"truth value", 6, "階数2=Maybe", false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        std::string bytes;
        if (c.line == 0) {
            lines.resize(static_cast<std::size_t>(c.bad_line - 1));
            bytes = Fixture_Bytes(lines);
        } else if (c.raw) {
            // Raw text goes in as bytes between the encoded halves, with its own CRLF, so it skips
            // the UTF-8 to CP932 conversion.
            bytes = Fixture_Bytes(std::vector<std::string>(lines.begin(), lines.begin() + c.line - 1)) + c.text + "\r\n" +
                    Fixture_Bytes(std::vector<std::string>(lines.begin() + c.line, lines.end()));
        } else {
            lines[static_cast<std::size_t>(c.line - 1)] = c.text;
            bytes = Fixture_Bytes(lines);
        }

        Loaded t;
        Project& p = *t.p;
        // Distinct title, wall, mark and path make any change made by the refused load visible.
        p.Gaiyou.Title = "元の物件";
        p.Kabe(0, 1, 5, 5) = 2;
        p.Koushin_Flag = 1;
        p.Last_Project_File = "/old/project.tvf";
        const std::string before = Project_File_Bytes(p);
        const auto undo_cur = p.Undo.Undo_Cur;
        t.ui.answers = {Answer::No};  // do not save the modified project first

        t.load(bytes);
        ASSERT_EQ(t.ui.messages.size(), 1u);
        const std::string& m = t.ui.messages[0];
        EXPECT_EQ(m.rfind("Tarvelo 2|物件データを読み込めませんでした。\n" + t.path + "\n" +
                              std::to_string(c.bad_line) + "行目: ", 0), 0u) << m;
        // A refused file changes no value, keeps the old path and mark, adds no undo step and logs
        // nothing.
        EXPECT_EQ(Project_File_Bytes(p), before);
        EXPECT_EQ(p.Koushin_Flag, 1);
        EXPECT_EQ(p.Last_Project_File, "/old/project.tvf");
        EXPECT_EQ(p.Undo.Undo_Cur, undo_cur);
        EXPECT_TRUE(t.ui.log.empty());
    }
}

TEST(Project_File_Read, AFileThatCannotBeOpenedIsReported) {
    Loaded t;
    Memory_Settings settings;
    File_Load(*t.p, settings, t.dir.file("missing.tvf"));
    ASSERT_EQ(t.ui.messages.size(), 1u);
    // A missing file gets one message starting with the failure header and the path, and the
    // default title stays.
    EXPECT_EQ(t.ui.messages[0].rfind("Tarvelo 2|物件データを読み込めませんでした。\n" + t.dir.file("missing.tvf") + "\n", 0), 0u);
    EXPECT_EQ(t.p->Gaiyou.Title, "邸新築工事");
}

namespace {

bool Number_Or_Empty(const std::string& s) {
    std::size_t i = s.find_first_not_of(' ');
    // For example, "" and "  " are true, " -3" and ".5" are true, and "a1" is false.
    return i == std::string::npos || std::string("0123456789.+-").find(s[i]) != std::string::npos;
}

// Lines of two files are alike when every item reads back to the same text,
// or with Val to the same number.
void Expect_Same_Items(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Each line is split into items, and every item pair must match as text or, when both look
        // numeric, by Val.
        auto x = Split_Items(a[k]), y = Split_Items(b[k]);
        ASSERT_EQ(x.size(), y.size()) << "line " << k + 1;
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_TRUE(x[i] == y[i] || (Number_Or_Empty(x[i]) && Number_Or_Empty(y[i]) && Val(x[i]) == Val(y[i])))
                << "line " << k + 1 << ": " << x[i] << " / " << y[i];
    }
}

std::unique_ptr<Project> Read_Back(const std::string& bytes) {
    File_Error e;
    // Parsing and applying are separate steps, so a parse error leaves p as New_Project made it.
    auto d = Parse_Project_File(bytes, e);
    // On failure the line and reason of the parse error are printed.
    EXPECT_TRUE(d) << e.line << ": " << e.reason;
    auto p = New_Project();
    if (d) Apply_Project_File(*p, Memory_Settings{}, *d);
    return p;
}

}  // namespace

TEST(Project_File_Read, SaveLoadSaveKeepsEveryValue) {
    auto p = New_Project();
    Set_KAI_Opt(*p, 1);
    p->Gaiyou.Title = "佐藤邸";
    p->Gaiyou.ZoonMenkeki(5) = "12.25";
    p->Yuka_Type_Weight(2) = 16.5f;
    p->Lists.Grid_F(2, 2) = "16";
    p->Yuka_Type_Height(3) = 1.5f;
    p->Lists.Grid_F(3, 3) = "1.5";
    // A name containing an ASCII comma comes back with a full-width comma, as checked below.
    p->Yuka_Type_Name(6) = p->Lists.Grid_F(6, 1) = "納戸,物入";
    p->Jiku_Name(4) = p->Lists.Grid_J(4, 1) = "W-30,90";
    p->Moju_Y(7) = 455.5f;
    p->Lists.Grid1(7, 2) = "455.5";
    for (int fl = 0; fl <= 1; ++fl) {
        // Index 50 on both axes is the far corner, the largest grid position.
        p->Hashira(fl, 50, 50) = 1;
        p->Kabe(fl, 0, 50, 50) = 19;
        p->Kabe(fl, 1, 0, 1) = Kabe_General;
        p->Gaiku_N(fl) = 4;
        const int zx[] = {0, 50, 50, 0}, zy[] = {0, 0, 50, 50};
        for (int v = 0; v < 4; ++v) p->Gaiku_X(fl, v) = zx[v], p->Gaiku_Y(fl, v) = zy[v];
        p->Room_Count(fl) = 101;
        for (int r = 0; r <= 100; ++r) {
            // Room 7's name contains a comma, and 101 rooms are written per floor.
            p->Room_Name(fl, r) = "室" + std::to_string(r) + (r == 7 ? ",納戸" : "");
            p->Room_Type(fl, r) = static_cast<Integer>(r % 10);
            p->Room_X1(fl, r) = static_cast<Integer>(r % 51);
            p->Room_Y2(fl, r) = static_cast<Integer>(50 - r % 51);
        }
        p->Haikei(fl).Haikei_Off_X = 1234.5f;
    }
    p->Mituke_N(1) = 50;
    for (int r = 1; r <= 50; ++r) p->Mituke_Row(1, r) = "2,1,1,1,0,0," + std::to_string(r) + ",1";
    p->Floor_Height(1) = 3.05f;

    const std::string first = Project_File_Bytes(*p);
    auto q = Read_Back(first);
    const std::string second = Project_File_Bytes(*q);
    // The first and second saves may differ in text but must agree item by item, with numbers
    // compared by value.
    Expect_Same_Items(Split_Lines(From_Cp932(first)), Split_Lines(From_Cp932(second)));
    // After one read-back the bytes are stable: reading the second save and saving again gives
    // identical bytes.
    EXPECT_EQ(Project_File_Bytes(*Read_Back(second)), second);

    EXPECT_EQ(q->Yuka_Type_Weight(2), 16.5f);
    EXPECT_EQ(q->Yuka_Type_Height(3), 1.5f);
    EXPECT_EQ(q->Yuka_Type_Name(6), "納戸，物入");
    EXPECT_EQ(q->Jiku_Name(4), "W-30，90");
    EXPECT_EQ(q->Jiku_Type(4), 12);
    EXPECT_EQ(q->Room_Name(1, 7), "室7，納戸");
    EXPECT_EQ(q->Room_Type(1, 7), 7);
    EXPECT_EQ(q->Room_Y2(0, 100), 50 - 100 % 51);
    EXPECT_EQ(q->Moju_Y(7), 455.5f);
    EXPECT_EQ(q->Floor_Count, 2);
    EXPECT_EQ(q->Kabe, p->Kabe);
    EXPECT_EQ(q->Hashira, p->Hashira);
    EXPECT_EQ(q->Gaiku_X, p->Gaiku_X);
    EXPECT_EQ(q->Gaiyou, p->Gaiyou);
    EXPECT_EQ(q->Mituke_Row, p->Mituke_Row);
    EXPECT_EQ(q->Floor_Height, p->Floor_Height);
    EXPECT_EQ(q->Haikei(1).Haikei_Off_X, 1234.5f);
}

TEST(Project_File_Read, ModuleWidthsBeyondTheLargestSpanAreRefused) {
    const auto good = Fixture_Lines({"2.24"});
    // x_line ends at the last line starting with the X key. That line and the one after it are
    // both edited below.
    int x_line = 0;
    for (std::size_t k = 0; k < good.size(); ++k)
        if (good[k].rfind("ﾓｼﾞｭｰﾙX通り=", 0) == 0) x_line = static_cast<int>(k) + 1;
    ASSERT_GT(x_line, 0);
    struct Case {
        const char* width;
        bool read;
    };
    // Widths up to 99000 in magnitude, and 0, read. 99001 and ±1E+38 are refused.
    for (const Case& c : {Case{"99000", true}, Case{"-99000", true}, Case{"0", true}, Case{"99001", false},
                          Case{"1E+38", false}, Case{"-1E+38", false}}) {
        SCOPED_TRACE(c.width);
        std::vector<std::string> lines = good;
        for (int d = 0; d < 2; ++d) {
            std::string& line = lines[static_cast<std::size_t>(x_line - 1 + d)];
            const std::size_t eq = line.find('='), comma = line.find(',');
            // The text between '=' and the first comma, the first module's width, is replaced.
            line = line.substr(0, eq + 1) + c.width + line.substr(comma);
        }
        Loaded t;
        t.load(Fixture_Bytes(lines));
        if (c.read) {
            EXPECT_TRUE(t.ui.messages.empty());
            // A read width is stored as the float of its value, and the list cell keeps the text
            // as written.
            EXPECT_EQ(t.p->Moju_X(1), static_cast<float>(Val(c.width)));
            EXPECT_EQ(t.p->Lists.Grid1(1, 2), c.width);
        } else {
            ASSERT_EQ(t.ui.messages.size(), 1u);
            EXPECT_EQ(t.ui.messages[0], "Tarvelo 2|物件データを読み込めませんでした。\n" + t.path + "\n" +
                                            std::to_string(x_line) + "行目: モジュール幅が大きすぎます: " + c.width);
            // A refused file leaves the default width 910.
            EXPECT_EQ(t.p->Moju_X(1), 910.0f);
        }
    }
}

// A number beyond a Double ("1e309", "inf") and a control byte other than
// tab (the escape sequences of ISO-2022-JP, NUL, DEL) are refused where they
// stand, with the reader's message and the line.
TEST(Project_File_Read, NumbersBeyondADoubleAndControlBytesAreRefused) {
    const auto good = Fixture_Lines({"2.24"});
    auto line_of = [&](const std::string& start) { return Line_Of(good, start); };
    const std::string not_cp932 = "Shift-JIS (CP932) の文字ではないバイトがあります";
    const std::string too_large = "数値が大きすぎます: ";
    struct Case {
        int line;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {line_of("ﾓｼﾞｭｰﾙX通り="), "ﾓｼﾞｭｰﾙX通り=1e309" + std::string(49, ','), too_large + "1e309"},
        {line_of("軸組リストNo.3="), "軸組リストNo.3=S-30x90,2,-1e400", too_large + "-1e400"},
        {line_of("Off_X(1F)"), "Off_X(1F) = inf", too_large + " inf"},
        {line_of("見付面積算定") + 1, " 1e309 ", too_large + " 1e309 "},
        {line_of("居間,"), "居間,Infinity,5,4,0,0", too_large + "Infinity"},
        {line_of("外区1F-Max="), "外区1F-Max=-INF", too_large + "-INF"},
        {line_of("階数2="), "階数2=1e999", too_large + "1e999"},
        {line_of("事務所名="), "\x1b$B;vL3=jL>\x1b(B=\x1b$B8+K\\@_7W;vL3=j\x1b(B", not_cp932},
        {line_of("物件名="), "物件名=山田" + std::string(1, '\0') + "邸", not_cp932},
        {line_of("居間,"), "居間\x7f,3,5,4,0,0", not_cp932},
        {line_of("<2F-10>="), "<2F-10>=\x01", not_cp932},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Guards against a key that the fixture does not contain.
        ASSERT_GT(c.line, 0);
        std::vector<std::string> lines = good;
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        Loaded t;
        t.load(Fixture_Bytes(lines));
        // Each case gives exactly one message naming the line and the reason, and the title stays
        // at its default.
        EXPECT_EQ(t.ui.messages, std::vector<std::string>{"Tarvelo 2|物件データを読み込めませんでした。\n" + t.path + "\n" +
                                                           std::to_string(c.line) + "行目: " + c.reason});
        EXPECT_EQ(t.p->Gaiyou.Title, "邸新築工事");
    }
    // A tab is text, and a number too small for a Double reads as 0.
    std::vector<std::string> lines = good;
    lines[static_cast<std::size_t>(line_of("物件名=") - 1)] = "物件名=山田\t邸";
    // line_of returns a 1-based number, so using it as a 0-based index selects the line right
    // after the header.
    lines[static_cast<std::size_t>(line_of("見付面積算定"))] = " 1e-400 ";
    Loaded t;
    t.load(Fixture_Bytes(lines));
    EXPECT_TRUE(t.ui.messages.empty());
    EXPECT_EQ(t.p->Gaiyou.Title, "山田\t邸");
    // 1e-400 underflows a Double and reads as 0, which ends up as the first floor height.
    EXPECT_EQ(t.p->Floor_Height(0), 0.0f);
}
