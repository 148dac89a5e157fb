// A project opened over another one in the running program: the results the
// windows show afterwards belong to the project opened.

#include <gtest/gtest.h>

#include <QApplication>

#include "calc/kabe_ryou.h"
#include "editors/ui/edit_screen.h"
#include "files/project_file.h"
#include "files/project_file_write.h"
#include "main_window/ui/program_fixture.h"
#include "support/new_project.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const std::string Sample_Path = std::string(TARVELO_SOURCE_DIR) + "/examples/sample_house.tvf";

struct Program_Opening_Files : Program_Fixture {
    void Configure(Program& prog) override {
        prog.file_load = [this](Project& p, const std::string& path) { File_Load(p, settings, path); };
    }
};

}  // namespace

TEST_F(Program_Opening_Files, TheWallQuantityIsThatOfTheGridOpened) {
    // The sample house with Y modules of 1000 mm in place of 910, and
    // "図心⇒重心" ticked as in a new project, so that opening it redraws
    // nothing before the end of the load.
    Temp_Dir dir;
    const std::string wide = dir.file("wide.tvf");
    std::unique_ptr<Project> expected = New_Project();
    {
        Memory_Settings s;
        File_Load(*expected, s, Sample_Path);
        for (int k = 1; k <= 50; ++k) {
            expected->Moju_Y(k) = 1000.0f;
            expected->Lists.Grid1(k, 2) = "1000";
        }
        expected->Ctl.D_Chk(3) = true;
        Temp_Dir::write(wide, Project_File_Bytes(*expected));
        // The results the opened file must show, computed on its own grid.
        Calc_Grid_Lines(*expected);
        Calc_Kabe_Ryou(*expected, -1);
        ASSERT_TRUE(expected->Kabe_Ryou.Calc_Complete);
    }

    // The sample house as it is, then the wide one over it.
    Launch({"tarvelo", Sample_Path});
    QApplication::processEvents();
    const Single y_910 = p().Kabe_Ryou.Sonzai_Kabe(0, 1);
    main().File_Load(wide);
    ASSERT_EQ(p().Last_Project_File, wide);
    ASSERT_EQ(p().Grid_Y(1) - p().Grid_Y(0), 1000.0f);

    const Kabe_Ryou_Result& got = p().Kabe_Ryou;
    const Kabe_Ryou_Result& want = expected->Kabe_Ryou;
    EXPECT_TRUE(got.Calc_Complete);
    for (int fl = 0; fl <= 1; ++fl)
        for (int d = 0; d <= 1; ++d) {
            SCOPED_TRACE(std::to_string(fl) + "," + std::to_string(d));
            EXPECT_EQ(got.Sonzai_Kabe(fl, d), want.Sonzai_Kabe(fl, d));
            for (int z = 0; z <= 5; ++z) EXPECT_EQ(got.Sonzai_Kabe_Zone(fl, z), want.Sonzai_Kabe_Zone(fl, z)) << z;
        }
    // The Y walls are longer by 1000 / 910.
    EXPECT_FLOAT_EQ(got.Sonzai_Kabe(0, 1), y_910 * 1000.0f / 910.0f);
    EXPECT_EQ(got.Panel_Text, want.Panel_Text);
    EXPECT_EQ(windows().edit_screen.get().Status_Text(5).toStdString(), want.Panel_Text);
}
