/*
 * Turns the drawing buffer into the bytes of a JWC file and saves it after asking for a path.
 * Jwc_Style_Table first collects the distinct text styles. Jwc_Bytes then builds the text block
 * with each text's byte offset, writes the head, one fixed-size record per line, arc and text,
 * then the block, the zero area and the layer-group names. Cad_Out asks for the target, asks
 * before replacing, writes through Write_File_Atomic and reports failures and dropped elements
 * through the project's dialogs.
 */
#include "drawings/cad/jwc_writer.h"

#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/file_access.h"
#include "base/numbers.h"
#include "base/text.h"
#include "calc/geometry.h"
#include "ports/dialogs.h"

namespace tarvelo {

namespace {

// Every coordinate and radius is divided by U before it is written, so a buffer value of 841 mm is
// written as 518.
const float U = 841.0f / 518.0f;
// Radians per angle unit: an angle in radians divided by A gives 65536 units per degree, so 90
// degrees comes to about 5.9 million units.
const float A = static_cast<float>(3.14159 / 180.0 / 65536.0);

// The line-type code of a line style 0..4; anything else 0.
std::uint8_t Line_Type(std::uint8_t s) {
    static const std::uint8_t codes[7] = {1, 3, 2, 5, 7, 0, 0};
    return s < 7 ? codes[s] : 0;
}

// Writes the float's four bytes least significant first; each Put_ helper writes little-endian
// whatever the host order.
void Put_Single(std::string& out, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    const char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    out.append(b, 4);
}
void Put_Long(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
    out.append(b, 4);
}
void Put_Integer(std::string& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    const char b[2] = {char(u & 0xff), char(u >> 8)};
    out.append(b, 2);
}
void Put_Byte(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }

// A text padded with blanks (or cut) to 200 bytes.
void Put_Record(std::string& out, std::string text) {
    text.resize(200, ' ');
    out += text;
}

// Half to even, an Integer; 0 when it does not fit.
std::int16_t Round_Int(double v) { return To_Integer_Or(v, 0); }

// The byte count of the last character of a UTF-8 text in Shift-JIS.
int Last_Char_Bytes(const std::string& utf8) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last character,
    // so a multi-byte character is measured whole.
    std::size_t i = utf8.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) break;
    }
    return Cp932_Bytes(std::string_view(utf8).substr(i));
}

struct Style_Key {
    std::int16_t P, W, H, D;
    bool operator==(const Style_Key&) const = default;
};

// Rounds a text's style to the table's integer form: height in tenths of a mm, width as that
// height times the width percent, spacing as height times Pi / 1000. For Si 3.5, Sc 100 and Pi 10
// the key is H 35, W 35 and D 0, because 0.35 rounds to 0.
Style_Key Key_Of(const Cad_Buffer& b, int n) {
    Style_Key k{};
    k.P = b.Cad_Moji_Pen(n);
    k.H = Round_Int(static_cast<double>(b.Cad_Moji_Si(n) * 10.0f));
    k.W = Round_Int(static_cast<double>(static_cast<float>(k.H) * b.Cad_Moji_Sc(n) / 100.0f));
    k.D = Round_Int(static_cast<double>(k.H) * b.Cad_Moji_Pi(n) / 1000.0);
    return k;
}

Style_Key Entry(const Jwc_Styles& t, int m) { return {t.colour[m], t.width[m], t.height[m], t.spacing[m]}; }

// Entry 1..10 that holds the style of text n; 10 for a style that a later
// one displaced from entry 10.
std::uint8_t Style_Index(const Jwc_Styles& t, const Cad_Buffer& b, int n) {
    // Uses the same rounded key the table was built from, so texts whose styles differ only below
    // the rounding share an entry.
    const Style_Key k = Key_Of(b, n);
    for (int m = 1; m <= 10; ++m)
        if (Entry(t, m) == k) return static_cast<std::uint8_t>(m);
    return 10;
}

// An angle whose unit count does not fit a Long is written as 0.
std::int32_t Angle_Units(float rad) {
    const float v = rad / A;
    return To_Long(static_cast<double>(v)).value_or(0);
}

}  // namespace

float Calc_Moji_L(const std::string& Ts, float Si, float Sc, float Pi) {
    if (Ts.empty()) return 0.0f;
    // w is the width of one Shift-JIS byte, half the height at 100 percent. For "AB" with Si 3, Sc
    // 100 and Pi 10: w is 1.5, g is 0.15, last is 1, n is 1, and the length is 1.5 + 1.65 = 3.15
    // mm.
    const float w = Si * Sc / 200.0f;
    const float g = w * Pi / 100.0f;
    const int last = Last_Char_Bytes(Ts);
    const int n = Cp932_Bytes(Ts) - last;
    return static_cast<float>(static_cast<float>(last) * w + (w + g) * static_cast<float>(n));
}

Jwc_Styles Jwc_Style_Table(const Cad_Buffer& b) {
    Jwc_Styles t;
    // next is the entry the next new style takes. It stops at 10, so from the eleventh new style
    // on, each one overwrites entry 10 and only entries 1..9 stay fixed.
    int next = 1;
    for (int n = 0; n < b.Cad_Moji_Count; ++n) {
        const Style_Key k = Key_Of(b, n);
        bool found = false;
        // Only entries already filled (below next) are searched.
        for (int m = 1; m < next; ++m)
            if (Entry(t, m) == k) found = true;
        if (found) continue;
        t.colour[next] = k.P;
        t.width[next] = k.W;
        t.height[next] = k.H;
        t.spacing[next] = k.D;
        if (next < 10) ++next;
    }
    return t;
}

std::string Jwc_Bytes(const Cad_Buffer& b, std::int16_t Cad_Scale) {
    const int nL = b.Cad_Line_Count, nA = b.Cad_Arc_Count, nT = b.Cad_Moji_Count;
    const Jwc_Styles styles = Jwc_Style_Table(b);

    std::string texts;  // the text block
    std::vector<std::int32_t> offsets;
    // Each text is converted to Shift-JIS and ended with a zero byte; offsets[n] is where text n
    // starts in the block, the value its record points at.
    for (int n = 0; n < nT; ++n) {
        offsets.push_back(static_cast<std::int32_t>(texts.size()));
        texts += To_Cp932(b.Cad_Moji_Te(n));
        texts.push_back('\0');
    }

    std::string out;
    // The reserve is the exact size: the 2389-byte head, 22 bytes per line, 32 per arc, 24 per
    // text, the block and the 2304-byte tail.
    out.reserve(static_cast<std::size_t>(Jwc_Head_Bytes + Jwc_Line_Bytes * nL + Jwc_Arc_Bytes * nA +
                                         Jwc_Text_Bytes * nT + Jwc_Tail_Bytes) +
                texts.size());
    // The first four head records are 200 bytes each; the second carries the line, arc and text
    // counts and the scale.
    Put_Record(out, "jw_cad(c)data.......a...m...............");
    Put_Record(out, std::to_string(nL) + "," + std::to_string(nA) + "," + std::to_string(nT) + ",0,0,1,1,1,1," +
                        std::to_string(Cad_Scale) + ",0,1,1,1,0,0,5,10,0,1,2,3,4,5,6,1000,1000,0,0,0,518,0");
    Put_Record(out, "");
    char hex[16];
    // Only the low 16 bits of the block size fit the four hex digits.
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(texts.size() & 0xFFFF));
    Put_Record(out, std::string("0000:0000,0000:") + hex);
    // Head tally: 800 bytes of records, 909 zero bytes, 88 bytes of the four 11-entry style
    // columns, 32 bytes for the scale repeated 16 times, then 544 + 16 filler bytes, 2389 in all.
    out.append(404 + 404 + 101, '\0');
    for (auto* col : {styles.colour, styles.width, styles.height, styles.spacing})
        for (int m = 0; m <= 10; ++m) Put_Integer(out, col[m]);
    for (int k = 0; k < 16; ++k) Put_Integer(out, Cad_Scale);
    out.append(544, '\x01');
    out.append(16, '\0');

    // Line record, 22 bytes: four floats, then type, pen, layer, a zero byte and a zero Integer.
    for (int n = 0; n < nL; ++n) {
        Put_Single(out, b.Cad_Line_X1(n) / U);
        Put_Single(out, b.Cad_Line_Y1(n) / U);
        Put_Single(out, b.Cad_Line_X2(n) / U);
        Put_Single(out, b.Cad_Line_Y2(n) / U);
        Put_Byte(out, Line_Type(b.Cad_Line_Style(n)));
        Put_Byte(out, b.Cad_Line_Pen(n));
        Put_Byte(out, b.Cad_Line_Layer(n));
        Put_Byte(out, 0);
        Put_Integer(out, 0);
    }
    // Arc record, 32 bytes: centre and radius, a fixed Integer 10000, start and end angles in
    // units of A, a zero Long, then the same trailing bytes as a line.
    for (int n = 0; n < nA; ++n) {
        Put_Single(out, b.Cad_Arc_X(n) / U);
        Put_Single(out, b.Cad_Arc_Y(n) / U);
        Put_Single(out, b.Cad_Arc_R(n) / U);
        Put_Integer(out, 10000);
        Put_Long(out, Angle_Units(b.Cad_Arc_Start(n)));
        Put_Long(out, Angle_Units(b.Cad_Arc_End(n)));
        Put_Long(out, 0);
        Put_Byte(out, Line_Type(b.Cad_Arc_Style(n)));
        Put_Byte(out, b.Cad_Arc_Pen(n));
        Put_Byte(out, b.Cad_Arc_Layer(n));
        Put_Byte(out, 0);
        Put_Integer(out, 0);
    }
    for (int n = 0; n < nT; ++n) {
        const float X = b.Cad_Moji_X(n), Y = b.Cad_Moji_Y(n), Si = b.Cad_Moji_Si(n), Ra = b.Cad_Moji_Ra(n);
        const float L = Calc_Moji_L(b.Cad_Moji_Te(n), Si, b.Cad_Moji_Sc(n), b.Cad_Moji_Pi(n));
        const int po = b.Cad_Moji_Po(n);
        // col picks 0, L/2 or L along the text, and row picks 0, Si/2 or Si across it. For example
        // po 5 gives dx L/2 and dy Si/2, and codes outside 1..9 give no shift.
        const int col = (po - 1) % 3, row = (po - 1) / 3;  // codes 1..9 only
        float dx = po >= 1 && po <= 9 ? (col == 0 ? 0.0f : col == 1 ? L / 2.0f : L) : 0.0f;
        float dy = po >= 1 && po <= 9 ? (row == 0 ? 0.0f : row == 1 ? Si / 2.0f : Si) : 0.0f;
        // The shift goes through Rotate_Point with the text angle so it follows the baseline. The
        // end point is the start moved L along the turned baseline, and both are written with the
        // shift taken off.
        Rotate_Point(0.0f, 0.0f, dx, dy, Ra);
        float ex = X + L, ey = Y;
        Rotate_Point(X, Y, ex, ey, Ra);
        Put_Single(out, (X - dx) / U);
        Put_Single(out, (Y - dy) / U);
        Put_Single(out, (ex - dx) / U);
        Put_Single(out, (ey - dy) / U);
        // Text record, 24 bytes: start, end, block offset, style entry, layer and a zero Integer.
        Put_Long(out, offsets[static_cast<std::size_t>(n)]);
        Put_Byte(out, Style_Index(styles, b, n));
        Put_Byte(out, b.Cad_Moji_Layer(n));
        Put_Integer(out, 0);
    }
    // The tail: the text block, 2048 zero bytes, then the names.
    out += texts;
    out.append(2048, '\0');
    // Sixteen 16-byte names L-1..L-16, padded with zero bytes, 256 bytes in all.
    for (int g = 1; g <= 16; ++g) {
        std::string name = "L-" + std::to_string(g);
        name.resize(16, '\0');
        out += name;
    }
    return out;
}

std::string Jwc_Target_Path(const std::string& chosen) {
    const std::filesystem::path p(chosen);
    // Only the file name is checked, so "plan" becomes "plan.jwc", "plan.txt" stays as it is, and
    // a dot in a folder name does not count.
    if (p.filename().has_extension()) return chosen;
    return chosen + ".jwc";
}

Cad_Out_Result Cad_Out(Project& p, const Cad_Buffer& b, std::int16_t Cad_Scale) {
    File_Dialog_Request req;
    req.save = true;
    req.filter = Jwc_Filter;
    req.start_name = Jwc_Start_Name;
    // The dialog is told not to ask about replacing because this function asks itself below, after
    // ".jwc" may have been added.
    req.caller_asks_to_replace = true;
    const std::string chosen = p.Dialog->choose_file(req);
    if (chosen.empty()) return Cad_Out_Result::Cancelled;
    const std::string path = Jwc_Target_Path(chosen);

    std::error_code ec;
    // With the error_code form, a failed check comes back as not existing and the question is
    // skipped.
    if (std::filesystem::exists(path, ec)) {
        const std::string q = "同名のファイルがあります!!\r\n" + path + "\r\nを上書きしても良いですか？";
        // Only a Yes goes on, and the default answer is No.
        if (p.Dialog->question(q, Jwc_Overwrite_Title, false, Answer::No, Box_Icon::Warning) != Answer::Yes)
            return Cad_Out_Result::Refused;
    }

    std::string error;
    if (!Write_File_Atomic(path, Jwc_Bytes(b, Cad_Scale), error)) {
        p.Dialog->message("ファイルを書き込めませんでした。\n" + path + "\n" + error, Program_Title, Box_Icon::Warning);
        return Cad_Out_Result::Failed;
    }
    // The dropped count is only reported after a successful write, and the result is still
    // Written.
    if (b.dropped() > 0)
        p.Dialog->message(std::string(Jwc_Incomplete) + "\n(出力できなかった要素: " + std::to_string(b.dropped()) + ")",
                          Program_Title, Box_Icon::Warning);
    return Cad_Out_Result::Written;
}

}  // namespace tarvelo
