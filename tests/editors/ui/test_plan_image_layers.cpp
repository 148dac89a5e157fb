// The plan refreshed with its under layers (outer zones, room fills,
// background drawing, grid lines) kept as one layer is, pixel for pixel, the
// plan drawn straight by surfaces that keep no layers, edit after edit: on
// the largest model the tables allow and on the sample house, through edits
// that leave the under layers alone (the kept picture is put down again) and
// edits of the background, its offsets and colour, the grid, the zones, the
// rooms and their floor types, what is shown, the storey shown and the window
// size (it is drawn again).
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "editors/edit_mode.h"
#include "editors/plan_editor.h"
#include "editors/plan_input.h"
#include "largest_model.h"
#include "support/sample_background.h"
#include "ui/image_windows.h"

using namespace tarvelo;

namespace {

using bench::Plan_Images;
using Edit_Fn = std::function<void(Project&, Plan_Editor&, Plan_Images&)>;

// Whether a refresh puts the kept picture down. The picture is also keyed by
// the drawing state the last refresh left, so after a change the refresh
// that follows may draw it again too; the one after that puts it down.
enum class Expect { Kept, Drawn, Either };

// One model twice, edited alike: once on surfaces that keep layers, once on
// surfaces that draw everything straight.
class Twin_Plans {
public:
    explicit Twin_Plans(const std::function<std::unique_ptr<Project>()>& make)
        : kept_p_(make()), straight_p_(make()), kept_(*kept_p_, kept_w_), straight_(*straight_p_, straight_w_) {
        for (bench::Canvas* c : {&straight_w_.bord_c, &straight_w_.pic_x_c, &straight_w_.pic_y_c})
            c->s.keep_layers(false);
    }

    // The edit on both; the images must then be equal, and the under layers
    // must have come from the kept picture as expected.
    void Edit(const std::string& name, Expect expect, const Edit_Fn& edit) {
        const int put = kept_w_.bord_c.s.layers_put();
        edit(*kept_p_, kept_, kept_w_);
        edit(*straight_p_, straight_, straight_w_);
        if (expect != Expect::Either) {
            EXPECT_EQ(kept_w_.bord_c.s.layers_put(), put + (expect == Expect::Kept ? 1 : 0)) << name;
        }
        Expect_Same(name, kept_w_.bord_c.img, straight_w_.bord_c.img);
        Expect_Same(name + " (ruler X)", kept_w_.pic_x_c.img, straight_w_.pic_x_c.img);
        Expect_Same(name + " (ruler Y)", kept_w_.pic_y_c.img, straight_w_.pic_y_c.img);
    }

private:
    static void Expect_Same(const std::string& name, const QImage& a, const QImage& b) {
        ASSERT_EQ(a.size(), b.size()) << name;
        ASSERT_FALSE(a.isNull()) << name;
        int differ = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0) first_x = x, first_y = y;
        EXPECT_EQ(differ, 0) << name << ": first at (" << first_x << ", " << first_y << ")";
    }

    std::unique_ptr<Project> kept_p_, straight_p_;
    Plan_Images kept_w_, straight_w_;
    Plan_Editor kept_, straight_;
};

void Refresh(Project&, Plan_Editor& ed, Plan_Images&) { ed.Form_Resize(); }

// A click in the middle of X span s of Y line j with wall-list row r.
Edit_Fn Wall_Click(int r, int s, int j) {
    return [=](Project& p, Plan_Editor& ed, Plan_Images&) {
        Set_Kabe_Input(p, r - 1);
        p.Edit.Kabe_Inp_Method = 0;
        ed.Bord_MouseDown(Button_Left, 0, (p.Grid_X(s - 1) + p.Grid_X(s)) / 2, Flip_Y(p, p.Grid_Y(j)));
    };
}

Edit_Fn Then_Refresh(void (*edit)(Project&)) {
    return [=](Project& p, Plan_Editor& ed, Plan_Images&) {
        edit(p);
        ed.Form_Resize();
    };
}

// An edit of what the under layers show: drawn again, then, settled, kept.
void Changed(Twin_Plans& t, const std::string& name, const Edit_Fn& edit) {
    t.Edit(name, Expect::Drawn, edit);
    t.Edit(name + ", refreshed", Expect::Either, Refresh);
    t.Edit(name + ", refreshed again", Expect::Kept, Refresh);
}

// The edits both models go through; the background lies on storey 0.
void Run_Edits(Twin_Plans& t) {
    t.Edit("the first refresh", Expect::Drawn, Refresh);
    t.Edit("the same refresh", Expect::Either, Refresh);
    t.Edit("the same refresh again", Expect::Kept, Refresh);
    t.Edit("a wall clicked", Expect::Kept, Wall_Click(3, 2, 1));
    t.Edit("a column clicked", Expect::Kept, [](Project& p, Plan_Editor& ed, Plan_Images&) {
        Set_Hashira_Input(p, 0);
        ed.Bord_MouseDown(Button_Left, 0, p.Grid_X(1), Flip_Y(p, p.Grid_Y(2)));
    });
    t.Edit("a room name", Expect::Kept, Then_Refresh([](Project& p) { p.Room_Name(0, 0) = "納戸"; }));
    Changed(t, "the background moved", Then_Refresh([](Project& p) {
                p.Haikei(0).Haikei_Off_X += 455.0f;
                p.Haikei(0).Haikei_Off_Y -= 910.0f;
            }));
    Changed(t, "a line longer", Then_Refresh([](Project& p) { p.Haikei(0).Haikei_Line_X2(1) += 3000.0f; }));
    Changed(t, "an arc dashed", Then_Refresh([](Project& p) { p.Haikei(0).Haikei_Arc_Style(0) = 3; }));
    Changed(t, "the background colour", Then_Refresh([](Project& p) { p.Ctl.H_Col = 0x2040F0; }));
    Changed(t, "fewer lines", Then_Refresh([](Project& p) {
                p.Haikei(0).Haikei_Line_Count = static_cast<Integer>(p.Haikei(0).Haikei_Line_Count / 2);
            }));
    Changed(t, "a module wider", Then_Refresh([](Project& p) {
                p.Moju_X(2) = 1820.0f;
                p.Moju_Y(1) = 1365.0f;
            }));
    Changed(t, "a room of another floor type", Then_Refresh([](Project& p) {
                p.Room_Type(0, 0) = static_cast<Integer>(p.Room_Type(0, 0) % 9 + 1);
            }));
    Changed(t, "a floor type's colour",
            Then_Refresh([](Project& p) { p.Yuka_Type_Color(p.Room_Type(0, 1)) = 0x30C0A0; }));
    Changed(t, "a room fewer",
            Then_Refresh([](Project& p) { p.Room_Count(0) = static_cast<Integer>(p.Room_Count(0) - 1); }));
    Changed(t, "the 2F zone smaller", Then_Refresh([](Project& p) {
                p.Gaiku_X(1, 2) = static_cast<Integer>(p.Gaiku_X(1, 2) - 1);
                p.Gaiku_X(1, 3) = static_cast<Integer>(p.Gaiku_X(1, 3) - 1);
            }));
    Changed(t, "the 1F zone with a vertex moved",
            Then_Refresh([](Project& p) { p.Gaiku_Y(0, 1) = static_cast<Integer>(p.Gaiku_Y(0, 1) - 1); }));
    Changed(t, "the other storey's zone hidden", Then_Refresh([](Project& p) { p.Ctl.Chk_Col = false; }));
    Changed(t, "the rooms hidden", Then_Refresh([](Project& p) { p.Ctl.D_Chk(2) = false; }));
    Changed(t, "the background hidden", Then_Refresh([](Project& p) { p.Ctl.D_Chk(1) = false; }));
    Changed(t, "the rooms and the background shown again", Then_Refresh([](Project& p) {
                p.Ctl.D_Chk(1) = true;
                p.Ctl.D_Chk(2) = true;
            }));
    t.Edit("the upper storey peeked at", Expect::Drawn,
           [](Project&, Plan_Editor& ed, Plan_Images&) { ed.Bord_KeyDown(Key_Space, 0); });
    // Space released redraws without the zone status a refresh adds: one
    // more state to settle from.
    Changed(t, "and back", [](Project&, Plan_Editor& ed, Plan_Images&) {
        ed.Bord_KeyUp(Key_Space, 0);
        ed.Form_Resize();
    });
    Changed(t, "the upper storey", [](Project&, Plan_Editor& ed, Plan_Images&) { ed.K_Change_Click(); });
    Changed(t, "the window larger", [](Project&, Plan_Editor& ed, Plan_Images& w) {
        w.f.inner_width += 1500;
        w.f.status_width += 1500;
        w.f.inner_height += 900;
        w.f.status_top += 900;
        ed.Form_Resize();
    });
}

}  // namespace

TEST(PlanImageLayers, LargestModelIsDrawnAsStraightEditAfterEdit) {
    Twin_Plans t([] {
        auto p = bench::Make_Started_Largest_Model();
        bench::With_Background(*p);
        return p;
    });
    Run_Edits(t);
}

TEST(PlanImageLayers, SampleHouseIsDrawnAsStraightEditAfterEdit) {
    Twin_Plans t([] { return test::Sample_House_With_Background(); });
    Run_Edits(t);
}
