/*
 * Holds the default rows of the wall list and the floor list, the floor-type colours, and the
 * steps that turn the project into a new one. Init_Data runs a fixed sequence: it unloads the
 * check window, erases the model and results, restores the main window's place, then writes the
 * overview, module grid, wall list and floor list through their change rules. It sends
 * lists_changed after each list and recomputes grid lines and editors last. Set_Start_Controls
 * instead writes the control values straight into the project, as the state before the main
 * window's first load. Starts_With_Number and Stored_Twips guard stored window positions against
 * unreadable or outlandish settings.
 */
#include "model/init_data.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "base/numbers.h"
#include "base/rgb_color.h"
#include "model/overview.h"

namespace tarvelo {

namespace {

// One wall-list row: the multiplier is held both as a number for the model and as the exact text
// its grid cell shows.
struct Jiku_Default {
    const char* name;
    Integer type;
    Single bairitu;
    const char* bairitu_text;
    Rgb_Color color;
};

// The nine entries fill wall-list rows 1 to 9 in order (entry r-1 for row r); row 10 is the end
// marker.
constexpr std::array<Jiku_Default, 9> Jiku_Defaults{{
    {"S-15x90", 1, 1.0f, "1.0", RGB(12, 255, 81)},
    {"W-15x90", 11, 2.0f, "2.0", RGB(255, 137, 18)},
    {"S-30x90", 2, 1.5f, "1.5", RGB(74, 137, 212)},
    {"W-30x90", 12, 3.0f, "3.0", RGB(255, 137, 237)},
    {"S-45x90", 3, 2.0f, "2.0", RGB(187, 99, 81)},
    {"W-45x90", 13, 4.0f, "4.0", RGB(187, 99, 212)},
    {"S-90x90", 4, 3.0f, "3.0", RGB(127, 0, 0)},
    {"W-90x90", 14, 5.0f, "5.0", RGB(255, 231, 18)},
    {"構造合板", 20, 2.5f, "2.5", RGB(18, 124, 43)},
}};

// One floor-list row; the text fields are what the grid cells show, and an empty height text
// leaves the cell blank for a zero height.
struct Yuka_Default {
    const char* name;
    Single weight;
    const char* weight_text;
    Single height;
    const char* height_text;
};

// The five entries fill floor-list rows 1 to 5.
constexpr std::array<Yuka_Default, 5> Yuka_Defaults{{
    {"最上階(軽い屋根)", 11, "11", 0, ""},
    {"最上階(重い屋根)", 15, "15", 0, ""},
    {"上階に部屋有", 18, "18", 0, ""},
    {"小屋裏収納等", 11, "11", 1.5f, "1.5"},
    {"吹抜(上階有)", 0, "0", 0, ""},
}};

// Colours for floor types 1 to 9, set for more types than have default rows.
constexpr std::array<Rgb_Color, 9> Yuka_Colors{
    RGB(120, 255, 120), RGB(255, 137, 18), RGB(74, 137, 212), RGB(255, 137, 237), RGB(187, 99, 81),
    RGB(187, 99, 212),  RGB(127, 0, 0),    RGB(255, 231, 18), RGB(18, 124, 43),
};

// Results of the previous project that must not show in the new one. The
// eccentricity figures are kept: the next plan redraw recomputes them.
void Erase_Results(Project& p) {
    // The zone results go; the zone lines, clipped zones and direction
    // tallies stay until the next wall-quantity run.
    Kabe_Ryou_Result& k = p.Kabe_Ryou;
    k.Heki_Ritu_Hi.erase();
    k.Zone_Juusoku.erase();
    k.Zone_Menseki.erase();
    k.Sonzai_Kabe.erase();
    k.Sonzai_Kabe_Zone.erase();
    k.Zone_Kabe_N.erase();
    k.Zone_Kabe_Count.erase();
    k.Zone_Kabe_Len.erase();
    k.Zone_Kabe_Code.erase();
    k.Hituyo_Kabe_Jisin.erase();
    k.Hituyo_Kabe_Kaze.erase();
    k.Hituyo_Kabe_Zone.erase();
    // The flag is cleared along with the zone tables, so the wall-quantity results count as not
    // computed.
    k.Calc_Complete = false;
    // The hardware and direct-below results are reset whole by assigning a fresh value; the
    // wall-quantity result is erased field by field so its zone lines can stay.
    p.Kanamono = Kanamono_Result{};
    p.Chokka = Chokka_Result{};
}

// Results go first, then the background drawings of both storeys (fl 0 and 1), then the walls,
// columns and zone tables.
void Erase_Model(Project& p) {
    Erase_Results(p);
    for (int fl = 0; fl <= 1; ++fl) {
        Haikeizu& h = p.Haikei(fl);
        h.Haikei_Arc_Count = 0;
        h.Haikei_Line_Count = 0;
        h.Haikei_File.clear();
        h.Haikei_Off_X = 0;
        h.Haikei_Off_Y = 0;
    }
    p.Kabe.erase();
    p.Hashira.erase();
    p.Gaiku_X.erase();
    p.Gaiku_Y.erase();
    p.Gaiku_N.erase();
}

void Empty_Boxes(Project& p, Overview_Box box) {
    // Each index of the box, 0 to Overview_Size minus 1, is cleared through Set_Overview_Text, so
    // its change rule runs as it would for a typed edit.
    for (int i = 0; i < Overview_Size(box); ++i) Set_Overview_Text(p, box, i, "");
}

void Module_Grid_Defaults(Project& p) {
    auto& g = p.Lists.Grid1;
    // Row 0 holds the column headers and column 0 the row numbers, so module spacings sit in rows
    // 1 to 50 of columns 1 and 2.
    g(0, 1) = "X";
    g(0, 2) = "Y";
    for (int i = 1; i <= 50; ++i) {
        g(i, 0) = std::to_string(i);
        // The model and the grid text get the same spacing, number and text, so the grid shows
        // what the model holds.
        p.Moju_X(i) = 910;
        p.Moju_Y(i) = 910;
        g(i, 1) = "910";
        g(i, 2) = "910";
    }
    Window_State& l = p.Win;
    l.Grid1_Hl_Col = l.Grid1_Hl_Row = l.Grid1_Focus_Row = 1;
    l.Grid_J_Hl_Col = l.Grid_J_Hl_Row = l.Grid_J_Focus_Row = 1;
    l.Grid_F_Hl_Col = l.Grid_F_Hl_Row = l.Grid_F_Focus_Row = 1;
    // Index 0 of the module tables lies outside the grid's rows and gets its own values here,
    // after the loop.
    p.Moju_X(0) = 1500;
    p.Moju_Y(0) = 1000;
}

// Row 0 gets the three column headers and column 0 the numbers 1 to 10, the same layout for both
// lists.
void List_Headers(Table<std::string, Upto<10>, Upto<3>>& g, const char* c1, const char* c2, const char* c3) {
    g(0, 0) = "No";
    g(0, 1) = c1;
    g(0, 2) = c2;
    g(0, 3) = c3;
    for (int r = 1; r <= 10; ++r) g(r, 0) = std::to_string(r);
}

void Wall_List_Defaults(Project& p) {
    auto& g = p.Lists.Grid_J;
    List_Headers(g, "軸組名称", "タイプ", "壁倍率");
    for (int r = 1; r <= 9; ++r) {
        const Jiku_Default& d = Jiku_Defaults[static_cast<std::size_t>(r - 1)];
        p.Jiku_Name(r) = d.name;
        p.Jiku_Type(r) = d.type;
        p.Kabe_Bairitu(r) = d.bairitu;
        g(r, 1) = d.name;
        // The type code is shown as its decimal text, for example type 11 as "11".
        g(r, 2) = std::to_string(d.type);
        g(r, 3) = d.bairitu_text;
    }
    // Row 10 gets the end marker in both the model and the grid; its type and multiplier are not
    // written.
    p.Jiku_Name(10) = "---END---";
    g(10, 1) = "---END---";
    for (int r = 1; r <= 9; ++r) p.Jiku_Color(r) = Jiku_Defaults[static_cast<std::size_t>(r - 1)].color;
}

void Floor_List_Defaults(Project& p) {
    auto& g = p.Lists.Grid_F;
    List_Headers(g, "部屋種別", "重み付", "天井高(m)");
    for (int r = 1; r <= 5; ++r) {
        const Yuka_Default& d = Yuka_Defaults[static_cast<std::size_t>(r - 1)];
        p.Yuka_Type_Name(r) = d.name;
        p.Yuka_Type_Weight(r) = d.weight;
        p.Yuka_Type_Height(r) = d.height;
        g(r, 1) = d.name;
        g(r, 2) = d.weight_text;
        g(r, 3) = d.height_text;
    }
    // The end row shows its name; the table keeps whatever row 10 held.
    g(10, 1) = "---END---";
}

}  // namespace

// Blanks and tabs are skipped, then at most one sign and one point are allowed before a digit must
// follow. Traced: "  -.5" gives true, ".5" gives true, "-" and "+-1" give false, and a blank-only
// text reaches the end and gives false.
bool Starts_With_Number(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

int Stored_Twips(const Settings_Store& settings, const std::string& app, const std::string& section,
                 const std::string& key, int def) {
    const std::string text = settings.get(app, section, key, "");
    // A text that fails the check returns def without calling Val.
    if (!Starts_With_Number(text)) return def;
    const double v = Val(text);
    // Far beyond any screen: treat as damaged.
    if (!std::isfinite(v) || std::fabs(v) > 1.0e7) return def;
    // lround rounds halves away from zero, so 1234.5 becomes 1235 and -0.5 becomes -1.
    return static_cast<int>(std::lround(v));
}

void Set_Start_Controls(Project& p) {
    Tatemono_Gaiyou& g = p.Gaiyou;
    g.Title_Jimusyo = "設計事務所";
    g.HuuatuKeisuu = "50";
    g.MJ_Count(0) = "20";
    g.MJ_Count(1) = "15";
    g.Omomi(0) = "18";
    g.Omomi(1) = "11";
    Main_Controls& c = p.Ctl;
    c.KAI_Opt = 0;
    c.HScroll(0) = 20;
    c.HScroll(1) = 15;
    // The combo's index -1 means no entry is chosen; the scroll values 20 and 15 match the module
    // count texts above.
    c.Combo1_Index = -1;
    c.Check1 = true;
    c.Check2 = false;
    for (int i = 0; i <= 3; ++i) c.D_Chk(i) = true;
    c.Rt_Chk = false;
    c.Chk_Size = 0;
    c.Chk_Kabe_Bai = false;
}

// The order matters: the check window is unloaded before the data it shows is erased, and grid
// lines and editors are refreshed last, after every value they read has been set.
void Init_Data(Project& p, const Settings_Store& settings) {
    // 1. No page of the previous project may stay on screen.
    p.Order->unload_check_window();

    // 2. Model and results.
    Erase_Model(p);

    // 3. The main window goes back to where it was left.
    p.Order->move_main_window(Stored_Twips(settings, Settings_Title_App, Settings_Title_Section, "MainLeft", 1000),
                           Stored_Twips(settings, Settings_Title_App, Settings_Title_Section, "MainTop", 1000));

    // 4. Office and designer from the preferences, when stored.
    const std::string office = settings.get(Settings_App, Settings_Section, "事務所名", "");
    // A name is written only when one was stored; otherwise the office and designer boxes keep
    // what they held.
    if (!office.empty()) Set_Overview_Text(p, Overview_Box::Title_Jimusyo, 0, office);
    const std::string designer = settings.get(Settings_App, Settings_Section, "設計者名", "");
    if (!designer.empty()) Set_Overview_Text(p, Overview_Box::Title_Sekkeisya, 0, designer);

    // 5. Overview.
    Set_Overview_Text(p, Overview_Box::Title, 0, "邸新築工事");
    Set_KAI_Opt(p, 0);
    Set_Overview_Text(p, Overview_Box::MJ_Count, 0, "20");
    Set_Overview_Text(p, Overview_Box::MJ_Count, 1, "15");
    // The grid counts are set directly to match the module count texts just written.
    p.Grid_NX = 20;
    p.Grid_NY = 15;
    for (Overview_Box b : {Overview_Box::YukaMenseki, Overview_Box::JisinKeisuu, Overview_Box::MitukeMenseki,
                           Overview_Box::ZoonKeisuu, Overview_Box::ZoonMenkeki, Overview_Box::MonookiMenkeki})
        Empty_Boxes(p, b);

    // 6. No outer zone on either storey.
    p.Gaiku_X(0, 0) = -1;
    p.Gaiku_X(1, 0) = -1;

    // 7. Module grid.
    Module_Grid_Defaults(p);

    // 8. Wall list.
    Wall_List_Defaults(p);
    // The first lists_changed lets the editors' type menus and the main window's grids show the
    // new wall list before the floor list is touched.
    p.Notify->lists_changed();

    // 9. Floor list, centroid option and storey weights.
    Floor_List_Defaults(p);
    Set_D_Chk(p, 3, true);
    Set_Overview_Text(p, Overview_Box::Omomi, 0, "18");
    Set_Overview_Text(p, Overview_Box::Omomi, 1, "11");
    p.Room_Count(0) = 0;
    p.Room_Count(1) = 0;
    // All nine floor-type colours are reset, though only rows 1 to 5 of the floor list get new
    // names.
    for (int r = 1; r <= 9; ++r) p.Yuka_Type_Color(r) = Yuka_Colors[static_cast<std::size_t>(r - 1)];
    p.Notify->lists_changed();

    // 10. Wind-facing area levels and rows, storey count.
    p.Floor_Height(0) = 0.65f;
    p.Floor_Height(1) = 2.85f;
    p.Mituke_N(0) = 0;
    p.Mituke_N(1) = 0;
    // The storey count is set directly, so no storey_count_changed notice is sent from here.
    p.Floor_Count = 1;

    // 11. Grid lines and both editors.
    Calc_Grid_Lines(p);
    Refresh_Editors(p);
}

}  // namespace tarvelo
