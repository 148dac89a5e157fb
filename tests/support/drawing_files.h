/*
 * Builds drawing files as byte strings. Dxf_Text appends group-code/value pairs to its public out
 * string. Dxf_Writer drives one Dxf_Text and switches handles, owner codes and subclass markers on
 * for versions after R12. Its calls must come in file order: begin, begin_blocks, optional blocks,
 * end_section, begin_entities, the entities, end_section, then end. Jwc_Bytes lays out two
 * 200-byte text records, pads with spaces to 800 bytes and with zeros to where the data starts,
 * then appends fixed-size line and arc records.
 */
#pragma once
// Drawing files made here for the tests and the benchmark: DXF text as the
// common CAD programs lay it out (R12 without handles; 2000 and later with
// handles, owners, subclass markers and extrusion groups), and JWC files in
// the layout the background reader reads.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::test {

// Group-code pairs: the code right-aligned in three places, then its value.
class Dxf_Text {
public:
    explicit Dxf_Text(std::string eol = "\r\n") : eol_(std::move(eol)) {}

    Dxf_Text& operator()(int code, std::string_view value) {
        char buf[16];
        // "%3d" pads to three places, so code 8 becomes "  8" and 370 stays "370".
        std::snprintf(buf, sizeof buf, "%3d", code);
        out += buf;
        out += eol_;
        out += value;
        out += eol_;
        return *this;
    }
    // Numbers go through Number, while text overloads write their value unchanged, so t(70, "0")
    // writes "0" and t(40, 0.0) writes "0.0".
    Dxf_Text& operator()(int code, double value) { return (*this)(code, std::string_view(Number(value))); }
    Dxf_Text& operator()(int code, const char* value) { return (*this)(code, std::string_view(value)); }
    Dxf_Text& operator()(int code, const std::string& value) { return (*this)(code, std::string_view(value)); }
    // A line as it is.
    Dxf_Text& raw(std::string_view line) {
        out += line;
        out += eol_;
        return *this;
    }

    // A number as CAD programs write it: "0.0", "1250.5", "0.3333333333".
    static std::string Number(double v) {
        char buf[40];
        // %.10g keeps ten significant digits. 20000.0 prints as "20000" and gains ".0", while 1e20
        // prints as "1e+20" and is left as it is.
        std::snprintf(buf, sizeof buf, "%.10g", v);
        std::string s = buf;
        if (s.find_first_of(".e") == std::string::npos) s += ".0";
        return s;
    }

    std::string out;

private:
    std::string eol_;
};

enum class Dxf_Version { R12, R2000, R2018 };

// A whole drawing written entity by entity.
class Dxf_Writer {
public:
    explicit Dxf_Writer(Dxf_Version v, std::string eol = "\r\n") : t(std::move(eol)), v_(v) {}

    // HEADER, CLASSES (2000 and later), TABLES with line types and layers.
    void begin() {
        // Each chained call returns the same Dxf_Text, so one statement writes its pairs in the
        // order they are listed.
        t(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, Version_Name());
        if (modern()) t(9, "$HANDSEED")(5, "FFFF");
        t(9, "$INSBASE")(10, 0.0)(20, 0.0)(30, 0.0)(9, "$EXTMIN")(10, 0.0)(20, 0.0)(30, 0.0);
        t(9, "$EXTMAX")(10, 20000.0)(20, 15000.0)(30, 0.0)(9, "$CELTYPE")(6, "BYLAYER");
        if (v_ == Dxf_Version::R2018) t(9, "$DWGCODEPAGE")(3, "ANSI_932")(9, "$INSUNITS")(70, "4");
        t(0, "ENDSEC");
        if (modern()) t(0, "SECTION")(2, "CLASSES")(0, "CLASS")(1, "ACDBDICTIONARYWDFLT")(2, "AcDbDictionaryWithDefault")
            (3, "ObjectDBX Classes")(90, "0")(280, "0")(281, "0")(0, "ENDSEC");
        t(0, "SECTION")(2, "TABLES");
        table("LTYPE", {"CONTINUOUS", "DASHED", "HIDDEN", "CENTER"}, [this](const std::string& name) {
            t(2, name)(70, "0")(3, name == "CONTINUOUS" ? "Solid line" : "__ __ __")(72, "65")(73, "0")(40, 0.0);
        });
        table("LAYER", {"0", "WALL", "GRID"}, [this](const std::string& name) {
            t(2, name)(70, "0")(62, "7")(6, name == "GRID" ? "CENTER" : "CONTINUOUS");
            if (modern()) t(370, "-3")(390, "F");
        });
        t(0, "ENDSEC");
    }

    // Leaves the BLOCKS section open after the two layout blocks so that callers can add
    // block_begin/block_end pairs; end_section closes it.
    void begin_blocks() {
        t(0, "SECTION")(2, "BLOCKS");
        block_begin("*Model_Space");
        block_end();
        block_begin("*Paper_Space");
        block_end();
    }
    void block_begin(const std::string& name) {
        t(0, "BLOCK");
        if (modern()) t(5, Handle())(330, "1F")(100, "AcDbEntity");
        t(8, "0");
        if (modern()) t(100, "AcDbBlockBegin");
        t(2, name)(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, name)(1, "");
    }
    void block_end() {
        t(0, "ENDBLK");
        if (modern()) t(5, Handle())(330, "1F")(100, "AcDbEntity");
        t(8, "0");
        if (modern()) t(100, "AcDbBlockEnd");
    }
    void end_section() { t(0, "ENDSEC"); }
    void begin_entities() { t(0, "SECTION")(2, "ENTITIES"); }
    // OBJECTS (2000 and later) and the end of the file.
    void end() {
        if (modern()) t(0, "SECTION")(2, "OBJECTS")(0, "DICTIONARY")(5, "C")(330, "0")(100, "AcDbDictionary")
            (281, "1")(3, "ACAD_GROUP")(350, "D")(0, "ENDSEC");
        t(0, "EOF");
    }

    // ltype "" writes no group 6 (the layer's line type).
    void line(const std::string& layer, const std::string& ltype, double x1, double y1, double x2, double y2) {
        // head writes the entity's shared groups before the coordinates, because in versions after
        // R12 the subclass marker has to precede them.
        head("LINE", layer, ltype, "AcDbLine");
        t(10, x1)(20, y1)(30, 0.0)(11, x2)(21, y2)(31, 0.0);
        // When line_extrusion is false, only lines leave out the 210/220/230 groups. Circles and
        // arcs still write them in versions after R12.
        if (line_extrusion) extrusion();
    }
    void circle(const std::string& layer, const std::string& ltype, double x, double y, double r) {
        head("CIRCLE", layer, ltype, "AcDbCircle");
        t(10, x)(20, y)(30, 0.0)(40, r);
        extrusion();
    }
    void arc(const std::string& layer, const std::string& ltype, double x, double y, double r, double a0, double a1) {
        head("ARC", layer, ltype, "AcDbCircle");
        t(10, x)(20, y)(30, 0.0)(40, r);
        extrusion();
        // The extrusion goes between the AcDbCircle data and the AcDbArc marker, and the angles
        // 50/51 follow that marker.
        if (modern()) t(100, "AcDbArc");
        t(50, a0)(51, a1);
    }
    // Items the reader passes over.
    void polyline(const std::string& layer, const std::vector<std::pair<double, double>>& pts) {
        if (modern()) {
            // Versions after R12 write one LWPOLYLINE with the point count in group 90. R12 writes
            // a POLYLINE with one VERTEX per point and a closing SEQEND.
            head("LWPOLYLINE", layer, "", "AcDbPolyline");
            t(90, std::to_string(pts.size()))(70, "1")(43, 0.0);
            for (auto [x, y] : pts) t(10, x)(20, y);
            return;
        }
        t(0, "POLYLINE")(8, layer)(66, "1")(10, 0.0)(20, 0.0)(30, 0.0)(70, "1");
        for (auto [x, y] : pts) t(0, "VERTEX")(8, layer)(10, x)(20, y)(30, 0.0);
        t(0, "SEQEND")(8, layer);
    }
    void text(const std::string& layer, double x, double y, const std::string& s) {
        head("TEXT", layer, "", "AcDbText");
        t(10, x)(20, y)(30, 0.0)(40, 250.0)(1, s);
        if (modern()) t(100, "AcDbText");
        // R2018 text also gets an MTEXT copy 500 units below the TEXT, so one call yields two
        // entities there.
        if (v_ == Dxf_Version::R2018) {
            head("MTEXT", layer, "", "AcDbMText");
            t(10, x)(20, y - 500)(30, 0.0)(40, 250.0)(71, "1")(1, "\\A1;" + s);
        }
    }
    void insert(const std::string& layer, const std::string& block, double x, double y) {
        head("INSERT", layer, "", "AcDbBlockReference");
        t(2, block)(10, x)(20, y)(30, 0.0);
    }

    Dxf_Text t;
    // Many programs leave out a line's extrusion when it is the default.
    bool line_extrusion = true;

private:
    bool modern() const { return v_ != Dxf_Version::R12; }
    const char* Version_Name() const {
        switch (v_) {
        case Dxf_Version::R12: return "AC1009";
        case Dxf_Version::R2000: return "AC1015";
        default: return "AC1032";
        }
    }
    std::string Handle() {
        char buf[16];
        // Each call takes the next hex number from 0x20 upward ("20", "21", …), so every handle in
        // one drawing is distinct.
        std::snprintf(buf, sizeof buf, "%X", handle_++);
        return buf;
    }
    void head(const char* kind, const std::string& layer, const std::string& ltype, const char* subclass) {
        t(0, kind);
        if (modern()) t(5, Handle())(330, "1F")(100, "AcDbEntity");
        t(8, layer);
        if (!ltype.empty()) t(6, ltype);
        // Only R2018 adds group 370 with -1 to each entity head.
        if (v_ == Dxf_Version::R2018) t(370, "-1");
        if (modern()) t(100, subclass);
    }
    void extrusion() {
        if (modern()) t(210, 0.0)(220, 0.0)(230, 1.0);
    }
    template <typename Entry>
    void table(const char* name, std::initializer_list<const char*> entries, Entry entry) {
        t(0, "TABLE")(2, name);
        if (modern()) t(5, Handle())(330, "0")(100, "AcDbSymbolTable");
        // Group 70 holds the number of entries. Each entry starts with a 0 record of the table's
        // name, and the callback then writes its fields.
        t(70, std::to_string(entries.size()));
        for (const char* e : entries) {
            t(0, name);
            // Tables get owner 0 and their records owner 2 in versions after R12.
            if (modern()) t(5, Handle())(330, "2")(100, "AcDbSymbolTableRecord");
            entry(std::string(e));
        }
        t(0, "ENDTAB");
    }

    Dxf_Version v_;
    unsigned handle_ = 0x20;
};

// JWC files: the header's two text records, then the line and arc records.
struct Jwc_Line {
    float x1, y1, x2, y2;
    // A line record is 16 bytes of coordinates, this type byte and 5 layer bytes, 22 in all. An
    // arc record totals 32.
    std::uint8_t type;
};
struct Jwc_Arc {
    float x, y, r;
    std::int16_t flat;
    std::int32_t start, end, tilt;
    std::uint8_t type;
};
struct Jwc_Content {
    bool newer = false;          // "f" as character 23 of record 1; data 32 bytes later
    std::string rec1 = "JWC drawing";  // the text of record 1, in Shift-JIS bytes
    // A count given here is written as it stands, even when it differs from the number of records.
    std::string n_lines, n_arcs;  // the count fields; empty: the number of records
    std::string paper = "1", units = "518";
    std::vector<Jwc_Line> lines;
    std::vector<Jwc_Arc> arcs;
};

// Copies the host's in-memory bytes without conversion.
inline void Put_Bytes(std::string& out, const void* p, std::size_t n) {
    // Little-endian on every machine the tests run on.
    out.append(static_cast<const char*>(p), n);
}

inline std::string Jwc_Bytes(const Jwc_Content& s) {
    std::string rec1 = s.rec1;
    if (s.newer) {
        // Pads or cuts the text to 22 characters so that 'f' lands at index 22.
        rec1.resize(22, ' ');
        rec1 += 'f';
    }
    rec1.resize(200, ' ');
    std::string rec2 = (s.n_lines.empty() ? std::to_string(s.lines.size()) : s.n_lines) + "," +
                       (s.n_arcs.empty() ? std::to_string(s.arcs.size()) : s.n_arcs);
    // Fields 3 to 31 follow the two counts. Field 12 holds paper, field 31 holds units, and every
    // other field is "0". For example, two lines and no arcs start "2,0,0".
    for (int field = 3; field <= 31; ++field) {
        rec2 += ",";
        if (field == 12) rec2 += s.paper;
        else if (field == 31) rec2 += s.units;
        else rec2 += "0";
    }
    rec2 += ",";
    rec2.resize(200, ' ');
    std::string out = rec1 + rec2;
    // Spaces pad the header to 800 bytes, and zeros then fill to the record start: 2389 bytes, or
    // 32 more when newer is set.
    out.resize(800, ' ');
    out.resize(s.newer ? 2421 : 2389, '\0');
    for (const Jwc_Line& l : s.lines) {
        Put_Bytes(out, &l.x1, 4), Put_Bytes(out, &l.y1, 4), Put_Bytes(out, &l.x2, 4), Put_Bytes(out, &l.y2, 4);
        out += static_cast<char>(l.type);
        out += std::string(5, '\x01');  // layer bytes
    }
    for (const Jwc_Arc& a : s.arcs) {
        Put_Bytes(out, &a.x, 4), Put_Bytes(out, &a.y, 4), Put_Bytes(out, &a.r, 4);
        Put_Bytes(out, &a.flat, 2), Put_Bytes(out, &a.start, 4), Put_Bytes(out, &a.end, 4), Put_Bytes(out, &a.tilt, 4);
        out += static_cast<char>(a.type);
        out += std::string(5, '\x01');
    }
    return out;
}

}  // namespace tarvelo::test
