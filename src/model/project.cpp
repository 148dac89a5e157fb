/*
 * Derives grid lines from module widths and refreshes both editors in a fixed order.
 */
#include "model/project.h"

namespace tarvelo {

void Calc_Grid_Lines(Project& p) {
    p.Grid_X(0) = 500.0f;
    p.Grid_Y(0) = 200.0f;
    for (int i = 1; i <= 50; ++i) {
        p.Grid_X(i) = p.Moju_X(i) + p.Grid_X(i - 1);
        p.Grid_Y(i) = p.Moju_Y(i) + p.Grid_Y(i - 1);
    }
}

void Refresh_Editors(Project& p) {
    p.Notify->plan_changed();
    p.Notify->elevation_changed();
}

}  // namespace tarvelo
