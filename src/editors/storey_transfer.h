#pragma once
// Transfer between the two storeys: columns, walls, the outer zone and rooms
// of one storey copied to the other, either the whole storey or the part of
// the shown storey inside a box dragged on the plan. The storey count is not
// looked at: a transfer to the second storey of a one-storey building fills
// tables that come into use when the building is made two-storey.
//
// The settings window (methods and items, Transfer_Controls) calls the
// handlers below; the plan editor's button release runs the range transfer.

#include "model/project.h"

namespace tarvelo {

struct Transfer_Items {
    bool hashira = false;  // "柱"
    bool kabe = false;     // "壁", both directions
    bool gaiku = false;    // "外区", whole storey only
    bool heya = false;     // "部屋"
};

// The items ticked in the settings (a box counts when its value is 1).
Transfer_Items Ticked_Items(const Project& p);
// "範 囲 指 定" is the method chosen.
bool Range_Method_Chosen(const Project& p);

// A box given by two opposite corners in model mm (y upwards), in any order.
struct Model_Box {
    Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class Transfer_Result { Done, No_Items, Too_Small };

// The range transfer from the current storey to the other one, one undo step:
//  - a column is copied when its grid point lies in the box, edges included;
//  - a wall span is copied only when it lies wholly inside the box;
//    empty places are copied too, so they clear the destination;
//  - a room is appended to the destination when its cells lie inside the
//    cells the box covers (a room whose side lies on the box's left or lower
//    edge is outside); the destination's rooms stay, and it takes no more
//    than 101. The source's rooms keep their corners in ascending order
//    afterwards, also those outside the box.
// Refused with a message, changing nothing: no item among 柱, 壁, 部屋
// ticked ("転送項目が設定されていません!"), or a box narrower or lower than
// 180 mm ("転送範囲が適切でありません!").
Transfer_Result Transfer_Range(Project& p, const Model_Box& box, const Transfer_Items& items);

// The whole-storey transfer from storey s to t, one undo step: the ticked
// items of t become an exact copy of those of s (columns and walls with their
// empty places, the outer zone, the rooms replacing t's rooms).
void Transfer_Storey(Project& p, int s, int t, const Transfer_Items& items);

// --- the settings window's handlers ----------------------------------------------
// The release of any mouse button over method option `index` (also over the
// option already chosen): 2 unticks "外区"; 0 and 1 transfer the whole storey
// 1F→2F or 2F→1F after the question, then both editors are refreshed.
void Copy_Data_Option_Up(Project& p, int index);
// The release of a mouse button over an item box: "外区" cannot go with the
// range method ("範囲指定モードでは外区は転送できません！") and is unticked.
void Copy_Data_Check_Up(Project& p);

}  // namespace tarvelo
