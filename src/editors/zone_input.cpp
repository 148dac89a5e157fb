#include "editors/zone_input.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "calc/kabe_ryou.h"
#include "editors/zone_auto.h"
#include "model/overview.h"
#include "model/status_panels.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

struct Vertex {
    Integer x = 0, y = 0;  // grid-line indexes
};

// Whether the three grid points lie on one straight line of the plan, in mm
// (module widths differ, so grid indexes alone would not tell). Two equal
// points always lie on a line with a third. Half a millimetre absorbs the
// rounding of the grid coordinates.
bool On_One_Line(const Project& p, Vertex a, Vertex b, Vertex c) {
    const double ax = p.Grid_X(a.x), ay = p.Grid_Y(a.y);
    const double bx = p.Grid_X(b.x) - ax, by = p.Grid_Y(b.y) - ay;
    const double cx = p.Grid_X(c.x) - ax, cy = p.Grid_Y(c.y) - ay;
    const double reach = std::max({std::hypot(bx, by), std::hypot(cx, cy), std::hypot(cx - bx, cy - by)});
    if (reach == 0.0) return true;
    return std::fabs(bx * cy - by * cx) / reach <= 0.5;
}

Vertex Vertex_At(const Project& p, int fl, int k) { return {p.Gaiku_X(fl, k), p.Gaiku_Y(fl, k)}; }

// Any button but the left alone: the last vertex goes; with none left the
// zone is marked cleared.
void Remove_Last(Project& p, int fl) {
    Integer& n = p.Gaiku_N(fl);
    if (n < 1) p.Gaiku_X(fl, 0) = -1;
    else n = static_cast<Integer>(n - 1);
}

void Add_Vertex(Project& p, int fl, Vertex v) {
    Integer& n = p.Gaiku_N(fl);
    if (n >= 2 && On_One_Line(p, Vertex_At(p, fl, n - 2), Vertex_At(p, fl, n - 1), v)) {
        p.Gaiku_X(fl, n - 1) = v.x;
        p.Gaiku_Y(fl, n - 1) = v.y;
        return;
    }
    if (n >= Gaiku_Max_Vertices) {
        p.Dialog->message("外区の頂点は" + std::to_string(Gaiku_Max_Vertices) + "点までです。", Program_Title);
        return;
    }
    p.Gaiku_X(fl, n) = v.x;
    p.Gaiku_Y(fl, n) = v.y;
    n = static_cast<Integer>(n + 1);
}

// The click on the first vertex. False when the zone cannot be closed.
bool Close_Zone(Project& p, int fl) {
    const int n = p.Gaiku_N(fl);
    if (n <= 3) {
        p.Dialog->message("閉合できません！", Program_Title);
        return false;
    }
    std::vector<Vertex> v;
    for (int k = 0; k < n; ++k) v.push_back(Vertex_At(p, fl, k));
    // The last vertex lies within the closing edge.
    if (On_One_Line(p, v[v.size() - 2], v.back(), v.front())) v.pop_back();
    // The first vertex lies within a straight edge: the outline then starts
    // at the last vertex.
    if (On_One_Line(p, v.back(), v.front(), v[1])) {
        v.front() = v.back();
        v.pop_back();
    }
    if (v.size() < 4) {
        p.Dialog->message("一直線上の頂点を除くと頂点が4点に満たないため、外区を閉じられません。", Program_Title);
        return false;
    }

    for (std::size_t k = 0; k < v.size(); ++k) {
        p.Gaiku_X(fl, static_cast<int>(k)) = v[k].x;
        p.Gaiku_Y(fl, static_cast<int>(k)) = v[k].y;
    }
    p.Gaiku_N(fl) = static_cast<Integer>(v.size());
    // The snapshot keeps the outline without its dropped vertices, in the
    // order it was drawn.
    Save_Undo(p, 1);
    const Single area = Normalize_Gaiku(p, fl);

    Offer_Zone_Areas(p, fl, area);
    // Set directly: the palettes and the hover marks stay as they are.
    p.Edit.Edit_Mode = -1;
    Set_Screen_Status(p, 2, "未選択");
    return true;
}

}  // namespace

bool Gaiku_Hand_Input(Project& p, const Plan_Click& c) {
    const int fl = p.Cur_Floor;
    if (c.button != Button_Left) {
        Remove_Last(p, fl);
        return true;
    }
    Vertex v;
    Pick_Grid_Point(p, c.x, c.y, v.x, v.y);
    if (v.x == p.Gaiku_X(fl, 0) && v.y == p.Gaiku_Y(fl, 0)) return Close_Zone(p, fl);
    Add_Vertex(p, fl, v);
    return true;
}

}  // namespace tarvelo
