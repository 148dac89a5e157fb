/*
 * Drives the wall (Jiku) and floor (Yuka) list commands on a fresh project through a scripted UI,
 * with files in a temporary folder. The dialogs hand out the paths in s.ui.paths in order.
 * Questions, dialogs and messages are recorded so that each test can check them afterwards. The
 * tests check the exact CP932 bytes of saved default lists, and that a load changes names, codes
 * and values as one undo step. Old, damaged or refused files must give a message naming the line
 * and leave the project, its update flag and its undo cursor unchanged. A save is refused for any
 * list the loader would refuse.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/list_files.h"
#include "model/lists.h"
#include "base/text.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The ten rows a new project's wall list holds, as name, code and value, under a header that
// carries a version and above an end row.
const std::vector<std::string> Default_Wall_File = {
    "軸組リスト <for Tarvelo> ver.=2.24", "S-15x90,1,1.0", "W-15x90,11,2.0", "S-30x90,2,1.5", "W-30x90,12,3.0",
    "S-45x90,3,2.0", "W-45x90,13,4.0", "S-90x90,4,3.0", "W-90x90,14,5.0", "構造合板,20,2.5", "---END---,,"};
// The floor header has no version, and rows 7 to 9 are empty.
const std::vector<std::string> Default_Floor_File = {
    "床リスト <for Tarvelo>", "最上階(軽い屋根),11,", "最上階(重い屋根),15,", "上階に部屋有,18,", "小屋裏収納等,11,1.5",
    "吹抜(上階有),0,", ",,", ",,", ",,", ",,", "---END---,,"};

// Every line, the last one included, gets CRLF before the whole text is converted, so a saved file
// ends in CRLF.
std::string Bytes(const std::vector<std::string>& lines) {
    std::string t;
    for (const auto& l : lines) t += l + "\r\n";
    return To_Cp932(t);
}

// Recorded questions and messages hold the text after a "Tarvelo 2|" prefix.
const std::string Old_Wall_Message = "Tarvelo 2|読み込んだ軸組リストは旧形式です。\n壁(軸組)のタイプを新書式に合わせて下さい。";

// The members are built in order, so ui exists before New_Project gets its address, and p is
// destroyed before the ui it points to.
struct Session {
    Temp_Dir dir;
    Scripted_Ui ui;
    std::unique_ptr<Project> p = New_Project(&ui);
};

}  // namespace

TEST(List_Files, DefaultListsAreWrittenByteForByte) {
    Session s;
    const std::string wall = s.dir.file("w.tvd"), floor = s.dir.file("f.tvy");
    s.ui.paths = {wall, floor};
    Save_Jiku_List_File(*s.p);
    Save_Yuka_List_File(*s.p);
    // Saving the untouched defaults must give these exact bytes.
    EXPECT_EQ(Temp_Dir::read(wall), Bytes(Default_Wall_File));
    EXPECT_EQ(Temp_Dir::read(floor), Bytes(Default_Floor_File));
    EXPECT_EQ(s.ui.questions, (std::vector<std::string>{"Tarvelo 2|軸組リストを保存しますか？",
                                                        "Tarvelo 2|床リストを保存しますか？"}));
    ASSERT_EQ(s.ui.dialogs.size(), 2u);
    EXPECT_EQ(s.ui.dialogs[0].filter, "Tarvelo 軸組リスト(*.tvd)|*.tvd");
    EXPECT_EQ(s.ui.dialogs[1].filter, "Tarvelo 床リスト(*.tvy)|*.tvy");
    EXPECT_TRUE(s.ui.dialogs[0].save);
    EXPECT_EQ(s.p->Last_Jiku_List_File, wall);
    // A save leaves the update flag at 0 and does not move the undo cursor.
    EXPECT_EQ(s.p->Koushin_Flag, 0);
    EXPECT_EQ(s.p->Undo.Undo_Cur, 0);

    // No writes nothing; a cancelled dialog forgets the path.
    s.ui.answers = {Answer::No};
    Save_Jiku_List_File(*s.p);
    EXPECT_EQ(s.p->Last_Jiku_List_File, wall);
    // With the paths used up, the dialog opened at the last saved path, and its cancel leaves
    // Last_Jiku_List_File empty.
    Save_Jiku_List_File(*s.p);
    EXPECT_EQ(s.ui.dialogs.back().start_name, wall);
    EXPECT_EQ(s.p->Last_Jiku_List_File, "");
}

TEST(List_Files, WallListLoadShowsItemsAsWrittenAndIsOneUndoStep) {
    Session s;
    Project& p = *s.p;
    // A wall is set to use list row 3, to show that loading replaces the row's contents but not
    // the walls' reference to it.
    p.Kabe(0, 0, 3, 3) = 3;
    const std::string path = s.dir.file("w.tvd");
    auto lines = Default_Wall_File;
    lines[3] = "P-30,31,2";
    // The end row is replaced by an ordinary row, which loads as row 10.
    lines[10] = "終わり,0,0";
    Temp_Dir::write(path, Bytes(lines));
    s.ui.paths = {path};
    // The log is cleared so that the counts below see only the load's refreshes.
    s.ui.log.clear();
    Load_Jiku_List_File(p);
    EXPECT_TRUE(s.ui.messages.empty());
    EXPECT_EQ(p.Lists.Grid_J(3, 1), "P-30");
    EXPECT_EQ(p.Lists.Grid_J(3, 3), "2");  // as written, not "2.0"
    EXPECT_EQ(p.Jiku_Name(3), "P-30");
    EXPECT_EQ(p.Jiku_Type(3), 31);
    EXPECT_EQ(p.Kabe_Bairitu(3), 2.0f);
    EXPECT_EQ(p.Jiku_Name(10), "終わり");
    EXPECT_EQ(p.Kabe(0, 0, 3, 3), 3);  // walls keep their row
    EXPECT_EQ(p.Koushin_Flag, 1);
    EXPECT_EQ(s.ui.count("lists"), 1);
    EXPECT_EQ(s.ui.count("elevation"), 1);
    // A single undo step brings back both the name and the value of row 3.
    Undo_Redo(p, -1);
    EXPECT_EQ(p.Jiku_Name(3), "S-30x90");
    EXPECT_EQ(p.Kabe_Bairitu(3), 1.5f);
}

TEST(List_Files, OldWallListsAreLoadedWithAMessage) {
    struct Case { const char* line1; bool old; };
    const Case cases[] = {
        {"軸組リスト <for Tarvelo> ver.=2.24", false}, {"軸組リスト <for Tarvelo> ver.=2.1", false},
        {"軸組リスト <for Tarvelo> ver.=2.0", true},   {"軸組リスト <for Tarvelo>", true},
        {"ver.=2.24", true},  // "ver.=" must follow at least one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        Session s;
        auto lines = Default_Wall_File;
        lines[0] = c.line1;
        lines[5] = "P-45,33,4.5";
        const std::string path = s.dir.file("old.tvd");
        Temp_Dir::write(path, Bytes(lines));
        s.ui.paths = {path};
        Load_Jiku_List_File(*s.p);
        EXPECT_EQ(s.ui.messages, c.old ? std::vector<std::string>{Old_Wall_Message} : std::vector<std::string>{});
        EXPECT_EQ(s.p->Jiku_Type(5), 33);  // codes above 20 stay as written
    }
}

TEST(List_Files, FloorListLoadIgnoresTheFirstLine) {
    Session s;
    auto lines = Default_Floor_File;
    lines[0] = "anything";
    lines[6] = "納戸,16.5,1.8";
    const std::string path = s.dir.file("f.tvy");
    Temp_Dir::write(path, Bytes(lines));
    s.ui.paths = {path};
    s.ui.log.clear();
    // The floor header is replaced by arbitrary text, and the load must still succeed.
    Load_Yuka_List_File(*s.p);
    EXPECT_TRUE(s.ui.messages.empty());
    EXPECT_EQ(s.p->Yuka_Type_Name(6), "納戸");
    EXPECT_EQ(s.p->Yuka_Type_Weight(6), 16.5f);
    EXPECT_EQ(s.p->Yuka_Type_Height(6), 1.8f);
    EXPECT_EQ(s.p->Lists.Grid_F(6, 2), "16.5");
    EXPECT_EQ(s.p->Lists.Grid_F(10, 1), "---END---");
    // A floor load refreshes the lists but not the elevation.
    EXPECT_EQ(s.ui.count("elevation"), 0);

    // A list whose cells show cut values is saved with its values.
    s.p->Lists.Grid_F(6, 2) = "16";
    s.ui.paths = {s.dir.file("g.tvy")};
    Save_Yuka_List_File(*s.p);
    EXPECT_NE(Temp_Dir::read(s.dir.file("g.tvy")).find(To_Cp932("納戸,16.5,1.8\r\n")), std::string::npos);
}

TEST(List_Files, DamagedListFilesChangeNothing) {
    struct Case { const char* what; std::string bytes; int line; };
    auto cut = Default_Wall_File;
    cut.resize(8);
    auto short_row = Default_Wall_File;
    short_row[4] = "W-30x90,12";
    auto big = Default_Wall_File;
    big[2] = "W-15x90,99999,2.0";
    const Case cases[] = {
        {"fewer than ten rows", Bytes(cut), 9},
        {"a row of two items", Bytes(short_row), 5},
        {"a code beyond an Integer", Bytes(big), 3},
        {"bytes that are not CP932", Bytes({Default_Wall_File[0]}) + "\xFF\xFF\r\n", 2},
        {"a line of more than 2^20 characters", Bytes({Default_Wall_File[0], std::string(Max_File_Line_Chars + 1, 'x')}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        const std::string path = s.dir.file("bad.tvd");
        Temp_Dir::write(path, c.bytes);
        s.ui.paths = {path};
        Load_Jiku_List_File(*s.p);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        // rfind at position 0 checks only that the message starts with the title, path and line;
        // the reason text after it is not compared.
        EXPECT_EQ(s.ui.messages[0].rfind("Tarvelo 2|軸組リストを読み込めませんでした。\n" + path + "\n" +
                                             std::to_string(c.line) + "行目: ", 0), 0u)
            << s.ui.messages[0];
        // Row 2 and its grid cell keep their defaults, so a failed load changes nothing.
        EXPECT_EQ(s.p->Jiku_Name(2), "W-15x90");
        EXPECT_EQ(s.p->Lists.Grid_J(4, 2), "12");
        EXPECT_EQ(s.p->Koushin_Flag, 0);
        EXPECT_EQ(s.p->Undo.Undo_Cur, 0);
    }
    Session s;
    s.ui.paths = {s.dir.file("missing.tvy")};
    Load_Yuka_List_File(*s.p);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].rfind("Tarvelo 2|床リストを読み込めませんでした。\n", 0), 0u);
}

TEST(List_Files, FoldersAndLinksAreHandledAsFilesAre) {
    Session s;
    // A folder chosen to read is named as one, and nothing changes.
    const std::string folder = s.dir.file("lists.tvd");
    std::filesystem::create_directory(folder);
    // Both loads get the folder, and each names it as a folder instead of reading it.
    s.ui.paths = {folder, folder};
    Load_Jiku_List_File(*s.p);
    Load_Yuka_List_File(*s.p);
    EXPECT_EQ(s.ui.messages, (std::vector<std::string>{
                                 "Tarvelo 2|軸組リストを読み込めませんでした。\n" + folder + "\nファイルではなくフォルダーです",
                                 "Tarvelo 2|床リストを読み込めませんでした。\n" + folder + "\nファイルではなくフォルダーです"}));
    EXPECT_EQ(s.p->Undo.Undo_Cur, 0);

    // Saving through a link writes the file it points to.
    const std::string real = s.dir.file("real.tvy"), link = s.dir.file("link.tvy");
    Temp_Dir::write(real, "old");
    std::filesystem::create_symlink(real, link);
    s.ui.paths = {link};
    Save_Yuka_List_File(*s.p);
    // The save writes through the link to its target, and the link itself stays in place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Temp_Dir::read(real), Bytes(Default_Floor_File));
}

TEST(List_Files, EachColumnReadsBackByItsOwnType) {
    Session s;
    Project& p = *s.p;
    // A weight an Integer cannot hold, and a room-type name of 5000 characters.
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Yuka, 3, 2, "50000"), Cell_Write::Written);
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Yuka, 4, 2, "-1e30"), Cell_Write::Written);
    const std::string name(5000, 'N');
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Yuka, 5, 1, name), Cell_Write::Written);
    const std::string path = s.dir.file("f.tvy");
    // The same path serves the save and then the load.
    s.ui.paths = {path, path};
    Save_Yuka_List_File(p);
    // Row 3 is changed before loading, so 50000 can only come back from the file.
    Write_List_Cell(p, List_Kind::Yuka, 3, 2, "1");
    Load_Yuka_List_File(p);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0];
    EXPECT_EQ(p.Yuka_Type_Weight(3), 50000.0f);
    EXPECT_EQ(p.Lists.Grid_F(3, 2), "50000");
    EXPECT_EQ(p.Yuka_Type_Weight(4), -1e30f);
    EXPECT_EQ(p.Yuka_Type_Name(5), name);

    // The wall list's framing kind stays an Integer.
    auto big = Default_Wall_File;
    big[2] = "W-15x90,32768,2.0";
    File_Error e;
    EXPECT_FALSE(Parse_List_File(Bytes(big), List_Kind::Jiku, e));
    EXPECT_EQ(e.line, 3);
    EXPECT_TRUE(Parse_List_File(Bytes(big), List_Kind::Yuka, e));
}

TEST(List_Files, AListTheLoaderWouldRefuseIsNotSaved) {
    Session s;
    Project& p = *s.p;
    const std::string path = s.dir.file("w.tvd");
    Temp_Dir::write(path, "previous file");
    // The name alone fills the line limit, so row 2's line, with its two more items, is too long.
    Write_List_Cell(p, List_Kind::Jiku, 2, 1, std::string(Max_File_Line_Chars, 'N'));
    s.ui.paths = {path};
    Save_Jiku_List_File(p);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0], "Tarvelo 2|軸組リストを保存できませんでした。\n" + path + "\n3行目: 行が長すぎます");
    EXPECT_EQ(Temp_Dir::read(path), "previous file");
}

// As in a project file: a number beyond a Double and a control byte other
// than tab are refused with the loader's message and the line.
TEST(List_Files, NumbersBeyondADoubleAndControlBytesAreRefused) {
    struct Case {
        List_Kind list;
        int line;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {List_Kind::Jiku, 4, "S-30x90,2,1e309", "数値が大きすぎます"},
        {List_Kind::Jiku, 3, "W-15x90,-inf,2.0", "数値が大きすぎます"},
        {List_Kind::Yuka, 2, "最上階(軽い屋根),inf,", "数値が大きすぎます"},
        {List_Kind::Yuka, 6, "小屋裏収納等,11,-1e400", "数値が大きすぎます"},
        {List_Kind::Jiku, 5, "\x1b$B9=B$9gHD\x1b(B,20,2.5", "Shift-JIS (CP932) の文字ではないバイトがあります"},
        {List_Kind::Yuka, 1, "床リスト\x1a", "Shift-JIS (CP932) の文字ではないバイトがあります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Session s;
        const bool wall = c.list == List_Kind::Jiku;
        auto lines = wall ? Default_Wall_File : Default_Floor_File;
        // Line numbers in the cases are 1-based, so the replaced entry is line - 1.
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        const std::string path = s.dir.file(wall ? "bad.tvd" : "bad.tvy");
        Temp_Dir::write(path, Bytes(lines));
        s.ui.paths = {path};
        if (wall) Load_Jiku_List_File(*s.p);
        else Load_Yuka_List_File(*s.p);
        EXPECT_EQ(s.ui.messages, std::vector<std::string>{std::string("Tarvelo 2|") +
                                                           (wall ? "軸組リスト" : "床リスト") + "を読み込めませんでした。\n" +
                                                           path + "\n" + std::to_string(c.line) + "行目: " + c.reason});
        // A refused file leaves the undo cursor untouched.
        EXPECT_EQ(s.p->Undo.Undo_Cur, 0);
    }
}

// What the loader refuses never reaches a list file: control characters
// typed into a cell are left out, and a number cell the loader would find
// too large is written as the value the list holds.
TEST(List_Files, WhatTheLoaderRefusesIsNotWritten) {
    Session s;
    Project& p = *s.p;
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Jiku, 2, 1, "W-15\x1b(Bx90\t"), Cell_Write::Written);
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Yuka, 3, 1, "上階\x7f有"), Cell_Write::Written);
    ASSERT_EQ(Write_List_Cell(p, List_Kind::Yuka, 3, 2, "1e309"), Cell_Write::Written);  // read as 0, as typed
    const std::string wall = s.dir.file("w.tvd"), floor = s.dir.file("f.tvy");
    // In order: save wall, save floor, load wall, load floor.
    s.ui.paths = {wall, floor, wall, floor};
    Save_Jiku_List_File(p);
    Save_Yuka_List_File(p);
    Load_Jiku_List_File(p);
    Load_Yuka_List_File(p);
    EXPECT_EQ(s.ui.messages, std::vector<std::string>{});
    // The ESC byte is dropped and the tab is kept.
    EXPECT_EQ(p.Jiku_Name(2), "W-15(Bx90\t");
    EXPECT_EQ(p.Yuka_Type_Name(3), "上階有");
    // The cell typed "1e309" held 0, so "0" was written and is read back.
    EXPECT_EQ(p.Lists.Grid_F(3, 2), "0");
    EXPECT_EQ(p.Yuka_Type_Weight(3), 0.0f);
}
