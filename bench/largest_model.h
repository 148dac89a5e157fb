#pragma once
// The largest model the tables allow, shared by the benchmarks: 50 x 50
// modules, two storeys, a column on every grid point (through columns among
// them), walls, openings and general walls on every span, 101 rooms a storey,
// outer zones of 49 vertices, and overview numbers that let the wall quantity
// run to its end. With_Background adds 20001 lines and 8001 arcs on 1F.
// It is a building the program holds: its project file opens again as it
// was saved.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "model/init_data.h"
#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo::bench {

// A clockwise staircase outline of exactly 49 vertices over the whole grid.
inline std::vector<std::pair<int, int>> Staircase() {
    std::vector<std::pair<int, int>> v = {{0, 0}, {0, 50}};
    int x = 0, y = 50;
    while (v.size() < 44) {
        x += 2;
        v.emplace_back(x, y);
        y -= 2;
        v.emplace_back(x, y);
    }
    v.emplace_back(50, y);
    v.emplace_back(50, 0);
    for (int k = 40; v.size() < 49; k -= 10) v.emplace_back(k, 0);
    return v;
}

inline void Fill_Largest_Model(Project& model) {
    Project* const p = &model;
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    // The module counts as the main window's count boxes and scroll bars hold them.
    p->Grid_NX = p->Grid_NY = 50;
    p->Ctl.HScroll(0) = p->Ctl.HScroll(1) = 50;
    p->Gaiyou.MJ_Count(0) = p->Gaiyou.MJ_Count(1) = "50";
    p->Floor_Count = 2;
    p->Ctl.KAI_Opt = 1;
    for (int i = 0; i <= 3; ++i) p->Ctl.D_Chk(i) = true;
    p->Ctl.D_Chk(3) = false;  // rooms method
    for (int i = 1; i <= 50; ++i) p->Moju_X(i) = p->Moju_Y(i) = 910.0f;
    Calc_Grid_Lines(*p);
    const Integer kinds[] = {0, 1, 2, 3, 4, 12, 20, 22, 33, 14};
    for (int r = 1; r <= 9; ++r) {
        p->Jiku_Type(r) = kinds[r];
        p->Kabe_Bairitu(r) = 0.5f * static_cast<Single>(r);
        p->Yuka_Type_Weight(r) = 1.0f + 0.1f * static_cast<Single>(r);
        p->Yuka_Type_Height(r) = r % 2 ? 2.4f : 1.4f;
        // The list cells as an opened project file shows the values.
        p->Lists.Grid_J(r, 2) = Format_Value(static_cast<Single>(p->Jiku_Type(r)), 0, 1);
        p->Lists.Grid_J(r, 3) = Format_Value(p->Kabe_Bairitu(r), 1, 1);
        p->Lists.Grid_F(r, 2) = Format_Value(p->Yuka_Type_Weight(r), 0, 1);
        p->Lists.Grid_F(r, 3) = Format_Value(p->Yuka_Type_Height(r), 3, 1);
    }
    // Overview numbers that let the wall quantity run to its end.
    for (int fl = 0; fl <= 1; ++fl) {
        p->Gaiyou.YukaMenseki(fl) = "100";
        p->Gaiyou.JisinKeisuu(fl) = "21";
        for (int z = 0; z < 4; ++z) {
            p->Gaiyou.ZoonMenkeki(fl * 4 + z) = "25";
            p->Gaiyou.ZoonKeisuu(fl * 4 + z) = "21";
        }
    }
    p->Gaiyou.Omomi(0) = "18";
    p->Gaiyou.Omomi(1) = "11";
    const auto outline = Staircase();
    for (int fl = 0; fl <= 1; ++fl) {
        for (int x = 0; x <= 50; ++x) {
            for (int y = 0; y <= 50; ++y) {
                p->Hashira(fl, x, y) = fl == 1 && (x + y) % 3 == 0 ? 0 : Hashira_Kuda;
                if ((x + y) % 7 == 0) p->Hashira(fl, x, y) = Hashira_Toosi;
                for (int d = 0; d <= 1; ++d) {
                    // Span 0 (an X wall at x 0, a Y wall at y 0) does not exist.
                    if ((d == 0 ? x : y) == 0) continue;
                    int c = (x * 7 + y * 3 + d) % 20;
                    p->Kabe(fl, d, x, y) = static_cast<Integer>(c == 0 ? Kabe_Opening : c == 10 ? Kabe_General : c);
                }
            }
        }
        for (std::size_t k = 0; k < outline.size(); ++k) {
            p->Gaiku_X(fl, static_cast<int>(k)) = static_cast<Integer>(outline[k].first);
            p->Gaiku_Y(fl, static_cast<int>(k)) = static_cast<Integer>(outline[k].second);
        }
        p->Gaiku_N(fl) = static_cast<Integer>(outline.size());
        // Rooms of 5 x 5 modules tiling the plan; the 101st lies over the
        // first, as a room drawn inside another does.
        for (int r = 0; r <= 100; ++r) {
            p->Room_Type(fl, r) = static_cast<Integer>(r % 9 + 1);
            p->Room_Name(fl, r) = "部屋" + std::to_string(r);
            p->Room_X1(fl, r) = static_cast<Integer>(r % 10 * 5);
            p->Room_Y1(fl, r) = static_cast<Integer>(r / 10 % 10 * 5);
            p->Room_X2(fl, r) = static_cast<Integer>(r % 10 * 5 + 5);
            p->Room_Y2(fl, r) = static_cast<Integer>(r / 10 % 10 * 5 + 5);
        }
        p->Room_Count(fl) = 101;
    }
}

// The largest model on a project of its own, as the grid edits take it.
inline std::unique_ptr<Project> Make_Largest_Grid_Model() {
    auto p = Make_Project();
    Fill_Largest_Model(*p);
    return p;
}

// The largest model on a project started as the program starts one: the
// start controls and the lists of a first start.
inline std::unique_ptr<Project> Make_Started_Largest_Model() {
    auto p = Make_Project();
    Memory_Settings settings;
    Set_Start_Controls(*p);
    Init_Data(*p, settings);
    Fill_Largest_Model(*p);
    return p;
}

// 20001 background lines and 8001 arcs on 1F.
inline void With_Background(Project& model) {
    Project* const p = &model;
    // The background: short segments and small arcs spread over the plan,
    // one in five dashed.
    Haikeizu& h = p->Haikei(0);
    h.Haikei_File = "background.dxf";
    h.Haikei_Line_Count = Haikeizu::Max_Line + 1;
    for (int i = 0; i <= Haikeizu::Max_Line; ++i) {
        float x = static_cast<float>(i % 141) * 330.0f, y = static_cast<float>(i / 141) * 330.0f;
        h.Haikei_Line_Style(i) = static_cast<Byte>(i % 5 == 0 ? 1 : 0);
        h.Haikei_Line_X1(i) = x, h.Haikei_Line_Y1(i) = y;
        h.Haikei_Line_X2(i) = x + 600.0f * static_cast<float>(i % 3), h.Haikei_Line_Y2(i) = y + 400.0f;
    }
    h.Haikei_Arc_Count = Haikeizu::Max_Arc + 1;
    for (int i = 0; i <= Haikeizu::Max_Arc; ++i) {
        h.Haikei_Arc_Style(i) = static_cast<Byte>(i % 5 == 0 ? 2 : 0);
        h.Haikei_Arc_X(i) = static_cast<float>(i % 90) * 520.0f;
        h.Haikei_Arc_Y(i) = static_cast<float>(i / 90) * 520.0f;
        h.Haikei_Arc_R(i) = 150.0f + static_cast<float>(i % 4) * 100.0f;
        h.Haikei_Arc_Start(i) = i % 2 ? 0.0f : 0.5f;
        h.Haikei_Arc_End(i) = i % 2 ? 0.0f : 2.0f;
        h.Haikei_Arc_Aspect(i) = 1.0f;
    }
}

}  // namespace tarvelo::bench
