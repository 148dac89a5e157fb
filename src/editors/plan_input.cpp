#include "editors/plan_input.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "editors/module_edit.h"
#include "editors/plan_links.h"
#include "framing/wall_runs.h"
#include "editors/room_input.h"
#include "editors/zone_input.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// Column input: the current column type, or a removal with the right button.
void Column_Input(Project& p, const Plan_Click& c) {
    Edit_Step step(p);
    Integer i = 0, j = 0;
    Pick_Grid_Point(p, c.x, c.y, i, j);
    Integer m = p.Edit.Cur_Hashira_Type;
    step.before_write();
    if (c.button == Button_Right) m = Hashira_None;
    Place_Column(p, p.Cur_Floor, i, j, m);
}

// Automatic input: the run between the nearest columns on both sides of the
// span under the pointer.
void Automatic_Input(Project& p, const Plan_Click& c, int mode) {
    Edit_Step step(p);
    Integer dir = 0, line = 0, h = 0;
    Pick_Kabe(p, c.x, c.y, dir, line, h);
    const int fl = p.Cur_Floor;
    const int last = dir == 0 ? p.Grid_NX : p.Grid_NY;

    const Wall_Run run = Find_Wall_Run(p, fl, dir, line, h, last);
    const int lo = run.lo, hi = run.hi;

    Integer m = p.Edit.Cur_Kabe_Type;
    if (m >= 0) {
        Single d_lo = 0, d_hi = 0;
        if (dir == 0) {
            d_lo = std::fabs(p.Grid_X(lo) - c.x);
            d_hi = std::fabs(p.Grid_X(hi) - c.x);
        } else {
            d_lo = std::fabs(Flip_Y(p, p.Grid_Y(lo)) - c.y);
            d_hi = std::fabs(Flip_Y(p, p.Grid_Y(hi)) - c.y);
        }
        // The brace foot goes to the end nearer the click; a tie keeps the lower end.
        if (d_hi < d_lo) m = static_cast<Integer>(m + 10);
    }
    if (c.button == Button_Right) m = 0;
    if (mode == 20) m = Kabe_Opening;
    if (mode == 22) m = Kabe_General;

    step.before_write();
    const bool flip = c.button == Button_Middle || c.shift == Key_Shift;
    Write_Wall_Run(p, fl, dir, line, run, m, flip);
}

// The run between a pending first point (ix, iy) and the grid point (i, j),
// along X on the first point's Y line when it is more across than along,
// else along Y on its X line. `m` is the code when the first point has the
// higher index and `m_low` when it has the lower one. The end points get an
// ordinary column where there is none; (ix, iy) keep the sorted ends.
void Two_Point_Run(Project& p, Integer i, Integer j, Integer& ix, Integer& iy, Integer m, Integer m_low) {
    Edit_Step step(p);
    const int di = std::abs(i - ix);
    const int dj = std::abs(j - iy);
    step.before_write();
    const int fl = p.Cur_Floor;
    if (dj < di) {
        Sort_Pair(i, ix, m, m_low);
        for (int k = i + 1; k <= ix; ++k) p.Kabe(fl, 0, k, iy) = m;
        if (p.Hashira(fl, i, iy) == Hashira_None) p.Hashira(fl, i, iy) = Hashira_Kuda;
        if (p.Hashira(fl, ix, iy) == Hashira_None) p.Hashira(fl, ix, iy) = Hashira_Kuda;
    } else {
        Sort_Pair(j, iy, m, m_low);
        for (int k = j + 1; k <= iy; ++k) p.Kabe(fl, 1, ix, k) = m;
        if (p.Hashira(fl, ix, j) == Hashira_None) p.Hashira(fl, ix, j) = Hashira_Kuda;
        if (p.Hashira(fl, ix, iy) == Hashira_None) p.Hashira(fl, ix, iy) = Hashira_Kuda;
    }
}

// Two-point wall: the brace foot at the first point's end.
void Two_Point_Wall(Project& p, const Plan_Click& c) {
    Integer i = 0, j = 0;
    Pick_Grid_Point(p, c.x, c.y, i, j);
    if (p.Edit.Pt1_Set == 0) {
        p.Edit.Pt1_IX = i;
        p.Edit.Pt1_IY = j;
        p.Edit.Pt1_Set = 1;
        return;
    }
    const Integer t = p.Edit.Cur_Kabe_Type;
    // An opening or general wall chosen in the elevation editor has no side.
    const Integer m = t >= 0 ? static_cast<Integer>(t + 10) : t;
    Two_Point_Run(p, i, j, p.Edit.Pt1_IX, p.Edit.Pt1_IY, m, t);
    p.Edit.Pt1_Set = 0;
}

// Two-point opening (mode 21) or general wall (mode 23).
void Two_Point_Madori(Project& p, const Plan_Click& c, int mode) {
    Integer i = 0, j = 0;
    Pick_Grid_Point(p, c.x, c.y, i, j);
    if (p.Edit.Pt2_Set == 0) {
        p.Edit.Pt2_IX = i;
        p.Edit.Pt2_IY = j;
        p.Edit.Pt2_Set = 1;
        return;
    }
    const Integer m = mode == 23 ? Kabe_General : Kabe_Opening;
    Two_Point_Run(p, i, j, p.Edit.Pt2_IX, p.Edit.Pt2_IY, m, m);
    p.Edit.Pt2_Set = 0;
}

// Mode 10: the background follows the pointer from here until the release.
void Start_Haikei_Drag(Project& p, const Plan_Click& c) {
    p.Edit.Haikei_Drag = 1;
    p.Edit.Haikei_Drag_X = c.x;
    p.Edit.Haikei_Drag_Y = c.y;
}

void Wall_Input(Project& p, const Plan_Click& c, int mode) {
    const int k = p.Edit.Kabe_Inp_Method * 10 + c.button;
    if ((k >= 0 && k <= 9) || (k >= 12 && k <= 14))
        Automatic_Input(p, c, mode);
    else if (k == 11)
        Two_Point_Wall(p, c);
    // The two-point method with the middle and another button does nothing.
}

}  // namespace

bool In_Click_Window(const Project& p, Single x, Single y) {
    return p.Grid_X(0) - 500.0f <= x && x <= p.Grid_X(p.Grid_NX) + 500.0f &&  //
           p.Grid_Y(0) - 500.0f <= y && y <= p.Grid_Y(p.Grid_NY) + 500.0f;
}

int Effective_Mode(int edit_mode, Integer button, Integer shift) {
    int mode = edit_mode;
    if (button == Button_Middle || shift == Key_Shift) mode = 1;
    if (button == Button_Right && (mode == 20 || mode == 21 || mode == 22)) mode = 1;
    return mode;
}

bool Plan_Mouse_Down(Project& p, const Plan_Click& c) {
    p.Edit.Down_X = c.x;
    p.Edit.Down_Y = c.y;
    p.Edit.Band_X = c.x;
    p.Edit.Band_Y = c.y;
    // A grid count outside the tables leaves nothing to pick.
    bool inside = false;
    if (!Attempt([&] { inside = In_Click_Window(p, c.x, c.y); }) || !inside) return false;
    const int mode = Effective_Mode(p.Edit.Edit_Mode, c.button, c.shift);
    // A failure ends the action where it stands; what it wrote stays and the
    // common refresh follows.
    bool refresh = true;
    Attempt([&] {
        switch (mode) {
            case 0: Column_Input(p, c); break;
            case 1: case 20: case 22: Wall_Input(p, c, mode); break;
            case 21: case 23: Two_Point_Madori(p, c, mode); break;
            case 3: case 4: case 5: case 7: case 8: case 9: refresh = Module_Input(p, c, mode); break;
            case 2: refresh = Gaiku_Hand_Input(p, c); break;
            case 10: Start_Haikei_Drag(p, c); break;
            case 24: refresh = Room_Input(p, c); break;
            default: break;
        }
    });
    return refresh;
}

}  // namespace tarvelo
