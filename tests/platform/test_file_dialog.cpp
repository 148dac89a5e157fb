#include <gtest/gtest.h>

#include "platform/file_dialog.h"

using namespace tarvelo;

TEST(File_Dialog, FiltersAndStartPaths) {
    EXPECT_EQ(Qt_File_Filter("Tarveloﾌｧｲﾙ(*.tvf)|*.tvf"), QString::fromUtf8("Tarveloﾌｧｲﾙ(*.tvf)"));
    EXPECT_EQ(Qt_File_Filter("Drawings|*.dxf|All|*.*"), QString("Drawings (*.dxf);;All (*.*)"));

    File_Dialog d("/opt/tarvelo");
    // The project dialog starts in the program's folder with the last project.
    EXPECT_EQ(d.start_path({false, "", "", true}), QString("/opt/tarvelo"));
    EXPECT_EQ(d.start_path({false, "", "a.tvf", true}), QString("/opt/tarvelo/a.tvf"));
    // A list dialog with no name of its own keeps the name and folder last held.
    EXPECT_EQ(d.start_path({true, "", "", false}), QString("/opt/tarvelo/a.tvf"));
    EXPECT_EQ(d.start_path({true, "", "/home/u/w.tvd", false}), QString("/home/u/w.tvd"));
}
