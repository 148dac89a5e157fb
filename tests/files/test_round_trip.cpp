// Whatever the program writes, it reads back: random sequences of edits made
// through the core's own functions, then the project is saved and opened, and
// the opened project must equal the edited one in everything the file keeps;
// the same for the wall list and the floor list saved as files of their own.
// A failure names its seed and the edits of the sequence.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "editors/edit_mode.h"
#include "editors/plan_input.h"
#include "files/file_items.h"
#include "files/list_files.h"
#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "model/list_rows.h"
#include "model/lists.h"
#include "model/module_grid.h"
#include "model/overview.h"
#include "model/undo_ring.h"
#include "support/new_project.h"
#include "support/recording_hooks.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

using Rng = std::mt19937;

// Both bounds are included, so Pick(rng, 0, 13) gives one of 14 values. A fresh distribution is
// built on each call, so every draw depends only on the engine's state; a seed replays a sequence
// only while the order of calls stays the same.
int Pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
// Draws 1 to 100 and compares, so Chance(rng, 2) holds for 2 draws in 100, Chance(rng, 100) always
// holds and Chance(rng, 0) never does.
bool Chance(Rng& rng, int percent) { return Pick(rng, 1, 100) <= percent; }
template <typename T, std::size_t N>
const T& One_Of(Rng& rng, const T (&items)[N]) {
    // N comes from the array's type, so adding an entry to a table changes the odds with no other
    // edit; each entry is equally likely.
    return items[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(N) - 1))];
}

// A text as a user may type it into a box: pieces of names, numbers and the
// characters that matter to the file (",", "=", blanks, wide and half-width
// characters), now and then a very long one. No line breaks: a box holds one
// line.
std::string Random_Text(Rng& rng) {
    // The pieces hold both the ASCII comma and the wide comma "，", since the writer turns a comma
    // in a name into the wide one; "", "---END---", "<1F>" and "True" look like the file's own
    // markers and values.
    static const char* const pieces[] = {"邸", "新築", "工事", "山田", "ｶﾅ", "①", "㎡", "，", ",", "=", " ", "  ",
                                         "A", "x", "12", "0.5", "-3", "1e3", ".65", "+7", "?", "\\", "~", "\t",
                                         "(", ")", "<1F>", "---END---", "True", "", "0"};
    // Two texts in 100 are 4000 to 6000 bytes of 'L', to push lines far past their usual length.
    if (Chance(rng, 2)) return std::string(static_cast<std::size_t>(Pick(rng, 4000, 6000)), 'L');
    std::string s;
    // Zero to five pieces, so an empty text comes both from n = 0 and from the "" piece.
    for (int n = Pick(rng, 0, 5); n > 0; --n) s += One_Of(rng, pieces);
    return s;
}

// A text typed into a number cell: mostly numbers, some not.
std::string Random_Number_Text(Rng& rng) {
    // Besides plain values, the table holds texts at the edge of a Single (3.4e38, ±1e30), a
    // padded one, an empty one and ones that do not read fully as numbers.
    static const char* const numbers[] = {"0", "1", "2.5", "5", "6", "-1", "0.25", "16.5", "50000", "1e30", "-1e30",
                                          "3.4e38", " 2 ", "+1.5", "1.23456789", "0.1", "", "abc", "1,5", "7x"};
    return One_Of(rng, numbers);
}

std::string Random_Width_Text(Rng& rng) {
    static const char* const widths[] = {"910", "455", "455.5", " 910 ", "1E3", "+1000", "0.001", "1820",
                                         "99000", "477.5", "1e-3", "3e4", "0", "-5", "abc", "9,10"};
    // One width text in 100 is 3003 characters: 3000 zeros and then "910".
    if (Chance(rng, 1)) return std::string(3000, '0') + "910";
    return One_Of(rng, widths);
}

// Window hooks that answer questions and input boxes at random.
class Random_Hooks : public Recording_Hooks {
public:
    // Holds the caller's engine, so answers to questions and boxes take their draws from the same
    // stream as the edits; the hooks must not outlive that engine.
    explicit Random_Hooks(Rng& rng) : rng_(rng) {}
    Answer question(const std::string&, const std::string&, bool, Answer, Box_Icon) override {
        // Yes for 80 draws in 100, No otherwise, whatever the question asks.
        return Chance(rng_, 80) ? Answer::Yes : Answer::No;
    }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        // One box in ten is cancelled (no text); the others get a width text.
        if (Chance(rng_, 10)) return std::nullopt;
        return Random_Width_Text(rng_);
    }

private:
    Rng& rng_;
};

// The twelve overview boxes from which cases 0 and 1 of Random_Edit pick.
constexpr Overview_Box All_Boxes[] = {
    Overview_Box::Title,         Overview_Box::Title_Jimusyo, Overview_Box::Title_Sekkeisya, Overview_Box::MJ_Count,
    Overview_Box::YukaMenseki,   Overview_Box::JisinKeisuu,   Overview_Box::MitukeMenseki,   Overview_Box::HuuatuKeisuu,
    Overview_Box::ZoonMenkeki,   Overview_Box::ZoonKeisuu,    Overview_Box::MonookiMenkeki,  Overview_Box::Omomi,
};

// A click of the plan editor near a grid point of the lines in use.
void Plan_Click_At_Random(Project& p, Rng& rng, std::ostream& log) {
    // Mode 0 sets column input (kind 0 or 1), mode 1 sets wall input (kind 0 to 8), and 20 to 23
    // go through Set_Edit_Mode.
    static const int modes[] = {0, 1, 20, 21, 22, 23};
    const int mode = One_Of(rng, modes);
    if (mode == 0) Set_Hashira_Input(p, Pick(rng, 0, 1));
    else if (mode == 1) Set_Kabe_Input(p, Pick(rng, 0, 8));
    else Set_Edit_Mode(p, mode);
    p.Edit.Kabe_Inp_Method = static_cast<Integer>(Pick(rng, 0, 1));
    // The grid lines are worked out before Grid_X and Grid_Y are read, so the click lands near the
    // lines as earlier module edits left them.
    Calc_Grid_Lines(p);
    // Left is listed twice: half the clicks are left, a quarter right, a quarter middle.
    static const Integer buttons[] = {Button_Left, Button_Left, Button_Right, Button_Middle};
    Plan_Click c;
    c.button = One_Of(rng, buttons);
    c.shift = Chance(rng, 10) ? Key_Shift : 0;
    // Both ends are included, so a click can fall on the last line in use, Grid_NX or Grid_NY.
    const int i = Pick(rng, 0, p.Grid_NX), j = Pick(rng, 0, p.Grid_NY);
    // An offset of up to 400 either way puts the click near a grid point, not always on it.
    c.x = p.Grid_X(i) + static_cast<Single>(Pick(rng, -400, 400));
    c.y = Flip_Y(p, p.Grid_Y(j)) + static_cast<Single>(Pick(rng, -400, 400));
    // Logged before the click, so a sequence that fails inside the click still shows it.
    log << "click mode " << p.Edit.Edit_Mode << " method " << p.Edit.Kabe_Inp_Method << " button " << c.button << " shift "
        << c.shift << " at " << c.x << "," << c.y << "\n";
    Plan_Mouse_Down(p, c);
}

// One edit of any kind, written to log.
void Random_Edit(Project& p, Rng& rng, std::ostream& log) {
    // The list is drawn on every edit, also on edits that ignore it, so it uses one draw of the
    // stream each time.
    const List_Kind list = Chance(rng, 50) ? List_Kind::Jiku : List_Kind::Yuka;
    const char* list_name = list == List_Kind::Jiku ? "wall" : "floor";
    // 14 cases; 0–1, 3–4, 5–6 and 8–9 share code, so those edits are twice as likely as the single
    // ones, and 13 falls to the default.
    switch (Pick(rng, 0, 13)) {
    case 0:
    case 1: {
        const Overview_Box box = One_Of(rng, All_Boxes);
        const int index = Pick(rng, 0, Overview_Size(box) - 1);
        // Seven MJ_Count texts in ten are a count from 1 to 50; the rest are any text, which
        // Compare_Documents then exempts from the grid count check.
        std::string text = box == Overview_Box::MJ_Count && Chance(rng, 70) ? std::to_string(Pick(rng, 1, 50))
                                                                             : Random_Text(rng);
        log << "box " << static_cast<int>(box) << "(" << index << ") = \"" << text << "\"\n";
        Set_Overview_Text(p, box, index, text);
        break;
    }
    case 2: {
        // v is -1, 0 or 1: KAI_Opt gets -1 raised to 0, Combo1 gets v as drawn, and D_Chk(3) is
        // set only for v = 1.
        const int what = Pick(rng, 0, 2), v = Pick(rng, -1, 1);
        log << "option " << what << " " << v << "\n";
        if (what == 0) Set_KAI_Opt(p, v < 0 ? 0 : v);
        else if (what == 1) Set_Combo1(p, v);
        else Set_D_Chk(p, 3, v > 0);
        break;
    }
    case 3:
    case 4: {
        const int r = Pick(rng, 1, List_Last_Row(list));
        int c = Pick(rng, 1, 3);
        // Column 2 of the wall list never gets typed text; it changes only through an entry of the
        // picker.
        if (list == List_Kind::Jiku && c == 2) {
            // The framing kind is written by the picker only.
            const int entry = Pick(rng, 0, Jiku_Type_Entry_Count - 1);
            log << "picker row " << r << " entry " << entry << "\n";
            Choose_Jiku_Type(p, r, entry);
            break;
        }
        // Column 1 is the name and takes free text; columns 2 and 3 take number texts.
        std::string text = c == 1 ? Random_Text(rng) : Random_Number_Text(rng);
        log << list_name << " cell " << r << "," << c << " = \"" << text << "\"\n";
        Write_List_Cell(p, list, r, c, text);
        break;
    }
    case 5:
    case 6: {
        // op 0 deletes, 1 inserts, 2 and 3 move with op - 2 as the direction; r spans 0 to 10, so
        // rows at both ends are tried.
        const int op = Pick(rng, 0, 3), r = Pick(rng, 0, 10);
        log << list_name << " row op " << op << " at " << r << "\n";
        if (op == 0) Delete_List_Row(p, list, r);
        else if (op == 1) Insert_List_Row(p, list, r);
        else Move_List_Row(p, list, r, op - 2);
        // Three row edits in ten are followed by Update_List_Input, so both states, with and
        // without it, reach the save.
        if (Chance(rng, 30)) Update_List_Input(p, list);
        break;
    }
    case 7: {
        const int what = Pick(rng, 0, 5);
        if (what <= 3) {
            // Row 1 to 50 of the module table, column 1 for X widths and 2 for Y widths.
            const int row = Pick(rng, 1, 50), col = Pick(rng, 1, 2);
            std::string text = Random_Width_Text(rng);
            log << "module cell " << row << "," << col << " = \"" << text << "\"\n";
            Write_Module_Cell(p, row, col, text);
        } else if (what == 4) {
            std::string from = Random_Width_Text(rng), to = Random_Width_Text(rng);
            log << "module replace \"" << from << "\" by \"" << to << "\"\n";
            Replace_Module(p, from, to, Chance(rng, 70), Chance(rng, 70));
        } else {
            log << "module bulk\n";
            Bulk_Set_Module(p);
        }
        break;
    }
    case 8:
    case 9:
        Plan_Click_At_Random(p, rng, log);
        break;
    case 10: {
        // Rooms, as room input and the floor list leave them: a type from
        // the list's rows (0 before one is chosen), corners on grid lines.
        const int fl = Pick(rng, 0, 1);
        // A reference into the project, so --n and n++ below change the stored count directly.
        Integer& n = p.Room_Count(fl);
        if (n > 0 && Chance(rng, 30)) {
            log << "room removed on " << fl << "\n";
            --n;
            break;
        }
        // At most 101 rooms per storey; at 101 the edit does nothing.
        if (n >= 101) break;
        // The new room takes the old count as its index, then the count grows by one.
        const int r = n++;
        p.Room_Name(fl, r) = Random_Text(rng);
        p.Room_Type(fl, r) = static_cast<Integer>(Pick(rng, 0, 9));
        p.Room_X1(fl, r) = static_cast<Integer>(Pick(rng, 0, 50));
        p.Room_Y1(fl, r) = static_cast<Integer>(Pick(rng, 0, 50));
        p.Room_X2(fl, r) = static_cast<Integer>(Pick(rng, 0, 50));
        p.Room_Y2(fl, r) = static_cast<Integer>(Pick(rng, 0, 50));
        log << "room " << r << " on " << fl << " \"" << p.Room_Name(fl, r) << "\" type " << p.Room_Type(fl, r) << "\n";
        break;
    }
    case 11: {
        // An outer zone as zone input leaves it: up to 49 grid points.
        const int fl = Pick(rng, 0, 1), n = Chance(rng, 20) ? 0 : Pick(rng, 3, 49);
        log << "zone on " << fl << " of " << n << " vertices\n";
        // An undo state is saved before the zone is overwritten, so a later undo in the same
        // sequence has the change to step over.
        Save_Undo(p, 1);
        p.Gaiku_N(fl) = static_cast<Integer>(n);
        for (int v = 0; v < n; ++v) {
            p.Gaiku_X(fl, v) = static_cast<Integer>(Pick(rng, 0, 50));
            p.Gaiku_Y(fl, v) = static_cast<Integer>(Pick(rng, 0, 50));
        }
        break;
    }
    case 12: {
        // Six steps in ten are -1 (undo), the rest +1 (redo).
        const int step = Chance(rng, 60) ? -1 : 1;
        log << "undo " << step << "\n";
        Undo_Redo(p, step);
        break;
    }
    default:
        // Flips the storey between 0 and 1.
        p.Cur_Floor = static_cast<Integer>(1 - p.Cur_Floor);
        log << "storey " << p.Cur_Floor << "\n";
        break;
    }
}

// Every difference between the edited project p and the opened one q in what
// the file keeps.
class Differences {
public:
    // A and B may be different types as long as == compares them; only a mismatch is recorded, as
    // for example "Kabe(0,1,3,4): edited 13, opened 0".
    template <typename A, typename B>
    void check(const char* what, std::initializer_list<int> index, const A& edited, const B& opened) {
        if (edited == opened) return;
        std::ostringstream s;
        s << what;
        const char* sep = "(";
        // std::exchange hands out "(" before the first index and "," before each later one.
        for (int i : index) s << std::exchange(sep, ",") << i;
        // An empty index list leaves the bare name, with no parentheses.
        if (index.size() > 0) s << ")";
        s << ": edited " << Show(edited) << ", opened " << Show(opened);
        found_.push_back(s.str());
    }
    bool none() const { return found_.empty(); }
    std::string text() const {
        std::string t;
        // Only the first ten differences are shown; none() still sees them all.
        for (std::size_t k = 0; k < found_.size() && k < 10; ++k) t += "  " + found_[k] + "\n";
        return t;
    }

private:
    template <typename T>
    static std::string Show(const T& v) {
        std::ostringstream s;
        // Texts are quoted and cut to 40 bytes with their length added, so a 5000-byte name shows
        // as 40 'L's, "..." and "(5000 bytes)".
        if constexpr (std::is_convertible_v<T, std::string>) {
            const std::string text = v;
            s << '"' << (text.size() > 40 ? text.substr(0, 40) + "..." : text) << "\" (" << text.size() << " bytes)";
        } else {
            // Unary + promotes one-byte integers, so they print as numbers, not characters.
            s << +v;
        }
        return s.str();
    }
    std::vector<std::string> found_;
};

// p is the edited project, q the opened one; every field the file keeps is compared, and each
// mismatch is collected, not just the first.
Differences Compare_Documents(const Project& p, const Project& q) {
    Differences d;
    const Tatemono_Gaiyou &g = p.Gaiyou, &h = q.Gaiyou;
    d.check("Title", {}, g.Title, h.Title);
    d.check("Title_Jimusyo", {}, g.Title_Jimusyo, h.Title_Jimusyo);
    d.check("Title_Sekkeisya", {}, g.Title_Sekkeisya, h.Title_Sekkeisya);
    d.check("HuuatuKeisuu", {}, g.HuuatuKeisuu, h.HuuatuKeisuu);
    for (int k = 0; k < 2; ++k) {
        d.check("MJ_Count", {k}, g.MJ_Count(k), h.MJ_Count(k));
        d.check("YukaMenseki", {k}, g.YukaMenseki(k), h.YukaMenseki(k));
        d.check("JisinKeisuu", {k}, g.JisinKeisuu(k), h.JisinKeisuu(k));
        d.check("Omomi", {k}, g.Omomi(k), h.Omomi(k));
    }
    for (int k = 0; k < 4; ++k) d.check("MitukeMenseki", {k}, g.MitukeMenseki(k), h.MitukeMenseki(k));
    for (int k = 0; k < 8; ++k) {
        d.check("ZoonMenkeki", {k}, g.ZoonMenkeki(k), h.ZoonMenkeki(k));
        d.check("ZoonKeisuu", {k}, g.ZoonKeisuu(k), h.ZoonKeisuu(k));
        d.check("MonookiMenkeki", {k}, g.MonookiMenkeki(k), h.MonookiMenkeki(k));
    }
    d.check("KAI_Opt", {}, p.Ctl.KAI_Opt, q.Ctl.KAI_Opt);
    d.check("Floor_Count", {}, p.Floor_Count, q.Floor_Count);
    d.check("D_Chk(3)", {}, p.Ctl.D_Chk(3), q.Ctl.D_Chk(3));
    // The file keeps the module counts as the texts of their boxes.
    auto count = [](const std::string& t) { auto v = To_Integer(Val(t)); return v && *v >= 1 && *v <= 50; };
    // The file keeps the count boxes, not the counts, so the grid counts are compared only when
    // the box reads to a count from 1 to 50.
    if (count(g.MJ_Count(0))) d.check("Grid_NX", {}, p.Grid_NX, q.Grid_NX);
    if (count(g.MJ_Count(1))) d.check("Grid_NY", {}, p.Grid_NY, q.Grid_NY);

    for (int r = 1; r <= 50; ++r) {
        d.check("Moju_X", {r}, p.Moju_X(r), q.Moju_X(r));
        d.check("Moju_Y", {r}, p.Moju_Y(r), q.Moju_Y(r));
        // A width cell comes back as shown when it reads to its width.
        d.check("Grid1", {r, 1}, Single_Cell_Item(p.Lists.Grid1(r, 1), p.Moju_X(r)), q.Lists.Grid1(r, 1));
        d.check("Grid1", {r, 2}, Single_Cell_Item(p.Lists.Grid1(r, 2), p.Moju_Y(r)), q.Lists.Grid1(r, 2));
    }
    // The lists: names as their cells show them (a "," becomes "，"), the
    // values exactly, the number cells as the reader formats the values.
    for (int k = 1; k <= 10; ++k) {
        // Row 10 is left out of this check, which compares p's own name cells with its own tables.
        if (k <= 9) {
            d.check("wall name cell and table", {k}, p.Lists.Grid_J(k, 1), p.Jiku_Name(k));
            d.check("floor name cell and table", {k}, p.Lists.Grid_F(k, 1), p.Yuka_Type_Name(k));
        }
        // Names are compared as Item_Text makes them from the cell, the text as it would appear as
        // an item in the file.
        d.check("Jiku_Name", {k}, Item_Text(p.Lists.Grid_J(k, 1)), q.Jiku_Name(k));
        d.check("Grid_J", {k, 1}, Item_Text(p.Lists.Grid_J(k, 1)), q.Lists.Grid_J(k, 1));
        d.check("Jiku_Type", {k}, p.Jiku_Type(k), q.Jiku_Type(k));
        d.check("Grid_J", {k, 2}, Format_Value(p.Jiku_Type(k), 0, 1), q.Lists.Grid_J(k, 2));
        d.check("Kabe_Bairitu", {k}, p.Kabe_Bairitu(k), q.Kabe_Bairitu(k));
        d.check("Grid_J", {k, 3}, Format_Value(p.Kabe_Bairitu(k), 1, 1), q.Lists.Grid_J(k, 3));
        d.check("Yuka_Type_Name", {k}, Item_Text(p.Lists.Grid_F(k, 1)), q.Yuka_Type_Name(k));
        d.check("Grid_F", {k, 1}, Item_Text(p.Lists.Grid_F(k, 1)), q.Lists.Grid_F(k, 1));
        d.check("Yuka_Type_Weight", {k}, p.Yuka_Type_Weight(k), q.Yuka_Type_Weight(k));
        d.check("Grid_F", {k, 2}, Format_Value(p.Yuka_Type_Weight(k), 0, 1), q.Lists.Grid_F(k, 2));
        d.check("Yuka_Type_Height", {k}, p.Yuka_Type_Height(k), q.Yuka_Type_Height(k));
        d.check("Grid_F", {k, 3}, Format_Value(p.Yuka_Type_Height(k), 3, 1), q.Lists.Grid_F(k, 3));
    }
    // Every grid point of both storeys, 51 by 51, with both wall directions of each.
    for (int fl = 0; fl <= 1; ++fl) {
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                d.check("Hashira", {fl, i, j}, p.Hashira(fl, i, j), q.Hashira(fl, i, j));
                d.check("Kabe", {fl, 0, i, j}, p.Kabe(fl, 0, i, j), q.Kabe(fl, 0, i, j));
                d.check("Kabe", {fl, 1, i, j}, p.Kabe(fl, 1, i, j), q.Kabe(fl, 1, i, j));
            }
        d.check("Gaiku_N", {fl}, p.Gaiku_N(fl), q.Gaiku_N(fl));
        // Only the vertices in use are compared; entries past Gaiku_N are ignored.
        for (int v = 0; v < p.Gaiku_N(fl); ++v) {
            d.check("Gaiku_X", {fl, v}, p.Gaiku_X(fl, v), q.Gaiku_X(fl, v));
            d.check("Gaiku_Y", {fl, v}, p.Gaiku_Y(fl, v), q.Gaiku_Y(fl, v));
        }
        d.check("Room_Count", {fl}, p.Room_Count(fl), q.Room_Count(fl));
        // Rooms past Room_Count are not compared, which fits case 10 removing a room only by
        // lowering the count.
        for (int r = 0; r < p.Room_Count(fl); ++r) {
            d.check("Room_Name", {fl, r}, Item_Text(p.Room_Name(fl, r)), q.Room_Name(fl, r));
            d.check("Room_Type", {fl, r}, p.Room_Type(fl, r), q.Room_Type(fl, r));
            d.check("Room_X1", {fl, r}, p.Room_X1(fl, r), q.Room_X1(fl, r));
            d.check("Room_Y1", {fl, r}, p.Room_Y1(fl, r), q.Room_Y1(fl, r));
            d.check("Room_X2", {fl, r}, p.Room_X2(fl, r), q.Room_X2(fl, r));
            d.check("Room_Y2", {fl, r}, p.Room_Y2(fl, r), q.Room_Y2(fl, r));
        }
        d.check("Haikei_File", {fl}, p.Haikei(fl).Haikei_File, q.Haikei(fl).Haikei_File);
        d.check("Haikei_Off_X", {fl}, p.Haikei(fl).Haikei_Off_X, q.Haikei(fl).Haikei_Off_X);
        d.check("Haikei_Off_Y", {fl}, p.Haikei(fl).Haikei_Off_Y, q.Haikei(fl).Haikei_Off_Y);
        d.check("Floor_Height", {fl}, p.Floor_Height(fl), q.Floor_Height(fl));
        d.check("Mituke_N", {fl}, p.Mituke_N(fl), q.Mituke_N(fl));
        for (int r = 1; r <= p.Mituke_N(fl); ++r) d.check("Mituke_Row", {fl, r}, p.Mituke_Row(fl, r), q.Mituke_Row(fl, r));
    }
    return d;
}

// The lists as their own files keep the cell texts that read back to the
// values, and the values.
Differences Compare_Lists(const Project& p, const Project& q) {
    // Run after the list files are applied to q, so q's list values here come from those files.
    Differences d;
    for (int k = 1; k <= 10; ++k) {
        d.check("wall file name", {k}, Item_Text(p.Lists.Grid_J(k, 1)), q.Jiku_Name(k));
        d.check("wall file kind", {k}, p.Jiku_Type(k), q.Jiku_Type(k));
        // The kind cell is expected as Integer_Cell_Item makes it from p's cell and its value.
        d.check("wall file kind cell", {k}, Integer_Cell_Item(p.Lists.Grid_J(k, 2), p.Jiku_Type(k)), q.Lists.Grid_J(k, 2));
        d.check("wall file multiplier", {k}, p.Kabe_Bairitu(k), q.Kabe_Bairitu(k));
        d.check("floor file name", {k}, Item_Text(p.Lists.Grid_F(k, 1)), q.Yuka_Type_Name(k));
        d.check("floor file weight", {k}, p.Yuka_Type_Weight(k), q.Yuka_Type_Weight(k));
        d.check("floor file weight cell", {k}, Single_Cell_Item(p.Lists.Grid_F(k, 2), p.Yuka_Type_Weight(k)),
                q.Lists.Grid_F(k, 2));
        d.check("floor file height", {k}, p.Yuka_Type_Height(k), q.Yuka_Type_Height(k));
    }
    return d;
}

// The lines are joined with CR LF and then converted as one text; CR and LF are ASCII and keep
// their bytes in CP932, so each line ends as in Project_File_Bytes.
std::string File_Bytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return To_Cp932(text);
}

// Sequences run in every test run: enough to reach the rare paths, few
// enough to stay quick also under the sanitizers.
#ifdef TARVELO_SANITIZED_TESTS
constexpr int Sequences = 100;
#else
// Without the sanitizer build, 2000 sequences are run per test.
constexpr int Sequences = 2000;
#endif

}  // namespace

TEST(Round_Trip, RandomEditsSaveAndOpenAsTheyWere) {
    // One opened project is reused for every seed, so each load must replace all that the file
    // keeps; anything left from an earlier seed would show as a difference.
    auto q = New_Project();
    for (int seed = 1; seed <= Sequences; ++seed) {
        // Each sequence has its own engine seeded from its number, so a failure replays from its
        // seed alone.
        Rng rng(static_cast<Rng::result_type>(seed));
        Random_Hooks hooks(rng);
        // A new edited project per seed, with hooks that draw from the same engine as the edits.
        auto p = New_Project(&hooks);
        std::ostringstream log;
        // One to 30 edits per sequence, all written to log for the failure message.
        for (int n = Pick(rng, 1, 30); n > 0; --n) Random_Edit(*p, rng, log);

        const std::string bytes = Project_File_Bytes(*p);
        File_Error error;
        // Parsing and applying are separate steps, so a file that cannot be opened fails here
        // before q is touched.
        auto data = Parse_Project_File(bytes, error);
        ASSERT_TRUE(data) << "seed " << seed << ": the saved file does not open: " << File_Error_Text(error)
                          << "\nedits:\n" << log.str();
        Apply_Project_File(*q, Memory_Settings{}, *data);
        Differences d = Compare_Documents(*p, *q);
        ASSERT_TRUE(d.none()) << "seed " << seed << ": the opened project differs:\n" << d.text() << "edits:\n"
                              << log.str();

        // The two lists through their own files.
        for (List_Kind list : {List_Kind::Jiku, List_Kind::Yuka}) {
            // Each list goes through its own file, applied on top of the project opened above.
            const std::string list_bytes =
                File_Bytes(list == List_Kind::Jiku ? Jiku_List_File_Lines(*p) : Yuka_List_File_Lines(*p));
            auto rows = Parse_List_File(list_bytes, list, error);
            ASSERT_TRUE(rows) << "seed " << seed << ": the saved list file does not open: " << File_Error_Text(error)
                              << "\nedits:\n" << log.str();
            Apply_List_File(*q, list, *rows);
        }
        // d is reused: the project differences were already checked empty, so only list
        // differences remain.
        d = Compare_Lists(*p, *q);
        ASSERT_TRUE(d.none()) << "seed " << seed << ": the opened lists differ:\n" << d.text() << "edits:\n" << log.str();
    }
}
