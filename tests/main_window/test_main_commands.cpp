/*
 * Tests the main window's commands on a project whose Recording_Hooks script the answers and
 * record each question, message, icon and default button. It covers Toolbar_Command key mapping,
 * File_New with its undo, the start-up preferences written to Memory_Settings, and the task view
 * question. It also checks which icon and Enter answer each command's question uses. stored reads
 * a key back, giving "(none)" when it was never written.
 */
#include <gtest/gtest.h>

#include "files/project_file.h"
#include "main_window/main_commands.h"
#include "main_window/start_stop.h"
#include "model/list_rows.h"

#include <functional>
#include "model/overview.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

struct Commands : ::testing::Test {
    Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    Memory_Settings settings;
    std::string stored(const std::string& key) const {
        return settings.get(Settings_App, Settings_Section, key, "(none)");
    }
};

}  // namespace

TEST(Toolbar, EachKeyRunsTheCommandOfTheMenuItemWithTheSameFunction) {
    const std::pair<const char*, Main_Command> cases[] = {
        {"新規作成", Main_Command::New}, {"開く", Main_Command::Open},     {"上書き保存", Main_Command::Save},
        {"印刷", Main_Command::Print},   {"やり直し", Main_Command::Redo}, {"元に戻す", Main_Command::Undo},
        // Keys of no button, and captions that are not keys, run nothing.
        {"", Main_Command::None},        {"終了", Main_Command::None},     {"新規作成(&N)", Main_Command::None},
        {"名前を付けて保存", Main_Command::None},
    };
    // Only exact keys map to a command; a caption carrying an accelerator suffix, an unknown
    // caption or an empty key gives None.
    for (const auto& [key, command] : cases) EXPECT_EQ(Toolbar_Command(key), command) << key;
}

TEST_F(Commands, NewAnsweredNoChangesNothing) {
    p->Kabe(0, 0, 3, 2) = 1;
    Set_Overview_Text(*p, Overview_Box::Title, 0, "山田邸");
    p->Koushin_Flag = 0;
    const auto undo_before = p->Undo.Undo_Cur;
    // Answering No must leave wall, title, Koushin_Flag and Undo_Cur as they were, so a refused
    // reset pushes nothing to the undo ring.
    hooks.answers = {Answer::No};

    EXPECT_FALSE(File_New(*p, settings));
    EXPECT_EQ(hooks.questions, (std::vector<std::string>{
                                   "Ｔａｒｖｅｌｏ|新規作成しますか？\n\n現在の入力データは初期化されます！"}));
    EXPECT_EQ(p->Kabe(0, 0, 3, 2), 1);
    EXPECT_EQ(p->Gaiyou.Title, "山田邸");
    EXPECT_EQ(p->Koushin_Flag, 0);
    EXPECT_EQ(p->Undo.Undo_Cur, undo_before);
}

TEST_F(Commands, NewResetsTheProjectKeepsItsFileNameAndCanBeUndone) {
    p->Kabe(0, 0, 3, 2) = 1;
    Set_Overview_Text(*p, Overview_Box::Title, 0, "山田邸");
    p->Last_Project_File = "/tmp/山田邸.tvf";
    p->Koushin_Flag = 0;
    hooks.log.clear();
    // Yes resets wall and title to new-project values but keeps Last_Project_File, sets
    // Koushin_Flag and logs one unload_check; Undo_Redo with -1 then restores both old values.
    hooks.answers = {Answer::Yes};

    EXPECT_TRUE(File_New(*p, settings));
    EXPECT_EQ(p->Kabe(0, 0, 3, 2), 0);
    EXPECT_EQ(p->Gaiyou.Title, "邸新築工事");
    EXPECT_EQ(p->Last_Project_File, "/tmp/山田邸.tvf");
    EXPECT_EQ(p->Koushin_Flag, 1);
    EXPECT_EQ(hooks.count("unload_check"), 1);

    Undo_Redo(*p, -1);
    EXPECT_EQ(p->Kabe(0, 0, 3, 2), 1);
    EXPECT_EQ(p->Gaiyou.Title, "山田邸");
}

TEST_F(Commands, StartUpPreferencesAreStoredAsTheItemIndex) {
    // Set_Palet stores the item index as text and sets Win.Back_Palet at once, but shows its
    // next-start message only when turning the option on; turning it off adds no message.
    Set_Palet(*p, settings, 1);
    EXPECT_EQ(stored("Palet_on"), "1");
    EXPECT_EQ(p->Win.Back_Palet, 1);
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{"木構造計算システムTarvelo|次回起動時より機能します"}));

    Set_Palet(*p, settings, 0);
    EXPECT_EQ(stored("Palet_on"), "0");
    EXPECT_EQ(p->Win.Back_Palet, 0);
    EXPECT_EQ(hooks.messages.size(), 1u);

    hooks.log.clear();
    // Set_Size_On also runs the box's redraw rule when set to 1, while setting it back to 0 asks
    // for no further redraw.
    Set_Size_On(*p, settings, 1);
    EXPECT_EQ(stored("Size_on"), "1");
    EXPECT_EQ(p->Ctl.Chk_Size, 1);
    EXPECT_EQ(hooks.count("redraw_editors"), 1);  // ticking the box runs its rule
    Set_Size_On(*p, settings, 0);
    EXPECT_EQ(stored("Size_on"), "0");
    EXPECT_EQ(p->Ctl.Chk_Size, 0);
    EXPECT_EQ(hooks.count("redraw_editors"), 1);
    EXPECT_EQ(p->Koushin_Flag, 0);
}

TEST_F(Commands, TaskViewAnswerTurnsFollowingOnOrOffAtOnce) {
    struct Case {
        Answer answer;
        float win_ver;
        const char* stored;
        bool ticked;
    };
    // Each case starts Win_Ver at the opposite value, 0 before Yes and 10 before No, so a pass
    // shows the answer itself moved it; Yes stores "1" and No stores "0".
    for (const Case& c : {Case{Answer::Yes, 10.0f, "1", true}, Case{Answer::No, 0.0f, "0", false}}) {
        p->Win_Ver = 10.0f - c.win_ver;  // the other state before
        hooks.questions.clear();
        hooks.answers = {c.answer};
        EXPECT_EQ(Ask_Task_View(*p, settings), c.ticked);
        EXPECT_EQ(p->Win_Ver, c.win_ver);
        EXPECT_EQ(stored("TaskView"), c.stored);
        EXPECT_EQ(hooks.questions,
                  (std::vector<std::string>{"Ｔａｒｖｅｌｏ|使用環境がWindows10にてタスクビューを利用していますか？"}));
    }
}

TEST_F(Commands, EachQuestionShowsTheIconItsCommandNames) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<Box_Icon> icons;
    };
    const std::vector<Case> cases = {
        {"new", [&] { File_New(*p, settings); }, {Box_Icon::Warning}},
        {"exit with changes",
         [&] {
             p->Koushin_Flag = 1;
             Ask_Before_Exit(*p, [](int) { return true; });
         },
         {Box_Icon::Question, Box_Icon::None}},
        {"save", [&] { File_Save(*p, 0); }, {Box_Icon::Question}},
        {"delete a named row", [&] { Delete_List_Row(*p, List_Kind::Jiku, 2); }, {Box_Icon::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.question_icons.clear();
        // Two No answers are queued so every question in a case gets one; exit with changes asks
        // twice, because the first No skips saving and leads on to the end question.
        hooks.answers = {Answer::No, Answer::No};
        c.run();
        EXPECT_EQ(hooks.question_icons, c.icons);
    }
}

// Enter presses the first button, はい, except where Yes throws away unsaved
// work or overwrites a file with no way back: there it presses いいえ.
TEST_F(Commands, EnterAnswersYesUnlessYesLosesWork) {
    using A = Answer;
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<Answer> enter;
    };
    // Only File_New puts the default on No; both exit questions, the task view question and both
    // kinds of save default to Yes.
    const std::vector<Case> cases = {
        {"new: the input is initialised", [&] { File_New(*p, settings); }, {A::No}},
        {"exit: save first?, then end?",
         [&] {
             p->Koushin_Flag = 1;
             Ask_Before_Exit(*p, [](int) { return true; });
         },
         {A::Yes, A::Yes}},
        {"exit without changes",
         [&] {
             p->Koushin_Flag = 0;
             Ask_Before_Exit(*p, nullptr);
         },
         {A::Yes}},
        {"task view", [&] { Ask_Task_View(*p, settings); }, {A::Yes}},
        {"save under a name", [&] { File_Save(*p, 0); }, {A::Yes}},
        {"save over the project's own file",
         [&] {
             p->Last_Project_File = "/tmp/no-such-folder/a.tvf";
             File_Save(*p, 1);
         },
         {A::Yes}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.question_defaults.clear();
        hooks.answers = {A::No, A::No};
        c.run();
        EXPECT_EQ(hooks.question_defaults, c.enter);
    }
}
