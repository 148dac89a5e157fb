#include "editors/room_input.h"

#include <string>

#include "base/numbers.h"
#include "calc/geometry.h"
#include "model/lists.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// The picker with its caption; records its result as Inp_Menu_Result.
std::optional<std::string> Ask_Room_Name(Project& p, const char* caption, const std::optional<std::string>& name) {
    std::optional<std::string> answer = p.Picker->pick(caption, name);
    p.Edit.Inp_Menu_Result = answer ? 1 : 0;
    return answer;
}

// The second corner: a new room between it and the pending first corner.
// Returns true when the common refresh follows.
bool Add_Room(Project& p, Integer i, Integer j) {
    Edit_Session& e = p.Edit;
    // A rectangle without area: the first corner stays pending.
    if (i == e.Pt2_IX || j == e.Pt2_IY) return false;
    const int fl = p.Cur_Floor;
    const int n = p.Room_Count(fl);
    if (!p.Room_Name.in_range(fl, n)) {
        p.Dialog->message("部屋は1つの階に" + std::to_string(Room_Max) + "室までです。", Program_Title);
        return true;
    }
    const std::optional<std::string> name = Ask_Room_Name(p, "部屋名の入力", std::nullopt);
    if (!name) {
        e.Pt2_Set = 0;
        p.Notify->plan_view_changed();
        return false;
    }
    Save_Undo(p, 1);
    // Corner 1 takes the larger indexes.
    Sort_Pair(i, e.Pt2_IX);
    Sort_Pair(j, e.Pt2_IY);
    p.Room_Name(fl, n) = *name;
    p.Room_Type(fl, n) = e.Cur_Yuka_Type;
    p.Room_X1(fl, n) = e.Pt2_IX;
    p.Room_Y1(fl, n) = e.Pt2_IY;
    p.Room_X2(fl, n) = i;
    p.Room_Y2(fl, n) = j;
    p.Room_Count(fl) = static_cast<Integer>(n + 1);
    e.Pt2_Set = 0;
    return true;
}

// The room under the click that the user chooses to edit, newest first; -1
// when none is chosen.
int Choose_Room(Project& p, const Plan_Click& c) {
    const int fl = p.Cur_Floor;
    for (int k = p.Room_Count(fl) - 1; k >= 0; --k) {
        Integer x1 = p.Room_X1(fl, k), x2 = p.Room_X2(fl, k);
        Integer y1 = p.Room_Y1(fl, k), y2 = p.Room_Y2(fl, k);
        Sort_Pair(x1, x2);
        Sort_Pair(y1, y2);
        const bool inside = p.Grid_X(x1) <= c.x && c.x <= p.Grid_X(x2) &&
                            Flip_Y(p, p.Grid_Y(y2)) <= c.y && c.y <= Flip_Y(p, p.Grid_Y(y1));
        if (!inside) continue;
        if (p.Dialog->question(p.Room_Name(fl, k) + "を編集(変更/削除)しますか？", "部屋の編集", false, Answer::Yes) ==
            Answer::Yes)
            return k;
    }
    return -1;
}

void Change_Floor_Type(Project& p, int fl, int k) {
    std::string prompt;
    for (int r = 1; r <= 9; ++r) prompt += std::to_string(r) + " - " + p.Yuka_Type_Name(r) + "\r\n";
    prompt += "床リスト番号(1 - 9)";
    const std::optional<std::string> answer =
        p.Dialog->input_box(prompt, "床リストの変更", std::to_string(p.Room_Type(fl, k)));
    // A cancel reads as the empty answer, which is 0.
    const std::int16_t t = To_Integer_Or(Val(answer.value_or("")), 0);
    if (t < 1 || t > 9) return;
    Save_Undo(p, 1);
    p.Room_Type(fl, k) = t;
}

void Rename_Room(Project& p, int fl, int k) {
    const std::optional<std::string> name = Ask_Room_Name(p, "部屋名の変更", p.Room_Name(fl, k));
    if (!name) return;
    Save_Undo(p, 1);
    p.Room_Name(fl, k) = *name;
}

void Delete_Room(Project& p, int fl, int k) {
    Save_Undo(p, 1);
    const int n = p.Room_Count(fl);
    for (int m = k; m + 1 < n; ++m) {
        p.Room_Name(fl, m) = p.Room_Name(fl, m + 1);
        p.Room_Type(fl, m) = p.Room_Type(fl, m + 1);
        p.Room_X1(fl, m) = p.Room_X1(fl, m + 1);
        p.Room_Y1(fl, m) = p.Room_Y1(fl, m + 1);
        p.Room_X2(fl, m) = p.Room_X2(fl, m + 1);
        p.Room_Y2(fl, m) = p.Room_Y2(fl, m + 1);
    }
    p.Room_Count(fl) = static_cast<Integer>(n - 1);
}

// Another button without a pending corner: edit or delete a room. Returns
// true when the common refresh follows.
bool Edit_Room(Project& p, const Plan_Click& c) {
    const int k = Choose_Room(p, c);
    if (k < 0) return true;
    const std::optional<Integer> choice = Choice_Number(
        p.Dialog->input_box("1- 床リストの変更\r\n2- 部屋名の変更\r\n3- 部屋の削除", "編集項目の選択", ""));
    // An answer that is no number changes nothing.
    if (!choice) return true;
    const int fl = p.Cur_Floor;
    switch (*choice) {
        case 1: Change_Floor_Type(p, fl, k); break;
        case 2: Rename_Room(p, fl, k); break;
        case 3: Delete_Room(p, fl, k); break;
        default: break;
    }
    p.Notify->plan_view_changed();
    return false;
}

}  // namespace

std::optional<Integer> Choice_Number(const std::optional<std::string>& answer) {
    if (!answer || !Is_Number_Text(*answer)) return std::nullopt;
    return To_Integer(Val(*answer));
}

bool Room_Input(Project& p, const Plan_Click& c) {
    Integer i = 0, j = 0;
    Pick_Grid_Point(p, c.x, c.y, i, j);
    Edit_Session& e = p.Edit;
    if (c.button == Button_Left) {
        if (e.Pt2_Set != 0) return Add_Room(p, i, j);
        e.Pt2_IX = i;
        e.Pt2_IY = j;
        // The rubber band starts at the grid point.
        e.Band_X = p.Grid_X(i);
        e.Band_Y = Flip_Y(p, p.Grid_Y(j));
        e.Pt2_Set = 1;
        return true;
    }
    if (e.Pt2_Set != 0) {
        e.Pt2_Set = 0;
        p.Notify->plan_view_changed();
        return false;
    }
    return Edit_Room(p, c);
}

}  // namespace tarvelo
