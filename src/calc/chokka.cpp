/*
 * Compares storey 1 (upper) with storey 0 (lower) over the grid lines clamped by calc_bounds, and
 * rewrites the mark tables while counting so each mark agrees with the ratio returned.
 */
#include "calc/chokka.h"

#include <cmath>

#include "calc/calc_bounds.h"

namespace tarvelo {

Single Calc_Chokkaritu_Hashira(Project& p) {
    const int nx = Last_X_Line(p);
    const int ny = Last_Y_Line(p);
    auto& mark = p.Chokka.Chokka_Hashira_Mark;
    int upper = 0;
    int below = 0;
    for (int x = 0; x <= nx; ++x) {
        for (int y = 0; y <= ny; ++y) {
            // Cleared at every point in use, so a point that lost its upper column also loses its
            // mark.
            mark(x, y) = 0;
            if (p.Hashira(1, x, y) == 0) continue;
            ++upper;
            if (p.Hashira(0, x, y) != 0) {
                mark(x, y) = 1;
                ++below;
            }
        }
    }
    // Without upper columns there is nothing to divide by.
    if (upper == 0) return 0.0f;
    // Eight upper columns, six standing on lower ones, give 0.75.
    return static_cast<Single>(below) / static_cast<Single>(upper);
}

Single Calc_Chokkaritu_Kabe(Project& p, Integer d) {
    const int nx = Last_X_Line(p);
    const int ny = Last_Y_Line(p);
    // Any non-zero d selects Y walls.
    const int dir = d == 0 ? 0 : 1;
    auto& mark = p.Chokka.Chokka_Kabe_Mark;
    Single total = 0.0f;
    Single below = 0.0f;
    auto visit = [&](int x, int y, Single width) {
        mark(dir, x, y) = 0;
        if (p.Kabe(1, dir, x, y) == 0) return;
        total += width;
        if (p.Kabe(0, dir, x, y) != 0) {
            mark(dir, x, y) = 1;
            below += width;
        }
    };
    if (dir == 0) {
        // Span x lies between lines x-1 and x, hence the loop starts at 1 and takes its width from
        // that module.
        for (int y = 0; y <= ny; ++y)
            for (int x = 1; x <= nx; ++x) visit(x, y, p.Moju_X(x));
    } else {
        for (int x = 0; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y) visit(x, y, p.Moju_Y(y));
    }
    // Sums a Single cannot hold give no ratio, as no walls do.
    if (total == 0.0f || !std::isfinite(total) || !std::isfinite(below)) return 0.0f;
    // Spans of 2730 and 910 above, only the 2730 one over a lower wall, give 2730 / 3640 = 0.75.
    return below / total;
}

}  // namespace tarvelo
