/*
 * Keeps the wind window's list as fixed 50 by 8 strings addressed from 1, and moves it to and from
 * one direction's stored rows (Mituke_N, Mituke_Row). Calc_Mituke_List rewrites each area cell and
 * the project's storey sums through the mituke_sum functions. The row and key operations change
 * only the list, so their effect reaches the project only through a later Store_Mituke_List.
 */
#include "wind/mituke_list.h"

#include <algorithm>

#include "base/numbers.h"
#include "files/file_items.h"
#include "wind/mituke_sum.h"

namespace tarvelo {

namespace {

void Check_Row(int r) {
    if (r < 1 || r > Mituke_Rows) throw Index_Error("wind row out of range");
}

void Check_Dir(int d) {
    if (d < 0 || d > 1) throw Index_Error("direction out of range");
}

// Fills the cells of a row from a text split at ","; a missing part leaves
// its cell, parts beyond the eighth are ignored.
void Fill_Row(Mituke_Cells& cells, std::string_view text) {
    // Each part is cleaned, so cells keep the no "," or line break rule; with three parts, cells
    // 1..3 change and cells 4..8 keep their text.
    const std::vector<std::string> parts = Split_Items(text);
    for (std::size_t i = 0; i < cells.size() && i < parts.size(); ++i) cells[i] = Clean_Cell(parts[i]);
}

}  // namespace

std::string& Mituke_List::cell(int r, int c) {
    if (c < 1 || c > Mituke_Cols) throw Index_Error("wind cell out of range");
    return row(r)[static_cast<std::size_t>(c - 1)];
}

const std::string& Mituke_List::cell(int r, int c) const {
    if (c < 1 || c > Mituke_Cols) throw Index_Error("wind cell out of range");
    return row(r)[static_cast<std::size_t>(c - 1)];
}

Mituke_Cells& Mituke_List::row(int r) {
    Check_Row(r);
    return rows[static_cast<std::size_t>(r - 1)];
}

const Mituke_Cells& Mituke_List::row(int r) const {
    Check_Row(r);
    return rows[static_cast<std::size_t>(r - 1)];
}

std::string Mituke_List::joined(int r) const {
    std::string s;
    for (int c = 1; c <= Mituke_Cols; ++c) {
        if (c > 1) s += ',';
        s += cell(r, c);
    }
    return s;
}

bool Mituke_List::empty_row(int r) const {
    const Mituke_Cells& cells = row(r);
    return std::all_of(cells.begin(), cells.end(), [](const std::string& t) { return t.empty(); });
}

std::string Clean_Cell(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char ch : text)
        if (ch != ',' && ch != '\r' && ch != '\n') s += ch;
    return s;
}

Mituke_List Load_Mituke_List(const Project& p, int d) {
    Check_Dir(d);
    Mituke_List list;
    // A stored count outside 0..50 is clamped, so a negative count loads nothing and no row past
    // 50 is read; rows above the count stay empty from the fresh list.
    const int n = std::clamp<int>(p.Mituke_N(d), 0, Mituke_Rows);
    for (int r = 1; r <= n; ++r) Fill_Row(list.row(r), p.Mituke_Row(d, r));
    return list;
}

void Store_Mituke_List(Project& p, int d, const Mituke_List& list) {
    Check_Dir(d);
    int n = 0;
    // Scans down from row 50 and stops at the first row with text, so empty rows in between are
    // still stored: with text only in rows 1 and 3 the count is 3 and row 2 is written as seven
    // commas; an all-empty list stores 0.
    for (int r = Mituke_Rows; r >= 1 && n == 0; --r)
        if (!list.empty_row(r)) n = r;
    p.Mituke_N(d) = static_cast<Integer>(n);
    for (int r = 1; r <= n; ++r) {
        std::string s;
        for (int c = 1; c <= Mituke_Cols; ++c) {
            if (c > 1) s += ',';
            s += Clean_Cell(list.cell(r, c));  // the area loses its thousands separators
        }
        p.Mituke_Row(d, r) = s;
    }
}

int Calc_Mituke_List(Project& p, int d, Mituke_List& list) {
    Check_Dir(d);
    // Both sums are zeroed here because Add_Mituke_Row only adds; all 50 rows are visited, since
    // the list may hold rows not yet stored.
    p.Mituke_Sum(d, 0) = 0.0f;
    p.Mituke_Sum(d, 1) = 0.0f;
    int upper = 0;
    for (int r = 1; r <= Mituke_Rows; ++r) {
        const std::string row = list.joined(r);
        // The old cell 8 in the joined row doesn't matter, as the area and storey are read from
        // fields 1 to 4 only.
        list.cell(r, 8) = Mituke_Area_Text(row);
        if (Add_Mituke_Row(p, d, row) == 1) ++upper;
    }
    return upper;
}

std::string Mituke_Panel(const Project& p, int d, int panel, int upper_rows) {
    Check_Dir(d);
    switch (panel) {
    case 1: return d == 0 ? "X方向" : "Y方向";
    case 2: return "見付面積(1階)= " + Format_Pattern(Mituke_1F(p, d), "#,##0.00") + " ㎡";
    case 3: {
        std::string s = "見付面積(2階)= " + Format_Pattern(Mituke_2F(p, d), "#,##0.00") + " ㎡";
        if (Mituke_One_Storey(p) && upper_rows > 0)
            s += "  (平屋のため2階の行 " + std::to_string(upper_rows) + " 行は計上していません)";
        return s;
    }
    default: throw Index_Error("status panel out of range");
    }
}

void Insert_Mituke_Row(Mituke_List& list, int c) {
    Check_Row(c);
    // Copies from the bottom up so each row is read before it is overwritten; the first copy, into
    // row 50, discards that row's old text.
    for (int i = Mituke_Rows - 1; i >= c; --i) list.row(i + 1) = list.row(i);
    list.row(c) = Mituke_Cells{};
}

bool Insert_Loses_Last(const Mituke_List& list) { return !list.empty_row(Mituke_Rows); }

void Delete_Mituke_Row(Mituke_List& list, int c) {
    Check_Row(c);
    for (int i = c; i < Mituke_Rows; ++i) list.row(i) = list.row(i + 1);
    list.row(Mituke_Rows) = Mituke_Cells{};
}

int Move_Mituke_Row(Mituke_List& list, int c, int step) {
    Check_Row(c);
    const int t = c + step;
    if (t < 1 || t > Mituke_Rows) return c;
    std::swap(list.row(c), list.row(t));
    return t;
}

std::string Copy_Mituke_Row(const Mituke_List& list, int c) { return list.joined(c); }

void Paste_Mituke_Row(Mituke_List& list, int c, std::string_view clip) {
    Check_Row(c);
    // With no line break, find_first_of gives npos and the whole text is taken as the line.
    const std::string_view line = clip.substr(0, clip.find_first_of("\r\n"));
    if (!line.empty()) Fill_Row(list.row(c), line);
}

Mituke_Cell_Pos Mituke_Key_Move(Mituke_Cell_Pos at, Mituke_Key key) {
    at.row = std::clamp(at.row, 1, Mituke_Rows);
    at.col = std::clamp(at.col, 1, Mituke_Cols);
    switch (key) {
    case Mituke_Key::Enter:
        // Enter passes over cell 8, the computed area: from cell 7 or 8 it goes to cell 1 of the
        // next row, and on row 50 it goes to cell 1 of the same row.
        if (at.col >= 7) {
            at.col = 1;
            if (at.row < Mituke_Rows) ++at.row;
        } else {
            ++at.col;
        }
        break;
    case Mituke_Key::Up:
        if (at.row > 1) --at.row;
        break;
    case Mituke_Key::Down:
        if (at.row < Mituke_Rows) ++at.row;
        break;
    }
    return at;
}

}  // namespace tarvelo
