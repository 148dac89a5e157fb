#include "editors/zone_auto.h"

#include <algorithm>
#include <array>

#include "calc/geometry.h"
#include "calc/kabe_ryou.h"
#include "base/numbers.h"
#include "model/overview.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// Points the trace may record before it is given up as not closing.
constexpr int Max_Recorded = 101;
// Vertices an outer zone holds besides vertex 0.
constexpr int Max_Zone_Recorded = 48;

struct Column_Grid {
    const Project& p;
    int fl;
    int nx, ny;

    bool inside(int x, int y) const { return 0 <= x && x <= nx && 0 <= y && y <= ny; }
    bool column(int x, int y) const {
        const Integer c = p.Hashira(fl, x, y);
        return c == Hashira_Kuda || c == Hashira_Toosi;
    }
    // Whether a column stands anywhere beyond (x, y) in direction (dx, dy).
    bool column_beyond(int x, int y, int dx, int dy) const {
        for (x += dx, y += dy; inside(x, y); x += dx, y += dy)
            if (column(x, y)) return true;
        return false;
    }
};

}  // namespace

std::optional<std::vector<Grid_Point>> Trace_Outer_Zone(const Project& p, int fl) {
    if (fl < 0 || fl > 1) return std::nullopt;
    const Column_Grid g{p, fl, std::clamp<int>(p.Grid_NX, 0, 50), std::clamp<int>(p.Grid_NY, 0, 50)};

    std::optional<Grid_Point> start;
    for (int i = 0; i <= g.nx && !start; ++i)
        for (int j = 0; j <= g.ny && !start; ++j)
            if (g.column(i, j)) start = Grid_Point{i, j};
    if (!start) return std::nullopt;

    // Heading as a step on the grid; the outward side lies to its left, since
    // the trace runs clockwise (up the left side first).
    Grid_Point at = *start;
    int dx = 0, dy = 1;
    std::vector<Grid_Point> recorded;
    for (;;) {
        const int ox = -dy, oy = dx;
        std::optional<Grid_Point> next;
        int ndx = 0, ndy = 0;
        // Nearest first: a column with columns further out turns outward.
        for (int x = at.x + dx, y = at.y + dy; g.inside(x, y) && !next; x += dx, y += dy)
            if (g.column(x, y) && g.column_beyond(x, y, ox, oy)) next = Grid_Point{x, y}, ndx = ox, ndy = oy;
        // Else from the far end back to the point itself: turn inward.
        if (!next) {
            int x = at.x, y = at.y;
            while (g.inside(x + dx, y + dy)) x += dx, y += dy;
            for (;; x -= dx, y -= dy) {
                if (g.column(x, y) && g.column_beyond(x, y, -ox, -oy)) {
                    next = Grid_Point{x, y}, ndx = -ox, ndy = -oy;
                    break;
                }
                if (x == at.x && y == at.y) break;
            }
        }
        if (!next) return std::nullopt;
        at = *next;
        dx = ndx, dy = ndy;
        if (at == *start) break;
        if (static_cast<int>(recorded.size()) == Max_Recorded) return std::nullopt;
        recorded.push_back(at);
    }

    if (recorded.size() < 3 || static_cast<int>(recorded.size()) > Max_Zone_Recorded) return std::nullopt;
    for (std::size_t a = 0; a < recorded.size(); ++a)
        for (std::size_t b = a + 1; b < recorded.size(); ++b)
            if (recorded[a] == recorded[b]) return std::nullopt;
    recorded.insert(recorded.begin(), *start);
    return recorded;
}

std::string Zone_Auto_Question(const Project& p, int fl) {
    if (p.Gaiku_N(fl) > 0) return "設定済みの外区を消去しますか？";
    return "外区を自動判定して登録しますか？\r\n(凹形状は認識できない場合があります)";
}

std::optional<Single> Auto_Outer_Zone(Project& p, int fl) {
    const std::optional<std::vector<Grid_Point>> zone = Trace_Outer_Zone(p, fl);
    if (!zone) return std::nullopt;
    Edit_Step step(p);
    step.before_write();
    const int n = static_cast<int>(zone->size());
    p.Gaiku_N(fl) = static_cast<Integer>(n);
    for (int v = 0; v < n; ++v) {
        p.Gaiku_X(fl, v) = static_cast<Integer>((*zone)[v].x);
        p.Gaiku_Y(fl, v) = static_cast<Integer>((*zone)[v].y);
    }
    const Single a = Normalize_Gaiku(p, fl);
    if (a == 0.0f) {
        Undo_Redo(p, -1);
        return std::nullopt;
    }
    return a;
}

Single Recalc_Outer_Zone(Project& p, int fl) {
    Edit_Step step(p);
    step.before_write();
    return Normalize_Gaiku(p, fl);
}

std::string Floor_Area_Offer(Single a) { return "床面積は" + Shown_Single(a) + "です\r\n転送しますか"; }

void Transfer_Zone_Areas(Project& p, int fl, Single a, bool floor_area, bool zone_areas) {
    if (floor_area) Set_Overview_Text(p, Overview_Box::YukaMenseki, fl, Shown_Single(a));
    if (!zone_areas) return;
    // All four are measured before the first box runs its change rule.
    const std::array<Single, 4> areas = Calc_Zone_Areas(p, fl);
    for (int z = 0; z <= 3; ++z)
        Set_Overview_Text(p, Overview_Box::ZoonMenkeki, fl * 4 + z, Shown_Single(areas[static_cast<std::size_t>(z)]));
}

void Offer_Zone_Areas(Project& p, int fl, Single a) {
    if (p.Dialog->question(Floor_Area_Offer(a), Zone_Offer_Title, false, Answer::Yes) == Answer::Yes)
        Transfer_Zone_Areas(p, fl, a, true, false);
    if (p.Dialog->question(Zone_Area_Offer, Zone_Offer_Title, false, Answer::Yes) == Answer::Yes)
        Transfer_Zone_Areas(p, fl, a, false, true);
}

}  // namespace tarvelo
