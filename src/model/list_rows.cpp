#include "model/list_rows.h"

#include <algorithm>

#include "base/numbers.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// One row of a list in the tables: name, second and third value.
struct Row_Values {
    std::string name;
    Single second = 0;
    Single third = 0;
};

Row_Values Row_Of(const Project& p, List_Kind list, int i) {
    if (list == List_Kind::Jiku) return {p.Jiku_Name(i), static_cast<Single>(p.Jiku_Type(i)), p.Kabe_Bairitu(i)};
    return {p.Yuka_Type_Name(i), p.Yuka_Type_Weight(i), p.Yuka_Type_Height(i)};
}

Table<std::string, Upto<10>, Upto<3>>& Grid_Of(Project& p, List_Kind list) {
    return list == List_Kind::Jiku ? p.Lists.Grid_J : p.Lists.Grid_F;
}

void Set_Tables(Project& p, List_Kind list, int i, const Row_Values& v) {
    if (list == List_Kind::Jiku) {
        p.Jiku_Name(i) = v.name;
        // The kind came from an Integer (or is 0 for a cleared row).
        p.Jiku_Type(i) = To_Integer_Or(v.second, 0);
        p.Kabe_Bairitu(i) = v.third;
    } else {
        p.Yuka_Type_Name(i) = v.name;
        p.Yuka_Type_Weight(i) = v.second;
        p.Yuka_Type_Height(i) = v.third;
    }
}

// The cells of row i show the values: the name, the second value with no
// decimals and the third with one, both empty for 0.
void Show_Values(Project& p, List_Kind list, int i, const Row_Values& v) {
    auto& g = Grid_Of(p, list);
    g(i, 1) = v.name;
    g(i, 2) = Format_Value(v.second, 0, 1);
    g(i, 3) = Format_Value(v.third, 1, 1);
}

// Row i takes row j.
void Take_Row(Project& p, List_Kind list, int i, int j) {
    const Row_Values v = Row_Of(p, list, j);
    Set_Tables(p, list, i, v);
    Show_Values(p, list, i, v);
}

void Clear_Row(Project& p, List_Kind list, int i) {
    Set_Tables(p, list, i, {});
    auto& g = Grid_Of(p, list);
    for (int c = 1; c <= 3; ++c) g(i, c).clear();
}

// The common end of every row operation.
void After_Row_Operation(Project& p, List_Kind list) {
    p.Notify->lists_changed();
    if (list == List_Kind::Jiku) Refresh_Editors(p);
    else p.Notify->plan_changed();
    if (p.Ctl.Rt_Chk) p.Notify->realtime_check_due(p);
}

bool Entry_Row(int r) { return r >= 1 && r <= 9; }

// Calls f(reference) for every reference to a list row.
template <typename F>
void For_Each_Reference(Project& p, List_Kind list, F f) {
    for (int fl = 0; fl <= 1; ++fl) {
        if (list == List_Kind::Jiku) {
            for (int d = 0; d <= 1; ++d)
                for (int i = 0; i <= 50; ++i)
                    for (int j = 0; j <= 50; ++j) f(p.Kabe(fl, d, i, j));
        } else {
            const int n = std::clamp<int>(p.Room_Count(fl), 0, 101);
            for (int k = 0; k < n; ++k) f(p.Room_Type(fl, k));
        }
    }
}

// The row a reference names: a wall code's row is code mod 10 (with the
// sign of the code), a room's type is its row.
int Row_Of_Reference(List_Kind list, Integer ref) { return list == List_Kind::Jiku ? ref % 10 : ref; }

void Add(Integer& ref, int d) { ref = To_Integer_Or(static_cast<double>(ref) + d, ref); }

}  // namespace

void Shift_List_References(Project& p, List_Kind list, int from, int to, int d) {
    For_Each_Reference(p, list, [&](Integer& ref) {
        const int row = Row_Of_Reference(list, ref);
        if (row >= from && row <= to) Add(ref, d);
    });
}

void Swap_List_References(Project& p, List_Kind list, int a, int b) {
    For_Each_Reference(p, list, [&](Integer& ref) {
        const int row = Row_Of_Reference(list, ref);
        if (row == a) Add(ref, b - a);
        else if (row == b) Add(ref, a - b);
    });
}

bool Delete_List_Row(Project& p, List_Kind list, int r) {
    Edit_Step step(p);
    if (!Entry_Row(r)) return false;
    if (!Grid_Of(p, list)(r, 1).empty() &&
        p.Dialog->question("削除しますか？", Program_Title, false, Answer::Yes) != Answer::Yes)
        return false;
    step.before_write();
    for (int i = r; i <= 8; ++i) Take_Row(p, list, i, i + 1);
    Clear_Row(p, list, 9);
    Shift_List_References(p, list, r + 1, 32767, -1);
    After_Row_Operation(p, list);
    return true;
}

bool Insert_List_Row(Project& p, List_Kind list, int r) {
    Edit_Step step(p);
    if (!Grid_Of(p, list)(9, 1).empty()) return false;
    if (!Entry_Row(r)) return false;
    step.before_write();
    for (int i = 9; i >= r + 1; --i) Take_Row(p, list, i, i - 1);
    Clear_Row(p, list, r);
    Shift_List_References(p, list, r, 32767, +1);
    After_Row_Operation(p, list);
    return true;
}

int Move_List_Row(Project& p, List_Kind list, int r, int index) {
    Edit_Step step(p);
    if (index != 0 && index != 1) throw Index_Error("move button index out of range");
    if (!Entry_Row(r)) return r;
    const int t = index == 0 ? r - 1 : r + 1;
    if (!Entry_Row(t)) return r;
    step.before_write();
    const Row_Values was_r = Row_Of(p, list, r);
    Set_Tables(p, list, r, Row_Of(p, list, t));
    Set_Tables(p, list, t, was_r);
    // Row r shows row t's cells as they stand; row t shows r's former values.
    auto& g = Grid_Of(p, list);
    for (int c = 1; c <= 3; ++c) g(r, c) = g(t, c);
    Show_Values(p, list, t, was_r);
    Highlight_Of(p, list).hl_row = static_cast<Integer>(t);
    Swap_List_References(p, list, r, t);
    After_Row_Operation(p, list);
    return t;
}

}  // namespace tarvelo
