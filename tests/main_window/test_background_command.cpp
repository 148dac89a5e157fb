/*
 * Tests Command10_Click, which asks about the current storey, opens a file dialog and reads the
 * chosen drawing into that storey's Haikeizu. The fixture writes a readable DXF and a damaged one.
 * It then seeds storey 1 with a file name, offset 30 and two lines, so each test can see whether a
 * click replaced or kept them.
 */
#include <gtest/gtest.h>

#include "files/background_reader.h"
#include "main_window/background_command.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Command10 {
    Temp_Dir dir;
    Scripted_Ui ui;
    std::unique_ptr<Project> p = New_Project(&ui);
    std::string good = dir.file("plan.DXF");
    std::string damaged = dir.file("damaged.dxf");

    Command10() {
        Temp_Dir::write(good, "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n1\n20\n2\n40\n3\n0\nEOF\n");
        // Coordinates too far apart to be moved to 0.
        Temp_Dir::write(damaged, "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n2e38\n11\n-2e38\n0\nEOF\n");
        // Cur_Floor 1 is the storey seeded below; storey 0 is left empty so the first test can
        // check that reading never touches another storey.
        p->Cur_Floor = 1;
        Haikeizu& h = p->Haikei(1);
        h.Haikei_File = "before.dxf";
        h.Haikei_Off_X = 30;
        h.Haikei_Line_Count = 2;
        ui.log.clear();
    }
    const Haikeizu& h() const { return p->Haikei(1); }
};

}  // namespace

TEST(Command10, ReadsTheChosenFileIntoTheCurrentStorey) {
    Command10 c;
    c.ui.paths = {c.good};
    Command10_Click(*c.p);
    EXPECT_EQ(c.ui.questions, std::vector<std::string>{"Tarvelo 2|2階の背景図を読込みますか？"});
    ASSERT_EQ(c.ui.dialogs.size(), 1u);
    EXPECT_FALSE(c.ui.dialogs[0].save);
    EXPECT_EQ(c.ui.dialogs[0].filter, Haikeizu_Filter);
    // The file's single CIRCLE entity becomes one arc, and the seeded line count and offset 30 are
    // replaced, not kept.
    EXPECT_EQ(c.h().Haikei_Line_Count, 0);
    EXPECT_EQ(c.h().Haikei_Arc_Count, 1);
    EXPECT_EQ(c.h().Haikei_File, c.good);
    EXPECT_EQ(c.h().Haikei_Off_X, 0.0f);
    EXPECT_EQ(c.ui.log, std::vector<std::string>{"plan"});
    EXPECT_EQ(c.p->Koushin_Flag, 1);
    EXPECT_EQ(c.p->Haikei(0).Haikei_Arc_Count, 0);
}

TEST(Command10, NoCancelAndRefusedFilesChangeNothing) {
    Command10 c;
    c.ui.answers = {Answer::No};
    Command10_Click(*c.p);
    EXPECT_TRUE(c.ui.dialogs.empty());
    // With the scripted answers used up, the question gets past, since dialogs grows to one, but
    // no path is scripted, so nothing is read.
    Command10_Click(*c.p);  // the dialog cancelled
    EXPECT_EQ(c.ui.dialogs.size(), 1u);
    c.ui.paths = {c.damaged};
    Command10_Click(*c.p);
    EXPECT_EQ(c.ui.messages.size(), 1u);
    EXPECT_EQ(c.h().Haikei_File, "before.dxf");
    EXPECT_EQ(c.h().Haikei_Off_X, 30.0f);
    EXPECT_EQ(c.h().Haikei_Line_Count, 2);
    EXPECT_TRUE(c.ui.log.empty());
    EXPECT_EQ(c.p->Koushin_Flag, 0);
}

TEST(Command10, AFileThatCannotBeOpenedIsNamedAllTheSame) {
    Command10 c;
    const std::string missing = c.dir.file("gone.jwc");
    c.ui.paths = {missing};
    Command10_Click(*c.p);
    // A missing file still takes over the stored name, clears counts and offset and sets
    // Koushin_Flag, unlike the damaged file above, which changes nothing.
    EXPECT_EQ(c.ui.messages, std::vector<std::string>{std::string(Program_Title) + "|2階 背景図ファイルが見つかりません。"});
    EXPECT_EQ(c.h().Haikei_File, missing);
    EXPECT_EQ(c.h().Haikei_Line_Count, 0);
    EXPECT_EQ(c.h().Haikei_Off_X, 0.0f);
    EXPECT_EQ(c.p->Koushin_Flag, 1);
}
