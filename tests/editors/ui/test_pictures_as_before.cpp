// The pictures the plan, the elevation and the brace-check page draw into
// their images are, pixel for pixel, the ones they drew before the plan kept
// its under layers, before characters were blended four pixels at a time and
// before the glyphs were shared between surfaces. Each picture is known here
// by a digest of its pixels taken from the program as it drew them then, step
// after step of an editing session on the largest model the tables allow
// (with its background) and on the sample house. The largest model's plan
// digests were taken again when that model became a building the program
// saves and opens (no wall on span 0, room 101 on the grid), by the drawing
// that still gave the earlier model's pictures digest for digest.
//
// The characters come from the installed IPA fonts through FreeType: with
// other font packages the pictures, and so these digests, are other ones.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/digest.h"
#include "calc/kabe_ryou.h"
#include "checks/bord_page.h"
#include "editors/edit_mode.h"
#include "editors/elevation_editor.h"
#include "editors/plan_editor.h"
#include "editors/plan_input.h"
#include "examples/sample_house.h"
#include "largest_model.h"
#include "platform/painter_surface.h"
#include "support/sample_background.h"
#include "ui/image_windows.h"

using namespace tarvelo;

namespace {

using bench::Elevation_Images;
using bench::Plan_Images;

void Add_Image(Digest& d, const QImage& img) {
    d.add(img.width());
    d.add(img.height());
    for (int y = 0; y < img.height(); ++y) d.add_bytes(img.constScanLine(y), static_cast<std::size_t>(img.width()) * 4);
}

std::uint64_t Plan_Digest(const Plan_Images& w) {
    Digest d;
    Add_Image(d, w.bord_c.img);
    Add_Image(d, w.pic_x_c.img);
    Add_Image(d, w.pic_y_c.img);
    return d.value();
}

std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

struct Step {
    const char* name;
    std::function<void(Project&, Plan_Editor&, Plan_Images&)> edit;
    std::uint64_t largest, sample;  // the digests of the plan's three images after it
};

void Refresh(Project&, Plan_Editor& ed, Plan_Images&) { ed.Form_Resize(); }

const std::vector<Step>& Session() {
    static const std::vector<Step> steps = {
        {"the first refresh", Refresh, 0x1b3d03b3a6493aa4ull, 0x0a83c7b6aaf64987ull},
        // The first refresh starts from the surface's first state, the next
        // ones from the state the one before left.
        {"the same refresh", Refresh, 0x76abc2b95eabc460ull, 0x236bc09378d6f69cull},
        {"the same refresh again", Refresh, 0x76abc2b95eabc460ull, 0x236bc09378d6f69cull},
        {"a wall clicked",
         [](Project& p, Plan_Editor& ed, Plan_Images&) {
             Set_Kabe_Input(p, 2);
             p.Edit.Kabe_Inp_Method = 0;
             ed.Bord_MouseDown(Button_Left, 0, (p.Grid_X(1) + p.Grid_X(2)) / 2, Flip_Y(p, p.Grid_Y(1)));
         },
         0x5a36b1b00c57ccebull, 0x236bc09378d6f69cull},
        {"a room renamed",
         [](Project& p, Plan_Editor& ed, Plan_Images&) {
             p.Room_Name(0, 0) = "納戸";
             ed.Form_Resize();
         },
         0x8c0f59b71fe577f8ull, 0x50e2d6a51d397e8dull},
        {"the background moved",
         [](Project& p, Plan_Editor& ed, Plan_Images&) {
             p.Haikei(0).Haikei_Off_X += 455.0f;
             p.Haikei(0).Haikei_Off_Y -= 910.0f;
             ed.Form_Resize();
         },
         0x5382167f913315f0ull, 0xae6578214cec42caull},
        {"a room of another floor type",
         [](Project& p, Plan_Editor& ed, Plan_Images&) {
             p.Room_Type(0, 0) = static_cast<Integer>(p.Room_Type(0, 0) % 9 + 1);
             ed.Form_Resize();
         },
         0xbd1889965fb01112ull, 0x5e22f710ce24dbaaull},
        {"the 2F zone smaller",
         [](Project& p, Plan_Editor& ed, Plan_Images&) {
             p.Gaiku_X(1, 2) = static_cast<Integer>(p.Gaiku_X(1, 2) - 1);
             p.Gaiku_X(1, 3) = static_cast<Integer>(p.Gaiku_X(1, 3) - 1);
             ed.Form_Resize();
         },
         0x75d8d475910356b8ull, 0xb54be590e3c1adb6ull},
        {"the upper storey peeked at",
         [](Project&, Plan_Editor& ed, Plan_Images&) { ed.Bord_KeyDown(Key_Space, 0); }, 0xbf8d9bb8f64c1d8bull,
         0xb30487b987fd4157ull},
        {"and back", [](Project&, Plan_Editor& ed, Plan_Images&) { ed.Bord_KeyUp(Key_Space, 0); },
         0x5c6219355780e29eull, 0x076e1f5f4595aeddull},
        {"the upper storey", [](Project&, Plan_Editor& ed, Plan_Images&) { ed.K_Change_Click(); },
         0xc0384174f83cc45bull, 0x882fd55c37100824ull},
        {"refreshed there", Refresh, 0x5d9eff2410f41f42ull, 0xdb019dc0d9c159c0ull},
        {"the window larger",
         [](Project&, Plan_Editor& ed, Plan_Images& w) {
             w.f.inner_width += 1500;
             w.f.status_width += 1500;
             w.f.inner_height += 900;
             w.f.status_top += 900;
             ed.Form_Resize();
         },
         0x187bee7fdedb1fbfull, 0x0944c4380dc31e6bull},
    };
    return steps;
}

std::unique_ptr<Project> Largest_With_Background() {
    auto p = bench::Make_Started_Largest_Model();
    bench::With_Background(*p);
    return p;
}

void Run_Session(std::unique_ptr<Project> p, std::uint64_t Step::*digest) {
    Plan_Images w;
    Plan_Editor ed(*p, w);
    for (const Step& s : Session()) {
        s.edit(*p, ed, w);
        EXPECT_EQ(Hex(Plan_Digest(w)), Hex(s.*digest)) << s.name;
    }
}

// The brace-check page as its window draws it: on a surface of its own, new
// for every drawing.
std::uint64_t Bord_Page_Digest(const Project& p) {
    QImage page(700, 994, QImage::Format_RGB32);
    {
        Painter_Surface surface(&page);
        surface.set_scale(0, 0, 198, 285);
        surface.clear();
        Draw_Bord_Page(p, surface, Bord_Profile());
    }
    Digest d;
    Add_Image(d, page);
    return d.value();
}

}  // namespace

TEST(PicturesAsBefore, PlanOfTheLargestModelEditAfterEdit) { Run_Session(Largest_With_Background(), &Step::largest); }

TEST(PicturesAsBefore, PlanOfTheSampleHouseEditAfterEdit) {
    Run_Session(test::Sample_House_With_Background(), &Step::sample);
}

// What follows a plan click: the plan's refresh, then the elevation's of Y
// line 25, three times over.
TEST(PicturesAsBefore, PlanThenElevationOfTheLargestModel) {
    auto p = bench::Make_Started_Largest_Model();
    p->Edit.Jiku_Txy = 0;
    p->Edit.Jiku_Tn = 25;
    Plan_Images pw;
    Plan_Editor plan(*p, pw);
    Elevation_Images ew;
    Elevation_Editor elevation(*p, ew);
    const std::uint64_t plans[] = {0x265304efd72ad819ull, 0xd5efb262881804c3ull, 0xd5efb262881804c3ull};
    for (int i = 0; i < 3; ++i) {
        plan.Form_Resize();
        elevation.Form_Resize();
        EXPECT_EQ(Hex(Plan_Digest(pw)), Hex(plans[i])) << "refresh " << i;
        Digest d;
        Add_Image(d, ew.bord_c.img);
        Add_Image(d, ew.pic_c.img);
        EXPECT_EQ(Hex(d.value()), Hex(0xf932f45004b62507ull)) << "refresh " << i;
    }
}

// Drawn twice, the second time with the characters the first one left.
TEST(PicturesAsBefore, BraceCheckPages) {
    const struct {
        const char* name;
        std::unique_ptr<Project> p;
        std::uint64_t digest;
    } pages[] = {
        {"the largest model", bench::Make_Started_Largest_Model(), 0xe5b1880b2413a1d8ull},
        {"the sample house", test::Build_Sample_House(), 0x25e52665d5139cc6ull},
    };
    for (const auto& page : pages) {
        Calc_Kabe_Ryou(*page.p, -1);
        EXPECT_EQ(Hex(Bord_Page_Digest(*page.p)), Hex(page.digest)) << page.name;
        EXPECT_EQ(Hex(Bord_Page_Digest(*page.p)), Hex(page.digest)) << page.name << ", again";
    }
}
