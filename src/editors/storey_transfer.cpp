#include "editors/storey_transfer.h"

#include <algorithm>
#include <string>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// Room tables have slots 0 to 100, and a count read from the project is clamped to this before it
// bounds any loop.
constexpr int Max_Rooms = 101;
// Grid lines are numbered 0 to 50 inclusive, so each transfer visits 51 × 51 points.
constexpr int Last_Line = 50;

// Makes a stored count safe to use as a loop bound: 120 gives 101, and -3 gives 0.
int Room_Slots(int count) { return std::clamp(count, 0, Max_Rooms); }

void Copy_Room(Project& p, int s, int r, int t, int n) {
    p.Room_Name(t, n) = p.Room_Name(s, r);
    p.Room_Type(t, n) = p.Room_Type(s, r);
    p.Room_X1(t, n) = p.Room_X1(s, r);
    p.Room_Y1(t, n) = p.Room_Y1(s, r);
    p.Room_X2(t, n) = p.Room_X2(s, r);
    p.Room_Y2(t, n) = p.Room_Y2(s, r);
}

int Other_Storey(int s) { return s == 0 ? 1 : 0; }

}  // namespace

Transfer_Items Ticked_Items(const Project& p) {
    const auto& c = p.Win.Copy_Ctl.Check1;
    return {c(0) == 1, c(1) == 1, c(2) == 1, c(3) == 1};
}

bool Range_Method_Chosen(const Project& p) { return p.Win.Copy_Ctl.Option1 == 2; }

Transfer_Result Transfer_Range(Project& p, const Model_Box& box, const Transfer_Items& items) {
    // The outer zone is not counted here, since the range method never transfers it.
    if (!items.hashira && !items.kabe && !items.heya) {
        p.Dialog->message("転送項目が設定されていません!", Program_Title);
        return Transfer_Result::No_Items;
    }
    Single x1 = box.x1, x2 = box.x2, y1 = box.y1, y2 = box.y2;
    Sort_Pair(x1, x2);
    Sort_Pair(y1, y2);
    // This check runs after sorting, so both spans are non-negative. A box 200 mm wide and 150 mm
    // high is refused.
    if (x2 - x1 < 180.0f || y2 - y1 < 180.0f) {
        p.Dialog->message("転送範囲が適切でありません!", Program_Title);
        return Transfer_Result::Too_Small;
    }
    // The cells the box covers: from the span after the last line at or
    // before its first corner to the last line at or before its second.
    Integer rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
    Attempt([&] { Pick_Grid_Cell(p, x1, y1, rx1, ry1, 1); });
    Attempt([&] { Pick_Grid_Cell(p, x2, y2, rx2, ry2, 0); });

    const int s = p.Cur_Floor;
    const int t = Other_Storey(s);
    // The undo step is taken only after both refusals, so a refused transfer leaves the undo
    // history untouched.
    Save_Undo(p, 1);
    auto in_x = [&](int i) { return x1 <= p.Grid_X(i) && p.Grid_X(i) <= x2; };
    auto in_y = [&](int j) { return y1 <= p.Grid_Y(j) && p.Grid_Y(j) <= y2; };
    for (int i = 0; i <= Last_Line; ++i) {
        for (int j = 0; j <= Last_Line; ++j) {
            if (items.hashira) Attempt([&] {
                if (in_x(i) && in_y(j)) p.Hashira(t, i, j) = p.Hashira(s, i, j);
            });
            if (!items.kabe) continue;
            Attempt([&] {
                if (i >= 1 && p.Grid_X(i - 1) >= x1 && p.Grid_X(i) <= x2 && in_y(j))
                    p.Kabe(t, 0, i, j) = p.Kabe(s, 0, i, j);
            });
            Attempt([&] {
                // The same test applies to spans along Y, from line j-1 to line j on X line i.
                if (j >= 1 && in_x(i) && p.Grid_Y(j - 1) >= y1 && p.Grid_Y(j) <= y2)
                    p.Kabe(t, 1, i, j) = p.Kabe(s, 1, i, j);
            });
        }
    }
    if (items.heya) {
        int count = 0;
        Attempt([&] { count = Room_Slots(p.Room_Count(s)); });
        for (int r = 0; r < count; ++r) {
            Attempt([&] {
                // Sorts the source room's corners in place so the containment test can compare
                // lower with lower and upper with upper. This writes to the source even when the
                // room is not copied.
                Sort_Pair(p.Room_X1(s, r), p.Room_X2(s, r));
                Sort_Pair(p.Room_Y1(s, r), p.Room_Y2(s, r));
                if (!(rx1 <= p.Room_X1(s, r) && p.Room_X2(s, r) <= rx2 && ry1 <= p.Room_Y1(s, r) &&
                      p.Room_Y2(s, r) <= ry2))
                    return;
                // A full storey takes no more rooms.
                const int n = p.Room_Count(t);
                // The destination count is read again for each room, so rooms appended earlier in
                // this loop count toward the limit. With 100 rooms already there, one more fits
                // and the rest are skipped.
                if (n < 0 || n >= Max_Rooms) return;
                Copy_Room(p, s, r, t, n);
                p.Room_Count(t) = static_cast<Integer>(n + 1);
            });
        }
    }
    return Transfer_Result::Done;
}

void Transfer_Storey(Project& p, int s, int t, const Transfer_Items& items) {
    Save_Undo(p, 1);
    for (int i = 0; i <= Last_Line; ++i) {
        for (int j = 0; j <= Last_Line; ++j) {
            if (items.hashira) p.Hashira(t, i, j) = p.Hashira(s, i, j);
            if (items.kabe) {
                p.Kabe(t, 0, i, j) = p.Kabe(s, 0, i, j);
                p.Kabe(t, 1, i, j) = p.Kabe(s, 1, i, j);
            }
        }
    }
    if (items.gaiku) {
        Attempt([&] {
            p.Gaiku_N(t) = p.Gaiku_N(s);
            // The count is copied unchanged, but at most 51 points (indexes 0 to 50) are copied. A
            // stored count of 60 still copies only 51 points.
            const int n = std::clamp<int>(p.Gaiku_N(t), 0, 51);
            for (int k = 0; k < n; ++k) {
                p.Gaiku_X(t, k) = p.Gaiku_X(s, k);
                p.Gaiku_Y(t, k) = p.Gaiku_Y(s, k);
            }
        });
    }
    if (items.heya) {
        Attempt([&] {
            // Unlike the range path, the destination's rooms are replaced: its count becomes the
            // clamped source count, and slots are overwritten from 0.
            const int n = Room_Slots(p.Room_Count(s));
            p.Room_Count(t) = static_cast<Integer>(n);
            for (int r = 0; r < n; ++r) Copy_Room(p, s, r, t, r);
        });
    }
}

void Copy_Data_Option_Up(Project& p, int index) {
    Transfer_Controls& c = p.Win.Copy_Ctl;
    // Option 2 is the range method, which cannot carry the outer zone, so choosing it clears that
    // box and transfers nothing.
    if (index == 2) {
        c.Check1(2) = 0;
        return;
    }
    if (index != 0 && index != 1) return;
    const Transfer_Items items = Ticked_Items(p);
    // All four items count here, the outer zone included.
    if (!items.hashira && !items.kabe && !items.gaiku && !items.heya) {
        p.Dialog->message("転送項目が設定されていません!", Program_Title);
        return;
    }
    // Index 0 sends storey 0 to storey 1, and index 1 sends storey 1 to storey 0. Digit turns the
    // storey numbers into the question's full-width 1 and 2.
    const int s = index == 0 ? 0 : 1;
    const int t = Other_Storey(s);
    static const char* const Digit[] = {"１", "２"};
    const std::string q = std::string(Digit[s]) + "階データを" + Digit[t] + "階に一括転送しますか？";
    // Any answer other than Yes leaves both storeys unchanged.
    if (p.Dialog->question(q, Program_Title, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return;
    Transfer_Storey(p, s, t, items);
    Refresh_Editors(p);
}

void Copy_Data_Check_Up(Project& p) {
    Transfer_Controls& c = p.Win.Copy_Ctl;
    if (c.Check1(2) == 1 && c.Option1 == 2) {
        p.Dialog->message("範囲指定モードでは外区は転送できません！", Program_Title);
        c.Check1(2) = 0;
    }
}

}  // namespace tarvelo
