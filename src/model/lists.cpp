/*
 * Writes typed text into the wall-list and floor-list grids and into the project tables together,
 * maps framing-kind picker entries to codes and back, moves the current cell on keys and ends the
 * "入力更新" step. Every cell write ends in Store, which compares text and value first, so a repeated
 * write returns Unchanged and neither marks the project nor notifies. Multiplier and ceiling
 * height pass Range_Accepted, then One_Decimal, then Cell_Single before Store. A picker choice
 * goes Picker_Follows_Row -> Choose_Jiku_Type -> Write_List_Cell column 2, the same path as typed
 * text.
 */
#include "model/lists.h"

#include <array>
#include <cctype>

#include "base/numbers.h"
#include "model/undo_ring.h"

namespace tarvelo {

namespace {

// One picker line: the text shown and the framing-kind code written when it is chosen.
struct Picker_Entry {
    const char* text;
    Integer code;
};

// The position of each entry is the index Jiku_Type_Entry_Of returns, so reordering entries
// requires changing its offsets too.
constexpr std::array<Picker_Entry, Jiku_Type_Entry_Count> Picker{{
    {"S-15x90(9φ)以上", 1},
    {"S-30x90以上", 2},
    {"S-45x90以上", 3},
    {"S-90x90以上", 4},
    {"W-15x90以上", 11},
    {"W-30x90以上", 12},
    {"W-45x90以上", 13},
    {"W-90x90以上", 14},
    {"面材(構造合板等)", 20},
    {"面材+S-15x90以上", 21},
    {"面材+S-30x90以上", 22},
    {"面材+S-45x90以上", 23},
    {"面材+S-90x90以上", 24},
    {"面材+W-15x90以上", 31},
    {"面材+W-30x90以上", 32},
    {"面材+W-45x90以上", 33},
    {"面材+W-90x90以上", 34},
    {"その他", 0},
}};

// Entries outside 0..17 throw before the array is indexed.
const Picker_Entry& Entry(int entry) {
    if (entry < 0 || entry >= Jiku_Type_Entry_Count) throw Index_Error("framing-kind entry out of range");
    return Picker[static_cast<std::size_t>(entry)];
}

Table<std::string, Upto<10>, Upto<3>>& Grid_Of(Project& p, List_Kind list) {
    return list == List_Kind::Jiku ? p.Lists.Grid_J : p.Lists.Grid_F;
}

// The text a multiplier or ceiling-height cell shows: a number with one
// decimal, any other text as it stands.
std::string One_Decimal(const std::string& text) {
    // Only texts Is_Number_Text accepts are reformatted: "2" becomes "2.0", while "abc" stays
    // "abc".
    if (!Is_Number_Text(text)) return text;
    return Format_Pattern_Double(Val(text), "0.0");
}

// Stores cell text and value together; reports whether anything changed.
template <typename T>
Cell_Write Store(Project& p, std::string& cell, std::string text, T& slot, T value) {
    // Text and value must both match for Unchanged; the same text over a different stored value
    // still writes and marks the project.
    if (cell == text && slot == value) return Cell_Write::Unchanged;
    cell = std::move(text);
    slot = value;
    p.Koushin_Flag = 1;
    p.Notify->lists_changed();
    return Cell_Write::Written;
}

// A text read as a Single; nullopt (after a message) when it cannot be held.
std::optional<Single> Cell_Single(Project& p, const std::string& text) {
    // Val reads the text as a double; when it does not fit a Single the message is shown and the
    // caller refuses the write.
    auto v = To_Single(Val(text));
    if (!v) p.Dialog->message("数値が大きすぎます", Program_Title);
    return v;
}

// The range check of the multiplier and the ceiling height.
bool Range_Accepted(Project& p, const std::string& text) {
    // The check reads the raw text, before One_Decimal, so "-0.1" and "6" both ask the question.
    const double v = Val(text);
    if (v >= 0.0 && v <= 5.0) return true;
    return p.Dialog->question(Range_Question, Program_Title, false, Answer::Yes) == Answer::Yes;
}

// Range question, then formatting, then conversion of the formatted text, so the stored value is
// read from exactly what the cell shows.
Cell_Write Write_Ranged(Project& p, std::string& cell, const std::string& text, Single& slot) {
    if (!Range_Accepted(p, text)) return Cell_Write::Refused;
    std::string shown = One_Decimal(text);
    auto v = Cell_Single(p, shown);
    if (!v) return Cell_Write::Refused;
    return Store(p, cell, std::move(shown), slot, *v);
}

}  // namespace

const char* Jiku_Type_Entry_Text(int entry) { return Entry(entry).text; }

Integer Jiku_Type_Entry_Code(int entry) { return Entry(entry).code; }

// Each offset is code minus entry, following the Picker order: 11 - 7 = 4 is "W-15x90以上", 22 - 12
// = 10 is "面材+S-30x90以上", 33 - 18 = 15 is "面材+W-45x90以上".
int Jiku_Type_Entry_Of(int code) {
    if (code >= 1 && code <= 4) return code - 1;
    if (code >= 11 && code <= 14) return code - 7;
    if (code == 20 || (code >= 25 && code <= 29)) return 8;
    if (code >= 21 && code <= 24) return code - 12;
    if (code >= 31 && code <= 34) return code - 18;
    return 17;
}

// Walks the text once with index i; each part advances i only over what it accepts, and the text
// is a number only when i reaches the end. " -.5e3 " passes; "." fails (no digit), "1e" fails
// (exponent without digits), "1 2" fails (text left after the blanks).
bool Is_Number_Text(std::string_view t) {
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    };
    auto digits = [&] {
        std::size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i - start;
    };
    blanks();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t n = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += digits();
    }
    if (n == 0) return false;
    // D and d count as exponent letters as well as E and e, so "1D3" passes.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    blanks();
    return i == t.size();
}

Cell_Write Write_List_Cell(Project& p, List_Kind list, int r, int c, const std::string& text) {
    if (r < 1 || r > 10 || c < 1 || c > 3) throw Index_Error("list cell out of range");
    std::string& cell = Grid_Of(p, list)(r, c);
    if (list == List_Kind::Jiku) {
        switch (c) {
        case 1: return Store(p, cell, text, p.Jiku_Name(r), text);
        // The cell keeps the typed text while the table gets the Integer, 0 when To_Integer_Or
        // cannot give one.
        case 2: return Store(p, cell, text, p.Jiku_Type(r), To_Integer_Or(Val(text), 0));
        default: return Write_Ranged(p, cell, text, p.Kabe_Bairitu(r));
        }
    }
    switch (c) {
    case 1: return Store(p, cell, text, p.Yuka_Type_Name(r), text);
    case 2: {
        // Weight has no range question and no reformatting: the typed text stays in the cell as it
        // is.
        auto v = Cell_Single(p, text);
        if (!v) return Cell_Write::Refused;
        return Store(p, cell, text, p.Yuka_Type_Weight(r), *v);
    }
    default: return Write_Ranged(p, cell, text, p.Yuka_Type_Height(r));
    }
}

Cell_Write Choose_Jiku_Type(Project& p, int r, int entry) {
    // Plain_Integer makes the code text, so a chosen entry can come back Unchanged like a retyped
    // cell.
    return Write_List_Cell(p, List_Kind::Jiku, r, 2, Plain_Integer(Jiku_Type_Entry_Code(entry)));
}

int Picker_Follows_Row(Project& p, int r, int shown_entry) {
    // A stored 27 gives entry 8; if the picker showed another entry, code 20 is written through
    // Choose_Jiku_Type.
    const int entry = Jiku_Type_Entry_Of(p.Jiku_Type(r));
    if (entry != shown_entry) Choose_Jiku_Type(p, r, entry);
    return entry;
}

int List_Last_Row(List_Kind list) { return list == List_Kind::Jiku ? 9 : 10; }

Grid_Cell List_Key_Move(List_Kind list, Grid_Cell at, Nav_Key key) {
    const int last = List_Last_Row(list);
    switch (key) {
    case Nav_Key::Enter:
        // On column 3 of the last row Enter wraps to column 1 of that row: wall list (9, 3) -> (9,
        // 1).
        if (at.col < 3) {
            ++at.col;
        } else {
            at.col = 1;
            if (at.row < last) ++at.row;
        }
        break;
    case Nav_Key::Up:
        if (at.row > 1) --at.row;
        break;
    case Nav_Key::Down:
        if (at.row < last) ++at.row;
        break;
    }
    return at;
}

// The result holds references into p.Win, so writes through it change the remembered highlight; it
// must not outlive p.
List_Highlight Highlight_Of(Project& p, List_Kind list) {
    Window_State& l = p.Win;
    if (list == List_Kind::Jiku) return {l.Grid_J_Hl_Col, l.Grid_J_Hl_Row, l.Grid_J_Focus_Row};
    return {l.Grid_F_Hl_Col, l.Grid_F_Hl_Row, l.Grid_F_Focus_Row};
}

void Update_List_Input(Project& p, List_Kind list) {
    Edit_Step step(p);
    // The snapshot is taken unconditionally, before the refreshes, because the cell writes took
    // none.
    step.before_write();
    if (list == List_Kind::Jiku) Refresh_Editors(p);
    else p.Notify->plan_changed();
    if (p.Ctl.Rt_Chk) p.Notify->realtime_check_due(p);
}

void Choose_List_Swatch(Project& p, List_Kind list, int i) {
    if (i < 0 || i > 8) throw Index_Error("swatch out of range");
    if (list == List_Kind::Jiku) p.Order->plan_wall_type_click(i);
    else p.Order->plan_room_type_click(i);
}

}  // namespace tarvelo
