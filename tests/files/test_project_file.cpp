/*
 * Exercises the save and open flows end to end against a Scripted_Ui that records questions,
 * dialogs and messages and hands out scripted answers and paths. Each test builds a Session whose
 * project is bound to that ui, edits the project, runs File_Save or File_Load, and then compares
 * the bytes on disk with Project_File_Bytes, the remembered path Last_Project_File and the
 * modified mark Koushin_Flag. Save_And_Open chains a save into an open of a fresh project, so that
 * list-row edits, long texts, typed control characters and the largest model can be checked after
 * a round trip. Refused saves must leave the previous file, the path and the mark exactly as they
 * were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/kabe_ryou.h"
#include "files/project_file.h"
#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "base/text.h"
#include "model/list_rows.h"
#include "model/overview.h"
#include "model/undo_ring.h"
#include "largest_model.h"
#include "support/drawing_files.h"
#include "support/file_size_limit.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Members are built in declaration order, so dir, ui and settings exist before p's initializer
// takes &ui. They are destroyed in reverse, so the project goes before the ui it points to.
struct Session {
    Temp_Dir dir;
    Scripted_Ui ui;
    Memory_Settings settings;
    // The project is created with the ui attached, so every question, dialog and message of the
    // flows lands in ui.
    std::unique_ptr<Project> p = New_Project(&ui);
};

}  // namespace

// Mode 0 asks the new-save question first, then opens a save dialog with the file filter and
// writes to the path the dialog returns.
TEST(Project_File_Flow, SaveAsAsksThenWritesThroughTheDialog) {
    Session s;
    s.p->Koushin_Flag = 1;
    const std::string path = s.dir.file("a.tvf");
    // ui.paths is what the scripted file dialog returns.
    s.ui.paths = {path};
    EXPECT_TRUE(File_Save(*s.p, 0));
    EXPECT_EQ(s.ui.questions, std::vector<std::string>{"Tarvelo 2|物件データを新規保存しますか？"});
    ASSERT_EQ(s.ui.dialogs.size(), 1u);
    EXPECT_TRUE(s.ui.dialogs[0].save);
    EXPECT_EQ(s.ui.dialogs[0].filter, "Tarveloﾌｧｲﾙ(*.tvf)|*.tvf");
    EXPECT_TRUE(s.ui.dialogs[0].from_program_folder);
    // The file must hold exactly the serializer's output for the same project.
    EXPECT_EQ(Temp_Dir::read(path), Project_File_Bytes(*s.p));
    EXPECT_EQ(s.p->Last_Project_File, path);
    // A successful save clears the modified mark and remembers the path.
    EXPECT_EQ(s.p->Koushin_Flag, 0);
    // No file named after the target plus .tmp~ may remain once the save succeeds.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
}

TEST(Project_File_Flow, OverwriteQuestionShowsThePath) {
    struct Case { const char* last; bool dialog; };
    // With a known path, mode 1 asks the overwrite question naming that path and shows no dialog.
    // With an empty path, the question shows an empty path and a dialog then supplies one.
    for (const Case& c : {Case{"known", false}, Case{"", true}}) {
        Session s;
        const std::string path = s.dir.file("b.tvf");
        // *c.last is nonzero only for a non-empty C string, so "known" selects the path and ""
        // leaves it empty.
        s.p->Last_Project_File = *c.last ? path : "";
        s.ui.paths = {path};
        EXPECT_TRUE(File_Save(*s.p, 1));
        // The question text is the title prefix, then the path (possibly empty), then a newline
        // and the overwrite question.
        EXPECT_EQ(s.ui.questions[0], std::string("Tarvelo 2|") + (*c.last ? path : "") + "\n物件データを上書保存しますか？");
        EXPECT_EQ(s.ui.dialogs.size(), c.dialog ? 1u : 0u);
        EXPECT_EQ(Temp_Dir::read(path), Project_File_Bytes(*s.p));
    }
}

TEST(Project_File_Flow, NoCancelAndFailureWriteNothing) {
    Session s;
    const std::string path = s.dir.file("c.tvf");
    Temp_Dir::write(path, "previous file");
    s.p->Last_Project_File = path;
    s.p->Koushin_Flag = 1;

    // ui.answers are the scripted replies to the questions. Answering No returns false before
    // anything is written, and the mark stays.
    s.ui.answers = {Answer::No};
    EXPECT_FALSE(File_Save(*s.p, 1));
    EXPECT_EQ(s.p->Koushin_Flag, 1);

    // A failed write keeps the previous file, the path and the mark.
    {
        // The limit is scoped to this block, so the later saves in this test write without it.
        File_Size_Limit limit(16);  // the new file cannot be written out
        EXPECT_FALSE(File_Save(*s.p, 1));
    }
    ASSERT_EQ(s.ui.messages.size(), 1u);
    // rfind(x, 0) == 0 is a prefix test: only the header and the path are fixed, and the reason
    // after them is not compared.
    EXPECT_EQ(s.ui.messages[0].rfind("Tarvelo 2|保存できませんでした。\n" + path + "\n", 0), 0u);
    EXPECT_EQ(Temp_Dir::read(path), "previous file");
    EXPECT_EQ(s.p->Koushin_Flag, 1);
    EXPECT_EQ(s.p->Last_Project_File, path);

    // The folder does not exist, so the write fails. The remembered path stays the old one, and a
    // second message is added.
    s.ui.paths = {s.dir.file("no/such/folder/d.tvf")};
    EXPECT_FALSE(File_Save(*s.p, 0));
    EXPECT_EQ(s.p->Last_Project_File, path);
    EXPECT_EQ(s.ui.messages.size(), 2u);

    // Cancelling the save dialog forgets the path and writes nothing.
    EXPECT_FALSE(File_Save(*s.p, 0));
    // The cancelled dialog clears Last_Project_File but leaves the mark and the file on disk
    // alone.
    EXPECT_EQ(s.p->Last_Project_File, "");
    EXPECT_EQ(s.p->Koushin_Flag, 1);
    EXPECT_EQ(Temp_Dir::read(path), "previous file");
}

// A command-line argument arrives wrapped in double quotes and may contain a space. The load opens
// it without any question and remembers the unquoted path.
TEST(Project_File_Flow, OpenFromTheCommandLineAsksNothing) {
    Session s;
    const std::string path = s.dir.file("house 1.tvf");
    s.p->Gaiyou.Title = "山田邸";
    Temp_Dir::write(path, Project_File_Bytes(*s.p));
    // q shares s.ui, so any question asked by this load would show up in s.ui.questions.
    auto q = New_Project(&s.ui);
    File_Load(*q, s.settings, "\"" + path + "\"");
    EXPECT_TRUE(s.ui.questions.empty());
    EXPECT_EQ(q->Gaiyou.Title, "山田邸");
    EXPECT_EQ(q->Last_Project_File, path);
    EXPECT_EQ(q->Koushin_Flag, 0);
}

// The open must recompute wall quantities from the grid in the file. It does not keep those of the
// project it replaces.
TEST(Project_File_Flow, OpeningEndsWithTheWallQuantityOfTheGridOpened) {
    // The sample house with Y modules of 1000 mm, opened over the sample
    // house of 910 mm modules, without any editor drawing it.
    const std::string sample = std::string(TARVELO_SOURCE_DIR) + "/examples/sample_house.tvf";
    Session s;
    const std::string wide = s.dir.file("wide.tvf");
    auto w = New_Project(&s.ui);
    File_Load(*w, s.settings, sample);
    // Both the model value Moju_Y and the list text in column 2 are set for all 50 Y modules, so
    // the two agree when saved.
    for (int k = 1; k <= 50; ++k) {
        w->Moju_Y(k) = 1000.0f;
        w->Lists.Grid1(k, 2) = "1000";
    }
    Temp_Dir::write(wide, Project_File_Bytes(*w));
    Calc_Grid_Lines(*w);
    // w's own quantities, computed after the write, are the reference that the open must
    // reproduce.
    Calc_Kabe_Ryou(*w, -1);
    ASSERT_TRUE(w->Kabe_Ryou.Calc_Complete);

    File_Load(*s.p, s.settings, sample);
    // The value at (0, 1) is taken from the 910 mm file as the base of the scaling check below.
    const Single y_910 = s.p->Kabe_Ryou.Sonzai_Kabe(0, 1);
    // Loading over a project that already holds quantities checks that stale results from the
    // earlier open do not survive.
    File_Load(*s.p, s.settings, wide);
    const Kabe_Ryou_Result& got = s.p->Kabe_Ryou;
    EXPECT_TRUE(got.Calc_Complete);
    for (int fl = 0; fl <= 1; ++fl)
        for (int d = 0; d <= 1; ++d) EXPECT_EQ(got.Sonzai_Kabe(fl, d), w->Kabe_Ryou.Sonzai_Kabe(fl, d)) << fl << d;
    // Each Y module grows by 1000/910, so, for example, a value of 9.1 at 910 mm must read 10.0 at
    // 1000 mm.
    EXPECT_FLOAT_EQ(got.Sonzai_Kabe(0, 1), y_910 * 1000.0f / 910.0f);
    // Panel text from the calculation must reach status screen slot 5 after the open.
    EXPECT_EQ(s.p->Status.Screen(5), w->Kabe_Ryou.Panel_Text);
}

// Opening over a modified project asks to save first, then asks to overwrite, then asks to load.
// The open dialog starts at the current file's name, and the open can be undone.
TEST(Project_File_Flow, OpenAsksSavesAndCanBeUndone) {
    Session s;
    const std::string other = s.dir.file("other.tvf"), mine = s.dir.file("mine.tvf");
    s.p->Gaiyou.Title = "別の物件";
    Temp_Dir::write(other, Project_File_Bytes(*s.p));

    auto p = New_Project(&s.ui);
    p->Gaiyou.Title = "今の物件";
    p->Last_Project_File = mine;
    p->Koushin_Flag = 1;
    // Clearing the log lets the comparison below see only the three questions of this open.
    s.ui.questions.clear();
    s.ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};  // save first, overwrite, open
    s.ui.paths = {other};
    File_Load(*p, s.settings);
    EXPECT_EQ(s.ui.questions, (std::vector<std::string>{"警告|(注)更新されています。保存しますか？",
                                                        "Tarvelo 2|" + mine + "\n物件データを上書保存しますか？",
                                                        "Tarvelo 2|物件データを読み込みますか？"}));
    ASSERT_EQ(s.ui.dialogs.size(), 1u);
    EXPECT_FALSE(s.ui.dialogs[0].save);
    EXPECT_EQ(s.ui.dialogs[0].start_name, mine);
    // The saved file is CP932, so the searched text is converted with To_Cp932 before the search.
    EXPECT_NE(Temp_Dir::read(mine).find(To_Cp932("物件名=今の物件")), std::string::npos);
    EXPECT_EQ(p->Gaiyou.Title, "別の物件");
    EXPECT_EQ(p->Koushin_Flag, 0);

    // One undo step brings back the project as it was before the open.
    Undo_Redo(*p, -1);
    EXPECT_EQ(p->Gaiyou.Title, "今の物件");
}

// Answering No to the load question ends the flow before any dialog, and the path is kept.
TEST(Project_File_Flow, OpenAnsweredNoOrCancelled) {
    Session s;
    s.p->Gaiyou.Title = "今の物件";
    s.p->Last_Project_File = "/x/mine.tvf";
    s.ui.answers = {Answer::No};
    File_Load(*s.p, s.settings);
    EXPECT_TRUE(s.ui.dialogs.empty());
    EXPECT_EQ(s.p->Last_Project_File, "/x/mine.tvf");

    // A cancelled dialog keeps the project but forgets its path.
    File_Load(*s.p, s.settings);
    EXPECT_EQ(s.ui.dialogs.size(), 1u);
    EXPECT_EQ(s.p->Gaiyou.Title, "今の物件");
    EXPECT_EQ(s.p->Last_Project_File, "");
}

// A path ending in .tvf that is a folder is refused with a message that says so, and the project
// is unchanged.
TEST(Project_File_Flow, FoldersAndLinksAreHandledAsFilesAre) {
    Session s;
    s.p->Gaiyou.Title = "今の物件";
    const std::string folder = s.dir.file("folder.tvf");
    std::filesystem::create_directory(folder);
    File_Load(*s.p, s.settings, folder);
    EXPECT_EQ(s.ui.messages, std::vector<std::string>{"Tarvelo 2|物件データを読み込めませんでした。\n" + folder +
                                                       "\nファイルではなくフォルダーです"});
    EXPECT_EQ(s.p->Gaiyou.Title, "今の物件");

    // The project keeps the path the user chose, the link; the file it points
    // to gets the new contents.
    const std::string real = s.dir.file("real.tvf"), link = s.dir.file("link.tvf");
    Temp_Dir::write(real, "old");
    // The relative target is resolved from the link's own folder, so the link names real.tvf
    // beside it.
    std::filesystem::create_symlink("real.tvf", link);
    s.p->Last_Project_File = link;
    // Saving through the link writes the target's contents and leaves the link itself a link.
    EXPECT_TRUE(File_Save(*s.p, 1));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Temp_Dir::read(real), Project_File_Bytes(*s.p));
    EXPECT_EQ(s.p->Last_Project_File, link);
}

namespace {

// Saves s.p to path and opens it into a new project through the menus' flows;
// the messages of both are left in s.ui.
std::unique_ptr<Project> Save_And_Open(Session& s, const std::string& path) {
    // Setting the path first makes mode 1 an overwrite, so no dialog is needed.
    s.p->Last_Project_File = path;
    EXPECT_TRUE(File_Save(*s.p, 1));
    auto q = New_Project(&s.ui);
    // q is fresh and unmodified, so the open has nothing to offer to save first.
    File_Load(*q, s.settings, path);
    return q;
}

}  // namespace

// Kabe values refer to rows of the Jiku list, and room types refer to rows of the Yuka list.
// Inserting a row at 1 shifts every reference at or after it, and the save must write the shifted
// numbers.
TEST(Project_File_Flow, WhatTheListRowOperationsLeaveOpensAgain) {
    Session s;
    Project& p = *s.p;
    p.Kabe(0, 0, 3, 2) = 9;
    p.Kabe(1, 1, 4, 4) = 19;
    p.Room_Count(0) = 2;
    p.Room_Type(0, 0) = 9;
    p.Room_Type(0, 1) = 3;
    p.Room_X1(0, 0) = p.Room_Y1(0, 0) = 2;
    Write_List_Cell(p, List_Kind::Jiku, 9, 1, "");  // an insert needs row 9 without a name
    ASSERT_TRUE(Insert_List_Row(p, List_Kind::Jiku, 1));  // 9 -> 10, 19 -> 20
    ASSERT_TRUE(Insert_List_Row(p, List_Kind::Yuka, 1));
    // Two inserts move type 9 to 11 and type 3 to 5, as checked after the open.
    ASSERT_TRUE(Insert_List_Row(p, List_Kind::Yuka, 1));  // 9 -> 10 -> 11
    ASSERT_EQ(p.Kabe(0, 0, 3, 2), 10);
    ASSERT_EQ(p.Room_Type(0, 0), 11);

    auto q = Save_And_Open(s, s.dir.file("rows.tvf"));
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0];
    EXPECT_EQ(q->Kabe(0, 0, 3, 2), 10);
    EXPECT_EQ(q->Kabe(1, 1, 4, 4), 20);
    EXPECT_EQ(q->Room_Type(0, 0), 11);
    EXPECT_EQ(q->Room_Type(0, 1), 5);
    // Room corners are not list references and pass through unchanged.
    EXPECT_EQ(q->Room_X1(0, 0), 2);
}

TEST(Project_File_Flow, LongTextsOpenAgainAndTooLongOnesAreNotSaved) {
    Session s;
    Project& p = *s.p;
    // 5000 narrow characters and 5000 wide ones, each far below Max_File_Line_Chars, must survive
    // a round trip.
    const std::string long_name(5000, 'N'), wide_name = [] {
        std::string t;
        for (int k = 0; k < 5000; ++k) t += "邸";
        return t;
    }();
    Set_Overview_Text(p, Overview_Box::Title, 0, wide_name);
    Set_Overview_Text(p, Overview_Box::Title_Sekkeisya, 0, long_name);
    Write_List_Cell(p, List_Kind::Jiku, 2, 1, long_name);
    p.Room_Count(1) = 1;
    p.Room_Name(1, 0) = wide_name;
    const std::string path = s.dir.file("long.tvf");
    auto q = Save_And_Open(s, path);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0];
    EXPECT_EQ(q->Gaiyou.Title, wide_name);
    EXPECT_EQ(q->Gaiyou.Title_Sekkeisya, long_name);
    EXPECT_EQ(q->Jiku_Name(2), long_name);
    EXPECT_EQ(q->Room_Name(1, 0), wide_name);

    // A text beyond what the reader takes is refused at the save: the
    // previous file stays and the project stays modified.
    const std::string before = Temp_Dir::read(path);
    // The title line becomes its key plus Max_File_Line_Chars characters, which exceeds the limit.
    // It is the file's fourth line, as the message states.
    Set_Overview_Text(p, Overview_Box::Title, 0, std::string(Max_File_Line_Chars, 'x'));
    EXPECT_FALSE(File_Save(p, 1));
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0], "Tarvelo 2|保存できませんでした。\n" + path + "\n4行目: 行が長すぎます");
    EXPECT_EQ(Temp_Dir::read(path), before);
    EXPECT_EQ(p.Koushin_Flag, 1);
    EXPECT_EQ(p.Last_Project_File, path);
}

// What the reader would refuse is not saved: the message gives the line and
// the reason as an open would, and the previous file and the mark stay.
TEST(Project_File_Flow, AProjectTheReaderWouldRefuseIsNotSaved) {
    // Each case makes an edit the writer would still emit but the reader refuses. line_start finds
    // the refused line, so the expected line number follows the file as written.
    struct Case {
        const char* what;
        void (*edit)(Project&);
        const char* line_start;  // of the line the reader refuses
        const char* reason;
    };
    const Case cases[] = {
        {"a room beyond the last grid line",
         [](Project& p) {
             p.Room_Count(0) = 1;
             p.Room_Name(0, 0) = "居間";
             p.Room_Type(0, 0) = 1;
             // Corner Y of 55 lies beyond the last grid line, so that line is refused with the
             // value in the message.
             p.Room_X1(0, 0) = 0, p.Room_Y1(0, 0) = 50, p.Room_X2(0, 0) = 5, p.Room_Y2(0, 0) = 55;
         },
         "居間,", "部屋の位置が範囲外です: 55"},
        {"a zone vertex beyond the last grid line",
         [](Project& p) {
             p.Gaiku_N(1) = 4;
             const int xs[] = {0, 51, 51, 0}, ys[] = {0, 0, 10, 10};
             // X index 51 on vertex 1 and vertex 2 puts the zone past the grid.
             for (int v = 0; v < 4; ++v) p.Gaiku_X(1, v) = static_cast<Integer>(xs[v]), p.Gaiku_Y(1, v) = static_cast<Integer>(ys[v]);
         },
         "<2F>=", "外区の頂点が範囲外です: 51"},
        {"a column code the plan never draws", [](Project& p) { p.Hashira(0, 3, 7) = 3; }, "<1F-07>=", "柱の値が範囲外です: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        const std::string path = s.dir.file("e.tvf");
        Temp_Dir::write(path, "previous file");
        s.p->Last_Project_File = path;
        c.edit(*s.p);
        s.p->Koushin_Flag = 1;
        // Lines are taken after the edit, so their numbering matches the file that File_Save would
        // write.
        const auto lines = Project_File_Lines(*s.p);
        std::size_t line = 0;
        while (line < lines.size() && lines[line].rfind(c.line_start, 0) != 0) ++line;
        // Fails the case early if no line starts with line_start.
        ASSERT_LT(line, lines.size());

        EXPECT_FALSE(File_Save(*s.p, 1));
        EXPECT_EQ(s.ui.messages, std::vector<std::string>{"Tarvelo 2|保存できませんでした。\n" + path + "\n" +
                                                           std::to_string(line + 1) + "行目: " + c.reason});
        EXPECT_EQ(Temp_Dir::read(path), "previous file");
        EXPECT_EQ(s.p->Koushin_Flag, 1);
        EXPECT_EQ(s.p->Last_Project_File, path);
    }
}

// Control characters typed into a text do not reach the file (a tab does),
// so that whatever the user typed saves and opens again.
TEST(Project_File_Flow, ControlCharactersTypedIntoTextsAreLeftOut) {
    Session s;
    Project& p = *s.p;
    const std::string esc = "\x1b";
    Set_Overview_Text(p, Overview_Box::Title, 0, "山田" + esc + "$B邸");
    Set_Overview_Text(p, Overview_Box::Title_Jimusyo, 0, "木村\x01設計\x7f");
    Set_Overview_Text(p, Overview_Box::Title_Sekkeisya, 0, "木村\t一郎");
    // The NUL is spliced in with std::string(1, '\0'), because inside a literal it would end the C
    // string.
    Set_Overview_Text(p, Overview_Box::YukaMenseki, 0, "12" + std::string(1, '\0') + ".5");
    Set_Overview_Text(p, Overview_Box::Omomi, 1, "11\x1f");
    Write_List_Cell(p, List_Kind::Jiku, 2, 1, "W-15" + esc + "x90");
    Write_List_Cell(p, List_Kind::Yuka, 3, 1, "上階" + esc + "(B");
    p.Lists.Grid1(4, 1) = "910" + esc;
    p.Room_Count(0) = 1;
    p.Room_Name(0, 0) = "居" + esc + "間";
    p.Room_Type(0, 0) = 1;
    p.Room_X1(0, 0) = p.Room_Y1(0, 0) = 2;
    p.Mituke_N(0) = 1;
    p.Mituke_Row(0, 1) = "1,9.1" + esc + ",2.5,9.1,0,0,0.65,22.75";

    auto q = Save_And_Open(s, s.dir.file("typed.tvf"));
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0];
    // Only the ESC byte is dropped; the printable characters after it stay in the text.
    EXPECT_EQ(q->Gaiyou.Title, "山田$B邸");
    EXPECT_EQ(q->Gaiyou.Title_Jimusyo, "木村設計");
    // A tab is kept as text.
    EXPECT_EQ(q->Gaiyou.Title_Sekkeisya, "木村\t一郎");
    EXPECT_EQ(q->Gaiyou.YukaMenseki(0), "12.5");
    EXPECT_EQ(q->Gaiyou.Omomi(1), "11");
    EXPECT_EQ(q->Jiku_Name(2), "W-15x90");
    EXPECT_EQ(q->Yuka_Type_Name(3), "上階(B");
    EXPECT_EQ(q->Lists.Grid1(4, 1), "910");
    EXPECT_EQ(q->Room_Name(0, 0), "居間");
    EXPECT_EQ(q->Mituke_Row(0, 1), "1,9.1,2.5,9.1,0,0,0.65,22.75");
}

namespace {

// A background drawing as a DXF file: its lines and arcs in their styles.
std::string Background_Dxf(const Haikeizu& h) {
    // Styles is indexed by the stored style code, so codes 0 to 4 name the five line types.
    static const char* const Styles[] = {"CONTINUOUS", "DASHED", "HIDDEN", "CENTER", "PHANTOM"};
    Dxf_Writer w(Dxf_Version::R12);
    w.begin();
    w.begin_entities();
    for (int i = 0; i < h.Haikei_Line_Count; ++i)
        w.line("0", Styles[h.Haikei_Line_Style(i)], h.Haikei_Line_X1(i), h.Haikei_Line_Y1(i), h.Haikei_Line_X2(i),
               h.Haikei_Line_Y2(i));
    for (int i = 0; i < h.Haikei_Arc_Count; ++i) {
        const char* style = Styles[h.Haikei_Arc_Style(i)];
        // An arc whose start and end are both 0 is written as a full circle.
        if (h.Haikei_Arc_Start(i) == 0.0f && h.Haikei_Arc_End(i) == 0.0f) {
            w.circle("0", style, h.Haikei_Arc_X(i), h.Haikei_Arc_Y(i), h.Haikei_Arc_R(i));
        } else {
            // Stored angles are in radians and are written in degrees with pi taken as 3.14159.
            // For that reason the arc angles are compared with ASSERT_FLOAT_EQ, not exact
            // equality.
            const double degrees = 180.0 / 3.14159;
            w.arc("0", style, h.Haikei_Arc_X(i), h.Haikei_Arc_Y(i), h.Haikei_Arc_R(i), h.Haikei_Arc_Start(i) * degrees,
                  h.Haikei_Arc_End(i) * degrees);
        }
    }
    w.end_section();
    w.end();
    // w.t.out holds the whole drawing text built by the calls above.
    return w.t.out;
}

}  // namespace

// The largest model the tables allow is a building the program holds: saved,
// it opens again as it was, with its background read from its drawing file.
TEST(Project_File_Flow, TheLargestModelSavesAndOpensAsItWas) {
    Session s;
    // The largest model replaces the Session's project, so Attach_Ui binds it to s.ui the way
    // New_Project(&ui) does for the others.
    s.p = bench::Make_Started_Largest_Model();
    bench::With_Background(*s.p);
    Attach_Ui(*s.p, s.ui);
    Project& p = *s.p;
    const Haikeizu& h = p.Haikei(0);
    ASSERT_EQ(h.Haikei_Line_Count, 20001);
    ASSERT_EQ(h.Haikei_Arc_Count, 8001);
    // The background file is written from the model's own lines and arcs, so reading it back must
    // reproduce them.
    p.Haikei(0).Haikei_File = s.dir.file("background.dxf");
    Temp_Dir::write(h.Haikei_File, Background_Dxf(h));

    auto q = Save_And_Open(s, s.dir.file("largest.tvf"));
    EXPECT_EQ(s.ui.messages, std::vector<std::string>{});
    const auto saved = Project_File_Lines(p), opened = Project_File_Lines(*q);
    ASSERT_EQ(opened.size(), saved.size());
    // Comparing line by line reports the first differing line, rather than one mismatch of the
    // whole text.
    for (std::size_t k = 0; k < saved.size(); ++k) ASSERT_EQ(opened[k], saved[k]) << "line " << k + 1;
    EXPECT_EQ(q->Grid_NX, 50);
    EXPECT_EQ(q->Grid_NY, 50);
    EXPECT_EQ(q->Floor_Count, 2);
    for (int fl = 0; fl <= 1; ++fl) {
        EXPECT_EQ(q->Room_Count(fl), 101);
        EXPECT_EQ(q->Gaiku_N(fl), 49);
    }
    const Haikeizu& g = q->Haikei(0);
    ASSERT_EQ(g.Haikei_Line_Count, h.Haikei_Line_Count);
    ASSERT_EQ(g.Haikei_Arc_Count, h.Haikei_Arc_Count);
    for (int i = 0; i < h.Haikei_Line_Count; ++i) {
        ASSERT_EQ(g.Haikei_Line_Style(i), h.Haikei_Line_Style(i)) << i;
        ASSERT_EQ(g.Haikei_Line_X1(i), h.Haikei_Line_X1(i)) << i;
        ASSERT_EQ(g.Haikei_Line_Y1(i), h.Haikei_Line_Y1(i)) << i;
        ASSERT_EQ(g.Haikei_Line_X2(i), h.Haikei_Line_X2(i)) << i;
        ASSERT_EQ(g.Haikei_Line_Y2(i), h.Haikei_Line_Y2(i)) << i;
    }
    for (int i = 0; i < h.Haikei_Arc_Count; ++i) {
        ASSERT_EQ(g.Haikei_Arc_Style(i), h.Haikei_Arc_Style(i)) << i;
        ASSERT_EQ(g.Haikei_Arc_X(i), h.Haikei_Arc_X(i)) << i;
        ASSERT_EQ(g.Haikei_Arc_Y(i), h.Haikei_Arc_Y(i)) << i;
        ASSERT_EQ(g.Haikei_Arc_R(i), h.Haikei_Arc_R(i)) << i;
        // Angles go through the degrees of the drawing file.
        ASSERT_FLOAT_EQ(g.Haikei_Arc_Start(i), h.Haikei_Arc_Start(i)) << i;
        ASSERT_FLOAT_EQ(g.Haikei_Arc_End(i), h.Haikei_Arc_End(i)) << i;
        ASSERT_EQ(g.Haikei_Arc_Aspect(i), h.Haikei_Arc_Aspect(i)) << i;
    }
}
