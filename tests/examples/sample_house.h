#pragma once
// The sample two-storey house of examples/sample_house.tvf, drawn through the
// plan editor's input as a user would click it: columns and through columns,
// wall runs of several rows with their brace feet at either end, openings and
// general walls, two-point walls; then the outer zones, rooms of several
// floor types and the whole overview.
//
// 1F: 12 x 9 modules of 910 mm; 2F: the western 8 x 9 modules.

#include <memory>

#include "editors/edit_mode.h"
#include "editors/plan_input.h"
#include "calc/calc_fixture.h"
#include "base/numbers.h"
#include "calc/geometry.h"
#include "model/init_data.h"
#include "calc/kabe_ryou.h"
#include "model/overview.h"
#include "ports/settings_store.h"
#include "wind/mituke_sum.h"

namespace tarvelo::test {

class Sample_House_Builder {
public:
    explicit Sample_House_Builder(Project& p) : p_(p) {}

    void Build() {
        Start();
        Ground_Floor();
        Upper_Floor();
        Zones_And_Rooms();
        Overview();
        p_.Cur_Floor = 0;
        Set_Hashira_Input(p_, 0);
    }

private:
    void Click(Plan_Click c) { Plan_Mouse_Down(p_, c); }
    // At grid point (i, j).
    void At(int i, int j, Integer button = Button_Left) {
        Click({button, 0, p_.Grid_X(i), Flip_Y(p_, p_.Grid_Y(j))});
    }
    // In X span h of Y line j, at frac of the span (0 at line h - 1).
    void X_Span(int j, int h, float frac, Integer button = Button_Left) {
        Click({button, 0, p_.Grid_X(h - 1) + frac * 910.0f, Flip_Y(p_, p_.Grid_Y(j))});
    }
    // In Y span h of X line i, at frac of the span (0 at line h - 1).
    void Y_Span(int i, int h, float frac, Integer button = Button_Left) {
        Click({button, 0, p_.Grid_X(i), Flip_Y(p_, p_.Grid_Y(h - 1) + frac * 910.0f)});
    }
    // Wall input with wall-list row r, automatic.
    void Wall_Row(int r) {
        Set_Kabe_Input(p_, r - 1);
        p_.Edit.Kabe_Inp_Method = 0;
    }
    void Columns(int type, std::initializer_list<std::pair<int, int>> points) {
        Set_Hashira_Input(p_, type - 1);
        for (auto [i, j] : points) At(i, j);
    }

    void Start() {
        Memory_Settings settings;
        Set_Start_Controls(p_);
        Init_Data(p_, settings);
        Set_KAI_Opt(p_, 1);
        Set_HScroll(p_, 0, 12);
        Set_HScroll(p_, 1, 9);
    }

    void Ground_Floor() {
        p_.Cur_Floor = 0;
        // Through columns at the corners of the upper storey.
        Columns(2, {{0, 0}, {0, 9}, {8, 0}, {8, 9}});
        Columns(1, {{2, 0}, {4, 0}, {6, 0}, {10, 0}, {12, 0}, {2, 9}, {4, 9}, {6, 9}, {10, 9}, {12, 9},
                    {0, 3}, {0, 5}, {0, 7}, {12, 3}, {12, 5}, {12, 7}, {3, 5}, {6, 5}, {9, 5}});
        // A column placed by mistake and taken away with the right button.
        At(5, 7);
        At(5, 7, Button_Right);

        // South wall (Y line 0): foot at the nearer column of each run.
        Wall_Row(8);
        X_Span(0, 1, 0.3f);   // spans 1..2, foot at line 0
        X_Span(0, 12, 0.7f);  // spans 11..12, foot at line 12
        Wall_Row(4);
        X_Span(0, 6, 0.8f);   // spans 5..6, foot at line 6
        Wall_Row(9);
        X_Span(0, 7, 0.2f);   // spans 7..8, foot at line 6
        Set_Edit_Mode(p_, 20);
        X_Span(0, 3, 0.5f);   // openings 3..4
        X_Span(0, 9, 0.5f);   // openings 9..10

        // North wall (Y line 9).
        Wall_Row(4);
        X_Span(9, 1, 0.3f);
        X_Span(9, 8, 0.7f);
        Wall_Row(6);
        X_Span(9, 3, 0.2f);
        X_Span(9, 12, 0.9f);
        Wall_Row(9);
        X_Span(9, 9, 0.4f);
        Set_Edit_Mode(p_, 20);
        X_Span(9, 5, 0.5f);

        // West wall (X line 0) and east wall (X line 12).
        Wall_Row(8);
        Y_Span(0, 1, 0.2f);   // spans 1..3
        Y_Span(0, 9, 0.8f);   // spans 8..9, foot at line 9
        Y_Span(12, 2, 0.5f);  // spans 1..3
        Y_Span(12, 8, 0.4f);  // spans 8..9
        Wall_Row(4);
        Y_Span(0, 6, 0.5f);   // spans 6..7
        Y_Span(12, 5, 0.9f);  // spans 4..5, foot at line 5
        Wall_Row(9);
        Y_Span(12, 7, 0.5f);  // spans 6..7
        Set_Edit_Mode(p_, 20);
        Y_Span(0, 4, 0.5f);   // openings 4..5

        // Inner walls: X line 6 and Y line 5.
        Wall_Row(5);
        Y_Span(6, 2, 0.5f);   // spans 1..5
        X_Span(5, 1, 0.5f);   // spans 1..3
        X_Span(5, 8, 0.5f);   // spans 7..9
        Set_Edit_Mode(p_, 22);
        Y_Span(6, 8, 0.5f);   // general walls 6..9
        X_Span(5, 11, 0.5f);  // general walls 10..12
        Set_Edit_Mode(p_, 20);
        X_Span(5, 5, 0.5f);   // openings 4..6

        // The brace sides of two runs of the east wall turned over, one with
        // the middle button, one with Shift.
        Click({Button_Middle, 0, p_.Grid_X(12), Flip_Y(p_, p_.Grid_Y(4) + 300.0f)});
        Click({Button_Left, Key_Shift, p_.Grid_X(12), Flip_Y(p_, p_.Grid_Y(6) + 300.0f)});
    }

    void Upper_Floor() {
        p_.Cur_Floor = 1;
        Columns(1, {{2, 0}, {4, 0}, {6, 0}, {2, 9}, {4, 9}, {6, 9}, {0, 3}, {0, 5}, {0, 7}, {8, 3}, {8, 5}, {8, 7}});

        Wall_Row(4);
        X_Span(0, 1, 0.4f);
        X_Span(0, 6, 0.6f);
        X_Span(9, 3, 0.6f);
        X_Span(9, 8, 0.8f);
        Y_Span(0, 1, 0.3f);
        Y_Span(0, 9, 0.7f);
        Y_Span(8, 2, 0.4f);
        Y_Span(8, 9, 0.6f);
        Wall_Row(2);
        X_Span(0, 8, 0.6f);
        X_Span(9, 1, 0.3f);
        Y_Span(0, 6, 0.5f);
        Y_Span(8, 4, 0.8f);
        Set_Edit_Mode(p_, 20);
        X_Span(0, 3, 0.5f);
        X_Span(9, 5, 0.5f);
        Y_Span(0, 4, 0.5f);
        Y_Span(8, 6, 0.5f);

        // Inner walls by two points: a wall of row 1 from (4, 5) down to
        // (4, 0), foot at the first point; a general wall from (0, 5) to (8, 5).
        Set_Kabe_Input(p_, 0);
        p_.Edit.Kabe_Inp_Method = 1;
        At(4, 5);
        At(4, 0);
        Set_Edit_Mode(p_, 23);
        p_.Edit.Kabe_Inp_Method = 1;
        At(0, 5);
        At(8, 5);
    }

    void Room(int fl, const char* name, int type, int x1, int y1, int x2, int y2) {
        p_.Room_Name(fl, p_.Room_Count(fl)) = name;
        Add_Room(p_, fl, type, x1, y1, x2, y2);
    }

    void Zones_And_Rooms() {
        // Outer zones, entered anticlockwise and put in order as the editor does.
        Set_Outline(p_, 0, {{0, 0}, {12, 0}, {12, 9}, {0, 9}});
        Set_Outline(p_, 1, {{0, 0}, {0, 9}, {8, 9}, {8, 0}});
        for (int fl = 0; fl <= 1; ++fl) {
            const Single area = Normalize_Gaiku(p_, fl);
            Set_Overview_Text(p_, Overview_Box::YukaMenseki, fl, Plain_Single(area));
            const auto zones = Calc_Zone_Areas(p_, fl);
            for (int z = 0; z <= 3; ++z)
                Set_Overview_Text(p_, Overview_Box::ZoonMenkeki, fl * 4 + z,
                                  Plain_Single(zones[static_cast<std::size_t>(z)]));
        }
        // Rooms, corner 1 at the larger indexes.
        Room(0, "居間", 3, 6, 5, 0, 0);
        Room(0, "和室", 3, 6, 9, 0, 5);
        Room(0, "台所", 3, 8, 9, 6, 0);
        Room(0, "浴室", 1, 12, 5, 8, 0);
        Room(0, "玄関", 1, 12, 9, 8, 5);
        Room(1, "寝室", 1, 4, 5, 0, 0);
        Room(1, "子供室", 2, 8, 5, 4, 0);
        Room(1, "納戸", 4, 8, 9, 0, 5);
    }

    void Overview() {
        Set_Overview_Text(p_, Overview_Box::Title, 0, "見本邸新築工事");
        Set_Overview_Text(p_, Overview_Box::Title_Jimusyo, 0, "見本設計事務所");
        Set_Overview_Text(p_, Overview_Box::Title_Sekkeisya, 0, "設計 太郎");
        // Light roof: the seismic coefficients of both storeys and their zones.
        Set_Combo1(p_, 1);
        Set_Overview_Text(p_, Overview_Box::HuuatuKeisuu, 0, "50");
        // Storage of the 1/4 zones: the store room lies in 2F's north strip.
        for (int k = 0; k <= 7; ++k) Set_Overview_Text(p_, Overview_Box::MonookiMenkeki, k, "0");
        Set_Overview_Text(p_, Overview_Box::MonookiMenkeki, 5, "3.31");

        // Wind-facing areas from their shapes: walls of each storey and the roof.
        const char* rows[2][3] = {
            {"1,10.92,2.2,10.92,0,0,0.65,24.02", "2,7.28,2.9,7.28,0,0,2.85,21.11", "2,7.28,1.4,0.5,0,0,5.75,5.45"},
            {"1,8.19,2.2,8.19,0,0,0.65,18.02", "2,8.19,2.9,8.19,0,0,2.85,23.75", "2,8.19,1.4,8.19,0,0,5.75,11.47"},
        };
        for (int d = 0; d <= 1; ++d) {
            for (int r = 0; r < 3; ++r) p_.Mituke_Row(d, r + 1) = rows[d][r];
            p_.Mituke_N(d) = 3;
            Calc_Mituke_Sum(p_, d);
            Transfer_Mituke(p_, d);
        }
        // Eccentricity by the rooms and their floor types.
        Set_D_Chk(p_, 3, false);
    }

    Project& p_;
};

inline std::unique_ptr<Project> Build_Sample_House() {
    auto p = Make_Project();
    Sample_House_Builder(*p).Build();
    return p;
}

}  // namespace tarvelo::test
