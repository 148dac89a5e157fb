#include "editors/module_edit.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "calc/geometry.h"
#include "editors/grid_shift.h"
#include "editors/module_palette.h"
#include "model/overview.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

int Count_Of(const Project& p, int dir) { return dir == 0 ? p.Grid_NX : p.Grid_NY; }

void Check_Dir(int dir) {
    if (dir < 0 || dir > 1) throw Index_Error("grid axis out of range");
}

// Shows why span h cannot be split; true when it can.
bool Split_Allowed(Project& p, int dir, int h) {
    const std::optional<std::string> why = Split_Refusal(p, dir, h);
    if (why) p.Dialog->message(*why, Program_Title);
    return !why;
}

// What lies on line 50 of axis dir, as the refusal names it ("1階の外区の頂点",
// "2階の部屋の角", joined with "と"); empty when nothing does.
std::string Things_On_Last_Line(const Project& p, int dir) {
    bool on[2][2] = {};  // [storey][vertex]
    For_Each_Grid_Index_Of(p, dir, [&](int fl, bool vertex, Integer i) { on[fl][vertex] = on[fl][vertex] || i == 50; });
    std::string names;
    for (int fl = 0; fl <= 1; ++fl)
        for (bool vertex : {true, false}) {
            if (!on[fl][vertex]) continue;
            if (!names.empty()) names += "と";
            names += std::to_string(fl + 1) + "階の" + (vertex ? "外区の頂点" : "部屋の角");
        }
    return names;
}

// Mode 3: span h becomes two spans of its width; before line 0 a span of 1000 mm.
void Insert_Input(Project& p, int dir, int h) {
    if (!Split_Allowed(p, dir, h)) return;
    const Single v = h == 0 ? 1000.0f : Grid_Width(p, dir, h);
    Split_Span(p, dir, h, v, v);
}

// Mode 4: span h divided by the widths the user types.
bool Divide_Input(Project& p, int dir, int h) {
    if (h == 0) return false;
    if (!Split_Allowed(p, dir, h)) return false;
    const Single v = Grid_Width(p, dir, h);
    const std::string side = dir == 0 ? "左" : "下";
    const std::string prompt = "分割長さ(" + side + "側)の入力 = L\r\n任意指定 = L1,L2";
    const std::string title = "元長さ=" + Shown_Single(v) + "からの分割";
    const std::string answer = p.Dialog->input_box(prompt, title, Shown_Single(v / 2.0f)).value_or("");
    const std::optional<Division> d = Read_Division(answer, v);
    if (!d) return false;
    Split_Span(p, dir, h, d->U, d->w);
    return true;
}

// Mode 7: a new width for span h, asked again until it lies in 50..99000.
bool Change_Input(Project& p, int dir, int h) {
    if (h == 0) return false;
    const std::string a = dir == 0 ? "X" : "Y";
    std::string shown = Shown_Single(Grid_Width(p, dir, h));
    for (;;) {
        const std::string prompt = a + std::to_string(h - 1) + "-" + a + std::to_string(h) + " = " + shown;
        const std::string answer = p.Dialog->input_box(prompt, "モジュール変更", shown).value_or("");
        if (answer.empty()) return false;
        const double typed = Val(answer);
        const std::optional<Single> v = To_Single(typed);
        if (v && *v >= 50.0f && *v <= 99000.0f) {
            Change_Span(p, dir, h, *v);
            return true;
        }
        // A number beyond the range of a width is shown as it was read.
        shown = v ? Shown_Single(*v) : Double_Text(typed);
        p.Dialog->message("値が適切でありません\r\n" + shown, Program_Title);
    }
}

// Mode 9, one axis: a new line at the palette's distance from line `from`,
// when that direction is ticked and the point falls inside a span.
void Place_Line(Project& p, int dir, int from) {
    Moju_Palette_Controls& c = p.Moju_Ctl;
    if (!c.Check1(dir)) return;
    const std::optional<Single> d = To_Single(Val(c.Text1(dir)));
    if (!d) return;
    const Table<Single, Upto<50>>& grid = dir == 0 ? p.Grid_X : p.Grid_Y;
    // A negative DY never places a line inside Y span 1.
    const std::optional<int> h = Span_At_Distance(grid, from, *d, dir == 0 ? 0 : 1);
    if (!h) return;
    const Single t = grid(from) + *d;
    const Single U = t - grid(*h - 1);
    const Single w = Grid_Width(p, dir, *h) - U;
    // A point on an existing line adds none.
    if (U == 0.0f || w == 0.0f) return;
    if (!Split_Allowed(p, dir, *h)) return;
    Split_Span(p, dir, *h, U, w);
    // The origin stays on the same line of the building.
    const int origin = dir == 0 ? c.HScroll1 : c.VScroll1;
    if (origin >= *h) Set_Moju_Origin(p, dir, origin + 1);
}

bool Coordinate_Input(Project& p, const Plan_Click& c) {
    Integer i = 0, j = 0;
    Pick_Grid_Point(p, c.x, c.y, i, j);
    if (c.button != Button_Left) {
        Set_Moju_Origin(p, 0, i);
        Set_Moju_Origin(p, 1, j);
        return true;
    }
    Place_Line(p, 0, i);
    Place_Line(p, 1, j);
    return true;
}

}  // namespace

std::optional<std::string> Split_Refusal(const Project& p, int dir, int h) {
    Check_Dir(dir);
    if (Count_Of(p, dir) >= 50) return Grid_Full_Message;
    if (h < 0 || h > 49) return Grid_End_Message;
    if (Grid_Shift_Fits(p, dir, h, 1)) return std::nullopt;
    const std::string line = (dir == 0 ? "X" : "Y") + std::string("50");
    return Things_On_Last_Line(p, dir) + "が" + line + "の線上にあるため、ﾓｼﾞｭｰﾙを追加できません。";
}

bool Split_Span(Project& p, int dir, int h, Single U, Single w) {
    Edit_Step step(p);
    if (!Can_Split_Span(p, dir, h)) return false;
    step.before_write();
    Shift_Grid_Lines(p, dir, h, 1);
    // The walls along the divided span lie on both halves.
    for (int fl = 0; fl <= 1; ++fl)
        for (int q = 0; q <= 51; ++q) Grid_Wall_Along(p, fl, dir, h + 1, q) = Grid_Wall_Along(p, fl, dir, h, q);
    Set_Grid_Width(p, dir, h, U);
    Set_Grid_Width(p, dir, h + 1, w);
    p.Notify->module_grid_changed();
    Set_HScroll(p, dir, Count_Of(p, dir) + 1);
    return true;
}

void Delete_Span(Project& p, int dir, int h, bool snapshot) {
    Check_Dir(dir);
    if (h < 1 || h > 51) throw Index_Error("span out of range");
    Edit_Step step(p);
    if (snapshot) step.before_write();
    // The joined line keeps the larger column code of the two lines.
    Table<Integer, Upto<1>, Upto<50>> joined;
    if (h <= 50)
        for (int fl = 0; fl <= 1; ++fl)
            for (int q = 0; q <= 50; ++q)
                joined(fl, q) = std::max(Grid_Column(p, fl, dir, h - 1, q), Grid_Column(p, fl, dir, h, q));
    Shift_Grid_Lines(p, dir, h, -1);
    if (h <= 50)
        for (int fl = 0; fl <= 1; ++fl)
            for (int q = 0; q <= 50; ++q) Grid_Column(p, fl, dir, h - 1, q) = joined(fl, q);
    const int count = Count_Of(p, dir);
    if (count >= 3) Set_HScroll(p, dir, count - 1);
}

bool Merge_Spans(Project& p, int dir, int L) {
    Check_Dir(dir);
    Edit_Step step(p);
    if (L <= 0 || L == Count_Of(p, dir) || L >= 50) return false;
    step.before_write();
    Set_Grid_Width(p, dir, L, Grid_Width(p, dir, L) + Grid_Width(p, dir, L + 1));
    Delete_Span(p, dir, L + 1, false);
    return true;
}

void Change_Span(Project& p, int dir, int h, Single v) {
    Check_Dir(dir);
    Edit_Step step(p);
    step.before_write();
    Set_Grid_Width(p, dir, h, v);
    p.Notify->module_grid_changed();
}

std::optional<Division> Read_Division(const std::string& answer, Single v) {
    if (answer.empty()) return std::nullopt;
    const std::size_t comma = answer.find(',');
    std::optional<Single> U, w;
    if (comma == std::string::npos || comma == 0) {
        U = To_Single(Val(answer));
        if (U) w = v - *U;
    } else {
        U = To_Single(Val(answer.substr(0, comma)));
        w = To_Single(Val(answer.substr(comma + 1)));
    }
    if (!U || !w || !(*U >= 50.0f && *w >= 50.0f)) return std::nullopt;
    return Division{*U, *w};
}

std::optional<int> Span_At_Distance(const Table<Single, Upto<50>>& grid, int from, Single d, int lowest) {
    const Single t = grid(from) + d;
    if (d >= 0.0f) {
        for (int k = from; k <= 39; ++k)
            if (t < grid(k + 1)) return k + 1;
    } else {
        for (int k = from; k >= lowest; --k)
            if (t > grid(k)) return k + 1;
    }
    return std::nullopt;
}

bool Module_Input(Project& p, const Plan_Click& c, int mode) {
    if (mode == 9) return Coordinate_Input(p, c);
    if (c.button != Button_Left) return true;
    Integer dir = 0, line = 0, h = 0;
    Pick_Kabe(p, c.x, c.y, dir, line, h);
    switch (mode) {
        case 3: Insert_Input(p, dir, h); return true;
        case 4: return Divide_Input(p, dir, h);
        case 5:
            if (h == 0) return false;
            Delete_Span(p, dir, h, true);
            return true;
        case 7: return Change_Input(p, dir, h);
        // The spans on both sides of the nearest line, which runs across axis 1 - dir.
        case 8: return Merge_Spans(p, 1 - dir, line);
        default: return true;
    }
}

}  // namespace tarvelo
