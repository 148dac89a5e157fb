#include "model/undo_ring.h"

#include <type_traits>

#include "base/numbers.h"
#include "model/overview.h"
#include "model/project.h"
#include "model/status_panels.h"

namespace tarvelo {

namespace {

constexpr int Last_Slot = 10;

std::int16_t Wrap(int slot) {
    if (slot > Last_Slot) return 0;
    if (slot < 0) return Last_Slot;
    return static_cast<std::int16_t>(slot);
}

int Room_Limit(int count) { return count < 0 ? 0 : count > 101 ? 101 : count; }

// The outer zones (all 51 vertex slots), walls and columns (lines 0..50) of
// both storeys, from a project into a snapshot or back.
template <typename To, typename From>
void Copy_Plan(To& to, const From& from) {
    for (int fl = 0; fl <= 1; ++fl) {
        to.Gaiku_N(fl) = from.Gaiku_N(fl);
        for (int v = 0; v <= 50; ++v) {
            to.Gaiku_X(fl, v) = from.Gaiku_X(fl, v);
            to.Gaiku_Y(fl, v) = from.Gaiku_Y(fl, v);
        }
        for (int i = 0; i <= 50; ++i) {
            for (int j = 0; j <= 50; ++j) {
                to.Kabe(fl, 0, i, j) = from.Kabe(fl, 0, i, j);
                to.Kabe(fl, 1, i, j) = from.Kabe(fl, 1, i, j);
                to.Hashira(fl, i, j) = from.Hashira(fl, i, j);
            }
        }
    }
}

// The rooms in use of both storeys, from a project into a snapshot or back.
template <typename To, typename From>
void Copy_Rooms(To& to, const From& from) {
    for (int fl = 0; fl <= 1; ++fl) {
        to.Room_Count(fl) = from.Room_Count(fl);
        for (int r = 0; r < Room_Limit(from.Room_Count(fl)); ++r) {
            to.Room_Name(fl, r) = from.Room_Name(fl, r);
            to.Room_Type(fl, r) = from.Room_Type(fl, r);
            to.Room_X1(fl, r) = from.Room_X1(fl, r);
            to.Room_Y1(fl, r) = from.Room_Y1(fl, r);
            to.Room_X2(fl, r) = from.Room_X2(fl, r);
            to.Room_Y2(fl, r) = from.Room_Y2(fl, r);
        }
    }
}

// What a snapshot holds, once, in the order a restore writes it back: for
// each member of Undo_Snapshot the visitor gets the project's member and the
// snapshot's. Store and Restore below are the two visitors.
template <typename P, typename S, typename Visitor>
void For_Each_Snapshot_Field(P& p, S& s, Visitor&& v) {
    v.value(p.Cur_Floor, s.Cur_Floor);
    // Wall list and floor list rows 1..10 with their grid cells (column,
    // decimals of the cell's text; -1 a text cell); not their colours.
    v.list_row(p.Jiku_Name, s.Jiku_Name, p.Lists.Grid_J, 1, -1);
    v.list_row(p.Jiku_Type, s.Jiku_Type, p.Lists.Grid_J, 2, 0);
    v.list_row(p.Kabe_Bairitu, s.Kabe_Bairitu, p.Lists.Grid_J, 3, 1);
    v.list_row(p.Yuka_Type_Name, s.Yuka_Type_Name, p.Lists.Grid_F, 1, -1);
    v.list_row(p.Yuka_Type_Weight, s.Yuka_Type_Weight, p.Lists.Grid_F, 2, 0);
    v.list_row(p.Yuka_Type_Height, s.Yuka_Type_Height, p.Lists.Grid_F, 3, 1);
    v.rooms(p, s);
    v.module_widths(p.Moju_X, s.Moju_X, 1);
    v.module_widths(p.Moju_Y, s.Moju_Y, 2);
    v.plan(p, s);
    v.text(Overview_Box::Title_Jimusyo, p.Gaiyou.Title_Jimusyo, s.Title_Jimusyo);
    v.text(Overview_Box::Title_Sekkeisya, p.Gaiyou.Title_Sekkeisya, s.Title_Sekkeisya);
    v.text(Overview_Box::Title, p.Gaiyou.Title, s.Title);
    // The storey count before the boxes, so that what the storey option's
    // roof presets fill in is overwritten by the texts restored.
    v.storeys(p.Floor_Count, s.Floor_Count);
    v.text(Overview_Box::MJ_Count, p.Gaiyou.MJ_Count, s.MJ_Count);
    v.text(Overview_Box::YukaMenseki, p.Gaiyou.YukaMenseki, s.YukaMenseki);
    v.text(Overview_Box::JisinKeisuu, p.Gaiyou.JisinKeisuu, s.JisinKeisuu);
    v.text(Overview_Box::MitukeMenseki, p.Gaiyou.MitukeMenseki, s.MitukeMenseki);
    v.text(Overview_Box::HuuatuKeisuu, p.Gaiyou.HuuatuKeisuu, s.HuuatuKeisuu);
    v.text(Overview_Box::ZoonMenkeki, p.Gaiyou.ZoonMenkeki, s.ZoonMenkeki);
    v.text(Overview_Box::ZoonKeisuu, p.Gaiyou.ZoonKeisuu, s.ZoonKeisuu);
    v.text(Overview_Box::MonookiMenkeki, p.Gaiyou.MonookiMenkeki, s.MonookiMenkeki);
}

// Project into snapshot: plain copies.
struct Store {
    template <typename T>
    void value(const T& from, T& to) { to = from; }
    template <typename T, typename Grid>
    void list_row(const T& from, T& to, const Grid&, int, int) {
        for (int i = 1; i <= 10; ++i) to(i) = from(i);
    }
    void rooms(const Project& p, Undo_Snapshot& s) { Copy_Rooms(s, p); }
    template <typename T>
    void module_widths(const T& from, T& to, int) { to = from; }
    void plan(const Project& p, Undo_Snapshot& s) { Copy_Plan(s, p); }
    template <typename T>
    void text(Overview_Box, const T& from, T& to) { to = from; }
    void storeys(const Integer& from, std::int16_t& to) { to = from; }
};

// Snapshot into project: the list and module grid cells follow their values,
// and the overview texts and the storey option go through their change rules.
struct Restore {
    Project& p;
    template <typename T>
    void value(T& to, const T& from) { to = from; }
    template <typename T, typename Grid>
    void list_row(T& to, const T& from, Grid& grid, int col, int decimals) {
        for (int i = 1; i <= 10; ++i) {
            to(i) = from(i);
            if constexpr (std::is_same_v<typename T::value_type, std::string>) grid(i, col) = from(i);
            else grid(i, col) = Format_Value(from(i), decimals, 1);
        }
    }
    void rooms(Project& to, const Undo_Snapshot& s) { Copy_Rooms(to, s); }
    template <typename T>
    void module_widths(T& to, const T& from, int col) {
        to = from;
        for (int r = 1; r <= 50; ++r) p.Lists.Grid1(r, col) = Plain_Single(to(r));
    }
    void plan(Project& to, const Undo_Snapshot& s) { Copy_Plan(to, s); }
    void text(Overview_Box box, const std::string&, const std::string& from) { Set_Overview_Text(p, box, 0, from); }
    template <typename T>
    void text(Overview_Box box, const T&, const T& from) {
        for (int k = 0; k < static_cast<int>(T::count); ++k) Set_Overview_Text(p, box, k, from(k));
    }
    void storeys(Integer& to, const std::int16_t& from) {
        // A snapshot taken before any storey count was set holds 0: one storey.
        to = from >= 2 ? 2 : 1;
        Set_KAI_Opt(p, to - 1);
    }
};

}  // namespace

void Save_Undo(Project& p, int step) {
    Undo_Ring& u = p.Undo;
    p.Koushin_Flag = 1;
    For_Each_Snapshot_Field(p, u.Slot(u.Undo_Cur), Store{});
    u.Undo_Cur = Wrap(u.Undo_Cur + step);
    u.Undo_Newest = u.Undo_Cur;
    if (u.Undo_Oldest == u.Undo_Cur) u.Undo_Oldest = Wrap(u.Undo_Cur + 1);
}

void Undo_Redo(Project& p, int step) {
    Undo_Ring& u = p.Undo;
    if (step < 0 && u.Undo_Cur == u.Undo_Oldest) {
        p.Dialog->message("これ以上アンドゥできません！", Program_Title);
        return;
    }
    // The redo limit is tested before anything is stored: a redo with
    // nothing ahead changes nothing (before the first snapshot it would
    // otherwise give up slot 0 to a step back into a slot never written).
    if (step > 0 && u.Undo_Cur == u.Undo_Newest) {
        p.Dialog->message("これ以上リドゥできません！", Program_Title);
        return;
    }
    // Stepping back from the newest state stores it first, so that a redo
    // can come back to it.
    if (u.Undo_Cur == u.Undo_Newest) Save_Undo(p, 0);
    u.Undo_Cur = Wrap(u.Undo_Cur + (step < 0 ? -1 : 1));
    For_Each_Snapshot_Field(p, u.Slot(u.Undo_Cur), Restore{p});
    // The plan editor's storey panel follows the storey restored.
    Set_Screen_Status(p, 1, std::to_string(p.Cur_Floor + 1) + " 階");
    p.Notify->lists_changed();
    Refresh_Editors(p);
}

}  // namespace tarvelo
