#include "files/file_items.h"

#include <cstring>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"

namespace tarvelo {

std::string Printed_Integer(long v) {
    std::string out(1, v < 0 ? '-' : ' ');
    out += std::to_string(v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
    out += ' ';
    return out;
}

std::string Printed_Single(float v) {
    std::string s = Plain_Single(v);
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    std::string out(1, negative ? '-' : ' ');
    out += s;
    out += ' ';
    return out;
}

std::string Two_Digit(long v) {
    std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
}

std::string Truth_Text(bool v) { return v ? "True" : "False"; }

std::string Line_Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!Is_Control_Byte(c)) out += c;
    return out;
}

std::string Item_Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (Is_Control_Byte(c)) continue;
        if (c == ',') out += "\xEF\xBC\x8C";  // "，"
        else out += c;
    }
    return out;
}

std::optional<float> File_Single(std::string_view item) {
    const auto v = File_Val(item);
    return v ? To_Single(*v) : std::nullopt;
}

std::optional<std::int16_t> File_Integer(std::string_view item) {
    const auto v = File_Val(item);
    return v ? To_Integer(*v) : std::nullopt;
}

namespace {

bool Safe_Item(std::string_view cell) {
    return std::none_of(cell.begin(), cell.end(), [](char c) { return c == ',' || Is_Control_Byte(c); });
}

}  // namespace

std::string Single_Cell_Item(std::string_view cell, float value) {
    if (Safe_Item(cell)) {
        auto back = File_Single(cell);
        if (back && *back == value) return std::string(cell);
    }
    return Plain_Single(value);
}

std::string Integer_Cell_Item(std::string_view cell, long value) {
    if (Safe_Item(cell)) {
        auto back = File_Integer(cell);
        if (back && *back == value) return std::string(cell);
    }
    return Plain_Integer(value);
}

std::vector<std::string> Split_Items(std::string_view text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            items.emplace_back(text.substr(start));
            return items;
        }
        items.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Get_Value_After_Eq(std::string_view text) {
    std::size_t at = text.find('=');
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(at + 1));
}

std::string Mid_Chars(std::string_view text, int from) {
    std::size_t i = 0;
    for (int n = 1; n < from && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(text.substr(i));
}

namespace {

bool Has_Control_Byte(std::string_view bytes) { return std::any_of(bytes.begin(), bytes.end(), Is_Control_Byte); }

// What the bytes of a line hold, looked at eight at a time: whether none has
// its high bit set, and whether one is a control byte other than tab.
struct Line_Bytes {
    bool ascii = true;
    bool control = false;
};

Line_Bytes Look_At(std::string_view bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    std::uint64_t high = 0;
    bool control = false;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        high |= word;
        // Flags every word with a byte below 0x20 or a byte 0x7F (and, by a
        // borrow, a few more); a flagged word is looked at byte by byte.
        const std::uint64_t del = word ^ (ones * 0x7F);
        const std::uint64_t flagged = (((word - ones * 0x20) & ~word) | ((del - ones) & ~del)) & highs;
        if (flagged != 0 && !control) control = Has_Control_Byte(bytes.substr(i, 8));
    }
    const std::string_view tail = bytes.substr(i);
    for (char c : tail) high |= static_cast<unsigned char>(c);
    return {(high & highs) == 0, control || Has_Control_Byte(tail)};
}

std::size_t Count_Chars(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

Decoded_Lines Decode_Cp932_Lines(std::string_view bytes, std::size_t max_chars, std::size_t max_lines) {
    Decoded_Lines out;
    std::size_t start = 0;
    int number = 0;
    std::size_t next_cr = bytes.find('\r'), next_lf = bytes.find('\n');
    while (start < bytes.size() && out.lines.size() < max_lines) {
        // The next CR and the next LF, each looked for again only once
        // passed, so that a file of one kind of line end is read in one pass.
        if (next_cr < start) next_cr = bytes.find('\r', start);
        if (next_lf < start) next_lf = bytes.find('\n', start);
        const std::size_t end = std::min(next_cr, next_lf);
        std::string_view raw = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++number;
        // A CP932 character is one or two bytes, so a line of more than
        // twice the limit in bytes is too long whatever it holds.
        if (raw.size() > 2 * max_chars) {
            out.bad_line = number;
            out.too_long = true;
            return out;
        }
        // A control byte is never part of a double byte character (a trail
        // byte is 0x40 or above, and never 0x7F).
        const Line_Bytes look = Look_At(raw);
        if (look.control) {
            out.bad_line = number;
            return out;
        }
        // Most lines are ASCII, which CP932 and UTF-8 write alike: one
        // character a byte, copied as it stands.
        const bool ascii = look.ascii;
        std::string line = ascii ? std::string(raw) : From_Cp932(raw);
        // The decoder writes "?" for every byte sequence that is not CP932;
        // a "?" of the file is a byte 0x3F, which is never part of a double
        // byte character. More "?" out than in means a bad sequence.
        if (!ascii && std::count(line.begin(), line.end(), '?') != std::count(raw.begin(), raw.end(), '?')) {
            out.bad_line = number;
            return out;
        }
        if ((ascii ? raw.size() : Count_Chars(line)) > max_chars) {
            out.bad_line = number;
            out.too_long = true;
            return out;
        }
        out.lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return out;
}

}  // namespace tarvelo
