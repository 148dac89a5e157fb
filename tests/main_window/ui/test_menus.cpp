/*
 * Drives the program's menu items and toolbar buttons through Menus_Fixture and checks what each
 * one leaves behind: the message, question, input and modal-dialog lines that Evidence() returns,
 * the preferences read back with stored(), and the state of the project, toolbar and windows. Each
 * test starts the program with Launch_Program(). For each action it clears the record with
 * Forget(), queues the answers or inputs the boxes will give, triggers the action and compares the
 * recorded lines. Settle() is called after actions that open a modal dialog, before the evidence
 * is read.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "main_window/ui/about_box.h"
#include "main_window/ui/display_options.h"
#include "main_window/ui/overview_inputs.h"
#include "menus_fixture.h"
#include "model/overview.h"

using namespace tarvelo;
using namespace tarvelo::test;
using B = Overview_Box;
using Lines = std::vector<std::string>;

namespace {

// Adds nothing to Menus_Fixture and only gives these tests their own suite name.
struct Menus : Menus_Fixture {};

// Expected when the calculation rejects the current input. The print command and both exports show
// it before their own dialog or prompt.
const std::string Calc_Error = "M 木構造計算システムTarvelo|入力が不足している,または正しくありません!";

}  // namespace

// Each case runs the command twice, once from the menu item and once by clicking the toolbar
// button found by its caption, and both runs must record exactly the listed lines. The button is
// reached through widgetForAction, so the click goes through the toolbar's own widget rather than
// straight to the action.
TEST_F(Menus, EachMenuItemAndItsToolbarKeyRunTheSameCommand) {
    struct Case {
        const char* item;
        const char* key;
        Lines evidence;
    };
    const Case cases[] = {
        {"mnuFileNew", "新規作成", {"Q Ｔａｒｖｅｌｏ|新規作成しますか？\n\n現在の入力データは初期化されます！"}},
        {"mnuFileOpen", "開く", {"load:"}},
        {"mnuFileSave", "上書き保存", {"save:1"}},
        // The calculation speaks first; the dialog comes all the same.
        {"mnuFilePrint", "印刷", {Calc_Error, "modal:印 刷 after 1 messages"}},
        {"mnuEditRedo", "やり直し", {"M 木構造計算システムTarvelo|これ以上リドゥできません！"}},
        {"mnuEditUndo", "元に戻す", {"M 木構造計算システムTarvelo|これ以上アンドゥできません！"}},
    };
    Launch_Program();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Clearing the record and arming the modal handler before each run keeps the menu run and
        // the toolbar run from mixing their lines.
        Forget();
        When_Modal();
        menus().Item(c.item)->trigger();
        Settle();
        // Kept aside because the next Forget() clears the record before the toolbar run.
        const Lines by_menu = Evidence();

        Forget();
        When_Modal();
        QAction* key = menus().Toolbar_Button(QString::fromUtf8(c.key));
        ASSERT_NE(key, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(menus().tbToolBar()->widgetForAction(key));
        ASSERT_NE(button, nullptr);
        button->click();
        Settle();

        EXPECT_EQ(by_menu, c.evidence);
        EXPECT_EQ(Evidence(), c.evidence);
    }
    EXPECT_EQ(p().Koushin_Flag, 0);  // New answered No twice
}

TEST_F(Menus, TheFileMenuItemsWithoutAKey) {
    struct Case {
        const char* item;
        std::deque<std::optional<std::string>> inputs;
        Lines evidence;
    };
    const Case cases[] = {
        {"mnuFileSaveAs", {}, {"save:0"}},
        // Both exports ask for the file next; cancelled there, they write nothing.
        {"Jw_Fuse", {"900"}, {Calc_Error, "I 出力設定|Scale=1/?|100"}},
        {"Jw_Jiku", {std::nullopt}, {Calc_Error, "I 出力設定|Scale=1/?|100"}},
    };
    Launch_Program();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Forget();
        boxes.inputs = c.inputs;
        menus().Item(c.item)->trigger();
        EXPECT_EQ(Evidence(), c.evidence);
    }

    // Exit runs the main window's exit: answered No, the program stays.
    Forget();
    // Answers are taken from the queue by the exit question; ended is the fixture's flag for the
    // program closing.
    boxes.answers = {Answer::No};
    menus().Item("mnuFileExit")->trigger();
    EXPECT_EQ(Evidence(), (Lines{"Q Ｔａｒｖｅｌｏ|終了しますか？"}));
    EXPECT_FALSE(ended);
    boxes.answers = {Answer::Yes};
    menus().Item("mnuFileExit")->trigger();
    EXPECT_TRUE(ended);
}

// Koushin_Flag is set to 0 first, so the 1 afterwards can only come from New. The title and floor
// area typed before New must be gone, while the file name stays.
TEST_F(Menus, NewAnsweredYesShowsTheNewProjectAndKeepsTheFileName) {
    Launch_Program();
    Set_Overview_Text(p(), B::Title, 0, "山田邸");
    Set_Overview_Text(p(), B::YukaMenseki, 0, "66.25");
    p().Last_Project_File = "/tmp/山田邸.tvf";
    p().Koushin_Flag = 0;
    boxes.answers = {Answer::Yes};
    menus().Item("mnuFileNew")->trigger();
    EXPECT_EQ(main().Overview().Box(B::Title)->text(), QStringLiteral("邸新築工事"));
    EXPECT_EQ(main().Overview().Box(B::YukaMenseki, 0)->text(), QString());
    EXPECT_EQ(p().Last_Project_File, "/tmp/山田邸.tvf");
    EXPECT_EQ(p().Koushin_Flag, 1);
}

// Each preference item writes its stored value at once. The backdrop item only announces that it
// works from the next start, while the size item also updates the check box now. Neither marks the
// project as changed.
TEST_F(Menus, StartUpPreferencesTakeEffectAsTheirItemsSay) {
    Launch_Program();
    menus().Item("palet_1")->trigger();
    EXPECT_EQ(stored("Palet_on"), "1");
    EXPECT_EQ(boxes.messages, (Lines{"木構造計算システムTarvelo|次回起動時より機能します"}));
    EXPECT_FALSE(Shown(windows().form2));
    // Restoring the main window already brings the backdrop.
    main().setWindowState(Qt::WindowMinimized);
    main().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(Shown(windows().form2));
    // OFF closes it at once.
    menus().Item("palet_0")->trigger();
    EXPECT_EQ(stored("Palet_on"), "0");
    // After OFF the backdrop window is no longer loaded at all, not merely hidden.
    EXPECT_EQ(windows().form2.loaded(), nullptr);

    QCheckBox* size = main().Options().Chk_Size();
    menus().Item("size_on_1")->trigger();
    EXPECT_EQ(stored("Size_on"), "1");
    EXPECT_EQ(size->checkState(), Qt::Checked);
    menus().Item("size_on_0")->trigger();
    EXPECT_EQ(stored("Size_on"), "0");
    EXPECT_EQ(size->checkState(), Qt::Unchecked);
    EXPECT_EQ(p().Koushin_Flag, 0);
}

// The item starts checked with the toolbar shown, and each trigger flips both the check mark and
// the toolbar's visibility.
TEST_F(Menus, ToolbarItemHidesAndShowsTheToolbarForThisRunOnly) {
    Launch_Program();
    QAction* item = menus().Item("mnuViewToolbar");
    ASSERT_TRUE(item->isChecked());
    ASSERT_TRUE(menus().tbToolBar()->isVisible());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(menus().tbToolBar()->isVisible());
    item->trigger();
    EXPECT_TRUE(menus().tbToolBar()->isVisible());
}

// The check mark follows the answer to the item's question, not its previous state. Yes gives
// Win_Ver 10 and stores 1, and No gives 0 and stores 0.
TEST_F(Menus, TaskViewItemFollowsTheLastAnswer) {
    Launch_Program();
    QAction* item = menus().Item("mnuTaskView");
    EXPECT_FALSE(item->isChecked());
    boxes.answers = {Answer::Yes};
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(p().Win_Ver, 10.0f);
    EXPECT_EQ(stored("TaskView"), "1");
    boxes.answers = {Answer::No};
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(p().Win_Ver, 0.0f);
    EXPECT_EQ(stored("TaskView"), "0");
}

// help_folder and open_document are replaced so the test decides where Tarvelo.chm is looked for
// and whether opening it succeeds. Three outcomes follow. With the file missing, a message names
// its path and nothing is opened. With the file present, it is opened once and no message is
// shown. When opening fails, a different message names the path.
TEST_F(Menus, HelpOpensTheHelpFileBesideTheProgramOrSaysWhyNot) {
    Launch_Program();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chm = QDir(dir.path()).filePath(QStringLiteral("Tarvelo.chm"));
    std::vector<QString> opened;
    bool opens = true;
    menus().help_folder = dir.path();
    // Records every path handed over and returns opens, so setting opens to false makes the next
    // open fail.
    menus().open_document = [&](const QString& path) {
        opened.push_back(path);
        return opens;
    };
    const std::string title = "木造構造計算システム Tarvelo 2|";

    menus().Item("mnuHelpContents")->trigger();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0],
              title + "ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。\n" +
                  chm.toStdString());

    // An empty file is enough for the help file to be found and passed to the opener.
    QFile file(chm);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    boxes.messages.clear();
    menus().Item("mnuHelpContents")->trigger();
    EXPECT_EQ(opened, std::vector<QString>{chm});
    EXPECT_TRUE(boxes.messages.empty());

    opens = false;
    menus().Item("mnuHelpContents")->trigger();
    EXPECT_EQ(boxes.messages, (Lines{title + "ﾍﾙﾌﾟﾌｧｲﾙを開けませんでした。\n" + chm.toStdString()}));
}

// Runs once for Escape and once for Return. The modal handler checks the About box's parent and
// labels. It clicks the system-info button, which records a message but leaves the box open, then
// sends the key and records whether the box closed.
TEST_F(Menus, AboutBoxShowsTheVersionAndClosesWithEnterOrEsc) {
    Launch_Program();
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        Forget();
        bool still_open_after_sys_info = false;
        bool closed_by_key = false;
        When_Modal([&](QWidget* w) {
            auto* box = dynamic_cast<About_Box*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), &main());
            EXPECT_EQ(box->lblVersion()->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.2.4"));
            EXPECT_EQ(box->lblTitle()->text(), QStringLiteral("木造構造計算システム"));
            EXPECT_EQ(box->lblCompanyProduct()->text(), QStringLiteral("Tarvelo"));
            box->cmdSysInfo()->click();
            still_open_after_sys_info = box->isVisible();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            closed_by_key = !box->isVisible();
        });
        menus().Item("mnuHelpAbout")->trigger();
        Settle();
        EXPECT_TRUE(still_open_after_sys_info);
        EXPECT_TRUE(closed_by_key);
        // "after 0 messages" shows the box was already up before the system-info message was
        // recorded.
        EXPECT_EQ(Evidence(), (Lines{"M 木構造計算システムTarvelo|現時点ではｼｽﾃﾑ情報を使用できません",
                                     "modal:ﾊﾞｰｼﾞｮﾝ情報 after 0 messages"}));
    }
}

// The numbers are joined without padding, so 10, 0, 12 gives 10.0.12.
TEST(About_Box_Text, VersionLabelJoinsThePlainNumbersWithDots) {
    EXPECT_EQ(About_Version_Text(2, 2, 4), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.2.4"));
    EXPECT_EQ(About_Version_Text(10, 0, 12), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 10.0.12"));
}
