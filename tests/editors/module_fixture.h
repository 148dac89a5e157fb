#pragma once
// A two-storey plan of 910 mm modules for the module grid edits: the count
// boxes, scroll bars and module cells agree with the grid as the main window
// would show them, and the window hooks record messages and answer input
// boxes from a script.

#include <memory>
#include <string>

#include "calc/calc_fixture.h"
#include "editors/plan_input.h"
#include "model/undo_ring.h"
#include "support/recording_hooks.h"

namespace tarvelo::test {

// What the grid edits change, copied for comparing before and after.
struct Grid_Model {
    Integer nx = 0, ny = 0;
    Table<Integer, Upto<1>, Upto<50>, Upto<50>> Hashira;
    Table<Integer, Upto<1>, Upto<1>, Upto<51>, Upto<51>> Kabe;
    Table<Single, Upto<50>> Moju_X, Moju_Y;
    Table<std::string, Upto<50>, Upto<2>> Grid1;
    Table<Integer, Upto<1>, Upto<50>> Gaiku_X, Gaiku_Y;
    Table<Integer, Upto<1>, Upto<100>> Room_X1, Room_Y1, Room_X2, Room_Y2;

    explicit Grid_Model(const Project& p)
        : nx(p.Grid_NX), ny(p.Grid_NY), Hashira(p.Hashira), Kabe(p.Kabe), Moju_X(p.Moju_X), Moju_Y(p.Moju_Y),
          Grid1(p.Lists.Grid1), Gaiku_X(p.Gaiku_X), Gaiku_Y(p.Gaiku_Y), Room_X1(p.Room_X1), Room_Y1(p.Room_Y1),
          Room_X2(p.Room_X2), Room_Y2(p.Room_Y2) {}
    friend bool operator==(const Grid_Model&, const Grid_Model&) = default;
};

struct Module_Fixture {
    std::unique_ptr<Project> owner;
    Project& p;
    Recording_Hooks ui;

    explicit Module_Fixture(int nx = 8, int ny = 5) : owner(Make_Calc_Project(nx, ny, 2)), p(*owner) {
        Attach_Ui(p, ui);
        for (int d = 0; d <= 1; ++d) {
            p.Ctl.HScroll(d) = static_cast<Integer>(d == 0 ? nx : ny);
            p.Gaiyou.MJ_Count(d) = std::to_string(d == 0 ? nx : ny);
        }
        p.Lists.Grid1(0, 1) = "X";
        p.Lists.Grid1(0, 2) = "Y";
        for (int i = 1; i <= 50; ++i) p.Lists.Grid1(i, 1) = p.Lists.Grid1(i, 2) = "910";
    }

    // The redraw's grid lines after the widths changed.
    void Redraw() { Calc_Grid_Lines(p); }
    void Set_Width(int dir, int s, Single v) {
        (dir == 0 ? p.Moju_X(s) : p.Moju_Y(s)) = v;
        p.Lists.Grid1(s, dir + 1) = std::to_string(static_cast<int>(v));
        Redraw();
    }

    // A click on Y line j inside X span h (frac of the span from line h - 1),
    // and on X line i inside Y span h.
    Plan_Click X_Span(int j, int h, float frac = 0.5f, Integer button = Button_Left) const {
        // Span 51 lies beyond the tables; it is clicked as if 910 mm wide.
        const float x = h == 0 ? p.Grid_X(0) - frac * 400.0f : p.Grid_X(h - 1) + frac * (h <= 50 ? p.Moju_X(h) : 910.0f);
        return {button, 0, x, Flip_Y(p, p.Grid_Y(j))};
    }
    Plan_Click Y_Span(int i, int h, float frac = 0.5f, Integer button = Button_Left) const {
        return {button, 0, p.Grid_X(i), Flip_Y(p, p.Grid_Y(h - 1) + frac * p.Moju_Y(h))};
    }
    Plan_Click At(int i, int j, Integer button = Button_Left) const {
        return {button, 0, p.Grid_X(i), Flip_Y(p, p.Grid_Y(j))};
    }

    // Undo snapshots taken by f.
    template <typename F>
    int Snapshots(F f) {
        const int before = p.Undo.Undo_Cur;
        f();
        return (p.Undo.Undo_Cur - before + 11) % 11;
    }
    // A click in mode `mode`: whether the common refresh follows, and the snapshots.
    struct Result {
        bool refresh;
        int snapshots;
    };
    Result Click(int mode, const Plan_Click& c) {
        p.Edit.Edit_Mode = static_cast<Integer>(mode);
        bool refresh = false;
        const int n = Snapshots([&] { refresh = Plan_Mouse_Down(p, c); });
        return {refresh, n};
    }
};

}  // namespace tarvelo::test
