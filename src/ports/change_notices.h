#pragma once
// What the core tells the windows around it: which part of the project
// changed. The core never names a window; the Qt layer maps each notice to
// the windows that show what changed. The default implementation ignores
// every notice, which is what headless tests want.

#include "model/overview_box.h"

namespace tarvelo {

struct Project;

class Change_Notices {
public:
    virtual ~Change_Notices() = default;

    // The plan changed (the building, the grid, the lists or an option the
    // plan shows): the plan editor's common refresh follows (silent wall
    // quantity, plan redraw, outer-zone status). Use Refresh_Editors where
    // the elevation follows too.
    virtual void plan_changed() {}
    // The elevation shown changed: the elevation editor's common refresh.
    virtual void elevation_changed() {}
    // Only the look of the plan changed (an input mode or a display option):
    // the plan redraw alone, of the storey shown.
    virtual void plan_view_changed() {}
    // Automatic sizing was ticked: the plan and the elevation shown are drawn
    // again at their size, without the wall-quantity run.
    virtual void editor_size_changed() {}
    // The calculation results changed: the brace-check page shows them again.
    virtual void results_changed() {}
    // With the real-time check on, an input of the wall quantity changed (an
    // overview value, the storey option, the wall or floor list), or the
    // check was ticked: the silent wall quantity runs and the brace-check
    // page shows its results (Refresh_Kabe). p is the project that changed.
    virtual void realtime_check_due(Project& /*p*/) {}
    // Overview text N of a box changed: its box shows the text again.
    virtual void overview_text_changed(Overview_Box /*box*/, int /*index*/) {}
    // The project's control state changed (storey option, scroll bars, roof
    // choice, check boxes): the main window's controls follow.
    virtual void controls_changed() {}
    // The wall and floor lists changed as a whole: their grids, colour
    // swatches and the type menus of both editors follow.
    virtual void lists_changed() {}
    // The module grid's cells changed.
    virtual void module_grid_changed() {}
    // A status-bar panel text of an editor changed.
    virtual void status_changed() {}
    // The number of storeys chosen changed (1 or 2): with one storey the
    // plan editor's "直下位置表示" is unticked.
    virtual void storey_count_changed(int /*count*/) {}
    // The grid line the elevation shows was chosen on the plan's rulers
    // (Jiku_Ctl was written): the elevation follows as on user input.
    virtual void elevation_line_changed() {}
    // The module-coordinate palette's values changed (origin lines, pointer
    // readout, distances; Moju_Ctl was written): the palette shows them.
    virtual void moju_palette_changed() {}
};

}  // namespace tarvelo
