#pragma once
// The one aggregate that holds a whole project: the building model, the
// overview texts, the main window's options that the core reads, the
// calculation results, the undo ring, the wind rows and the print options.
//
// The tables keep their names and inclusive index ranges:
//   Floor_Index fl 0..1 (1F, 2F), Dir_Index d 0..1 (X, Y), grid lines 0..50,
//   spans 1..50, list rows 1..10 (row 10 is the end row), rooms 0..100,
//   outer-zone vertices 0..50.
// A Project is large (the background drawings alone are over a megabyte):
// create it on the heap.

#include <cstdint>
#include <memory>
#include <string>

#include "base/table.h"
#include "model/chokka_result.h"
#include "model/hensin_result.h"
#include "model/kabe_ryou_result.h"
#include "model/kanamono_result.h"
#include "model/print_options.h"
#include "ports/change_notices.h"
#include "ports/dialogs.h"
#include "ports/room_name_picker.h"
#include "ports/window_orders.h"
#include "model/undo_ring.h"

namespace tarvelo {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Byte = std::uint8_t;

// Hashira_Code
enum : Integer { Hashira_None = 0, Hashira_Kuda = 1, Hashira_Toosi = 2 };
// Kabe_Code specials (1..9 and 11..19 are wall-list rows)
enum : Integer { Kabe_Opening = -30, Kabe_General = -40 };

// The building overview as the texts of the main window's boxes. Every reader
// converts a text with Val at the moment it reads. Index layouts: per storey
// fl; per storey and direction fl*2 + d; per storey and zone fl*4 + z
// (z 0 X1, 1 X2, 2 Y1, 3 Y2).
struct Tatemono_Gaiyou {
    std::string Title;
    std::string Title_Jimusyo;
    std::string Title_Sekkeisya;
    Table<std::string, Upto<1>> MJ_Count;
    Table<std::string, Upto<1>> YukaMenseki;
    Table<std::string, Upto<1>> JisinKeisuu;
    Table<std::string, Upto<3>> MitukeMenseki;
    std::string HuuatuKeisuu;
    Table<std::string, Upto<7>> ZoonMenkeki;
    Table<std::string, Upto<7>> ZoonKeisuu;
    Table<std::string, Upto<7>> MonookiMenkeki;
    Table<std::string, Upto<1>> Omomi;

    friend bool operator==(const Tatemono_Gaiyou&, const Tatemono_Gaiyou&) = default;
};

// Controls of the main window whose state the core reads or the files keep.
struct Main_Controls {
    Integer KAI_Opt = 0;          // storey option chosen: 0 one storey, 1 two
    Table<Integer, Upto<1>> HScroll;  // module-count scroll bars, range 1..50
    Integer Combo1_Index = -1;    // roof weight: -1 none, 0 "重い屋根", 1 "軽い屋根"
    bool Check1 = true;           // "連 動"
    bool Check2 = false;          // "自動保存"
    Table<bool, Upto<3>> D_Chk;   // "伏図表示", "背景図表示", "部屋表示", "図心⇒重心"
    bool Rt_Chk = false;          // "ﾘｱﾙﾀｲﾑﾁｪｯｸ"
    Integer Chk_Size = 0;
    bool Chk_Kabe_Bai = false;
    bool Chk_Col = true;          // "他階外区を表示する"
    bool Sun_Chk = true;          // "寸法"
    Long H_Col = 0x808080;        // swatch: colour of the background drawing
};

// Controls of the elevation editor that the plan editor reads and sets.
struct Elevation_Controls {
    bool Option1_Y = true;        // "Ｙ" selected; otherwise "Ｘ"
    std::string Text1 = "0";      // number of the grid line
};

// Controls of the module-coordinate palette that the plan editor reads and
// sets: the measuring origin, the pointer readout and the division distances
// of input mode 9. They stay as the user left them until the program ends.
struct Moju_Palette_Controls {
    Integer HScroll1 = 0;               // X origin line, 0..40
    Integer VScroll1 = 0;               // Y origin line, 0..40
    Table<bool, Upto<1>> Check1;        // "DX", "DY" ticked
    Table<std::string, Upto<1>> Text1;  // division distances in mm
    // 0, 1 the origin lines; 2, 3 the grid point under the pointer; 4, 5 its
    // distances from the origin lines.
    Table<std::string, Upto<5>> Label1;

    Moju_Palette_Controls() {
        Text1(0) = Text1(1) = "455";
        Label1(0) = Label1(2) = "X0";
        Label1(1) = Label1(3) = "Y0";
        Label1(4) = Label1(5) = "0";
    }
};

// Panel texts of the two editors' status bars, panels counted from 1.
// The core writes them; the windows show them.
struct Editor_Status {
    Table<std::string, Dim<1, 6>> Screen;  // plan editor
    Table<std::string, Dim<1, 2>> Jiku;    // elevation editor
};

// Cell texts of the main window's three list grids, as they are shown and saved.
struct List_Grids {
    Table<std::string, Upto<50>, Upto<2>> Grid1;   // module grid: rows 0..50, columns 0..2
    Table<std::string, Upto<10>, Upto<3>> Grid_J;  // wall list: rows 0..10, columns 0..3
    Table<std::string, Upto<10>, Upto<3>> Grid_F;  // floor list
};

// The background drawing of one storey.
struct Haikeizu {
    static constexpr int Max_Line = 20000;
    static constexpr int Max_Arc = 8000;
    std::string Haikei_File;
    Single Haikei_Off_X = 0;
    Single Haikei_Off_Y = 0;
    Integer Haikei_Line_Count = 0;
    Table<Byte, Upto<Max_Line>> Haikei_Line_Style;
    Table<Single, Upto<Max_Line>> Haikei_Line_X1, Haikei_Line_Y1, Haikei_Line_X2, Haikei_Line_Y2;
    Integer Haikei_Arc_Count = 0;
    Table<Byte, Upto<Max_Arc>> Haikei_Arc_Style;
    Table<Single, Upto<Max_Arc>> Haikei_Arc_X, Haikei_Arc_Y, Haikei_Arc_R;
    Table<Single, Upto<Max_Arc>> Haikei_Arc_Start, Haikei_Arc_End, Haikei_Arc_Aspect;
};

// The editing session: what the editors hold between one click and the next.
// Neither the project file nor the undo ring keeps it; New and Open leave it
// as it stands.
struct Edit_Session {
    Integer Edit_Mode = 0;         // input mode of the plan editor
    Integer Cur_Hashira_Type = 0;  // current input types
    Integer Cur_Kabe_Type = 0;
    Integer Cur_Yuka_Type = 0;
    Integer Kabe_Inp_Method = 0;   // 0 automatic wall input, 1 two points
    Integer Jiku_Txy = 0;
    Integer Jiku_Tn = 0;
    // Pending first points: of a two-point wall, and of a two-point opening,
    // general wall or room.
    Integer Pt1_Set = 0, Pt1_IX = 0, Pt1_IY = 0;
    Integer Pt2_Set = 0, Pt2_IX = 0, Pt2_IY = 0;
    // Hover codes: spans and the grid point marked last under the pointer.
    Integer Hover_Moju = 0, Hover_Kabe = 0;
    Integer Hover_Hashira = 0;
    // The pointer record and the rubber band's start.
    Single Down_X = 0, Down_Y = 0, Band_X = 0, Band_Y = 0;
    // Dragging the background drawing.
    Integer Haikei_Drag = 0;
    Single Haikei_Drag_X = 0, Haikei_Drag_Y = 0;
    Integer Inp_Menu_Result = 0;
    // Device pixels per plan unit of the last plan redraw.
    Single Pix_Scale_X = 0, Pix_Scale_Y = 0;
};

// Controls of the storey-transfer settings that the plan editor reads. The
// window starts with no method chosen and nothing ticked.
struct Transfer_Controls {
    // Method chosen: -1 none, 0 "一括(1F→2F)", 1 "一括(2F→1F)", 2 "範 囲 指 定".
    Integer Option1 = -1;
    // Items "柱", "壁", "外区", "部屋": 1 when ticked.
    Table<Integer, Upto<3>> Check1;
};

// The windows' own state that the core reads or writes.
struct Window_State {
    Integer Hide_State = 0;        // tool windows hidden with the main window
    Integer Back_Palet = 0;        // "Palet_on": palettes over a backdrop
    Integer Splash_Close = 0;
    Integer PV_Kind = 0, PV_Page = 0;  // preview kind and page
    // Remembered cells of the three list grids: the cell painted last and
    // the row painted when the edit box last got the focus.
    Integer Grid1_Hl_Col = 0, Grid1_Hl_Row = 0, Grid1_Focus_Row = 0;
    Integer Grid_J_Hl_Col = 0, Grid_J_Hl_Row = 0, Grid_J_Focus_Row = 0;
    Integer Grid_F_Hl_Col = 0, Grid_F_Hl_Row = 0, Grid_F_Focus_Row = 0;
    Transfer_Controls Copy_Ctl;    // the storey-transfer settings
};

struct Project {
    // --- module grid ---------------------------------------------------------
    Integer Grid_NX = 0;
    Integer Grid_NY = 0;
    Table<Single, Upto<50>> Moju_X, Moju_Y;
    Table<Single, Upto<50>> Grid_X, Grid_Y;  // derived: only Calc_Grid_Lines writes them

    // --- columns and walls ----------------------------------------------------
    Table<Integer, Upto<1>, Upto<50>, Upto<50>> Hashira;             // (fl, i, j)
    Table<Integer, Upto<1>, Upto<1>, Upto<51>, Upto<51>> Kabe;       // (fl, d, i, j)

    // --- outer zones ----------------------------------------------------------
    Table<Integer, Upto<1>> Gaiku_N;
    Table<Integer, Upto<1>, Upto<50>> Gaiku_X, Gaiku_Y;

    // --- rooms ----------------------------------------------------------------
    Table<Integer, Upto<1>> Room_Count;
    Table<std::string, Upto<1>, Upto<100>> Room_Name;
    Table<Integer, Upto<1>, Upto<100>> Room_Type;
    Table<Integer, Upto<1>, Upto<100>> Room_X1, Room_Y1, Room_X2, Room_Y2;

    // --- wall (framing) list --------------------------------------------------
    Table<std::string, Upto<10>> Jiku_Name;
    Table<Integer, Upto<10>> Jiku_Type;
    Table<Single, Upto<10>> Kabe_Bairitu;
    Table<Long, Upto<10>> Jiku_Color;

    // --- floor (room-type) list -----------------------------------------------
    Table<std::string, Upto<10>> Yuka_Type_Name;
    Table<Single, Upto<10>> Yuka_Type_Weight;
    Table<Single, Upto<10>> Yuka_Type_Height;
    Table<Long, Upto<10>> Yuka_Type_Color;

    // --- wind-facing area rows ------------------------------------------------
    Table<Integer, Upto<1>> Mituke_N;
    Table<std::string, Upto<1>, Upto<50>> Mituke_Row;
    Table<Single, Upto<1>, Upto<1>> Mituke_Sum;
    Integer Mituke_Dir = 0;
    Table<Single, Upto<1>> Floor_Height;

    // --- overview and main-window controls ------------------------------------
    Tatemono_Gaiyou Gaiyou;
    Main_Controls Ctl;
    List_Grids Lists;
    Elevation_Controls Jiku_Ctl;
    Moju_Palette_Controls Moju_Ctl;
    Editor_Status Status;

    // --- editing session and windows' state ------------------------------------
    Edit_Session Edit;
    Window_State Win;

    // --- program state --------------------------------------------------------
    Integer Cur_Floor = 0;        // storey shown in the editors (the undo ring keeps it)
    Integer Floor_Count = 0;
    Integer Koushin_Flag = 0;
    std::string Last_Project_File;
    std::string Last_Jiku_List_File;
    std::string Last_Yuka_List_File;
    std::string Kanamono_Moji;
    std::string Kabe_Fugou;
    Single Win_Ver = 0;
    Integer Color_Print = 0;

    // --- background drawings, one per storey ----------------------------------
    Table<Haikeizu, Upto<1>> Haikei;

    // --- results --------------------------------------------------------------
    Kabe_Ryou_Result Kabe_Ryou;
    Hensin_Result Hensin;
    Kanamono_Result Kanamono;
    Chokka_Result Chokka;
    Table<Single, Upto<1>> Jyu_Sum_AW, Jyu_Sum_AWX, Jyu_Sum_AWY, Jyu_Sum_Sx, Jyu_Sum_Sy;

    // --- undo ring and print options ------------------------------------------
    Undo_Ring Undo;
    Print_Options Print;

    // --- the doors to the world around the core (never null) -------------------
    Dialogs* Dialog = &No_Dialogs;
    Change_Notices* Notify = &No_Notices;
    Window_Orders* Order = &No_Orders;
    Room_Name_Picker* Picker = &No_Picker;

    // The doors of a project with no windows: silent, every question answered
    // with its default.
    static inline Dialogs No_Dialogs{};
    static inline Change_Notices No_Notices{};
    static inline Window_Orders No_Orders{};
    static inline Room_Name_Picker No_Picker{};
};

// Installs one object that serves all three doors (the program's windows
// together with its dialogs, or a test's recorder).
template <typename Ui>
void Attach_Ui(Project& p, Ui& ui) {
    p.Dialog = &ui;
    p.Notify = &ui;
    p.Order = &ui;
}
// Back to the doors of a project with no windows.
inline void Detach_Ui(Project& p) {
    p.Dialog = &Project::No_Dialogs;
    p.Notify = &Project::No_Notices;
    p.Order = &Project::No_Orders;
    p.Picker = &Project::No_Picker;
}

// The refresh that follows a change of the building, in the order the
// program guarantees: the plan editor's common refresh (silent wall
// quantity, plan redraw, outer-zone status), then the elevation.
void Refresh_Editors(Project& p);

// A new, all-zero project on the heap (the state at program start).
inline std::unique_ptr<Project> Make_Project() { return std::make_unique<Project>(); }

// Grid-line coordinates from the module widths: Grid_X(0) = 500, Grid_Y(0) = 200,
// each next line the previous plus its width, for all 50 lines.
void Calc_Grid_Lines(Project& p);

// Model y (upwards) to drawing y (downwards), the last Y line in use at 350.
inline Single Flip_Y(const Project& p, Single y) { return p.Grid_Y(p.Grid_NY) - y + 350.0f; }

// Orders a ascending with b, carrying c and d along when a > b.
template <typename T>
void Sort_Pair(T& a, T& b) {
    if (a > b) std::swap(a, b);
}
template <typename T, typename U>
void Sort_Pair(T& a, T& b, U& c, U& d) {
    if (a > b) {
        std::swap(a, b);
        std::swap(c, d);
    }
}

template <typename T>
void Swap_Values(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace tarvelo
