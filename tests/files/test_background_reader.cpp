/*
 * Tests the two background-drawing readers and the loader that picks between them. Read_Dxf reads
 * DXF group-code and value pairs from the BLOCKS and ENTITIES sections. Read_Jwc reads a fixed
 * header and then line and arc records. Both fill a Haikeizu with lines and arcs, map line types
 * to styles 0 to 4, keep at most 20001 lines and 8001 arcs, and shift coordinates by a minimum so
 * the drawing starts near 0. On damaged input each returns false with a reason. Load_Haikeizu
 * picks the reader by extension, turns a reason into a per-storey message and decides what the
 * storey keeps after a failure.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "base/file_access.h"
#include "base/numbers.h"
#include "base/text.h"
#include "files/file_items.h"
#include "files/background_reader.h"
#include "files/project_file.h"
#include "files/project_file_write.h"
#include "support/drawing_files.h"
#include "support/new_project.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// ok holds the reader's return value, and reason the message it gives on failure.
struct Read_Result {
    std::unique_ptr<Haikeizu> h = std::make_unique<Haikeizu>();
    bool ok = false;
    std::string reason;
};

Read_Result Dxf(const std::string& bytes) {
    Read_Result r;
    r.ok = Read_Dxf(bytes, *r.h, r.reason);
    return r;
}

Read_Result Jwc(const Jwc_Content& content) {
    Read_Result r;
    // Jwc_Bytes lays the content out as a JWC file, so each test sets only the fields it changes.
    r.ok = Read_Jwc(Jwc_Bytes(content), *r.h, r.reason);
    return r;
}

// Entities written by hand, only the groups that matter.
std::string Entities(const std::string& body, const char* eol = "\r\n") {
    // Wraps body in an ENTITIES section ending in EOF. Each '\n'-separated piece of body becomes
    // one line ended by eol, so one body can be tried with CR LF, LF or CR.
    std::string out;
    auto add = [&](std::string_view s) {
        out += s;
        out += eol;
    };
    add("  0"), add("SECTION"), add("  2"), add("ENTITIES");
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        add(body.substr(start, end - start));
        // A body without a final newline still gets its last piece; a final newline adds no empty
        // line.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    add("  0"), add("ENDSEC"), add("  0"), add("EOF");
    return out;
}

// Compares one stored line exactly, with coordinates after the move.
void Expect_Line(const Haikeizu& h, int k, float x1, float y1, float x2, float y2, int style) {
    SCOPED_TRACE("line " + std::to_string(k));
    EXPECT_EQ(h.Haikei_Line_X1(k), x1);
    EXPECT_EQ(h.Haikei_Line_Y1(k), y1);
    EXPECT_EQ(h.Haikei_Line_X2(k), x2);
    EXPECT_EQ(h.Haikei_Line_Y2(k), y2);
    EXPECT_EQ(h.Haikei_Line_Style(k), style);
}

}  // namespace

TEST(Dxf_Reader, LineTypesByNameAndByLayer) {
    struct Case { const char* name; int style; };
    // A name maps to a style only on an exact match: lowercase, a leading blank or an added digit
    // give 0, and so does BYLAYER.
    const Case names[] = {{"CONTINUOUS", 0}, {"DASHED", 1}, {"DASHEDX", 1}, {"HIDDEN", 2}, {"DOTX", 2},
                          {"CENTER", 3},     {"CENTERX", 3}, {"DASHEDOTX", 3}, {"PHANTOM", 4}, {"DIVIDEX", 4},
                          {"BYLAYER", 0},    {"hidden", 0},  {" HIDDEN", 0}, {"HIDDEN2", 0}};
    for (const Case& c : names) EXPECT_EQ(Dxf_Line_Style(c.name), c.style) << c.name;

    // HIDDEN is remembered: a LINE with only a layer takes it; a LINE with
    // neither group, and an ARC (whose layer is not looked at), get 0.
    auto r = Dxf(Entities("  0\nLINE\n  8\nA\n  6\nHIDDEN\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
                          "  0\nLINE\n  8\nA\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
                          "  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
                          "  0\nARC\n  8\nA\n 10\n5\n 20\n5\n 40\n2\n 50\n90\n 51\n180\n"
                          "  0\nCIRCLE\n  8\nA\n 10\n5\n 20\n5\n 40\n3\n"
                          "  0\nCIRCLE\n  6\nPHANTOM\n 10\n5\n 20\n5\n 40\n3\n"));
    ASSERT_TRUE(r.ok) << r.reason;
    const Haikeizu& h = *r.h;
    ASSERT_EQ(h.Haikei_Line_Count, 3);
    ASSERT_EQ(h.Haikei_Arc_Count, 3);
    // The first LINE sets HIDDEN for layer A, so the second, naming only layer A, also gets 2; the
    // third names no layer and gets 0.
    EXPECT_EQ(h.Haikei_Line_Style(0), 2);
    EXPECT_EQ(h.Haikei_Line_Style(1), 2);
    EXPECT_EQ(h.Haikei_Line_Style(2), 0);
    // The ARC on layer A stays 0 because its layer is ignored, while the CIRCLE on layer A takes 2
    // and the PHANTOM circle takes 4.
    EXPECT_EQ(h.Haikei_Arc_Style(0), 0);
    EXPECT_EQ(h.Haikei_Arc_Style(1), 2);  // a circle reads its layer as a line does
    EXPECT_EQ(h.Haikei_Arc_Style(2), 4);
    // Degrees as value / 180 x 3.14159, not normalised; circles are whole.
    EXPECT_EQ(h.Haikei_Arc_Start(0), 1.570795f);
    EXPECT_EQ(h.Haikei_Arc_End(0), 3.14159f);
    // A circle is stored with start and end 0, which stands for a whole circle.
    EXPECT_EQ(h.Haikei_Arc_Start(1), 0.0f);
    EXPECT_EQ(h.Haikei_Arc_End(1), 0.0f);
    EXPECT_EQ(h.Haikei_Arc_Aspect(0), 1.0f);
    EXPECT_EQ(h.Haikei_Arc_Aspect(1), 1.0f);
    EXPECT_EQ(h.Haikei_Arc_R(1), 3.0f);
}

TEST(Dxf_Reader, MovesTheDrawingToTheSmallestLineCoordinates) {
    const std::string body =
        "  0\nLINE\n 10\n1000\n 20\n2000\n 11\n5000\n 21\n2000\n"
        "  0\nCIRCLE\n 10\n3000\n 20\n4000\n 40\n500\n";
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(eol[0] == '\r' && eol[1] ? "CR LF" : eol[0] == '\n' ? "LF" : "CR");
        auto r = Dxf(Entities(body, eol));
        ASSERT_TRUE(r.ok) << r.reason;
        Expect_Line(*r.h, 0, 0, 0, 4000, 0, 0);
        EXPECT_EQ(r.h->Haikei_Arc_X(0), 2000.0f);
        EXPECT_EQ(r.h->Haikei_Arc_Y(0), 2000.0f);
        EXPECT_EQ(r.h->Haikei_Arc_R(0), 500.0f);
    }
    // Arcs never move the minimum: without lines it stays at 100000.
    auto r = Dxf(Entities("  0\nCIRCLE\n 10\n3000\n 20\n4000\n 40\n500\n"));
    // With no line the minimum stays at its start of 100000, so 3000 - 100000 = -97000 and 4000 -
    // 100000 = -96000.
    EXPECT_EQ(r.h->Haikei_Arc_X(0), -97000.0f);
    EXPECT_EQ(r.h->Haikei_Arc_Y(0), -96000.0f);
    // Every X value read lowers it, also one overwritten later in the entity.
    r = Dxf(Entities("  0\nLINE\n 10\n700\n 10\n1000\n 20\n2000\n 11\n5000\n 21\n2000\n"));
    // The first X, 700, is overwritten by 1000 but still lowers the minimum, so the line runs from
    // 1000 - 700 = 300 to 5000 - 700 = 4300.
    Expect_Line(*r.h, 0, 300, 0, 4300, 0, 0);
}

TEST(Dxf_Reader, ReadsBlocksAndEntitiesAndNothingBefore) {
    Dxf_Text t("\n");
    // Each call appends a group code and its value. This LINE sits in TABLES and neither adds a
    // line nor lowers the minimum.
    t(0, "SECTION")(2, "TABLES")(0, "LINE")(10, 1.0)(20, 1.0)(0, "ENDSEC");  // before the sections: not read
    t(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "DOOR")(10, 0.0)(20, 0.0);
    t(0, "LINE")(8, "0")(10, 100.0)(20, 200.0)(11, 900.0)(21, 200.0);
    t(0, "ARC")(8, "0")(10, 100.0)(20, 200.0)(40, 800.0)(50, 0.0)(51, 90.0);
    t(0, "ENDBLK")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    // The insert adds nothing and its point is not counted. The polyline's vertices at 0 are not
    // counted either, or the minimum would be 0.
    t(0, "INSERT")(2, "DOOR")(10, 5000.0)(20, 5000.0);                 // insertions are not followed
    t(0, "LWPOLYLINE")(90, "2")(10, 0.0)(20, 0.0)(10, 50.0)(20, 50.0);  // passed over
    t(0, "LINE")(10, 300.0)(20, 250.0)(11, 300.0)(21, 900.0);
    t(0, "ENDSEC")(0, "EOF");
    auto r = Dxf(t.out);
    ASSERT_TRUE(r.ok) << r.reason;
    ASSERT_EQ(r.h->Haikei_Line_Count, 2);
    ASSERT_EQ(r.h->Haikei_Arc_Count, 1);
    // The minimum X 100 and Y 200 come from the block's line, which becomes 0..800. The entity
    // line (300, 250)-(300, 900) becomes (200, 50)-(200, 700), and the block arc lands on X 0.
    Expect_Line(*r.h, 0, 0, 0, 800, 0, 0);
    Expect_Line(*r.h, 1, 200, 50, 200, 700, 0);
    EXPECT_EQ(r.h->Haikei_Arc_X(0), 0.0f);
    EXPECT_EQ(r.h->Haikei_Arc_End(0), 1.570795f);

    // No section at all: nothing, and no fault.
    Dxf_Text none;
    // A file with only a HEADER section reads as an empty drawing and succeeds, and so does an
    // empty file.
    none(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1009")(0, "ENDSEC")(0, "EOF");
    r = Dxf(none.out);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.h->Haikei_Line_Count, 0);
    EXPECT_EQ(r.h->Haikei_Arc_Count, 0);
    EXPECT_TRUE(Dxf("").ok);
}

TEST(Dxf_Reader, ValuesNoSingleHoldsAreSkippedAndTextReadsAsZero) {
    // Each bad value leaves the one read before it in place.
    for (const char* bad : {"1e39", "-1E39", "1e400", "1D40"}) {
        SCOPED_TRACE(bad);
        // Each bad value lies outside the Single range (1D40 too, with D as the exponent) and is
        // skipped. So X1 stays 10, Y2 is never set and stays 0, the radius stays 5 and the start
        // stays 90 degrees.
        auto r = Dxf(Entities(std::string("  0\nLINE\n 10\n10\n 10\n") + bad + "\n 20\n20\n 11\n30\n 21\n" + bad +
                              "\n  0\nARC\n 10\n0\n 20\n0\n 40\n5\n 40\n" + bad + "\n 50\n90\n 50\n" + bad + "\n"));
        ASSERT_TRUE(r.ok);
        // The minimum X is 10 and Y is 20, so (10, 20)-(30, 0) becomes (0, 0)-(20, -20).
        Expect_Line(*r.h, 0, 0, 0, 20, -20, 0);
        EXPECT_EQ(r.h->Haikei_Arc_R(0), 5.0f);
        EXPECT_EQ(r.h->Haikei_Arc_Start(0), 1.570795f);
    }
    // Text reads as 0, a number as far as it goes, D as an exponent.
    auto r = Dxf(Entities("  0\nLINE\n 10\nabc\n 20\n  12.5mm\n 11\n1D3\n 21\n-.5\n"));
    ASSERT_TRUE(r.ok);
    // abc gives 0, 12.5mm gives 12.5, 1D3 gives 1000 and -.5 gives -0.5. Moved by the minimum Y
    // -0.5, the line (0, 12.5)-(1000, -0.5) becomes (0, 13)-(1000, 0).
    Expect_Line(*r.h, 0, 0, 13, 1000, 0, 0);
    // Numbers read exactly as Val reads them, in every written form.
    for (const char* text : {"0.1", "1234.5678", "-0.333333333333333", "123456789012345", "1234567890123456789",
                             "0.30000000000000004", "  +7.25", "5.", ".5e1", "1e-300", "2.5E+3x", "1e-50", "-0"}) {
        r = Dxf(Entities(std::string("  0\nCIRCLE\n 40\n") + text + "\n"));
        // The radius must equal Val's reading narrowed by To_Single, including signs, leading
        // blanks, trailing text, a bare dot and very small exponents.
        EXPECT_EQ(r.h->Haikei_Arc_R(0), *To_Single(Val(text))) << text;
    }
    // A group code that is no Integer only passes its value over.
    // (No Y value lowers the minimum here: Y moves by 100000.)
    r = Dxf(Entities("  0\nLINE\n99999\n 10\n 10\n5\n 11\n9\n"));
    // Code 99999 is skipped together with its value " 10", so X reads 5 and 9 and they become 0
    // and 4. No Y was read, so each Y is 0 - 100000.
    Expect_Line(*r.h, 0, 0, -100000, 4, -100000, 0);
}

TEST(Dxf_Reader, NanAndInfAreNoNumbersAndReadAsZero) {
    for (const char* word : {"nan", "NaN", "-nan", "inf", "+INF", "-Infinity"}) {
        SCOPED_TRACE(word);
        const std::string w(word);
        // Unlike out-of-range numbers, these words overwrite the value before them with 0: X1, Y2,
        // the radius and the start all become 0.
        auto r = Dxf(Entities("  0\nLINE\n 10\n10\n 10\n" + w + "\n 20\n20\n 11\n30\n 21\n40\n 21\n" + w +
                              "\n  0\nARC\n 10\n0\n 20\n0\n 40\n5\n 40\n" + w + "\n 50\n90\n 50\n" + w + "\n"));
        ASSERT_TRUE(r.ok) << r.reason;
        // The minimum is x 0 (the word) and y 0 (the word).
        Expect_Line(*r.h, 0, 0, 20, 30, 0, 0);
        EXPECT_EQ(r.h->Haikei_Arc_R(0), 0.0f);
        EXPECT_EQ(r.h->Haikei_Arc_Start(0), 0.0f);
    }
}

TEST(Dxf_Reader, KeepsTheFirstLinesAndArcsButEveryLineMovesTheMinimum) {
    Dxf_Text t("\n");
    t(0, "SECTION")(2, "ENTITIES");
    for (int k = 0; k < 20005; ++k) t(0, "LINE")(10, 1000.0 + k)(20, 500.0)(11, 2000.0)(21, 600.0);
    for (int k = 0; k < 8003; ++k) t(0, "CIRCLE")(10, 1500.0)(20, 550.0)(40, 1.0 + k);
    t(0, "LINE")(10, -10.0)(20, -20.0)(11, 0.0)(21, 0.0);  // dropped, but the smallest
    t(0, "ENDSEC")(0, "EOF");
    auto r = Dxf(t.out);
    ASSERT_TRUE(r.ok);
    // Of 20005 lines and 8003 circles, 20001 and 8001 are kept; the last line is dropped, yet its
    // (-10, -20) becomes the minimum.
    EXPECT_EQ(r.h->Haikei_Line_Count, 20001);
    EXPECT_EQ(r.h->Haikei_Arc_Count, 8001);
    Expect_Line(*r.h, 20000, 21010, 520, 2010, 620, 0);
    EXPECT_EQ(r.h->Haikei_Arc_R(8000), 8001.0f);
    // 1500 + 10 = 1510.
    EXPECT_EQ(r.h->Haikei_Arc_X(0), 1510.0f);
}

TEST(Dxf_Reader, TheEndOfTheFileEndsAnEntity) {
    // There is no newline after the final 7 and no 21 group, yet the line is stored; its Y2 of 0,
    // moved by the minimum Y 6, gives -6.
    auto r = Dxf("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n5\n 20\n6\n 11\n7");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.h->Haikei_Line_Count, 1);
    Expect_Line(*r.h, 0, 0, 0, 2, -6, 0);

    struct Case { std::string bytes; const char* reason; };
    const Case damaged[] = {
        {"  0\nSECTION\n  2\nENTITIES\n  0\n" + std::string(64 * 1024 + 1, 'A') + "\n", "6行目が長すぎます。"},
        {std::string(200000, 'x'), "1行目が長すぎます。"},
    };
    for (const Case& c : damaged) {
        r = Dxf(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, c.reason);
    }
    // A line of the longest length is still read.
    EXPECT_TRUE(Dxf("  0\n" + std::string(64 * 1024, 'B') + "\r\n").ok);
}

TEST(Dxf_Reader, AGroupCodeWithoutItsValueAtTheEndOfTheFileEndsTheEntity) {
    const std::string start = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nCIRCLE\r\n 40\r\n3\r\n"
                              "  0\r\nLINE\r\n 10\r\n5\r\n 20\r\n6\r\n 11\r\n7\r\n";
    // Whatever the final group code, and with or without its line end, the CIRCLE and the LINE
    // before it are both kept.
    for (const char* last : {" 21", " 21\r\n", "  0", "  0\r\n", "999", " 10"}) {
        SCOPED_TRACE(last);
        auto r = Dxf(start + last);
        ASSERT_TRUE(r.ok) << r.reason;
        ASSERT_EQ(r.h->Haikei_Arc_Count, 1);
        EXPECT_EQ(r.h->Haikei_Arc_R(0), 3.0f);
        ASSERT_EQ(r.h->Haikei_Line_Count, 1);
        Expect_Line(*r.h, 0, 0, 0, 2, -6, 0);
    }

    // Loaded as such, without a message.
    Temp_Dir dir;
    const std::string path = dir.file("no_value.dxf");
    Temp_Dir::write(path, start + " 21\r\n");
    Scripted_Ui ui;
    auto p = New_Project(&ui);
    // Through the loader the same file loads with no message to the user.
    EXPECT_EQ(Load_Haikeizu(*p, 0, path), Background_Load::Loaded);
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(p->Haikei(0).Haikei_Line_Count, 1);
}

TEST(Dxf_Reader, AFileLargerThanItsSizeSaidIsReadWhole) {
    // A file that grew after its size was taken: the block grows with it,
    // also for a line longer than the block first made.
    class Understated : public Memory_Source {
    public:
        using Memory_Source::Memory_Source;
        // The source reports 10 bytes while holding the whole text, so every line and the 60 KiB
        // layer name must still be read.
        std::uint64_t size() const override { return 10; }
    };
    Dxf_Text t("\n");
    t(0, "SECTION")(2, "ENTITIES");
    for (int k = 0; k < 2000; ++k) t(0, "LINE")(10, 1000.0 + k)(20, 500.0)(11, 2000.0)(21, 600.0);
    t(0, "LINE")(8, std::string(60 * 1024, 'L'))(10, 0.0)(20, 0.0)(11, 1.0)(21, 1.0);
    t(0, "ENDSEC")(0, "EOF");
    Understated in(t.out);
    Haikeizu h;
    std::string reason;
    ASSERT_TRUE(Read_Dxf(in, h, reason)) << reason;
    EXPECT_EQ(h.Haikei_Line_Count, 2001);
    Expect_Line(h, 1999, 2999, 500, 2000, 600, 0);
    Expect_Line(h, 2000, 0, 0, 1, 1, 0);
}

// Files written by Dxf_Writer in the R12, R2000 and R2018 layouts, with either line end, must load
// through Load_Haikeizu with no message.
TEST(Dxf_Reader, DrawingsLaidOutAsCommonCadProgramsWriteThem) {
    struct Case { Dxf_Version v; const char* eol; };
    const Case cases[] = {{Dxf_Version::R12, "\r\n"}, {Dxf_Version::R12, "\n"}, {Dxf_Version::R2000, "\r\n"},
                          {Dxf_Version::R2018, "\r\n"}, {Dxf_Version::R2018, "\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.v));
        Dxf_Writer w(c.v, c.eol);
        w.begin();
        w.begin_blocks();
        w.block_begin("WINDOW");
        w.line("0", "", 0, 0, 1690, 0);
        w.arc("0", "", 0, 0, 845, 0, 180);
        w.block_end();
        w.end_section();
        w.begin_entities();
        w.line("GRID", "CENTER", 500, 200, 500, 9300);
        w.line("WALL", "", 500, 200, 9600, 200);
        w.line("WALL", "DASHED", 9600, 200, 9600, 9300);
        w.circle("WALL", "", 3230, 4750, 150);
        w.arc("WALL", "HIDDEN", 2320, 200, 910, 0, 90);
        w.polyline("WALL", {{500, 9300}, {9600, 9300}, {9600, 12000}});
        w.text("WALL", 1000, 1000, "居間 LDK");
        w.insert("WALL", "WINDOW", 4000, 200);
        w.end();

        Temp_Dir dir;
        const std::string path = dir.file("plan.dxf");
        Temp_Dir::write(path, w.t.out);
        Scripted_Ui ui;
        auto p = New_Project(&ui);
        ASSERT_EQ(Load_Haikeizu(*p, 0, path), Background_Load::Loaded);
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        const Haikeizu& h = p->Haikei(0);
        ASSERT_EQ(h.Haikei_Line_Count, 4);
        ASSERT_EQ(h.Haikei_Arc_Count, 3);
        // The block's line stays where the block defines it; its (0, 0) is the minimum, and the
        // insert adds nothing.
        Expect_Line(h, 0, 0, 0, 1690, 0, 0);           // from the block, at its definition place
        Expect_Line(h, 1, 500, 200, 500, 9300, 3);
        // This WALL line names no line type and takes CENTER from the line before, so style 3. The
        // polyline, text and insert add no line, which leaves 4.
        Expect_Line(h, 2, 500, 200, 9600, 200, 3);     // the current line type carries over (layer given)
        Expect_Line(h, 3, 9600, 200, 9600, 9300, 1);
        // The circle, also without a line type, takes DASHED (1); the arc names HIDDEN (2) and
        // ends at 90 degrees.
        EXPECT_EQ(h.Haikei_Arc_Style(1), 1);
        EXPECT_EQ(h.Haikei_Arc_X(1), 3230.0f);
        EXPECT_EQ(h.Haikei_Arc_Style(2), 2);
        EXPECT_EQ(h.Haikei_Arc_End(2), 1.570795f);
    }
}

TEST(Jwc_Reader, LinesArcsAndCirclesInBothLayouts) {
    for (bool newer : {false, true}) {
        // The two layouts differ in where the records start: 2389 or 2421 bytes in.
        SCOPED_TRACE(newer ? "data at 2421" : "data at 2389");
        Jwc_Content s;
        s.newer = newer;
        // Line types 0 to 10, then 255, give the styles listed in styles below.
        for (int type = 0; type <= 10; ++type)
            s.lines.push_back({10.0f + type, 20.0f, 30.0f, 40.0f + type, static_cast<std::uint8_t>(type)});
        s.lines.push_back({12.5f, 18.0f, 50.0f, 20.0f, 255});
        // Angles are in 1/65536 of a degree and the aspect is in ten-thousandths; the last field
        // is the line type.
        s.arcs.push_back({100.0f, 50.0f, 10.0f, 10000, 0, 360 * 65536, 0, 1});          // full circle
        s.arcs.push_back({100.0f, 50.0f, 10.0f, 5000, 0, 90 * 65536, 0, 7});            // arc, flattened
        s.arcs.push_back({100.0f, 50.0f, 10.0f, 10000, -90 * 65536, 0, 180 * 65536, 3});  // tilted
        auto r = Jwc(s);
        ASSERT_TRUE(r.ok) << r.reason;
        const Haikeizu& h = *r.h;
        ASSERT_EQ(h.Haikei_Line_Count, 12);
        ASSERT_EQ(h.Haikei_Arc_Count, 3);
        const int styles[] = {0, 0, 2, 1, 1, 3, 3, 4, 4, 3, 1, 1};
        for (int k = 0; k < 12; ++k) EXPECT_EQ(h.Haikei_Line_Style(k), styles[k]) << k;
        // f = 100 x 841 / 518 for paper code 1; the minimum is the smallest
        // scaled coordinate (x 10, y 18).
        const float f = static_cast<float>(100.0 * 841 / 518);
        EXPECT_NEAR(f, 162.355, 0.001);
        EXPECT_EQ(h.Haikei_Line_X1(0), 10.0f * f - 10.0f * f);
        EXPECT_EQ(h.Haikei_Line_X2(0), 30.0f * f - 10.0f * f);
        EXPECT_EQ(h.Haikei_Line_Y1(0), 20.0f * f - 18.0f * f);
        EXPECT_EQ(h.Haikei_Arc_X(0), 100.0f * f - 10.0f * f);
        EXPECT_EQ(h.Haikei_Arc_R(0), 10.0f * f);
        EXPECT_EQ(h.Haikei_Arc_Start(0), 0.0f);
        // From 0 to 360 degrees is stored as a whole circle, with start and end 0.
        EXPECT_EQ(h.Haikei_Arc_End(0), 0.0f);
        EXPECT_EQ(h.Haikei_Arc_Style(0), 0);
        EXPECT_EQ(h.Haikei_Arc_Start(1), 0.0f);
        EXPECT_EQ(h.Haikei_Arc_End(1), 1.570795f);
        EXPECT_EQ(h.Haikei_Arc_Aspect(1), 0.5f);
        EXPECT_EQ(h.Haikei_Arc_Style(1), 4);
        // The tilt is added: start -90 + 180 = 90 degrees, end 0 + 180 = 180 degrees.
        EXPECT_EQ(h.Haikei_Arc_Start(2), 1.570795f);  // (-90 + 180) degrees
        EXPECT_EQ(h.Haikei_Arc_End(2), 3.14159f);
        EXPECT_EQ(h.Haikei_Arc_Style(2), 1);
    }
}

TEST(Jwc_Reader, HeaderRecordsFollowTheShiftJisCharacters) {
    // Record 1 with double-byte characters still ends after 200 bytes.
    Jwc_Content s;
    // Double-byte characters in record 1 must not shift the records after it; the fixed 200-byte
    // length still holds.
    s.rec1 = "\x90\x7D\x96\xCA\x96\xBC test";  // "図面名" in Shift-JIS
    s.paper = "3";
    // Paper 3 with units 420 gives f = 100, so (1, 2)-(3, 4) becomes (100, 200)-(300, 400) and,
    // moved by (100, 200), ends at (200, 200).
    s.units = "420";  // f = 100
    s.lines.push_back({1.0f, 2.0f, 3.0f, 4.0f, 1});
    auto r = Jwc(s);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.h->Haikei_Line_X2(0), 200.0f);
    EXPECT_EQ(r.h->Haikei_Line_Y2(0), 200.0f);
    // Paper codes: 4 gives 297, anything else 1189.
    s.paper = "4", s.units = "297";
    EXPECT_EQ(Jwc(s).h->Haikei_Line_X2(0), 200.0f);
    s.paper = "9", s.units = "1189";
    EXPECT_EQ(Jwc(s).h->Haikei_Line_X2(0), 200.0f);
}

TEST(Jwc_Reader, DamagedHeadersAndRecordsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Jwc_Content good;
    good.lines.push_back({1.0f, 2.0f, 3.0f, 4.0f, 1});
    good.arcs.push_back({0.0f, 0.0f, 1.0f, 10000, 0, 0, 0, 1});
    struct Case { const char* name; Jwc_Content content; std::size_t cut; const char* reason; };
    std::vector<Case> cases;
    // Each case is the good content with one change, and cut is the number of bytes taken off the
    // end of the file.
    auto add = [&](const char* name, auto change, const char* reason, std::size_t cut = 0) {
        Jwc_Content s = good;
        change(s);
        cases.push_back({name, s, cut, reason});
    };
    // The scale is refused for 0, for text and for a value too small to use.
    add("unit 0", [](Jwc_Content& s) { s.units = "0"; }, "図面の縮尺が正しくありません。");
    add("unit text", [](Jwc_Content& s) { s.units = "abc"; }, "図面の縮尺が正しくありません。");
    add("unit tiny", [](Jwc_Content& s) { s.units = "1e-320"; }, "図面の縮尺が正しくありません。");
    // 2^31 - 1 passes as a count, but its records are missing; 2^31 and -1 fail as counts.
    add("count 2^31-1", [](Jwc_Content& s) { s.n_lines = "2147483647"; }, "ファイルが途中で終わっています。");
    add("count 2^31", [](Jwc_Content& s) { s.n_arcs = "2147483648"; }, "線または円弧の数が正しくありません。");
    add("negative count", [](Jwc_Content& s) { s.n_lines = "-1"; }, "線または円弧の数が正しくありません。");
    add("NaN coordinate", [&](Jwc_Content& s) { s.lines[0].y2 = nan; }, "座標が数値ではありません。");
    add("NaN radius", [&](Jwc_Content& s) { s.arcs[0].r = nan; }, "座標が数値ではありません。");
    // 3e38 x 162.355 lies beyond a Single, so the scaled coordinate is refused as no number.
    add("overflow by scale", [](Jwc_Content& s) { s.lines[0].x1 = 3e38f; }, "座標が数値ではありません。");
    // INT32_MAX plus a tilt of 1 overflows 32 bits.
    add("angle sum", [](Jwc_Content& s) { s.arcs[0].start = INT32_MAX, s.arcs[0].tilt = 1; },
        "円弧の角度が範囲を超えています。");
    // Removing 10 bytes cuts into the last record; larger cuts reach back into the header.
    add("truncated records", [](Jwc_Content&) {}, "ファイルが途中で終わっています。", 10);
    add("header only", [](Jwc_Content&) {}, "ファイルが途中で終わっています。", 2000);
    add("half a header", [](Jwc_Content&) {}, "ファイルが途中で終わっています。", 2200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = Jwc_Bytes(c.content);
        bytes.resize(bytes.size() - c.cut);
        Haikeizu h;
        std::string reason;
        EXPECT_FALSE(Read_Jwc(bytes, h, reason));
        EXPECT_EQ(reason, c.reason);
    }
    // Counts of 0 give an empty drawing without a fault, whatever the scale.
    Jwc_Content empty;
    // With no lines or arcs the scale 0 is never used. Empty input also reads as an empty drawing.
    empty.units = "0";
    auto r = Jwc(empty);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.h->Haikei_Line_Count, 0);
    EXPECT_TRUE(Read_Jwc(std::string_view(), *r.h, r.reason));
}

TEST(Background_Readers, CoordinatesTooFarApartToMoveAreRefused) {
    const char* const reason = "座標の範囲が広すぎます。";
    // Each value is a Single; moved by the smallest, one is no longer.
    const std::string lines = "  0\nLINE\n 10\n2e38\n 20\n0\n 11\n2e38\n 21\n0\n"
                              "  0\nLINE\n 10\n-2e38\n 20\n0\n 11\n-2e38\n 21\n0\n";
    // 2e38 and -2e38 are each a Single but lie 4e38 apart, so moving by -2e38 overflows. The
    // circle's Y is checked the same way, though arcs do not lower the minimum.
    const std::string arc = "  0\nLINE\n 10\n0\n 20\n-2e38\n 11\n0\n 21\n0\n"
                            "  0\nCIRCLE\n 10\n0\n 20\n2e38\n 40\n1\n";
    for (const std::string& body : {lines, arc}) {
        auto r = Dxf(Entities(body));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, reason);
    }
    // Far apart but still a Single apart.
    auto r = Dxf(Entities("  0\nLINE\n 10\n1.5e38\n 20\n0\n 11\n-1.5e38\n 21\n0\n"));
    ASSERT_TRUE(r.ok) << r.reason;
    // 1.5e38 - (-1.5e38) = 3e38 still fits.
    EXPECT_EQ(r.h->Haikei_Line_X1(0), 3e38f);

    // JWC: each scaled by f = 162.355..., a Single; both together too far apart.
    Jwc_Content s;
    // 2e36 x 162.355 is about 3.2e38, which is a Single, but the two ends lie about 6.5e38 apart.
    s.lines.push_back({2e36f, 0.0f, -2e36f, 0.0f, 1});
    auto j = Jwc(s);
    EXPECT_FALSE(j.ok);
    EXPECT_EQ(j.reason, reason);
    // A line giving a minimum Y of -2e36 and an arc at Y 2e36 are refused too.
    s.lines = {{0.0f, -2e36f, 0.0f, 0.0f, 1}};
    s.arcs.push_back({0.0f, 2e36f, 1.0f, 10000, 0, 0, 0, 1});
    j = Jwc(s);
    EXPECT_FALSE(j.ok);
    EXPECT_EQ(j.reason, reason);
}

TEST(Jwc_Reader, KeepsTheFirstLinesAndArcs) {
    Jwc_Content s;
    for (int k = 0; k < 20003; ++k) s.lines.push_back({static_cast<float>(k), 0.0f, 1.0f, 1.0f, 1});
    for (int k = 0; k < 8002; ++k) s.arcs.push_back({0.0f, 0.0f, 1.0f, 10000, 0, 0, 0, 1});
    s.lines.push_back({-1.0f, -1.0f, 0.0f, 0.0f, 1});
    // f = 100 x 841 / 84100 = 1, so coordinates stay as written.
    s.units = "84100";  // f = 1
    auto r = Jwc(s);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.h->Haikei_Line_Count, 20001);
    EXPECT_EQ(r.h->Haikei_Arc_Count, 8001);
    // The dropped last line's -1 lowers the minimum X, so 20000 + 1 = 20001.
    EXPECT_EQ(r.h->Haikei_Line_X1(20000), 20001.0f);
}

TEST(Load_Haikeizu, KindByExtensionAndTheFailures) {
    // The extension matches in any case; a trailing blank, or no dot, does not match.
    EXPECT_TRUE(Is_Jwc_Path("a.JWC"));
    EXPECT_TRUE(Is_Jwc_Path("/x/plan.jWc"));
    EXPECT_FALSE(Is_Jwc_Path("plan.dxf"));
    EXPECT_FALSE(Is_Jwc_Path("plan.jwc "));
    EXPECT_FALSE(Is_Jwc_Path("jwc"));

    Temp_Dir dir;
    Scripted_Ui ui;
    auto p = New_Project(&ui);
    Jwc_Content s;
    s.lines.push_back({1.0f, 2.0f, 3.0f, 4.0f, 1});
    const std::string jwc = dir.file("plan.Jwc");
    Temp_Dir::write(jwc, Jwc_Bytes(s));
    Haikeizu& h = p->Haikei(1);
    h.Haikei_File = "kept";
    h.Haikei_Off_X = 12.5f;
    ASSERT_EQ(Load_Haikeizu(*p, 1, jwc), Background_Load::Loaded);
    EXPECT_EQ(h.Haikei_Line_Count, 1);
    // Loading replaces only the lines and arcs.
    EXPECT_EQ(h.Haikei_File, "kept");  // the path and the offsets are the caller's
    EXPECT_EQ(h.Haikei_Off_X, 12.5f);

    // A folder, a pipe and damaged files are refused: the drawing stays.
    const std::string folder = dir.file("folder.dxf");
    std::filesystem::create_directory(folder);
    const std::string pipe = dir.file("pipe.dxf");
    // mkfifo makes a named pipe, which is not a regular file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string cut = dir.file("cut.jwc");
    // 2400 bytes hold the header but cut into the records.
    Temp_Dir::write(cut, Jwc_Bytes(s).substr(0, 2400));
    const std::string wide = dir.file("wide.dxf");
    Temp_Dir::write(wide, Entities("  0\nLINE\n 10\n2e38\n 11\n-2e38\n"));
    struct Case { std::string path; std::string reason; };
    const Case refused[] = {{folder, "ファイルではなくフォルダーです。"},
                            {pipe, "通常のファイルではありません。"},
                            {cut, "ファイルが途中で終わっています。"},
                            {wide, "座標の範囲が広すぎます。"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path);
        ui.messages.clear();
        EXPECT_EQ(Load_Haikeizu(*p, 1, c.path), Background_Load::Refused);
        // The message is the title, '|', the storey label (index 1 shows as 2階) with the failure
        // text, then the path and the reason on lines of their own.
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Program_Title) +
                                                        "|2階 背景図ファイルを読み込めませんでした。\n" + c.path + "\n" +
                                                        c.reason});
        // A refused file leaves the drawing and the path as they were.
        EXPECT_EQ(h.Haikei_Line_Count, 1);
        EXPECT_EQ(h.Haikei_File, "kept");
    }

    // A file that cannot be opened empties the storey and clears its path.
    ui.messages.clear();
    h.Haikei_Arc_Count = 3;
    // A missing file gives Not_Opened and a shorter message. It clears the counts and the path but
    // keeps the offsets.
    EXPECT_EQ(Load_Haikeizu(*p, 1, dir.file("missing.dxf")), Background_Load::Not_Opened);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Program_Title) + "|2階 背景図ファイルが見つかりません。"});
    EXPECT_EQ(h.Haikei_Line_Count, 0);
    EXPECT_EQ(h.Haikei_Arc_Count, 0);
    EXPECT_EQ(h.Haikei_File, "");
    EXPECT_EQ(h.Haikei_Off_X, 12.5f);
}

TEST(Load_Haikeizu, AFolderIsCalledAFolderAsTheOtherReadersCallIt) {
    Temp_Dir dir;
    const std::string folder = dir.file("drawing.jwc");
    std::filesystem::create_directory(folder);
    std::string other;
    // Read_File_Bytes gives the folder reason without the closing 。, which the loader adds.
    ASSERT_FALSE(Read_File_Bytes(folder, 1024, other));
    EXPECT_EQ(other, "ファイルではなくフォルダーです");
    Scripted_Ui ui;
    auto p = New_Project(&ui);
    EXPECT_EQ(Load_Haikeizu(*p, 0, folder), Background_Load::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Program_Title) +
                                                    "|1階 背景図ファイルを読み込めませんでした。\n" + folder + "\n" +
                                                    other + "。"});
}

TEST(Load_Haikeizu, OpeningAProjectReadsTheBackgroundOfEachStorey) {
    Temp_Dir dir;
    const std::string drawing = dir.file("1f.dxf");
    Temp_Dir::write(drawing, Entities("  0\nLINE\n 10\n1000\n 20\n2000\n 11\n5000\n 21\n2000\n"));
    auto p = New_Project();
    p->Haikei(0).Haikei_File = drawing;
    p->Haikei(0).Haikei_Off_X = -250.5f;
    p->Haikei(1).Haikei_File = dir.file("2f.dxf");  // not there
    p->Haikei(1).Haikei_Off_Y = 75;
    const std::string project = dir.file("house.tvf");
    std::string reason;
    // Writes a project holding both storeys' paths and offsets, then opens it in a fresh project.
    ASSERT_TRUE(Write_File_Atomic(project, Project_File_Bytes(*p), reason)) << reason;

    Scripted_Ui ui;
    auto q = New_Project(&ui);
    Memory_Settings settings;
    File_Load(*q, settings, project);
    const Haikeizu& h0 = q->Haikei(0);
    EXPECT_EQ(h0.Haikei_File, drawing);
    EXPECT_EQ(h0.Haikei_Off_X, -250.5f);
    ASSERT_EQ(h0.Haikei_Line_Count, 1);
    // 5000 - 1000 = 4000.
    EXPECT_EQ(h0.Haikei_Line_X2(0), 4000.0f);
    // The missing second-storey drawing clears its path but keeps its offset, and it gives the
    // only message.
    EXPECT_EQ(q->Haikei(1).Haikei_File, "");
    EXPECT_EQ(q->Haikei(1).Haikei_Off_Y, 75.0f);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Program_Title) + "|2階 背景図ファイルが見つかりません。"});
    // Koushin_Flag stays 0 after the load and the background reads.
    EXPECT_EQ(q->Koushin_Flag, 0);
}
