// The JWC reader: the line and arc records of a JWC drawing file.
//
// The header's text records give the counts, the paper size and the scale;
// the records follow at a fixed offset, 32 bytes later in the newer layout.
// Nothing in the file is trusted: a count, a scale, a coordinate or an angle
// that cannot be right marks the file as damaged.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "calc/geometry.h"
#include "files/background_build.h"

namespace tarvelo {

namespace {

constexpr std::size_t Header_Bytes = 800;
constexpr std::uint64_t Data_Offset = 2389;
constexpr std::uint64_t Data_Offset_Newer = 2421;
constexpr std::size_t Line_Record = 22;
constexpr std::size_t Arc_Record = 32;

// The two header records as bytes. The header is Shift-JIS text: record 1 is
// the first 200 - e characters, e being how far the first 200 characters
// reach beyond 200 bytes; record 2 the 200 characters after it.
struct Header {
    std::string_view rec1, rec2;
};

bool Lead_Byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

Header Header_Records(std::string_view h) {
    std::vector<std::size_t> starts;  // where each character starts, then the end
    for (std::size_t i = 0; i < h.size();) {
        starts.push_back(i);
        i += Lead_Byte(static_cast<unsigned char>(h[i])) && i + 1 < h.size() ? 2 : 1;
    }
    const std::size_t chars = starts.size();
    starts.push_back(h.size());
    auto at = [&](std::size_t c) { return starts[std::min(c, chars)]; };
    const std::size_t first = std::min<std::size_t>(200, chars);
    const std::size_t bytes = at(first);
    const std::size_t e = bytes > 200 ? bytes - 200 : 0;
    const std::size_t n1 = 200 - e;
    return {h.substr(0, at(n1)), h.substr(at(n1), at(n1 + 200) - at(n1))};
}

// The n-th character of a record (from 1), when it is one byte.
bool Char_Is(std::string_view rec, std::size_t n, char c) {
    std::size_t i = 0;
    for (std::size_t k = 1; k < n && i < rec.size(); ++k) i += Lead_Byte(static_cast<unsigned char>(rec[i])) ? 2 : 1;
    return i < rec.size() && rec[i] == c;
}

// Little-endian numbers of a record.
std::uint32_t Get_U32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

Single Get_Single(const char* p) {
    const std::uint32_t u = Get_U32(p);
    Single v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

std::int32_t Get_Long(const char* p) { return static_cast<std::int32_t>(Get_U32(p)); }

std::int16_t Get_Integer(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

// The paper width of a paper code, in mm.
int Paper_Width(std::optional<std::int32_t> code) {
    switch (code.value_or(0)) {
    case 1: return 841;
    case 2: return 594;
    case 3: return 420;
    case 4: return 297;
    default: return 1189;
    }
}

bool Fail(std::string& reason, const char* text) {
    reason = text;
    return false;
}

const char* const Truncated = "ファイルが途中で終わっています。";
const char* const Not_Number = "座標が数値ではありません。";

// An angle in 1/65536 degree with the tilt added, in radians; nullopt when
// the sum leaves the range of a Long.
std::optional<Single> Arc_Angle(std::int32_t angle, std::int32_t tilt) {
    const std::int64_t sum = static_cast<std::int64_t>(angle) + tilt;
    if (sum < INT32_MIN || sum > INT32_MAX) return std::nullopt;
    // A Long times the constant is worked in Double and kept as a Single.
    constexpr double k = 3.14159 / 180 / 65536;
    return static_cast<Single>(static_cast<double>(sum) * k);
}

}  // namespace

Byte Jwc_Line_Style(int type) {
    switch (type) {
    case 0: case 1: return 0;
    case 2: return 2;
    case 3: case 4: return 1;
    case 5: case 6: case 9: return 3;
    case 7: case 8: return 4;
    default: return type > 9 ? 1 : 0;
    }
}

bool Read_Jwc(Byte_Source& in, Haikeizu& out, std::string& reason) {
    background::Block_Reader b(in);
    background::Drawing d(out);
    if (!b.fill(Header_Bytes)) return Fail(reason, "読み込み中にエラーが発生しました。");
    const std::size_t header_size = std::min(Header_Bytes, b.available());
    const Header h = Header_Records(std::string_view(b.data(), header_size));
    const std::uint64_t offset = Char_Is(h.rec1, 23, 'f') ? Data_Offset_Newer : Data_Offset;

    const std::string rec2(h.rec2);
    const std::optional<std::int32_t> n_lines = To_Long(Val(Get_Csv_Field(rec2, 1)));
    const std::optional<std::int32_t> n_arcs = To_Long(Val(Get_Csv_Field(rec2, 2)));
    if (!n_lines || !n_arcs || *n_lines < 0 || *n_arcs < 0) return Fail(reason, "線または円弧の数が正しくありません。");
    if (*n_lines == 0 && *n_arcs == 0) return d.finish(reason);
    const std::uint64_t need = offset + static_cast<std::uint64_t>(*n_lines) * Line_Record +
                               static_cast<std::uint64_t>(*n_arcs) * Arc_Record;
    if (need > in.size()) return Fail(reason, Truncated);
    const int paper = Paper_Width(To_Long(Val(Get_Csv_Field(rec2, 12))));
    const double units = Val(Get_Csv_Field(rec2, 31));
    const char* const Bad_Scale = "図面の縮尺が正しくありません。";
    if (units == 0.0) return Fail(reason, Bad_Scale);
    const auto f = static_cast<Single>(100.0 * paper / units);
    if (!std::isfinite(f)) return Fail(reason, Bad_Scale);

    // To the first record.
    for (std::uint64_t left = offset; left > 0;) {
        if (!b.fill(1)) return Fail(reason, "読み込み中にエラーが発生しました。");
        if (b.available() == 0) return Fail(reason, Truncated);
        const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(left, b.available()));
        b.take(step);
        left -= step;
    }
    auto record = [&](std::size_t size) -> const char* {
        if (!b.fill(size) || b.available() < size) return nullptr;
        const char* p = b.data();
        b.take(size);
        return p;
    };
    // The first n Singles of a record times f; false when one is not finite.
    auto scaled = [f](const char* p, int n, Single* v) {
        for (int k = 0; k < n; ++k) {
            v[k] = Get_Single(p + 4 * k) * f;
            if (!std::isfinite(v[k])) return false;
        }
        return true;
    };

    for (std::int32_t i = 0; i < *n_lines; ++i) {
        const char* p = record(Line_Record);
        if (!p) return Fail(reason, Truncated);
        Single v[4];
        if (!scaled(p, 4, v)) return Fail(reason, Not_Number);
        d.see_x(v[0]);
        d.see_y(v[1]);
        d.see_x(v[2]);
        d.see_y(v[3]);
        d.add_line(Jwc_Line_Style(static_cast<unsigned char>(p[16])), v[0], v[1], v[2], v[3]);
    }
    for (std::int32_t i = 0; i < *n_arcs; ++i) {
        const char* p = record(Arc_Record);
        if (!p) return Fail(reason, Truncated);
        Single v[3];
        if (!scaled(p, 3, v)) return Fail(reason, Not_Number);
        const Single aspect = static_cast<Single>(Get_Integer(p + 12)) / 10000.0f;
        const std::int32_t tilt = Get_Long(p + 22);
        std::optional<Single> start = Arc_Angle(Get_Long(p + 14), tilt), end = Arc_Angle(Get_Long(p + 18), tilt);
        if (!start || !end) return Fail(reason, "円弧の角度が範囲を超えています。");
        const Single span = std::fabs(*start - *end);
        if (span >= 0.001f && span <= 6.282f) {
            Normalize_Angle(*start);
            Normalize_Angle(*end);
        } else {
            *start = 0.0f;  // a full circle
            *end = 0.0f;
        }
        d.add_arc(Jwc_Line_Style(static_cast<unsigned char>(p[26])), v[0], v[1], v[2], *start, *end, aspect);
    }
    return d.finish(reason);
}

bool Read_Jwc(std::string_view bytes, Haikeizu& out, std::string& reason) {
    Memory_Source in(bytes);
    return Read_Jwc(in, out, reason);
}

}  // namespace tarvelo
