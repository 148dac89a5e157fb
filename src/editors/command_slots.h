#pragma once
// The command palette's ten slots without its window: recording the current
// input mode into a slot, emptying it, replaying it through the editors' own
// menu commands, and keeping the slots in the settings store.
//
// Slot codes: 101, 102 column input (column menu item code - 101);
// 201..209 wall input (wall menu item code - 201); 160, 170 the elevation
// editor's partition walls (general wall, opening); 2 outer zone by hand;
// 3, 4, 5, 7, 8, 9 the module modes; 20..23 openings and general walls;
// 301..309 room input (room menu item code - 301). 0 is an empty slot; any
// other code replays nothing.

#include <string>

#include "base/table.h"
#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

// The menu commands a slot replays: the plan editor's, and the elevation
// editor's partition-wall items.
class Slot_Commands {
public:
    virtual ~Slot_Commands() = default;
    virtual void c_type_Click(int index) = 0;
    virtual void w_type_Click(int index) = 0;
    virtual void F_Type_Click(int index) = 0;
    virtual void Madori_inp_Click(int index) = 0;
    virtual void G_Inp_Hand_Click() = 0;
    virtual void Moj_Ins_Click() = 0;
    virtual void Moj_Bunkatu_Click() = 0;
    virtual void Moj_Del_Click() = 0;
    virtual void Moj_HEN_Click() = 0;
    virtual void Moj_TOUGOU_Click() = 0;
    virtual void Moj_Hensyuu_Click() = 0;
    virtual void J_TATEGU_Click() = 0;     // 間仕切: 建具開口部
    virtual void J_IPPANKABE_Click() = 0;  // 間仕切: 一般壁
};

struct Command_Slots {
    static constexpr int Count = 10;
    Table<std::string, Upto<9>> Label1;  // the slots' captions
    Table<Integer, Upto<10>> Comm_No;    // their codes; 0 = empty
};

// Mouse buttons and keys as the palette receives them.
constexpr int Slot_Left = 1, Slot_Right = 2, Slot_Middle = 4;
constexpr int Slot_Shift = 1, Slot_Ctrl = 2, Slot_Alt = 4;

// Captions and codes from the settings: a missing caption is empty, a code
// that is missing, no number or no Integer is 0 (the caption stays).
void Load_Slots(Command_Slots& c, const Settings_Store& s);
// "記 録": every caption and code into the settings.
void Store_Slots(const Command_Slots& c, Settings_Store& s);

// Records the current input mode into slot k (code, and the caption where
// the mode has one). A column, wall or room type that names no menu item
// leaves the slot as it was.
void Record_Slot(const Project& p, Command_Slots& c, int k);

// A press on slot k: the right button records (asking first when the slot
// is filled; No ends here), storing every slot when auto_store is set; then
// the middle button or any of Shift, Ctrl and Alt empties the slot.
// Returns whether a question was asked: the question box took the press, so
// no click follows it.
bool Slot_MouseDown(Project& p, Command_Slots& c, Settings_Store& s, bool auto_store, int k, int button,
                    int shift);

// A click on slot k replays its code; other codes do nothing.
void Slot_Click(const Command_Slots& c, int k, Slot_Commands& commands);
void Replay_Code(int code, Slot_Commands& commands);

}  // namespace tarvelo
