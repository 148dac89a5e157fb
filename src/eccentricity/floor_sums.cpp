/*
 * Computes the room-method and outline-method rows from the project and sums them per storey. Each
 * row function reads the project directly and returns nullopt on an Index_Error, so a bad row
 * drops out of the sums instead of stopping them. Calc_Floor_Sums walks only the storeys in use,
 * then builds the gravity sums, adding the 2F rooms into the 1F for a two-storey building.
 */
#include "eccentricity/floor_sums.h"

#include <cmath>

#include "calc/calc_bounds.h"
#include "calc/geometry.h"

namespace tarvelo {

namespace {

// Most vertices an outline may hold (its closing copies take two more slots).
constexpr int Max_Vertices = 49;

Single X_Of(const Project& p, Integer line) { return (p.Grid_X(line) - p.Grid_X(0)) / 1000.0f; }
Single Y_Of(const Project& p, Integer line) { return (p.Grid_Y(line) - p.Grid_Y(0)) / 1000.0f; }

}  // namespace

int Floor_Room_Count(const Project& p, int fl) {
    if (fl < 0 || fl > 1) return 0;
    const int n = p.Room_Count(fl);
    // Room counts are kept within 0..101.
    return n < 0 ? 0 : (n > 101 ? 101 : n);
}

int Floor_Vertex_Count(const Project& p, int fl) {
    if (fl < 0 || fl > 1) return 0;
    const int n = p.Gaiku_N(fl);
    return n < 0 ? 0 : (n > Max_Vertices ? Max_Vertices : n);
}

std::optional<Room_Row> Floor_Room_Row(const Project& p, int fl, int k) {
    try {
        Room_Row r;
        r.X1 = X_Of(p, p.Room_X1(fl, k));
        r.X2 = X_Of(p, p.Room_X2(fl, k));
        r.Y1 = Y_Of(p, p.Room_Y1(fl, k));
        r.Y2 = Y_Of(p, p.Room_Y2(fl, k));
        r.Xo = (r.X1 + r.X2) / 2.0f;
        r.Yo = (r.Y1 + r.Y2) / 2.0f;
        r.A = std::fabs(r.X1 - r.X2) * std::fabs(r.Y1 - r.Y2);
        const Integer t = p.Room_Type(fl, k);
        const Single h = p.Yuka_Type_Height(t);
        // Example: a 1.4 m ceiling counts 1.4 / 2.1 of its area; a height of 0, or 2.1 and above,
        // counts in full.
        r.F = (h > 0.0f && h < 2.1f) ? h / 2.1f : 1.0f;
        r.As = r.A * r.F;
        r.W = p.Yuka_Type_Weight(t);
        r.AsW = r.As * r.W;
        r.AsWXo = r.AsW * r.Xo;
        r.AsWYo = r.AsW * r.Yo;
        return r;
    } catch (const Index_Error&) {
        return std::nullopt;
    }
}

std::optional<Vertex_Row> Floor_Vertex_Row(const Project& p, int fl, int i) {
    const int n = Floor_Vertex_Count(p, fl);
    // An outline count outside 0..49 differs from its bounded value and gives no rows; n 0 can
    // never pass the range test on i.
    if (n != p.Gaiku_N(fl) || i < 1 || i > n) return std::nullopt;
    try {
        // Vertices wrap: N is vertex 0 again, N+1 vertex 1.
        auto vx = [&](int j) { return X_Of(p, p.Gaiku_X(fl, j % n)); };
        auto vy = [&](int j) { return Y_Of(p, p.Gaiku_Y(fl, j % n)); };
        Vertex_Row r;
        r.Line_X = p.Gaiku_X(fl, i % n);
        r.Line_Y = p.Gaiku_Y(fl, i % n);
        r.Xi = vx(i);
        r.Yi = vy(i);
        r.Xn = vx(i + 1);
        r.Yp = vy(i - 1);
        r.Yn = vy(i + 1);
        // Sa and the cross term are the coordinate-method terms for twice the area and its first
        // moments.
        r.Sa = r.Xi * (r.Yp - r.Yn);
        const Single cross = r.Xi * r.Yn - r.Xn * r.Yi;
        r.Sx = cross * (r.Xn + r.Xi);
        r.Sy = cross * (r.Yn + r.Yi);
        return r;
    } catch (const Index_Error&) {
        return std::nullopt;
    }
}

Single Floor_Sa_Total(const Project& p, int fl) {
    const int n = Floor_Vertex_Count(p, fl);
    if (n == 0 || n != p.Gaiku_N(fl)) return 0.0f;
    try {
        return 2.0f * Polygon_Menseki(
                          n, [&](int k) { return p.Grid_X(p.Gaiku_X(fl, k % n)); },
                          [&](int k) { return p.Grid_Y(p.Gaiku_Y(fl, k % n)); });
    } catch (const Index_Error&) {
        return 0.0f;
    }
}

Floor_Sums Calc_Floor_Sums(const Project& p) {
    Floor_Sums s;
    const int floors = Floors_In_Use(p);
    for (int fl = 0; fl < floors; ++fl) {
        for (int k = 0; k < Floor_Room_Count(p, fl); ++k) {
            if (const auto r = Floor_Room_Row(p, fl, k)) {
                s.Room_AW[fl] += r->AsW;
                s.Room_AWX[fl] += r->AsWXo;
                s.Room_AWY[fl] += r->AsWYo;
            }
        }
        for (int i = 1; i <= Floor_Vertex_Count(p, fl); ++i) {
            if (const auto r = Floor_Vertex_Row(p, fl, i)) {
                s.Sx[fl] += r->Sx;
                s.Sy[fl] += r->Sy;
            }
        }
    }
    for (int fl = 0; fl < 2; ++fl) {
        // Without a second storey the gravity sums equal the storey's own room sums.
        s.AW[fl] = s.Room_AW[fl];
        s.AWX[fl] = s.Room_AWX[fl];
        s.AWY[fl] = s.Room_AWY[fl];
    }
    if (floors == 2) {
        // In a two-storey building the 2F rooms also load the 1F.
        s.AW[0] = s.Room_AW[0] + s.Room_AW[1];
        s.AWX[0] = s.Room_AWX[0] + s.Room_AWX[1];
        s.AWY[0] = s.Room_AWY[0] + s.Room_AWY[1];
    }
    return s;
}

}  // namespace tarvelo
