/*
 * Converts between the program's UTF-8 text and CP932 bytes through two shared iconv converters,
 * each serialised by its own mutex, and counts CP932 bytes per character from a width table built
 * once by converting every Basic Multilingual Plane code point. Bad input on either side becomes
 * "?" and the converter skips past one character. Reading decodes the whole file before splitting
 * lines; writing joins lines with CR LF, encodes, then writes atomically.
 */
#include "base/text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sstream>

#include "base/file_access.h"

namespace tarvelo {

namespace {

// One iconv conversion descriptor, used under a lock.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; on an invalid or unconvertible sequence calls on_bad with
    // the remaining input and expects it to say how many bytes to skip.
    template <typename OnBad>
    std::string run(std::string_view in, OnBad on_bad) {
        std::lock_guard<std::mutex> lock(mu_);
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return out;
        // Clears any shift state a previous call left in the shared descriptor.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::array<char, 4096> buf{};
        while (left > 0) {
            char* dst = buf.data();
            std::size_t room = buf.size();
            // iconv advances src, left, dst and room together and reports what it wrote even on
            // failure, so the append comes before r is checked.
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf.data(), static_cast<std::size_t>(dst - buf.data()));
            if (r == static_cast<std::size_t>(-1)) {
                // E2BIG only means the 4096-byte buffer filled; the next pass starts with an empty
                // buffer and goes on from src.
                if (errno == E2BIG) continue;
                // The callback gets out so it can append its placeholder after the text converted
                // so far.
                std::size_t skip = on_bad(std::string_view(src, left), out);
                // A skip of 0 would loop forever and one past the end would overrun, so both drop
                // the rest of the input.
                if (skip == 0 || skip > left) skip = left;
                src += skip;
                left -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
    std::mutex mu_;
};

// Opened on first use and shared by every caller; run's lock keeps one conversion at a time on
// each.
Converter& To_932() {
    static Converter c("CP932", "UTF-8");
    return c;
}
Converter& From_932() {
    static Converter c("UTF-8", "CP932");
    return c;
}

// Length of the UTF-8 sequence that starts with byte b, 1 for a stray byte.
std::size_t Seq_Len(std::string_view s, std::size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // Lead bits 110, 1110 and 11110 give 2, 3 and 4 bytes; for example 0xE3 >> 4 is 14, so 3
    // bytes.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A cut-off sequence or a missing continuation byte counts as one stray byte, so a scan always
    // moves forward.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Byte widths of every character of the Basic Multilingual Plane, built once.
const std::array<unsigned char, 65536>& Bmp_Widths() {
    // Built on first call by 65536 single-character conversions; later calls only read it.
    static const std::array<unsigned char, 65536> table = [] {
        std::array<unsigned char, 65536> t{};
        iconv_t cd = iconv_open("CP932", "UTF-8");
        for (unsigned cp = 0; cp < 65536; ++cp) {
            if (cp < 0x80) {
                t[cp] = 1;
                continue;
            }
            // Surrogate code points are not valid UTF-8, so they count one byte like "?".
            if (cp >= 0xD800 && cp <= 0xDFFF) {
                t[cp] = 1;
                continue;
            }
            char in[4];
            std::size_t n;
            if (cp < 0x800) {
                in[0] = static_cast<char>(0xC0 | (cp >> 6));
                in[1] = static_cast<char>(0x80 | (cp & 0x3F));
                n = 2;
            } else {
                in[0] = static_cast<char>(0xE0 | (cp >> 12));
                in[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                in[2] = static_cast<char>(0x80 | (cp & 0x3F));
                n = 3;
            }
            char out[8];
            char* src = in;
            char* dst = out;
            std::size_t left = n, room = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            std::size_t r = iconv(cd, &src, &left, &dst, &room);
            std::size_t produced = static_cast<std::size_t>(dst - out);
            // A character the code page cannot hold counts one byte, the "?" that To_Cp932 writes
            // for it.
            t[cp] = (r == static_cast<std::size_t>(-1) || produced == 0) ? 1 : static_cast<unsigned char>(produced);
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        return t;
    }();
    return table;
}

// Takes the payload bits of a sequence already checked by Seq_Len; E3 81 82 gives 0x3000 | 0x40 |
// 0x02 = 0x3042.
unsigned Decode_Cp(std::string_view s, std::size_t i, std::size_t n) {
    auto b = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(s[i + k])); };
    switch (n) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

}  // namespace

std::string To_Cp932(std::string_view utf8) {
    // ASCII is written alike in both, and every byte of a longer UTF-8
    // sequence is 0x80 or above: only the runs of such bytes are converted.
    auto ascii = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]) < 0x80; };
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t j = i;
        while (j < utf8.size() && ascii(j)) ++j;
        out.append(utf8.substr(i, j - i));
        // ASCII bytes never occur inside a longer UTF-8 sequence, so each high-byte run ends on a
        // character boundary.
        for (i = j; j < utf8.size() && !ascii(j);) ++j;
        if (j > i) {
            out += To_932().run(utf8.substr(i, j - i), [](std::string_view rest, std::string& o) {
                o += '?';
                // Skipping one whole UTF-8 sequence writes a single "?" per bad character, not one
                // per byte.
                return Seq_Len(rest, 0);
            });
        }
        i = j;
    }
    return out;
}

std::string From_Cp932(std::string_view bytes) {
    return From_932().run(bytes, [](std::string_view rest, std::string& out) {
        out += '?';
        auto b = static_cast<unsigned char>(rest[0]);
        // A valid lead and trail pair is skipped together, so its trail byte is not read again as
        // a character of its own.
        bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (!lead || rest.size() < 2) return std::size_t{1};
        auto t = static_cast<unsigned char>(rest[1]);
        bool trail = t >= 0x40 && t <= 0xFC && t != 0x7F;
        return trail ? std::size_t{2} : std::size_t{1};
    });
}

std::vector<std::string> Utf8_Chars(std::string_view s) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = Seq_Len(s, i);
        r.emplace_back(s.substr(i, n));
        i += n;
    }
    return r;
}

int Char_Bytes(std::string_view c) {
    if (c.empty()) return 0;
    std::size_t n = Seq_Len(c, 0);
    if (n == 1) return 1;
    unsigned cp = Decode_Cp(c, 0, n);
    // Four-byte sequences lie above the width table.
    if (cp >= 65536) return 1;  // outside the code page: written as "?"
    return Bmp_Widths()[cp];
}

int Cp932_Bytes(std::string_view s) {
    int total = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = Seq_Len(s, i);
        total += Char_Bytes(s.substr(i, n));
        i += n;
    }
    return total;
}

std::vector<std::string> Split_Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string cur;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Every line end pushes a line, so "a\n\nb" gives "a", "", "b".
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(cur));
            cur.clear();
            open = false;
            // CR followed by LF is one line end, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
            open = true;
        }
    }
    // Text after the last line end is kept as a line; an empty text gives no lines.
    if (open) lines.push_back(std::move(cur));
    return lines;
}

std::optional<std::vector<std::string>> Read_Cp932_Lines(const std::string& path, std::string& error) {
    // Far beyond any text file of the program.
    constexpr std::size_t Max_Bytes = std::size_t{64} << 20;
    // Read_File_Bytes fills error when it fails or the file passes Max_Bytes.
    auto bytes = Read_File_Bytes(path, Max_Bytes, error);
    if (!bytes) return std::nullopt;
    return Split_Lines(From_Cp932(*bytes));
}

bool Write_Cp932_Lines(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        // The last line gets CR LF as well, so Split_Lines gives back the same lines.
        text += "\r\n";
    }
    return Write_File_Atomic(path, To_Cp932(text), error);
}

std::string Get_Csv_Field(std::string_view text, int n) {
    if (n < 1) return {};
    int field = 1;
    std::size_t start = 0;
    // The end of the text acts as a final comma: "a,,c" gives "" for n = 2, "c" for n = 3 and ""
    // for n = 4. Quotes are not treated specially.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (field == n) return std::string(text.substr(start, i - start));
            ++field;
            start = i + 1;
        }
    }
    return {};
}

}  // namespace tarvelo
