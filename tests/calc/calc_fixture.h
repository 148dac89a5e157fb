#pragma once
// A small building for the calculation tests: every module 910 mm, a wall list
// of known kinds and multipliers, a floor list of known weights and heights.

#include <initializer_list>
#include <memory>
#include <utility>

#include "model/project.h"

namespace tarvelo::test {

// Wall-list rows of the fixture: row -> (framing kind, multiplier).
//   1 S-15x90 1.0   2 S-30x90 1.5   3 S-45x90 2.0   4 S-90x90 3.0
//   5 W-30x90 3.0   6 panel 2.5     7 panel + S-30x90 4.0   8 other 0.5
//   9 W-90x90 5.0
// Floor-list rows: 1 weight 1.0 height 2.4; 2 weight 1.0 height 1.05;
//   3 weight 0.5 height 0 (not given); 4 weight 2.0 height 2.1.
inline std::unique_ptr<Project> Make_Calc_Project(int nx, int ny, int floors) {
    auto p = Make_Project();
    p->Grid_NX = static_cast<Integer>(nx);
    p->Grid_NY = static_cast<Integer>(ny);
    p->Floor_Count = static_cast<Integer>(floors);
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910.0f;
    Calc_Grid_Lines(*p);
    const std::pair<Integer, Single> rows[] = {{1, 1.0f},  {2, 1.5f}, {3, 2.0f}, {4, 3.0f}, {12, 3.0f},
                                               {20, 2.5f}, {22, 4.0f}, {0, 0.5f}, {14, 5.0f}};
    for (int r = 1; r <= 9; ++r) {
        p->Jiku_Type(r) = rows[r - 1].first;
        p->Kabe_Bairitu(r) = rows[r - 1].second;
    }
    const std::pair<Single, Single> floor_rows[] = {{1.0f, 2.4f}, {1.0f, 1.05f}, {0.5f, 0.0f}, {2.0f, 2.1f}};
    for (int r = 1; r <= 4; ++r) {
        p->Yuka_Type_Weight(r) = floor_rows[r - 1].first;
        p->Yuka_Type_Height(r) = floor_rows[r - 1].second;
    }
    p->Gaiku_X(0, 0) = p->Gaiku_X(1, 0) = -1;
    p->Gaiyou.Omomi(0) = "18";
    p->Gaiyou.Omomi(1) = "11";
    return p;
}

// Outer zone of storey fl through the given grid points, in that order.
inline void Set_Outline(Project& p, int fl, std::initializer_list<std::pair<int, int>> vertices) {
    int k = 0;
    for (auto [x, y] : vertices) {
        p.Gaiku_X(fl, k) = static_cast<Integer>(x);
        p.Gaiku_Y(fl, k) = static_cast<Integer>(y);
        ++k;
    }
    p.Gaiku_N(fl) = static_cast<Integer>(k);
}

// A room of storey fl between two grid points.
inline void Add_Room(Project& p, int fl, int type, int x1, int y1, int x2, int y2) {
    const int r = p.Room_Count(fl);
    p.Room_Type(fl, r) = static_cast<Integer>(type);
    p.Room_X1(fl, r) = static_cast<Integer>(x1);
    p.Room_Y1(fl, r) = static_cast<Integer>(y1);
    p.Room_X2(fl, r) = static_cast<Integer>(x2);
    p.Room_Y2(fl, r) = static_cast<Integer>(y2);
    p.Room_Count(fl) = static_cast<Integer>(r + 1);
}

// X-direction walls of code c on Y line y over spans x1..x2, and Y-direction
// walls on X line x over spans y1..y2.
inline void X_Walls(Project& p, int fl, int y, int x1, int x2, int c) {
    for (int x = x1; x <= x2; ++x) p.Kabe(fl, 0, x, y) = static_cast<Integer>(c);
}
inline void Y_Walls(Project& p, int fl, int x, int y1, int y2, int c) {
    for (int y = y1; y <= y2; ++y) p.Kabe(fl, 1, x, y) = static_cast<Integer>(c);
}

}  // namespace tarvelo::test
