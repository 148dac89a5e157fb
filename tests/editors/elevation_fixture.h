#pragma once
// The elevation editor on recording surfaces: a window of fixed size whose
// two drawing surfaces record every call, recording window hooks (the window
// logs "elevation_drawn" into them when a redraw is shown), and a small
// two-storey building.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "editors/elevation_editor.h"
#include "editors/plan_fixture.h"
#include "support/recording_hooks.h"
#include "support/recording_surface.h"

namespace tarvelo::test {

// A window 600 pixels wide whose drawing is 322 pixels high (twips).
class Fake_Elevation_Window : public Elevation_Window {
public:
    explicit Fake_Elevation_Window(std::vector<std::string>& log) : log_(log) {}
    Elevation_Frame f{9000, 6000, 5700, 450, 420};
    Recording_Surface bord_s{1, 1, 3.78}, pic_xy_s{1, 1, 3.78};
    Elevation_Layout last{};
    std::vector<float> widths_set;
    int controls_shown = 0;

    Elevation_Frame frame() const override { return f; }
    void set_window_width(float twips) override { widths_set.push_back(twips); }
    void place(const Elevation_Layout& l) override {
        last = l;
        bord_s.set_device_size(std::max(0.0f, l.bord.width / 15), std::max(0.0f, l.bord.height / 15));
        pic_xy_s.set_device_size(std::max(0.0f, l.pic_xy.width / 15), std::max(0.0f, l.pic_xy.height / 15));
    }
    Surface& bord() override { return bord_s; }
    Surface& pic_xy() override { return pic_xy_s; }
    void drawn() override { log_.push_back("elevation_drawn"); }
    void show_controls() override { ++controls_shown; }

private:
    std::vector<std::string>& log_;
};

// Where crossing line i stands on the elevation of a 910 mm grid.
inline float Xe(int i) { return 500.0f + 910.0f * static_cast<float>(i); }

// Two storeys on a 6 x 3 grid of 910 mm modules; Y line 0 is shown.
// Wall rows as in the calculation fixture, row 8 made a panel with both
// braces (kind 32). 1F zone round the whole grid, 2F zone over X spans 1..4.
// On Y line 0:
//   1F columns at 0..6, a through column at 4; spans 1 row 1 (foot low),
//      2 row 1 (foot high, 11), 3 row 6 (panel), 4 row 7 (panel + brace),
//      5 row 8 (panel + both), 6 an opening;
// Wall-row colours as in the plan fixture (Row_Color).
//   2F columns at 0, 2 and 4 (the through column); spans 1..2 row 3 (one run,
//      foot low), 3..4 row 13 (foot high), 5 row 1 without a column at 5 and
//      before a general wall (never ended), 6 a general wall.
struct Elevation_Fixture {
    std::unique_ptr<Project> owner = Make_Calc_Project(6, 3, 2);
    Project& p = *owner;
    Recording_Hooks hooks;
    Fake_Elevation_Window w{hooks.log};
    Elevation_Editor ed{p, w};

    Elevation_Fixture() {
        Attach_Ui(p, hooks);
        p.Ctl.KAI_Opt = 1;
        for (int r = 1; r <= 9; ++r) {
            p.Jiku_Color(r) = Row_Color(r);
            p.Jiku_Name(r) = "壁" + std::to_string(r);
        }
        p.Jiku_Name(10) = "---END---";
        p.Jiku_Type(8) = 32;
        p.Kanamono_Moji = "いろはにほへとちりぬ?";
        Set_Outline(p, 0, {{0, 0}, {0, 3}, {6, 3}, {6, 0}});
        Set_Outline(p, 1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
        for (int i = 0; i <= 6; ++i) p.Hashira(0, i, 0) = Hashira_Kuda;
        p.Hashira(1, 0, 0) = p.Hashira(1, 2, 0) = Hashira_Kuda;
        p.Hashira(0, 4, 0) = p.Hashira(1, 4, 0) = Hashira_Toosi;
        const Integer lower[] = {1, 11, 6, 7, 8, Kabe_Opening};
        const Integer upper[] = {3, 3, 13, 13, 1, Kabe_General};
        for (int i = 1; i <= 6; ++i) {
            p.Kabe(0, 0, i, 0) = lower[i - 1];
            p.Kabe(1, 0, i, 0) = upper[i - 1];
        }
    }

    void forget() {
        w.bord_s.calls.clear();
        w.pic_xy_s.calls.clear();
        hooks.log.clear();
    }
};

// Calls of one kind whose first corner lies at y (a band of the drawing).
inline std::vector<Call> At_Y(const Recording_Surface& s, const std::string& kind, float y1, float y2) {
    std::vector<Call> r;
    for (const auto& c : s.calls)
        if (c.kind == kind && c.y1 == y1 && c.y2 == y2) r.push_back(c);
    return r;
}

}  // namespace tarvelo::test
