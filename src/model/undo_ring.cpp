#include "model/undo_ring.h"

#include "files/file_items.h"
#include "base/numbers.h"
#include "model/overview.h"
#include "model/project.h"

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

void Store(const Project& p, Undo_Snapshot& s) {
    s.Cur_Floor = p.Cur_Floor;
    for (int i = 1; i <= 10; ++i) {
        s.Jiku_Name(i) = p.Jiku_Name(i);
        s.Jiku_Type(i) = p.Jiku_Type(i);
        s.Kabe_Bairitu(i) = p.Kabe_Bairitu(i);
    }
    for (int i = 1; i <= 10; ++i) {
        s.Yuka_Type_Name(i) = p.Yuka_Type_Name(i);
        s.Yuka_Type_Weight(i) = p.Yuka_Type_Weight(i);
        s.Yuka_Type_Height(i) = p.Yuka_Type_Height(i);
    }
    Copy_Rooms(s, p);
    s.Moju_X = p.Moju_X;
    s.Moju_Y = p.Moju_Y;
    Copy_Plan(s, p);
    const Tatemono_Gaiyou& g = p.Gaiyou;
    s.Title_Jimusyo = g.Title_Jimusyo;
    s.Title_Sekkeisya = g.Title_Sekkeisya;
    s.Title = g.Title;
    s.Floor_Count = p.Floor_Count;
    s.MJ_Count = g.MJ_Count;
    s.YukaMenseki = g.YukaMenseki;
    s.JisinKeisuu = g.JisinKeisuu;
    s.MitukeMenseki = g.MitukeMenseki;
    s.HuuatuKeisuu = g.HuuatuKeisuu;
    s.ZoonMenkeki = g.ZoonMenkeki;
    s.ZoonKeisuu = g.ZoonKeisuu;
    s.MonookiMenkeki = g.MonookiMenkeki;
}

template <typename T>
void Set_Boxes(Project& p, Overview_Box box, const T& texts) {
    for (int k = 0; k < static_cast<int>(T::count); ++k) Set_Overview_Text(p, box, k, texts(k));
}

void Restore(Project& p, const Undo_Snapshot& s) {
    p.Cur_Floor = s.Cur_Floor;
    for (int i = 1; i <= 10; ++i) {
        p.Jiku_Name(i) = s.Jiku_Name(i);
        p.Lists.Grid_J(i, 1) = s.Jiku_Name(i);
        p.Jiku_Type(i) = s.Jiku_Type(i);
        p.Lists.Grid_J(i, 2) = Format_Value(s.Jiku_Type(i), 0, 1);
        p.Kabe_Bairitu(i) = s.Kabe_Bairitu(i);
        p.Lists.Grid_J(i, 3) = Format_Value(s.Kabe_Bairitu(i), 1, 1);
    }
    for (int i = 1; i <= 10; ++i) {
        p.Yuka_Type_Name(i) = s.Yuka_Type_Name(i);
        p.Lists.Grid_F(i, 1) = s.Yuka_Type_Name(i);
        p.Yuka_Type_Weight(i) = s.Yuka_Type_Weight(i);
        p.Lists.Grid_F(i, 2) = Format_Value(s.Yuka_Type_Weight(i), 0, 1);
        p.Yuka_Type_Height(i) = s.Yuka_Type_Height(i);
        p.Lists.Grid_F(i, 3) = Format_Value(s.Yuka_Type_Height(i), 1, 1);
    }
    Copy_Rooms(p, s);
    p.Moju_X = s.Moju_X;
    p.Moju_Y = s.Moju_Y;
    for (int r = 1; r <= 50; ++r) {
        p.Lists.Grid1(r, 1) = Plain_Single(p.Moju_X(r));
        p.Lists.Grid1(r, 2) = Plain_Single(p.Moju_Y(r));
    }
    Copy_Plan(p, s);
    Set_Overview_Text(p, Overview_Box::Title_Jimusyo, 0, s.Title_Jimusyo);
    Set_Overview_Text(p, Overview_Box::Title_Sekkeisya, 0, s.Title_Sekkeisya);
    Set_Overview_Text(p, Overview_Box::Title, 0, s.Title);
    // A snapshot taken before any storey count was set holds 0: one storey.
    p.Floor_Count = s.Floor_Count >= 2 ? 2 : 1;
    Set_KAI_Opt(p, p.Floor_Count - 1);
    // The boxes after the storey option, so that what its roof presets
    // filled in is overwritten by the texts restored.
    Set_Boxes(p, Overview_Box::MJ_Count, s.MJ_Count);
    Set_Boxes(p, Overview_Box::YukaMenseki, s.YukaMenseki);
    Set_Boxes(p, Overview_Box::JisinKeisuu, s.JisinKeisuu);
    Set_Boxes(p, Overview_Box::MitukeMenseki, s.MitukeMenseki);
    Set_Overview_Text(p, Overview_Box::HuuatuKeisuu, 0, s.HuuatuKeisuu);
    Set_Boxes(p, Overview_Box::ZoonMenkeki, s.ZoonMenkeki);
    Set_Boxes(p, Overview_Box::ZoonKeisuu, s.ZoonKeisuu);
    Set_Boxes(p, Overview_Box::MonookiMenkeki, s.MonookiMenkeki);
    p.Notify->lists_changed();
    Refresh_Editors(p);
}

}  // namespace

void Save_Undo(Project& p, int step) {
    Undo_Ring& u = p.Undo;
    p.Koushin_Flag = 1;
    Store(p, u.Slot(u.Undo_Cur));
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
    Restore(p, u.Slot(u.Undo_Cur));
}

}  // namespace tarvelo
