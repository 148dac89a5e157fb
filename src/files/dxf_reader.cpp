// The DXF reader: LINE, CIRCLE and ARC entities from the first "ENTITIES" or
// "BLOCKS" line to the end of the file, with their line types.
//
// The file is looked at line by line: once the section is found, every line
// that reads "LINE", "CIRCLE" or "ARC" starts an entity, whose group codes
// and values are then read in pairs up to the next group code 0. The lines of
// every other entity are passed over one by one, so the entities inside block
// definitions are read where they stand in the definition.

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "files/background_build.h"
#include "files/file_items.h"

namespace tarvelo {

namespace {

// Lines of a source: CR LF, LF or CR alone end a line. A line longer than
// Max_Dxf_Line_Bytes, or a read error, ends the reading with an error.
class Line_Reader {
public:
    explicit Line_Reader(Byte_Source& in) : blocks_(in) {}

    // The next line, valid until the next call; false at the end or on an error.
    bool next(std::string_view& line);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    long long number() const { return number_; }

private:
    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    background::Block_Reader blocks_;
    std::string error_;
    long long number_ = 0;
};

bool Line_Reader::next(std::string_view& line) {
    if (failed()) return false;
    std::size_t scanned = 0;
    for (;;) {
        const char* p = blocks_.data();
        const std::size_t n = blocks_.available();
        // Lines are short: a plain scan beats a library search here.
        std::size_t len = scanned;
        while (len < n && p[len] != '\n' && p[len] != '\r') ++len;
        std::size_t skip = 0;
        if (len < n) {
            if (p[len] == '\n') {
                skip = 1;
            } else if (len + 1 < n) {
                skip = p[len + 1] == '\n' ? 2 : 1;
            } else if (blocks_.source_ended()) {
                skip = 1;
            } else {
                // A CR at the end of the bytes at hand: an LF may follow.
                if (!blocks_.fill(n + 1)) return fail("読み込み中にエラーが発生しました。");
                scanned = len;
                continue;
            }
        } else if (!blocks_.source_ended()) {
            if (n > Max_Dxf_Line_Bytes) break;
            if (!blocks_.fill(n + 1)) return fail("読み込み中にエラーが発生しました。");
            scanned = n;
            continue;
        } else if (n == 0) {
            return false;
        }
        if (len > Max_Dxf_Line_Bytes) break;
        ++number_;
        line = std::string_view(p, len);
        blocks_.take(len + skip);
        return true;
    }
    return fail(std::to_string(number_ + 1) + "行目が長すぎます。");
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The number that starts a line as Val reads it (0 when none does, so also
// for the words "nan" and "inf"), or nullopt for a value beyond the range of
// a Double.
std::optional<double> Dxf_Number(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t first = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (first < s.size() && s[first] == '+') ++first;  // from_chars takes no "+"
    bool digits = false;
    while (i < s.size() && Is_Digit(s[i])) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Is_Digit(s[i])) ++i, digits = true;
    }
    if (!digits) return 0.0;
    bool d_exponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && Is_Digit(s[j])) {
            d_exponent = s[i] == 'D' || s[i] == 'd';
            while (j < s.size() && Is_Digit(s[j])) ++j;
            i = j;
        }
    }
    std::string_view num = s.substr(first, i - first);
    double v = 0;
    if (!d_exponent) {
        auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
        if (ec == std::errc() && end == num.data() + num.size()) return v;
    }
    // The rare forms: an exponent written with D, or a value beyond the
    // range (an overflow fails, an underflow is 0).
    std::string text(num);
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'e';
    v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A group code: the number on its line rounded to an Integer; -1 (a code
// that only skips its value) when it is no Integer.
int Group_Code(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    int v = 0, n = 0;
    while (i < s.size() && Is_Digit(s[i]) && n < 5) v = v * 10 + (s[i++] - '0'), ++n;
    if (n > 0 && i == s.size() && v <= 32767) return v;
    auto number = Dxf_Number(s);
    if (!number) return -1;
    auto code = To_Integer(*number);
    return code ? *code : -1;
}

// A value as a Single; nullopt when no Single holds it (the step is skipped).
std::optional<Single> Dxf_Single(std::string_view s) {
    // The common form, a line of up to 15 digits with a point and no
    // exponent: the digits as a whole number, exact in a Double, divided by
    // an exact power of ten, give the correctly rounded Double the general
    // parse gives.
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t k = 0;
    while (k < s.size() && s[k] == ' ') ++k;
    const bool negative = k < s.size() && s[k] == '-';
    if (negative) ++k;
    std::uint64_t m = 0;
    int count = 0, decimals = -1;
    for (; k < s.size() && count <= 15; ++k) {
        const char c = s[k];
        if (Is_Digit(c)) {
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    if (k == s.size() && count > 0 && count <= 15) {
        const double d = static_cast<double>(m) / Tens[decimals > 0 ? decimals : 0];
        return static_cast<Single>(negative ? -d : d);
    }
    auto v = Dxf_Number(s);
    if (!v) return std::nullopt;
    return To_Single(*v);
}

enum class Kind { None, Line, Circle, Arc };

Kind Entity_Kind(std::string_view line) {
    if (line == "LINE") return Kind::Line;
    if (line == "CIRCLE") return Kind::Circle;
    if (line == "ARC") return Kind::Arc;
    return Kind::None;
}

constexpr Byte No_Style = 9;

}  // namespace

Byte Dxf_Line_Style(std::string_view name) {
    if (name == "DASHED" || name == "DASHEDX") return 1;
    if (name == "HIDDEN" || name == "DOTX") return 2;
    if (name == "CENTER" || name == "CENTERX" || name == "DASHEDOTX") return 3;
    if (name == "PHANTOM" || name == "DIVIDEX") return 4;
    return 0;  // "CONTINUOUS" and every other name
}

bool Read_Dxf(Byte_Source& in, Haikeizu& out, std::string& reason) {
    Line_Reader r(in);
    background::Drawing d(out);
    std::string_view line;
    bool have = false;
    while ((have = r.next(line)) && line != "ENTITIES" && line != "BLOCKS") {
    }
    if (have) have = r.next(line);

    Byte current = 0;  // the line type named last
    while (have) {
        const Kind kind = Entity_Kind(line);
        if (kind == Kind::None) {
            have = r.next(line);
            continue;
        }
        Byte style = No_Style;
        Single x1 = 0, y1 = 0, x2 = 0, y2 = 0, radius = 0, start = 0, end = 0;
        for (;;) {
            std::string_view code_line, value;
            if (!r.next(code_line)) {
                have = false;  // the end of the file ends the entity and the reading
                break;
            }
            const int code = Group_Code(code_line);
            if (!r.next(value)) {
                have = false;  // so does the end of the file after a group code
                break;
            }
            if (code == 0) {
                line = value;  // looked at again as a possible entity
                break;
            }
            if (code == 6) {
                style = Dxf_Line_Style(value);
                current = style;
                continue;
            }
            if (code == 8) {
                if (kind != Kind::Arc && style == No_Style) style = current;
                continue;
            }
            const bool is_line = kind == Kind::Line;
            Single* field = nullptr;
            switch (code) {
            case 10: field = &x1; break;
            case 20: field = &y1; break;
            case 11: field = is_line ? &x2 : nullptr; break;
            case 21: field = is_line ? &y2 : nullptr; break;
            case 40: field = is_line ? nullptr : &radius; break;
            case 50: field = kind == Kind::Arc ? &start : nullptr; break;
            case 51: field = kind == Kind::Arc ? &end : nullptr; break;
            default: break;
            }
            if (!field) continue;
            const std::optional<Single> v = Dxf_Single(value);
            if (!v) continue;  // a value no Single holds: the step is skipped
            if (code == 50 || code == 51) {
                *field = *v / 180.0f * 3.14159f;
            } else {
                *field = *v;
                if (is_line && (code == 10 || code == 11)) d.see_x(*v);
                if (is_line && (code == 20 || code == 21)) d.see_y(*v);
            }
        }
        if (r.failed()) break;
        if (style == No_Style) style = 0;
        // The centre of a circle or an arc is its (x1, y1).
        if (kind == Kind::Line) d.add_line(style, x1, y1, x2, y2);
        else if (kind == Kind::Circle) d.add_arc(style, x1, y1, radius, 0.0f, 0.0f, 1.0f);
        else d.add_arc(style, x1, y1, radius, start, end, 1.0f);
    }
    if (r.failed()) {
        reason = r.error();
        return false;
    }
    return d.finish(reason);
}

bool Read_Dxf(std::string_view bytes, Haikeizu& out, std::string& reason) {
    Memory_Source in(bytes);
    return Read_Dxf(in, out, reason);
}

}  // namespace tarvelo
