/*
 * Tests the start and exit rules: reading stored preferences from Memory_Settings, taking a file
 * path from the command line and a start folder, the questions Ask_Before_Exit asks and the save
 * it calls, and which settings Store_Main_Window_Settings writes. Each test runs a table of cases
 * in a loop, with SCOPED_TRACE naming the failing case.
 */
#include <gtest/gtest.h>

#include "main_window/start_stop.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

TEST(Start_Settings, StoredPreferencesOutsideTheirValuesReadAsZero) {
    struct Case {
        const char* stored;  // nullptr: missing
        Integer palet;
        Integer size;
    };
    // Palet_on reads 0 or 1 and Size_on 0 to 2; missing, unreadable or out-of-range text reads as
    // 0. Fractions round with ties to even, so 1.4 gives 1, 0.5 gives 0, and 1.5 and 2.5 give 2,
    // which Palet_on then rejects as out of range. A leading blank is accepted.
    const std::vector<Case> cases = {
        {nullptr, 0, 0}, {"0", 0, 0},     {"1", 1, 1},   {"2", 0, 2},       {"3", 0, 0},
        {"-1", 0, 0},    {"1.4", 1, 1},   {"0.5", 0, 0}, {"1.5", 0, 2},     {"2.5", 0, 2},
        {" 1", 1, 1},    {"abc", 0, 0},   {"", 0, 0},    {"70000", 0, 0},   {"1e30", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        Memory_Settings s;
        if (c.stored) {
            s.set(Settings_App, Settings_Section, "Palet_on", c.stored);
            s.set(Settings_App, Settings_Section, "Size_on", c.stored);
        }
        EXPECT_EQ(Read_Palet_On(s), c.palet);
        EXPECT_EQ(Read_Size_On(s), c.size);
    }
    Memory_Settings s;
    // TaskView counts as on only when stored as exactly "1"; "1.0" and a missing key both read as
    // off, unlike the numeric preferences above.
    EXPECT_FALSE(Read_Task_View(s));
    s.set(Settings_App, Settings_Section, "TaskView", "1");
    EXPECT_TRUE(Read_Task_View(s));
    s.set(Settings_App, Settings_Section, "TaskView", "1.0");
    EXPECT_FALSE(Read_Task_View(s));

    // The argument is read as a number, so " 0.0" counts as zero, while empty or non-numeric text
    // returns false.
    EXPECT_TRUE(Drag_Full_Windows_Off("0"));
    EXPECT_TRUE(Drag_Full_Windows_Off(" 0.0"));
    EXPECT_FALSE(Drag_Full_Windows_Off("1"));
    EXPECT_FALSE(Drag_Full_Windows_Off(""));     // unreadable: sizing stays offered
    EXPECT_FALSE(Drag_Full_Windows_Off("off"));
}

TEST(Start_Settings, CommandLinePathLosesItsQuotes) {
    using Args = std::vector<std::string>;
    // With no argument the path is empty. Pieces after the program name are joined with a blank,
    // and every double quote is dropped, even inside a name, so a"b".tvf becomes ab.tvf.
    EXPECT_EQ(Command_Line_Path(Args{"tarvelo"}), "");
    EXPECT_EQ(Command_Line_Path(Args{"tarvelo", "\"/home/u/My Houses/邸.tvf\""}), "/home/u/My Houses/邸.tvf");
    // An unquoted path with blanks arrives in pieces and is joined again.
    EXPECT_EQ(Command_Line_Path(Args{"tarvelo", "/home/u/My", "Houses/a.tvf"}), "/home/u/My Houses/a.tvf");
    EXPECT_EQ(Command_Line_Path(Args{"tarvelo", "a\"b\".tvf"}), "ab.tvf");
}

TEST(Start_Settings, ARelativePathNamesAFileOfTheFolderStartedIn) {
    struct Case {
        const char* path;
        const char* folder;
        const char* whole;
    };
    // A relative path is joined to the folder with . and .. resolved; an absolute path is kept as
    // it is, and an empty path stays empty.
    const Case cases[] = {
        {"examples/sample_house.tvf", "/home/u/clone", "/home/u/clone/examples/sample_house.tvf"},
        {"./My Houses/邸.tvf", "/home/u", "/home/u/My Houses/邸.tvf"},
        {"../a.tvf", "/home/u/clone", "/home/u/a.tvf"},
        {"a.tvf", "/", "/a.tvf"},
        {"/srv/a.tvf", "/home/u", "/srv/a.tvf"},
        {"", "/home/u", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Path_From_Folder(c.path, c.folder), c.whole) << c.path;
}

TEST(Exit, QuestionsSaveAndAnswers) {
    struct Case {
        const char* name;
        Integer modified;
        std::string last_file;
        std::vector<Answer> answers;
        bool save_works;
        bool ends;
        std::vector<int> saves;  // overwrite flags passed to the save
        size_t questions;
        size_t messages;
    };
    using A = Answer;
    // Koushin_Flag 1 adds the save question before the end question. Yes saves with overwrite 1
    // when Last_Project_File is set and 0 when it is empty. A failed save shows Exit_Not_Saved and
    // returns false without asking the end question.
    const std::vector<Case> cases = {
        {"unmodified, end", 0, "", {A::Yes}, true, true, {}, 1, 0},
        {"unmodified, keep running", 0, "", {A::No}, true, false, {}, 1, 0},
        {"modified, no save, no end", 1, "", {A::No, A::No}, true, false, {}, 2, 0},
        {"modified, no save, end", 1, "", {A::No, A::Yes}, true, true, {}, 2, 0},
        {"save under a new name, end", 1, "", {A::Yes, A::Yes}, true, true, {0}, 2, 0},
        {"overwrite, keep running", 1, "/tmp/a.tvf", {A::Yes, A::No}, true, false, {1}, 2, 0},
        {"save fails: says so and stays", 1, "/tmp/a.tvf", {A::Yes, A::Yes}, false, false, {1}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Make_Project();
        Recording_Hooks hooks;
        Attach_Ui(*p, hooks);
        p->Koushin_Flag = c.modified;
        p->Last_Project_File = c.last_file;
        hooks.answers.assign(c.answers.begin(), c.answers.end());
        std::vector<int> saves;
        bool ends = Ask_Before_Exit(*p, [&](int overwrite) {
            saves.push_back(overwrite);
            return c.save_works;
        });
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(saves, c.saves);
        ASSERT_EQ(hooks.questions.size(), c.questions);
        EXPECT_EQ(hooks.messages.size(), c.messages);
        const std::string save_q = "警告|(注)更新されています。保存しますか？";
        const std::string end_q = "Ｔａｒｖｅｌｏ|終了しますか？";
        if (c.modified) {
            EXPECT_EQ(hooks.questions.front(), save_q);
        }
        if (c.messages) {
            EXPECT_EQ(hooks.messages[0], std::string(Program_Title) + "|" + Exit_Not_Saved);
        } else {
            EXPECT_EQ(hooks.questions.back(), end_q);
        }
        EXPECT_EQ(p->Koushin_Flag, c.modified);  // the save itself clears it, not the questions
    }
}

TEST(Exit, MainWindowPlaceUnlessMinimisedAndNamesOnRequest) {
    struct Case {
        bool minimised;
        bool auto_save;
        const char* left;
        const char* office;
    };
    // MainLeft and MainTop are written only when not minimised, so the stored 111 and 222 survive
    // a minimised exit. Office and designer names are written only when Check2 is set, an empty
    // designer name included.
    const std::vector<Case> cases = {
        {false, false, "1500", "old office"},
        {true, false, "111", "old office"},
        {false, true, "1500", "山田設計"},
        {true, true, "111", "山田設計"},
    };
    for (const Case& c : cases) {
        auto p = Make_Project();
        p->Gaiyou.Title_Jimusyo = "山田設計";
        p->Gaiyou.Title_Sekkeisya = "";
        p->Ctl.Check2 = c.auto_save;
        Memory_Settings s;
        s.set(Settings_Title_App, Settings_Title_Section, "MainLeft", "111");
        s.set(Settings_Title_App, Settings_Title_Section, "MainTop", "222");
        s.set(Settings_App, Settings_Section, "事務所名", "old office");
        s.set(Settings_App, Settings_Section, "設計者名", "old designer");
        Store_Main_Window_Settings(*p, s, c.minimised, 1500, 2250);
        EXPECT_EQ(s.get(Settings_Title_App, Settings_Title_Section, "MainLeft", ""), c.left);
        EXPECT_EQ(s.get(Settings_Title_App, Settings_Title_Section, "MainTop", ""), c.minimised ? "222" : "2250");
        EXPECT_EQ(s.get(Settings_App, Settings_Section, "事務所名", ""), c.office);
        // An empty designer name is stored as empty when asked to.
        EXPECT_EQ(s.get(Settings_App, Settings_Section, "設計者名", "x"), c.auto_save ? "" : "old designer");
    }
}
