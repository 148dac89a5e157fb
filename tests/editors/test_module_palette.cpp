/*
 * Tests the module palette of a Project through its controls: two origin scrollbars with X/Y
 * labels, two distance text boxes with tick boxes, and a readout of a point's distance from the
 * origin. Each test builds a fresh Palette_Fixture and drives Set_Moju_Origin, Set_Moju_Text,
 * Set_Moju_Check, Negate_Moju_Text or Moju_Readout. It then reads back Moju_Ctl and the count of
 * palette-changed notices.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/module_fixture.h"
#include "editors/module_palette.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// Counts palette-changed notices, so tests can check that failed or skipped updates stay silent.
struct Palette_Hooks : Recording_Hooks {
    int shown = 0;
    void moju_palette_changed() override { ++shown; }
};

struct Palette_Fixture : Module_Fixture {
    Palette_Hooks hooks;
    Moju_Palette_Controls& c = p.Moju_Ctl;
    // Hooks are attached before any test step runs, so shown starts at zero.
    Palette_Fixture() { Attach_Ui(p, hooks); }
};

}  // namespace

TEST(ModulePalette, StartsWithTheOriginAtZeroAndDistancesOf455) {
    Palette_Fixture f;
    EXPECT_EQ(f.c.HScroll1, 0);
    EXPECT_EQ(f.c.VScroll1, 0);
    EXPECT_FALSE(f.c.Check1(0));
    EXPECT_FALSE(f.c.Check1(1));
    EXPECT_EQ(f.c.Text1(0), "455");
    EXPECT_EQ(f.c.Text1(1), "455");
    // Labels 0-1 name the origin lines, 2-3 the read-out point, and 4-5 its distances.
    const char* labels[] = {"X0", "Y0", "X0", "Y0", "0", "0"};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.c.Label1(i), labels[i]);
}

TEST(ModulePalette, OriginLinesStopAtForty) {
    Palette_Fixture f;
    Set_Moju_Origin(f.p, 0, 7);
    Set_Moju_Origin(f.p, 1, 40);
    EXPECT_EQ(f.c.Label1(0), "X7");
    EXPECT_EQ(f.c.Label1(1), "Y40");
    EXPECT_EQ(f.c.VScroll1, 40);
    EXPECT_EQ(f.hooks.shown, 2);
    // Out-of-range values throw before anything changes, so the scrollbars, labels and notice
    // count keep their earlier values.
    for (int bad : {41, -1}) {
        EXPECT_THROW(Set_Moju_Origin(f.p, 0, bad), Index_Error);
        EXPECT_THROW(Set_Moju_Origin(f.p, 1, bad), Index_Error);
    }
    EXPECT_EQ(f.c.HScroll1, 7);
    EXPECT_EQ(f.c.Label1(0), "X7");
    EXPECT_EQ(f.c.Label1(1), "Y40");
    EXPECT_EQ(f.hooks.shown, 2);
}

TEST(ModulePalette, TypingTicksItsDirection) {
    Palette_Fixture f;
    // The same text changes nothing.
    Set_Moju_Text(f.p, 1, "455");
    EXPECT_FALSE(f.c.Check1(1));
    // Any other text ticks, a number or not.
    Set_Moju_Text(f.p, 1, "abc");
    EXPECT_TRUE(f.c.Check1(1));
    EXPECT_FALSE(f.c.Check1(0));
    EXPECT_EQ(f.c.Text1(1), "abc");
    // Unticked by hand, it stays so until typed into again.
    Set_Moju_Check(f.p, 1, false);
    EXPECT_FALSE(f.c.Check1(1));
    // Empty text still differs from "abc", so it counts as typing.
    Set_Moju_Text(f.p, 1, "");
    EXPECT_TRUE(f.c.Check1(1));
}

TEST(ModulePalette, DoubleClickTurnsTheSign) {
    // Text parses as a leading number, ignoring trailing junk and accepting exponents, or as 0 if
    // there is none. The box ticks only when the written text differs, so "0" stays unticked while
    // "-0" becomes "0" and ticks.
    struct Case {
        const char* before;
        const char* after;
        bool ticked;
    } cases[] = {
        {"455", "-455", true}, {"-455", "455", true}, {"0", "0", false}, {"-0", "0", true},
        {"abc", "0", true},    {"", "0", true},       {"1.5", "-1.5", true}, {" 12abc", "-12", true},
        {"1e3", "-1000", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        Palette_Fixture f;
        // Writing the control directly skips the typing rule, so the box starts unticked.
        f.c.Text1(0) = k.before;
        Negate_Moju_Text(f.p, 0);
        EXPECT_EQ(f.c.Text1(0), k.after);
        EXPECT_EQ(f.c.Check1(0), k.ticked);
    }
}

TEST(ModulePalette, ReadoutOfThePointFromTheOrigin) {
    Palette_Fixture f;
    Project& p = f.p;
    // Not in mode 9: nothing is shown.
    p.Edit.Edit_Mode = 0;
    Moju_Readout(p, p.Grid_X(5), Flip_Y(p, p.Grid_Y(3)));
    EXPECT_EQ(f.c.Label1(2), "X0");
    // No notice is sent either, since the readout was skipped.
    EXPECT_EQ(f.hooks.shown, 0);

    p.Edit.Edit_Mode = 9;
    Set_Moju_Origin(p, 0, 2);
    struct Case {
        float x, y;  // model mm
        const char *lx, *ly, *dx, *dy;
    } cases[] = {
        {p.Grid_X(5) + 100, p.Grid_Y(3) - 200, "X5", "Y3", "2,730", "2,730"},
        {p.Grid_X(0), p.Grid_Y(0), "X0", "Y0", "-1,820", "0"},
        {p.Grid_X(2), p.Grid_Y(5) + 300, "X2", "Y5", "0", "4,550"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lx);
        Moju_Readout(p, k.x, Flip_Y(p, k.y));
        EXPECT_EQ(f.c.Label1(2), k.lx);
        EXPECT_EQ(f.c.Label1(3), k.ly);
        EXPECT_EQ(f.c.Label1(4), k.dx);
        EXPECT_EQ(f.c.Label1(5), k.dy);
    }
    // Half millimetres round away from zero.
    f.Set_Width(0, 3, 477.5f);
    // With width 3 of direction 0 set to 477.5, X2 to X4 reads 910 + 477.5 = 1387.5, shown as
    // 1,388.
    Moju_Readout(p, p.Grid_X(4), Flip_Y(p, p.Grid_Y(0)));
    EXPECT_EQ(f.c.Label1(4), "1,388");
}
