#pragma once
// The undo ring: eleven snapshots of the building and the overview texts,
// which give ten steps of undo. Every editing command opens an Edit_Step,
// which takes one snapshot before the command's first write; the menu's undo
// and redo call Undo_Redo(p, -1) and Undo_Redo(p, +1).

#include <cstdint>
#include <string>

#include "base/table.h"

namespace tarvelo {

struct Project;

// One slot of the ring: what a snapshot holds.
struct Undo_Snapshot {
    std::int16_t Cur_Floor = 0;
    std::int16_t Floor_Count = 0;
    // Wall list and floor list rows 1..10, without their colours.
    Table<std::string, Upto<10>> Jiku_Name;
    Table<std::int16_t, Upto<10>> Jiku_Type;
    Table<float, Upto<10>> Kabe_Bairitu;
    Table<std::string, Upto<10>> Yuka_Type_Name;
    Table<float, Upto<10>> Yuka_Type_Weight, Yuka_Type_Height;
    // Rooms 0..Room_Count - 1 of each storey; the others keep older contents.
    Table<std::int16_t, Upto<1>> Room_Count;
    Table<std::string, Upto<1>, Upto<100>> Room_Name;
    Table<std::int16_t, Upto<1>, Upto<100>> Room_Type, Room_X1, Room_Y1, Room_X2, Room_Y2;
    Table<float, Upto<50>> Moju_X, Moju_Y;
    Table<std::int16_t, Upto<1>> Gaiku_N;
    Table<std::int16_t, Upto<1>, Upto<50>> Gaiku_X, Gaiku_Y;
    Table<std::int16_t, Upto<1>, Upto<1>, Upto<50>, Upto<50>> Kabe;  // indexes 0..50 only
    Table<std::int16_t, Upto<1>, Upto<50>, Upto<50>> Hashira;
    // Texts of the overview boxes (not the storey weights).
    std::string Title_Jimusyo, Title_Sekkeisya, Title;
    Table<std::string, Upto<1>> MJ_Count, YukaMenseki, JisinKeisuu;
    Table<std::string, Upto<3>> MitukeMenseki;
    std::string HuuatuKeisuu;
    Table<std::string, Upto<7>> ZoonMenkeki, ZoonKeisuu, MonookiMenkeki;

    friend bool operator==(const Undo_Snapshot&, const Undo_Snapshot&) = default;
};

struct Undo_Ring {
    Table<Undo_Snapshot, Upto<10>> Slot;
    std::int16_t Undo_Cur = 0;     // slot of the state shown: Save_Undo writes here
    std::int16_t Undo_Newest = 0;  // slot of the last Save_Undo: redo stops here
    std::int16_t Undo_Oldest = 0;  // oldest slot that may be restored: undo stops here
};

// Marks the project modified and stores the present state into the current
// slot, then moves on by step (1 from an editing command, 0 to keep the slot).
void Save_Undo(Project& p, int step);
// Steps back (-1) or forth (+1) through the snapshots and restores the slot
// reached, with the limit messages "これ以上アンドゥできません！" and
// "これ以上リドゥできません！".
void Undo_Redo(Project& p, int step);

// One editing command's undo step: the snapshot is taken once per command,
// just before its first write. A command opens the step where it starts and
// calls before_write() before each change; checks that refuse the command
// before any write leave the ring untouched.
class Edit_Step {
public:
    explicit Edit_Step(Project& p) : p_(p) {}
    Edit_Step(const Edit_Step&) = delete;
    Edit_Step& operator=(const Edit_Step&) = delete;

    // Takes the snapshot (Save_Undo(p, 1)) the first time only.
    void before_write() {
        if (taken_) return;
        taken_ = true;
        Save_Undo(p_, 1);
    }
    bool taken() const { return taken_; }

private:
    Project& p_;
    bool taken_ = false;
};

}  // namespace tarvelo
