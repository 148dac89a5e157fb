/*
 * Builds the project file as UTF-8 lines and then as CP932 bytes with CR LF line ends.
 * Project_File_Lines writes the version line, then hands one Writer to each section helper in a
 * fixed order: overview boxes, module rows, wall list, column and wall codes, zones, backgrounds,
 * floor list, rooms, then weights and wind rows. The helpers only read the project and append
 * lines. Counts of zones, rooms and wind rows are clamped to fixed ranges before they are written,
 * so a count line always matches the rows that follow it.
 */
#include "files/project_file_write.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "files/file_items.h"
#include "model/program_version.h"
#include "model/project.h"
#include "base/text.h"

namespace tarvelo {

namespace {

// Keys of the eight 1/4-zone boxes: storey 1 then 2, zones X1, X2, Y1, Y2.
const char* const Zone_Keys[8] = {"Z1-X1", "Z1-X2", "Z1-Y1", "Z1-Y2", "Z2-X1", "Z2-X2", "Z2-Y1", "Z2-Y2"};

// Collects the file's lines in the order written; take hands them over by move, so it belongs at
// the end, once.
class Writer {
public:
    void line(std::string text) { lines_.push_back(std::move(text)); }
    // key + items joined by "," (n items, n - 1 separators).
    void list(const std::string& key, const std::vector<std::string>& items) {
        // With no items the line is the key alone, as "<1F>=" for a storey without zone vertices;
        // with an empty key it is the items alone, as for room lines.
        std::string s = key;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (k > 0) s += ',';
            s += items[k];
        }
        lines_.push_back(std::move(s));
    }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// Parts joined into one text.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto part : parts) s += part;
    return s;
}

// The lower bound is applied first, so when hi is below lo the result is hi.
int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Writes the office, designer and title lines, two storey-option truth lines (階数1 true for KAI_Opt
// 0, 階数2 for 1, both false otherwise), then the 35 boxes in the order Project_File_Data::Boxes
// lists them.
void Write_Overview(const Project& p, Writer& w) {
    const Tatemono_Gaiyou& g = p.Gaiyou;
    w.line("事務所名=" + Line_Text(g.Title_Jimusyo));
    w.line("設計者名=" + Line_Text(g.Title_Sekkeisya));
    w.line("物件名=" + Line_Text(g.Title));
    w.line("階数1=" + Truth_Text(p.Ctl.KAI_Opt == 0));
    w.line("階数2=" + Truth_Text(p.Ctl.KAI_Opt == 1));
    w.line("ﾓｼﾞｭｰﾙ数X=" + Line_Text(g.MJ_Count(0)));
    w.line("ﾓｼﾞｭｰﾙ数Y=" + Line_Text(g.MJ_Count(1)));
    w.line("床面積1=" + Line_Text(g.YukaMenseki(0)));
    w.line("床面積2=" + Line_Text(g.YukaMenseki(1)));
    w.line("地震係数1=" + Line_Text(g.JisinKeisuu(0)));
    w.line("地震係数2=" + Line_Text(g.JisinKeisuu(1)));
    w.line("見付面積1-X=" + Line_Text(g.MitukeMenseki(0)));
    w.line("見付面積1-Y=" + Line_Text(g.MitukeMenseki(1)));
    w.line("見付面積2-X=" + Line_Text(g.MitukeMenseki(2)));
    w.line("見付面積2-Y=" + Line_Text(g.MitukeMenseki(3)));
    w.line("風圧係数=" + Line_Text(g.HuuatuKeisuu));
    // Zone z takes its key from Zone_Keys, so z 0 writes "地震係数Z1-X1=" and z 7 writes "物置面積Z2-Y2=".
    for (int z = 0; z < 8; ++z) w.line(std::string("地震係数") + Zone_Keys[z] + "=" + Line_Text(g.ZoonKeisuu(z)));
    for (int z = 0; z < 8; ++z) w.line(std::string("床面積") + Zone_Keys[z] + "=" + Line_Text(g.ZoonMenkeki(z)));
    for (int z = 0; z < 8; ++z) w.line(std::string("物置面積") + Zone_Keys[z] + "=" + Line_Text(g.MonookiMenkeki(z)));
}

// Two lines of 50 items each, rows 1..50 of the X and Y module columns, each item built by
// Single_Cell_Item from the grid cell and the module width.
void Write_Modules(const Project& p, Writer& w) {
    std::vector<std::string> xs, ys;
    for (int r = 1; r <= 50; ++r) {
        xs.push_back(Single_Cell_Item(p.Lists.Grid1(r, 1), p.Moju_X(r)));
        ys.push_back(Single_Cell_Item(p.Lists.Grid1(r, 2), p.Moju_Y(r)));
    }
    w.list("ﾓｼﾞｭｰﾙX通り=", xs);
    w.list("ﾓｼﾞｭｰﾙY通り=", ys);
}

// Ten lines, rows 1..10, each with three items: the name cell as text, the type as an Integer item
// and the wall multiplier as a Single item.
void Write_Wall_List(const Project& p, Writer& w) {
    for (int k = 1; k <= 10; ++k) {
        w.list("軸組リストNo." + Plain_Integer(k) + "=",
               {Item_Text(p.Lists.Grid_J(k, 1)), Integer_Cell_Item(p.Lists.Grid_J(k, 2), p.Jiku_Type(k)),
                Single_Cell_Item(p.Lists.Grid_J(k, 3), p.Kabe_Bairitu(k))});
    }
}

// key + the 51 codes code(0) .. code(50), joined by ",", each with at least
// min_digits digits (the minus sign in front): Plain_Integer for 1,
// Two_Digit for 2. Built in place: these lines are most of a file.
template <typename Code>
std::string Code_Line(std::string key, int min_digits, Code code) {
    // Room for about four characters per code, a comma and up to three digits, so the 51 appends
    // seldom reallocate.
    key.reserve(key.size() + 51 * 4);
    for (int k = 0; k <= 50; ++k) {
        if (k > 0) key += ',';
        const int v = code(k);
        if (v < 0) key += '-';
        char digits[8];
        int n = 0;
        // The magnitude is negated in unsigned arithmetic, digits are collected lowest first and
        // copied back reversed, and the loop runs at least min_digits times: v -7 with min_digits
        // 2 gives "-07", 0 gives "00", 123 with min_digits 1 gives "123".
        for (unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v); u > 0 || n < min_digits;
             u /= 10)
            digits[n++] = static_cast<char>('0' + u % 10);
        while (n > 0) key += digits[--n];
    }
    return key;
}

// Columns come first, storey 2 before storey 1, one line per row j from 50 down to 0, such as
// "<2F-07>=", holding Hashira(fl, i, j) for i 0..50. Walls follow, again storey 2 first: 51 X
// lines of Kabe(fl, 0, i, j) keyed by j, then 51 Y lines of Kabe(fl, 1, i, j) keyed by i. Wall
// codes are padded to two digits, column codes to one.
void Write_Columns_And_Walls(const Project& p, Writer& w) {
    w.line("柱セット");
    for (int fl = 1; fl >= 0; --fl) {
        std::string n = Plain_Integer(fl + 1);
        for (int j = 50; j >= 0; --j)
            w.line(Code_Line(Cat({"<", n, "F-", Two_Digit(j), ">="}), 1,
                             [&](int i) { return p.Hashira(fl, i, j); }));
    }
    w.line("軸組セット");
    for (int fl = 1; fl >= 0; --fl) {
        std::string n = Plain_Integer(fl + 1);
        for (int j = 0; j <= 50; ++j)
            w.line(Code_Line(Cat({"<", n, "F-X", Two_Digit(j), ">="}), 2,
                             [&](int i) { return p.Kabe(fl, 0, i, j); }));
        for (int i = 0; i <= 50; ++i)
            w.line(Code_Line(Cat({"<", n, "F-Y", Two_Digit(i), ">="}), 2,
                             [&](int j) { return p.Kabe(fl, 1, i, j); }));
    }
}

void Write_Zones(const Project& p, Writer& w) {
    for (int fl = 1; fl >= 0; --fl) {
        std::string n = Plain_Integer(fl + 1);
        // A zone holds at most 49 vertices: the two slots after it take the
        // closing copies.
        int count = Clamp(p.Gaiku_N(fl), 0, 49);
        // A count line comes first, then one line of vertex pairs such as "<1F>=(03,05),(10,05)".
        // A negative count writes 0 and an empty list line.
        w.line(Cat({"外区", n, "F-Max=", Plain_Integer(count)}));
        std::vector<std::string> items;
        for (int v = 0; v < count; ++v)
            items.push_back(Cat({"(", Two_Digit(p.Gaiku_X(fl, v)), ",", Two_Digit(p.Gaiku_Y(fl, v)), ")"}));
        w.list(Cat({"<", n, "F>="}), items);
    }
}

// Unlike the other sections, storey 1 comes first. Each storey writes its file path line, then its
// X and Y offsets under keys with spaces around "=".
void Write_Backgrounds(const Project& p, Writer& w) {
    w.line("背景設定");
    for (int fl = 0; fl <= 1; ++fl) {
        std::string n = Plain_Integer(fl + 1);
        const Haikeizu& h = p.Haikei(fl);
        w.line(Line_Text(h.Haikei_File));
        w.line(Cat({"Off_X(", n, "F) = ", Plain_Single(h.Haikei_Off_X)}));
        w.line(Cat({"Off_Y(", n, "F) = ", Plain_Single(h.Haikei_Off_Y)}));
    }
}

// Ten lines, rows 1..10: the name cell, the weight and the height, the last two as Single items.
void Write_Floor_List(const Project& p, Writer& w) {
    for (int k = 1; k <= 10; ++k) {
        w.list("床リストNo." + Plain_Integer(k) + "=",
               {Item_Text(p.Lists.Grid_F(k, 1)), Single_Cell_Item(p.Lists.Grid_F(k, 2), p.Yuka_Type_Weight(k)),
                Single_Cell_Item(p.Lists.Grid_F(k, 3), p.Yuka_Type_Height(k))});
    }
}

// Storey 2 first. The count line, clamped to 0..101, is followed by one key-less line per room:
// the name, the type and the corners X1, Y1, X2, Y2 as plain integers.
void Write_Rooms(const Project& p, Writer& w) {
    w.line("部屋設定");
    for (int fl = 1; fl >= 0; --fl) {
        int count = Clamp(p.Room_Count(fl), 0, 101);
        w.line(Plain_Integer(fl + 1) + "階 部屋数 = " + Plain_Integer(count));
        for (int r = 0; r < count; ++r) {
            w.list("", {Item_Text(p.Room_Name(fl, r)), Plain_Integer(p.Room_Type(fl, r)),
                        Plain_Integer(p.Room_X1(fl, r)), Plain_Integer(p.Room_Y1(fl, r)),
                        Plain_Integer(p.Room_X2(fl, r)), Plain_Integer(p.Room_Y2(fl, r))});
        }
    }
}

// The two weight texts are followed by the D_Chk(3) flag as 1 or 0. The wind section writes both
// floor heights, then both row counts, each clamped to 0..50, before any row, then the X rows and
// after them the Y rows.
void Write_Weights_And_Wind(const Project& p, Writer& w) {
    w.line("階重み付け");
    w.line(Line_Text(p.Gaiyou.Omomi(0)));
    w.line(Line_Text(p.Gaiyou.Omomi(1)));
    w.line(Printed_Integer(p.Ctl.D_Chk(3) ? 1 : 0));
    w.line("見付面積算定");
    w.line(Printed_Single(p.Floor_Height(0)));
    w.line(Printed_Single(p.Floor_Height(1)));
    int nx = Clamp(p.Mituke_N(0), 0, 50);
    int ny = Clamp(p.Mituke_N(1), 0, 50);
    w.line(Printed_Integer(nx));
    w.line(Printed_Integer(ny));
    for (int r = 1; r <= nx; ++r) w.line(Line_Text(p.Mituke_Row(0, r)));
    for (int r = 1; r <= ny; ++r) w.line(Line_Text(p.Mituke_Row(1, r)));
}

}  // namespace

std::vector<std::string> Project_File_Lines(const Project& p) {
    Writer w;
    // The first line carries the program version. The calls below fix the file's section order.
    w.line("Ver. = " + Version_Text());
    Write_Overview(p, w);
    Write_Modules(p, w);
    Write_Wall_List(p, w);
    Write_Columns_And_Walls(p, w);
    Write_Zones(p, w);
    Write_Backgrounds(p, w);
    Write_Floor_List(p, w);
    Write_Rooms(p, w);
    Write_Weights_And_Wind(p, w);
    return w.take();
}

std::string Project_File_Bytes(const Project& p) {
    // The lines are joined in UTF-8 with CR LF after each one, the last included, and the whole
    // text is converted to CP932 in one call.
    std::string text;
    for (const auto& l : Project_File_Lines(p)) {
        text += l;
        text += "\r\n";
    }
    return To_Cp932(text);
}

}  // namespace tarvelo
