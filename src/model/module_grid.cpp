/*
 * Keeps each span width in Moju_X/Moju_Y and its Grid1 cell text in step, through typed cells, a
 * bulk setting and a find-and-replace, and computes cell movement and scrolling of the grid. Width
 * picks the table by column, Put writes table and cell together, and each path that changes widths
 * notifies module_grid_changed and then calls Refresh_Editors. Bulk_Set_Module and Replace_Module
 * open an Edit_Step but take its snapshot only once a write is certain; Write_Module_Cell takes
 * none.
 */
#include "model/module_grid.h"

#include <cmath>

#include "base/numbers.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

Single& Width(Project& p, int row, int col) { return col == 1 ? p.Moju_X(row) : p.Moju_Y(row); }

// Both the width and its cell.
void Put(Project& p, int row, int col, Single v) {
    Width(p, row, col) = v;
    // The cell shows Plain_Single of the value, so bulk and replaced widths are formatted alike
    // whatever text was typed.
    p.Lists.Grid1(row, col) = Plain_Single(v);
}

}  // namespace

Cell_Write Write_Module_Cell(Project& p, int row, int col, const std::string& text) {
    if (row < 1 || row > 50 || col < 1 || col > 2) throw Index_Error("module cell out of range");
    // A width of 0 or less folds the grid back on itself; a width beyond the
    // largest span puts the plan out of reach of any screen.
    if (!Is_Number_Text(text)) return Cell_Write::Refused;
    auto v = To_Single(Val(text));
    // !(v > 0) also refuses a NaN value, for which every comparison is false.
    if (!v || !(*v > 0.0f) || *v > Max_Module_Width) return Cell_Write::Refused;
    std::string& cell = p.Lists.Grid1(row, col);
    Single& width = Width(p, row, col);
    // Compared with the typed text, so "910.0" over a cell "910" of the same width still writes.
    if (cell == text && width == *v) return Cell_Write::Unchanged;
    cell = text;
    width = *v;
    p.Koushin_Flag = 1;
    p.Notify->module_grid_changed();
    Refresh_Editors(p);
    return Cell_Write::Written;
}

bool Bulk_Set_Module(Project& p) {
    Edit_Step step(p);
    auto answer = p.Dialog->input_box("ﾓｼﾞｭｰﾙを指定してください", "全てのﾓｼﾞｭｰﾙを一括して設定します", "");
    // A cancel gives 0 and a text beyond Single range gives infinity; both fail the 400..2000
    // check.
    const Single w = answer ? To_Single(Val(*answer)).value_or(INFINITY) : 0.0f;
    if (w < 400.0f || w > 2000.0f) {
        p.Dialog->message("入力エラーです", Program_Title);
        return false;
    }
    // The snapshot comes after the check, so a refused input leaves no undo step.
    step.before_write();
    for (int i = 1; i <= 50; ++i) {
        Put(p, i, 1, w);
        Put(p, i, 2, w);
    }
    p.Notify->module_grid_changed();
    Refresh_Editors(p);
    return true;
}

int Replace_Module(Project& p, const std::string& find_text, const std::string& repl_text, bool x_ticked,
                   bool y_ticked) {
    Edit_Step step(p);
    // Texts beyond the range of a Single read as infinite: no width equals
    // such a search, and such a replacement is refused below.
    const Single f = To_Single(Val(find_text)).value_or(INFINITY);
    const Single r = To_Single(Val(repl_text)).value_or(INFINITY);
    // Checked before the equality test, so an out-of-range replacement is reported even when it
    // equals the search.
    if (r < 50.0f || r > Max_Module_Width) {
        p.Dialog->message("置換値が適切でありません", Program_Title);
        return 0;
    }
    if (f == r) {
        p.Dialog->message("検索と置換値が同じです", Program_Title);
        return 0;
    }
    int n = 0;
    for (int col = 1; col <= 2; ++col) {
        if (!(col == 1 ? x_ticked : y_ticked)) continue;
        for (int i = 1; i <= 50; ++i) {
            // Exact float equality: "910" finds a width of 910 but not 910.5; an infinite search
            // finds nothing.
            if (Width(p, i, col) != f) continue;
            // Reached only on a match, so a search with no hits takes no snapshot.
            step.before_write();
            Put(p, i, col, r);
            ++n;
        }
    }
    if (n > 0) {
        p.Notify->module_grid_changed();
        p.Dialog->message(std::to_string(n) + "個所置き換えました", Program_Title);
        Refresh_Editors(p);
    } else {
        p.Dialog->message("置換個所はありません", Program_Title);
    }
    return n;
}

Grid_Cell Module_Key_Move(Grid_Cell at, Nav_Key key) {
    switch (key) {
    case Nav_Key::Enter:
        if (at.col > 1) {
            at.col = 1;
            if (at.row < 50) ++at.row;
        } else {
            at.col = 2;
        }
        break;
    case Nav_Key::Up:
        if (at.row > 1) --at.row;
        break;
    case Nav_Key::Down:
        if (at.row < 50) ++at.row;
        break;
    }
    return at;
}

int Module_Scroll_Top(int top, int row) {
    // Keeps the current row within 15 visible rows from top: top 1 and row 20 give top 6; row 3
    // keeps top 1.
    if (row - top > 14) return row - 14;
    if (row < top) return row;
    return top;
}

}  // namespace tarvelo
