/*
 * Tests the plan option setters and the H_Col colour swatch against Recording_Hooks, whose log
 * counts each refresh asked for. Each setter writes one Main_Controls field, and a plan refresh
 * follows only a real change and only for options with a nonzero refreshes count. None of them
 * sets Koushin_Flag.
 */
#include <gtest/gtest.h>

#include "main_window/display_options.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"
#include "support/scripted_color_dialog.h"

using namespace tarvelo;
using test::Recording_Hooks;

namespace {

struct Options : ::testing::Test {
    Recording_Hooks hooks;
    std::unique_ptr<Project> p = test::New_Project(&hooks);
    test::Scripted_Color_Dialog dialog;
    void SetUp() override { hooks.log.clear(); }
};

}  // namespace

TEST_F(Options, PlanOptionsRefreshThePlanOnAChangeOnlyAndNeverMarkTheProject) {
    using Setter = void (*)(Project&, bool);
    struct Case {
        const char* name;
        Setter set;
        bool Main_Controls::*field;
        bool start;
        int refreshes;  // per change
    };
    // Each case makes two changes, so Sun_Chk with refreshes 0 expects no plan refresh at all,
    // while the other two expect two.
    const Case cases[] = {
        {"他階外区を表示する", Set_Chk_Col, &Main_Controls::Chk_Col, true, 1},
        {"壁量ﾁｪｯｸ=倍率", Set_Chk_Kabe_Bai, &Main_Controls::Chk_Kabe_Bai, false, 1},
        {"寸法", Set_Sun_Chk, &Main_Controls::Sun_Chk, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.log.clear();
        EXPECT_EQ(p->Ctl.*c.field, c.start);
        c.set(*p, c.start);  // no change
        EXPECT_EQ(hooks.count("plan"), 0);
        c.set(*p, !c.start);
        EXPECT_EQ(p->Ctl.*c.field, !c.start);
        c.set(*p, c.start);
        EXPECT_EQ(p->Ctl.*c.field, c.start);
        EXPECT_EQ(hooks.count("plan"), 2 * c.refreshes);
        EXPECT_EQ(p->Koushin_Flag, 0);
    }
}

TEST_F(Options, ColourSwatchTakesAChosenColourAndKeepsGreyOnCancel) {
    ASSERT_EQ(p->Ctl.H_Col, RGB(128, 128, 128));

    // A nullopt from the scripted dialog acts as a cancel: H_Col_Click returns false, the swatch
    // keeps grey and no redraw is asked for.
    dialog.colors = {std::nullopt};
    EXPECT_FALSE(H_Col_Click(*p, dialog));
    EXPECT_EQ(p->Ctl.H_Col, RGB(128, 128, 128));
    EXPECT_EQ(hooks.count("redraw_plan"), 0);

    dialog.colors = {RGB(200, 10, 30)};
    EXPECT_TRUE(H_Col_Click(*p, dialog));
    EXPECT_EQ(p->Ctl.H_Col, RGB(200, 10, 30));
    EXPECT_EQ(hooks.count("redraw_plan"), 1);
    // The dialog starts at the swatch's colour each time.
    EXPECT_EQ(dialog.starts, (std::vector<Rgb_Color>{RGB(128, 128, 128), RGB(128, 128, 128)}));
    EXPECT_EQ(p->Koushin_Flag, 0);
}
