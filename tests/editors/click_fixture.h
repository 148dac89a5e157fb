#pragma once
// Clicks on the plan of a small building, with the core's doors recorded and
// the dialogs and the room-name picker answered from scripts.

#include <gtest/gtest.h>

#include <memory>

#include "calc/calc_fixture.h"
#include "editors/plan_input.h"
#include "support/recording_hooks.h"
#include "support/scripted_picker.h"

namespace tarvelo::test {

// Two storeys on an 8 x 5 grid of 910 mm modules, 1F current.
struct Click_Fixture {
    std::unique_ptr<Project> owner = Make_Calc_Project(8, 5, 2);
    Project& p = *owner;
    Recording_Hooks hooks;
    Scripted_Picker picker;

    explicit Click_Fixture(int mode) {
        Attach_Ui(p, hooks);
        p.Picker = &picker;
        p.Edit.Edit_Mode = static_cast<Integer>(mode);
    }

    // The click on grid point (i, j), or at model position (x, y) in mm.
    Plan_Click At(int i, int j, Integer button = Button_Left) const {
        return {button, 0, p.Grid_X(i), Flip_Y(p, p.Grid_Y(j))};
    }
    Plan_Click At_Mm(float x, float y, Integer button = Button_Left) const { return {button, 0, x, Flip_Y(p, y)}; }

    // One click: whether the common refresh follows, and the undo snapshots it took.
    struct Result {
        bool refresh = false;
        int snapshots = 0;
    };
    Result Click(const Plan_Click& c) {
        const int before = p.Undo.Undo_Cur;
        Result r;
        r.refresh = Plan_Mouse_Down(p, c);
        r.snapshots = (p.Undo.Undo_Cur - before + 11) % 11;
        return r;
    }
    Result Click(int i, int j, Integer button = Button_Left) { return Click(At(i, j, button)); }
};

}  // namespace tarvelo::test
