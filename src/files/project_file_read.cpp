/*
 * Turns the bytes of a project file into Project_File_Data and then into the project.
 * Parse_Project_File decodes the CP932 lines within the size and line limits. It then hands one
 * Line_Reader through the section readers in file order: head, modules and wall list, columns and
 * walls, zones, backgrounds, then the rest. The version from the first line sets N, which is 40 or
 * 50, and decides which later sections are present. Any fault throws a Read_Failure that is caught
 * once and becomes a File_Error carrying its line number. Apply_Project_File resets the project
 * with Init_Data, copies the parsed data into it, and returns whether the file is of the old
 * format.
 */
#include "files/project_file_read.h"

#include <algorithm>
#include <cmath>

#include "files/file_items.h"
#include "model/init_data.h"
#include "model/module_grid.h"
#include "base/numbers.h"
#include "model/overview.h"
#include "model/project.h"

namespace tarvelo {

namespace {

// Thrown only by Line_Reader and Truth, and caught only in Parse_Project_File.
struct Read_Failure {
    int line;
    std::string reason;
};

// Hands out the lines of the file one by one, by position only.
class Line_Reader {
public:
    // The reader keeps a reference, so the lines must outlive it.
    explicit Line_Reader(const std::vector<std::string>& lines) : lines_(lines) {}

    const std::string& take() {
        if (next_ >= lines_.size())
            throw Read_Failure{static_cast<int>(next_) + 1, "ファイルが途中で終わっています"};
        return lines_[next_++];
    }
    // Number (from 1) of the line last taken.
    int line() const { return static_cast<int>(next_); }
    // The fault is reported on the line last taken, so item errors land on the line they came
    // from.
    [[noreturn]] void fail(const std::string& reason) const { throw Read_Failure{line(), reason}; }

    // The items of a list line after its "=", at least `need` of them. The
    // views stay valid until the next call of items() or split().
    const std::vector<std::string_view>& items(std::size_t need) { return split(After_Eq(take()), ',', need); }
    // The pieces of text between separators, at least `need` of them.
    const std::vector<std::string_view>& split(std::string_view text, char separator, std::size_t need) {
        // The vector is reused, so the views returned by the previous call become invalid here.
        items_.clear();
        std::size_t start = 0;
        // For example, "a,,b" gives "a", "", "b", and an empty text gives one empty piece.
        for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
            items_.push_back(text.substr(start, at - start));
        items_.push_back(text.substr(start));
        // Pieces beyond `need` are kept and are not an error.
        if (items_.size() < need) fail("項目が足りません");
        return items_;
    }
    // The first `need` items of a list line after its "=" read as Integers,
    // as items() and integer() read them. Column and wall lines are most of
    // a file: the plain forms the writer uses ("0", "13", "-30") are read in
    // one pass, any other item the general way.
    template <std::size_t Size>
    void codes(std::size_t need, std::array<std::int16_t, Size>& out) {
        const std::string_view text = After_Eq(take());
        // Commas are counted only until `need` items are found.
        std::size_t items = 1;
        for (std::size_t at = text.find(','); at != std::string_view::npos && items < need; at = text.find(',', at + 1))
            ++items;
        if (items < need) fail("項目が足りません");
        std::size_t at = 0;
        // The k < Size test keeps the index inside the array, which holds 51 entries for N up to
        // 50.
        for (std::size_t k = 0; k < need && k < Size; ++k) {
            const std::size_t end = std::min(text.find(',', at), text.size());
            std::size_t i = at;
            const bool minus = i < end && text[i] == '-';
            if (minus) ++i;
            int v = 0;
            const std::size_t first = i;
            while (i < end && i - first < 4 && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
            // For example, "-30" reads as -30 directly. "+5", " 7", "12345" and an empty item fall
            // back to integer(), which checks them.
            out[k] = i == end && i > first ? static_cast<std::int16_t>(minus ? -v : v) : integer(text.substr(at, end - at));
            // For the last item this steps past the text, but the loop ends first because it runs
            // only over the counted items.
            at = end + 1;
        }
    }
    // The part of text after its first "="; the whole text when there is none.
    static std::string_view After_Eq(std::string_view text) {
        std::size_t at = text.find('=');
        return at == std::string_view::npos ? text : text.substr(at + 1);
    }

    // A value File_Single refuses fails the read, and the message quotes the item.
    float single(std::string_view text) const {
        auto v = File_Single(text);
        if (!v) fail("数値が大きすぎます: " + std::string(text));
        return *v;
    }
    std::int16_t integer(std::string_view text) const {
        auto v = File_Integer(text);
        if (!v) fail("数値が大きすぎます: " + std::string(text));
        return *v;
    }
    // Both bounds are inclusive.
    std::int16_t integer_in(std::string_view text, int lo, int hi, const char* what) const {
        std::int16_t v = integer(text);
        if (v < lo || v > hi) fail(std::string(what) + "が範囲外です: " + Plain_Integer(v));
        return v;
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
    std::vector<std::string_view> items_;
};

// The codes the editors and the wall list's row operations leave in a span:
// none (0), a row 1..9 with the brace foot at either end (+10), the end row
// 10 or 20 that an insert above a wall of row 9 gives, an opening, a general
// wall.
bool Valid_Wall_Code(int c) { return (c >= 0 && c <= 20) || c == Kabe_Opening || c == Kabe_General; }

// "True" or "False" in any letter case, or a number (non-zero is true).
bool Truth(Line_Reader& in, const std::string& text) {
    std::string t;
    // Only ASCII capitals are folded to lower case.
    for (char c : text) t += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    if (t == "true") return true;
    if (t == "false") return false;
    // A number may start after spaces or tabs: "-1" is true, while "0" and "0.0" are false.
    std::size_t i = t.find_first_not_of(" \t");
    if (i != std::string::npos && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '-' || t[i] == '+' || t[i] == '.')) {
        const auto v = File_Val(t);
        if (!v) in.fail("数値が大きすぎます: " + text);
        return *v != 0.0;
    }
    // Any other text fails the read; fail never returns, so the function needs no return here.
    in.fail("True または False ではありません: " + text);
}

List_Row Read_List_Row(Line_Reader& in) {
    // The name, then two Singles; items after the third are ignored.
    const auto& v = in.items(3);
    List_Row row;
    row.name = std::string(v[0]);
    row.v2 = in.single(v[1]);
    row.v3 = in.single(v[2]);
    return row;
}

void Read_Head(Line_Reader& in, Project_File_Data& d) {
    d.ver = Project_File_Version(in.take());
    // The negated comparison also rejects a version that is not a number.
    if (!(d.ver > 0.0f)) in.fail("版数がありません");
    // Versions below 1.64 have 40 modules per direction; later ones have 50.
    d.N = d.ver < 1.64f ? 40 : 50;
    // Only files above 2.16 carry the two extra title lines.
    if (d.ver > 2.16f) {
        d.Title_Jimusyo = std::string(Line_Reader::After_Eq(in.take()));
        d.Title_Sekkeisya = std::string(Line_Reader::After_Eq(in.take()));
    }
    d.Title = Get_Value_After_Eq(in.take());
    // Each option line is read by Truth.
    for (int k = 0; k < 2; ++k) d.KAI_Opt[static_cast<std::size_t>(k)] = Truth(in, Get_Value_After_Eq(in.take()));
    // One line is read per box, in the order File_Boxes lists them.
    for (auto& box : d.Boxes) box = Get_Value_After_Eq(in.take());
}

void Read_Modules_And_Wall_List(Line_Reader& in, Project_File_Data& d) {
    for (std::size_t c = 0; c < 2; ++c) {
        // Two lines, X then Y, each with at least N widths.
        const auto& v = in.items(static_cast<std::size_t>(d.N));
        for (int r = 1; r <= d.N; ++r) {
            std::string_view item = v[static_cast<std::size_t>(r - 1)];
            const float width = in.single(item);
            // Widths beyond the largest span put the plan out of reach of any
            // screen. Zero and negative widths, which older versions let
            // through, are read as they stand.
            if (std::fabs(width) > Max_Module_Width) in.fail("モジュール幅が大きすぎます: " + std::string(item));
            // The item text is kept as written, so the grid shows exactly what the file held.
            d.Moju_Text[c].emplace_back(item);
            d.Moju[c].push_back(width);
        }
    }
    for (int k = 1; k <= 10; ++k) {
        List_Row row = Read_List_Row(in);
        // Files before 2.1 knew no framing kinds above 20.
        if (d.ver < 2.1f && row.v2 > 20.0f) row.v2 = 20.0f;
        // The Single is turned into the Integer type code, and a value out of range fails the
        // read.
        auto code = To_Integer(static_cast<double>(row.v2));
        if (!code) in.fail("数値が大きすぎます");
        row.code = *code;
        d.Jiku[static_cast<std::size_t>(k)] = row;
    }
}

void Read_Columns_And_Walls(Line_Reader& in, Project_File_Data& d) {
    const int N = d.N;
    const auto need = static_cast<std::size_t>(N + 1);
    // The section line is skipped without being checked.
    in.take();  // section line
    std::array<std::int16_t, 51> v{};
    // Storey 1 comes first, and its rows run from j = N down to 0, each line giving N+1 codes for
    // i = 0..N.
    for (int fl = 1; fl >= 0; --fl) {
        for (int j = N; j >= 0; --j) {
            in.codes(need, v);
            for (int i = 0; i <= N; ++i) {
                const std::int16_t c = v[static_cast<std::size_t>(i)];
                // Column codes must be 0, 1 or 2.
                if (c < 0 || c > 2) in.fail("柱の値が範囲外です: " + Plain_Integer(c));
                d.Hashira(fl, i, j) = c;
            }
        }
    }
    in.take();  // section line
    auto wall = [&](std::int16_t c) {
        if (!Valid_Wall_Code(c)) in.fail("壁の値が正しくありません: " + Plain_Integer(c));
        return c;
    };
    // For each storey there are N+1 lines of direction 0, indexed by j, then N+1 lines of
    // direction 1, indexed by i: 2(N+1) lines per storey.
    for (int fl = 1; fl >= 0; --fl) {
        for (int j = 0; j <= N; ++j) {
            in.codes(need, v);
            for (int i = 0; i <= N; ++i) d.Kabe(fl, 0, i, j) = wall(v[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i <= N; ++i) {
            in.codes(need, v);
            for (int j = 0; j <= N; ++j) d.Kabe(fl, 1, i, j) = wall(v[static_cast<std::size_t>(j)]);
        }
    }
}

void Read_Zones(Line_Reader& in, Project_File_Data& d) {
    for (int fl = 1; fl >= 0; --fl) {
        // The vertex count comes from its own line, within 0..49.
        int count = in.integer_in(Line_Reader::After_Eq(in.take()), 0, 49, "外区の頂点数");
        d.Gaiku_N[static_cast<std::size_t>(fl)] = count;
        // A count of 0 needs no items.
        const auto& v = in.items(static_cast<std::size_t>(2 * count));
        for (int k = 0; k < count; ++k) {
            // "(xx" and "yy)": the two characters after the opening
            // parenthesis, then the first two of the next piece.
            std::string_view first = v[static_cast<std::size_t>(2 * k)];
            std::size_t open = first.find('(');
            if (open == std::string_view::npos) in.fail("外区の頂点が正しくありません: " + std::string(first));
            // The substring is clamped at the end, so "(7" gives "7" and "(12" gives "12".
            std::string_view x = first.substr(open + 1, 2);
            std::string_view y = v[static_cast<std::size_t>(2 * k + 1)].substr(0, 2);
            // Vertex coordinates must lie within 0..50.
            d.Gaiku_X(fl, k) = in.integer_in(x, 0, 50, "外区の頂点");
            d.Gaiku_Y(fl, k) = in.integer_in(y, 0, 50, "外区の頂点");
        }
    }
}

void Read_Backgrounds(Line_Reader& in, Project_File_Data& d) {
    // Only files above 1.52 have this section.
    d.Has_Background = d.ver > 1.52f;
    if (!d.Has_Background) return;
    in.take();  // section line
    for (std::size_t fl = 0; fl < 2; ++fl) {
        // The file name line is taken whole, not split at "=".
        d.Haikei_File[fl] = in.take();
        d.Haikei_Off_X[fl] = in.single(Line_Reader::After_Eq(in.take()));
        d.Haikei_Off_Y[fl] = in.single(Line_Reader::After_Eq(in.take()));
    }
}

void Read_Rest(Line_Reader& in, Project_File_Data& d) {
    // Files from 1.9 on carry the floor list, rooms, weights, heights and façade rows.
    d.Has_Rest = !(d.ver < 1.9f);
    if (!d.Has_Rest) return;
    for (int k = 1; k <= 10; ++k) d.Yuka[static_cast<std::size_t>(k)] = Read_List_Row(in);
    in.take();  // section line
    for (int fl = 1; fl >= 0; --fl) {
        auto f = static_cast<std::size_t>(fl);
        // The count is the piece between the first and second "=".
        const auto& pieces = in.split(in.take(), '=', 2);
        int count = in.integer_in(pieces[1], 0, 101, "部屋数");
        d.Room_Count[f] = count;
        for (int r = 0; r < count; ++r) {
            // The six pieces are the name, the type and four positions.
            const auto& v = in.split(in.take(), ',', 6);
            d.Room_Name[f].emplace_back(v[0]);
            std::array<std::int16_t, 5> room{};
            // Any type an Integer holds: the floor list's row operations move
            // types past the rows, and the calculations skip such rooms.
            room[0] = in.integer(v[1]);
            for (std::size_t k = 1; k < 5; ++k) room[k] = in.integer_in(v[k + 1], 0, 50, "部屋の位置");
            d.Room_Data[f].push_back(room);
        }
    }
    in.take();  // section line
    d.Omomi[0] = in.take();
    d.Omomi[1] = in.take();
    // The value must be 0 or 1.
    d.D_Chk3 = in.integer_in(in.take(), 0, 1, "図心⇒重心の値") != 0;
    in.take();  // section line
    d.Floor_Height[0] = in.single(in.take());
    d.Floor_Height[1] = in.single(in.take());
    // Both row counts come first, then the direction 0 rows, then the direction 1 rows.
    for (std::size_t dir = 0; dir < 2; ++dir) d.Mituke_N[dir] = in.integer_in(in.take(), 0, 50, "見付面積の行数");
    for (std::size_t dir = 0; dir < 2; ++dir)
        for (int r = 1; r <= d.Mituke_N[dir]; ++r) d.Mituke_Row[dir].push_back(in.take());
}

}  // namespace

float Project_File_Version(std::string_view line1) {
    // When no number is found the result is 0, which Read_Head refuses.
    auto v = To_Single(Val(Mid_Chars(line1, 7)));
    return v ? *v : 0.0f;
}

std::string File_Error_Text(const File_Error& error) {
    return (error.line > 0 ? std::to_string(error.line) + "行目: " : std::string()) + error.reason;
}

bool Decode_File_Lines(std::string_view bytes, std::size_t max_bytes, std::size_t max_lines,
                       std::vector<std::string>& lines, File_Error& error) {
    // The size is checked before any decoding.
    if (bytes.size() > max_bytes) {
        error = {0, "ファイルが大きすぎます"};
        return false;
    }
    Decoded_Lines decoded = Decode_Cp932_Lines(bytes, Max_File_Line_Chars, max_lines);
    // A nonzero bad_line marks either a line over Max_File_Line_Chars or a byte that is not valid
    // CP932.
    if (decoded.bad_line != 0) {
        error = {decoded.bad_line, decoded.too_long ? "行が長すぎます" : "Shift-JIS (CP932) の文字ではないバイトがあります"};
        return false;
    }
    lines = std::move(decoded.lines);
    return true;
}

bool Fits_Read_Limits(std::string_view bytes, std::size_t max_bytes, File_Error& error) {
    std::vector<std::string> lines;
    // The largest size_t sets no line-count limit; the decoded lines are discarded.
    return Decode_File_Lines(bytes, max_bytes, static_cast<std::size_t>(-1), lines, error);
}

std::unique_ptr<Project_File_Data> Parse_Project_File(std::string_view bytes, File_Error& error) {
    std::vector<std::string> lines;
    if (!Decode_File_Lines(bytes, Max_Project_File_Bytes, Max_Project_File_Lines, lines, error)) return nullptr;
    auto d = std::make_unique<Project_File_Data>();
    Line_Reader in(lines);
    // The data is filled only inside the try block, so a failure returns nothing partial.
    try {
        Read_Head(in, *d);
        Read_Modules_And_Wall_List(in, *d);
        Read_Columns_And_Walls(in, *d);
        Read_Zones(in, *d);
        Read_Backgrounds(in, *d);
        Read_Rest(in, *d);
    } catch (const Read_Failure& f) {
        error = {f.line, f.reason};
        return nullptr;
    }
    return d;
}

}  // namespace tarvelo

namespace tarvelo {

namespace {

// The overview boxes in file order, as Project_File_Data::Boxes holds them.
struct Box_Run {
    Overview_Box box;
    int count;
};
// The counts add up to 35 boxes, read and applied in this order.
constexpr Box_Run File_Boxes[] = {
    {Overview_Box::MJ_Count, 2},      {Overview_Box::YukaMenseki, 2}, {Overview_Box::JisinKeisuu, 2},
    {Overview_Box::MitukeMenseki, 4}, {Overview_Box::HuuatuKeisuu, 1}, {Overview_Box::ZoonKeisuu, 8},
    {Overview_Box::ZoonMenkeki, 8},   {Overview_Box::MonookiMenkeki, 8},
};

}  // namespace

bool Apply_Project_File(Project& p, const Settings_Store& settings, const Project_File_Data& d) {
    // The reset comes first, so sections absent from older files keep their initial values.
    Init_Data(p, settings);
    const int N = d.N;

    // Only files above 2.16 set these titles.
    if (d.Title_Jimusyo) Set_Overview_Text(p, Overview_Box::Title_Jimusyo, 0, *d.Title_Jimusyo);
    if (d.Title_Sekkeisya) Set_Overview_Text(p, Overview_Box::Title_Sekkeisya, 0, *d.Title_Sekkeisya);
    Set_Overview_Text(p, Overview_Box::Title, 0, d.Title);
    // An option written False is not clicked; the one written True is.
    for (int k = 0; k < 2; ++k)
        if (d.KAI_Opt[static_cast<std::size_t>(k)]) Set_KAI_Opt(p, k);
    // b advances through d.Boxes in the same order in which Read_Head filled it.
    std::size_t b = 0;
    for (const Box_Run& run : File_Boxes)
        for (int k = 0; k < run.count; ++k) Set_Overview_Text(p, run.box, k, d.Boxes[b++]);

    for (int r = 1; r <= N; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        p.Lists.Grid1(r, 1) = d.Moju_Text[0][i];
        p.Moju_X(r) = d.Moju[0][i];
        p.Lists.Grid1(r, 2) = d.Moju_Text[1][i];
        p.Moju_Y(r) = d.Moju[1][i];
    }
    for (int k = 1; k <= 10; ++k) {
        const List_Row& row = d.Jiku[static_cast<std::size_t>(k)];
        p.Lists.Grid_J(k, 1) = row.name;
        p.Jiku_Name(k) = row.name;
        p.Lists.Grid_J(k, 2) = Format_Value(row.v2, 0, 1);
        // The type code was clamped and converted at read time; the grid cell gets the formatted
        // Single.
        p.Jiku_Type(k) = row.code;
        p.Lists.Grid_J(k, 3) = Format_Value(row.v3, 1, 1);
        p.Kabe_Bairitu(k) = row.v3;
    }

    for (int fl = 0; fl <= 1; ++fl) {
        for (int i = 0; i <= N; ++i) {
            for (int j = 0; j <= N; ++j) {
                p.Hashira(fl, i, j) = d.Hashira(fl, i, j);
                p.Kabe(fl, 0, i, j) = d.Kabe(fl, 0, i, j);
                p.Kabe(fl, 1, i, j) = d.Kabe(fl, 1, i, j);
            }
        }
        p.Gaiku_N(fl) = static_cast<Integer>(d.Gaiku_N[static_cast<std::size_t>(fl)]);
        for (int v = 0; v < d.Gaiku_N[static_cast<std::size_t>(fl)]; ++v) {
            p.Gaiku_X(fl, v) = d.Gaiku_X(fl, v);
            p.Gaiku_Y(fl, v) = d.Gaiku_Y(fl, v);
        }
    }

    if (d.Has_Background) {
        for (int fl = 0; fl <= 1; ++fl) {
            auto f = static_cast<std::size_t>(fl);
            p.Haikei(fl).Haikei_File = d.Haikei_File[f];
            p.Haikei(fl).Haikei_Off_X = d.Haikei_Off_X[f];
            p.Haikei(fl).Haikei_Off_Y = d.Haikei_Off_Y[f];
        }
    }

    // The room counts are cleared even when the file has no rooms section, so a file before 1.9
    // loads with no rooms.
    p.Room_Count(0) = 0;
    p.Room_Count(1) = 0;
    if (d.Has_Rest) {
        for (int k = 1; k <= 10; ++k) {
            const List_Row& row = d.Yuka[static_cast<std::size_t>(k)];
            p.Lists.Grid_F(k, 1) = row.name;
            p.Yuka_Type_Name(k) = row.name;
            p.Lists.Grid_F(k, 2) = Format_Value(row.v2, 0, 1);
            p.Yuka_Type_Weight(k) = row.v2;
            p.Lists.Grid_F(k, 3) = Format_Value(row.v3, 3, 1);
            p.Yuka_Type_Height(k) = row.v3;
        }
        for (int fl = 1; fl >= 0; --fl) {
            auto f = static_cast<std::size_t>(fl);
            p.Room_Count(fl) = static_cast<Integer>(d.Room_Count[f]);
            for (int r = 0; r < d.Room_Count[f]; ++r) {
                const auto& room = d.Room_Data[f][static_cast<std::size_t>(r)];
                p.Room_Name(fl, r) = d.Room_Name[f][static_cast<std::size_t>(r)];
                p.Room_Type(fl, r) = room[0];
                p.Room_X1(fl, r) = room[1];
                p.Room_Y1(fl, r) = room[2];
                p.Room_X2(fl, r) = room[3];
                p.Room_Y2(fl, r) = room[4];
            }
        }
        Set_Overview_Text(p, Overview_Box::Omomi, 0, d.Omomi[0]);
        Set_Overview_Text(p, Overview_Box::Omomi, 1, d.Omomi[1]);
        Set_D_Chk(p, 3, d.D_Chk3);
        p.Floor_Height(0) = d.Floor_Height[0];
        p.Floor_Height(1) = d.Floor_Height[1];
        for (int dir = 0; dir <= 1; ++dir) {
            auto f = static_cast<std::size_t>(dir);
            p.Mituke_N(dir) = static_cast<Integer>(d.Mituke_N[f]);
            for (int r = 1; r <= d.Mituke_N[f]; ++r) p.Mituke_Row(dir, r) = d.Mituke_Row[f][static_cast<std::size_t>(r - 1)];
        }
    }
    // The result is true for files before 2.1, which the caller reports as old format.
    return d.ver < 2.1f;
}

}  // namespace tarvelo
