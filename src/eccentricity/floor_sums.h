#pragma once
// The floor data behind each storey's centre of gravity, as the floor-data
// page lists it and the eccentricity page sums it.
//
// Both methods are computed from the project alone, so the two pages agree
// whatever order they are drawn in:
//   - the room method: one row per room rectangle (area, reduction for a low
//     ceiling, weight of its floor type), summed per storey, the 1F sums of a
//     two-storey building including the 2F rooms;
//   - the outline method: one row per outer-zone vertex (coordinate method,
//     terms Sa, Sx, Sy), summed per storey, each storey by itself.
// Coordinates are metres from grid line 0 of each axis; all arithmetic is
// single precision, the sums accumulate row by row.

#include <optional>

#include "model/project.h"

namespace tarvelo {

// One room of the room method.
struct Room_Row {
    Single X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // corners, m
    Single Xo = 0, Yo = 0;                  // centre of the rectangle, m
    Single A = 0;                           // floor area, m2
    Single F = 1;                           // reduction for a ceiling below 2.1 m
    Single As = 0;                          // counted area A * F
    Single W = 0;                           // weight of the floor type
    Single AsW = 0, AsWXo = 0, AsWYo = 0;
};

// Row i (1..Gaiku_N) of the outline method: vertex i, vertex N being vertex 0.
struct Vertex_Row {
    Integer Line_X = 0, Line_Y = 0;  // grid lines of vertex i
    Single Xi = 0, Yi = 0, Xn = 0, Yp = 0, Yn = 0;  // Xi, Yi, Xi+1, Yi-1, Yi+1
    Single Sa = 0, Sx = 0, Sy = 0;
};

// Room k of storey fl; nullopt when the room's grid lines or floor type lie
// outside the tables.
std::optional<Room_Row> Floor_Room_Row(const Project& p, int fl, int k);

// Row i (1..Gaiku_N) of storey fl's outline; nullopt when the outline or its
// grid lines lie outside the tables.
std::optional<Vertex_Row> Floor_Vertex_Row(const Project& p, int fl, int i);

// Number of rows of the two tables of storey fl (0 for counts outside the
// tables).
int Floor_Room_Count(const Project& p, int fl);
int Floor_Vertex_Count(const Project& p, int fl);

// Twice storey fl's signed outline area, m2 (the total of Sa): the area
// rounded to 2 decimals as the area routine gives it, without writing the
// outline's closing copies. 0 for an outline outside the tables.
Single Floor_Sa_Total(const Project& p, int fl);

struct Floor_Sums {
    // Room method, per storey (0 = 1F, 1 = 2F): the storey's own rooms.
    Single Room_AW[2] = {0, 0}, Room_AWX[2] = {0, 0}, Room_AWY[2] = {0, 0};
    // Room method as the centre of gravity takes it: the 1F including the 2F
    // in a two-storey building, the 2F alone.
    Single AW[2] = {0, 0}, AWX[2] = {0, 0}, AWY[2] = {0, 0};
    // Outline method, each storey by itself.
    Single Sx[2] = {0, 0}, Sy[2] = {0, 0};
};

// The floor sums of the storeys in use; storeys not in use stay 0.
Floor_Sums Calc_Floor_Sums(const Project& p);

}  // namespace tarvelo
