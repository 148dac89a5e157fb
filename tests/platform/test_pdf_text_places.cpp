// Text on a printer or PDF reaches the painter as runs of glyphs. Each
// character must land where the painter puts it when it is handed that one
// character as a text of its own (the surface's reference path): the same
// report printed both ways, compared glyph by glyph in the pages' content and
// word by word through pdftotext -raw -bbox, to 0.01 mm.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "checks/print_run.h"
#include "draw/report_text.h"
#include "draw/text_output.h"
#include "examples/sample_house.h"
#include "platform/painter_surface.h"
#include "support/command_output.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

using namespace tarvelo;

namespace {

constexpr int Dpi = 1200;  // as the PDF printer writes
constexpr double Mm_Per_Unit = 25.4 / Dpi;
constexpr double Tolerance_Mm = 0.01;

// A PDF file as the PDF printer writes it (A4, 5 mm margins, 1200 dpi),
// its sheets turned before each page break as the run asks.
class Pdf_Job : public Print_Job {
public:
    Pdf_Job(const std::string& path, Orientation first, bool per_character)
        : writer_(QString::fromStdString(path)), sheets_(writer_) {
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        writer_.setResolution(Dpi);
        writer_.setPageOrientation(Of(first));
        sheets_.set_text_per_character(per_character);
        sheets_.bind(&writer_, &writer_);
        sheets_.set_scale_mm();
    }
    Surface& surface() override { return sheets_; }
    void set_orientation(Orientation o) override { sheets_.wanted = o; }
    std::string finish() override {
        sheets_.end_doc();
        return {};
    }

private:
    static QPageLayout::Orientation Of(Orientation o) {
        return o == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    }
    class Sheets : public Painter_Surface {
    public:
        explicit Sheets(QPdfWriter& w) : writer_(w) {}
        Orientation wanted = Orientation::Portrait;

    protected:
        void do_new_page() override {
            writer_.setPageOrientation(Of(wanted));
            Painter_Surface::do_new_page();
            device_changed();
            set_scale_mm();
        }

    private:
        QPdfWriter& writer_;
    };
    QPdfWriter writer_;
    Sheets sheets_;
};

class Pdf_Port : public Printer_Port {
public:
    explicit Pdf_Port(bool per_character) : per_character_(per_character) {}
    std::vector<std::string> printer_names() override { return {Pdf_Printer_Name}; }
    std::string current_printer() override { return Pdf_Printer_Name; }
    void set_current_printer(const std::string&) override {}
    bool prints_to_file() override { return true; }
    void show_properties(const std::string&) override {}
    Started start(const std::string&, Orientation first, const std::string& file) override {
        Started s;
        s.job = std::make_unique<Pdf_Job>(file, first, per_character_);
        return s;
    }

private:
    bool per_character_;
};

// One glyph shown in a page's content: its font (by first appearance in the
// document, since object numbers may differ), size, glyph code and place in
// text space (device units from the text matrix).
struct Shown_Glyph {
    int page;
    int font;
    std::string size, code;
    double x, y;
};

// The glyphs of every page's content stream, in page order.
std::vector<Shown_Glyph> Shown_Glyphs(const std::string& pdf_path) {
    QFile f(QString::fromStdString(pdf_path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = f.readAll();
    std::vector<Shown_Glyph> glyphs;
    std::map<std::string, int> fonts;
    int page = 0;
    static const QRegularExpression contents_re(QStringLiteral("/Type /Page\\n[^>]*?/Contents (\\d+) 0 R"));
    auto pages = contents_re.globalMatch(QString::fromLatin1(pdf));
    while (pages.hasNext()) {
        const QByteArray object = pages.next().captured(1).toLatin1() + " 0 obj\n";
        const qsizetype at = pdf.indexOf("\n" + object);
        const qsizetype begin = pdf.indexOf("stream\n", at) + 7;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (at < 0 || begin < 7 || end < 0) return {};
        // qUncompress wants the size first; it grows its buffer as needed.
        QByteArray zipped("\x00\x10\x00\x00", 4);
        zipped += pdf.mid(begin, end - begin);
        std::istringstream content(qUncompress(zipped).toStdString());
        ++page;
        std::vector<std::string> operands;
        std::string font, size;
        double x = 0, y = 0;
        for (std::string token; content >> token;) {
            const char c = token[0];
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '/' || c == '<' ||
                c == '[' || c == '(') {
                operands.push_back(token);
                continue;
            }
            const std::size_t n = operands.size();
            if (token == "BT") {
                x = y = 0;
            } else if (token == "Tf" && n >= 2) {
                font = operands[n - 2];
                size = operands[n - 1];
                fonts.emplace(font, static_cast<int>(fonts.size()));
            } else if (token == "Tm" && n >= 6) {
                x = std::stod(operands[n - 2]);
                y = std::stod(operands[n - 1]);
            } else if (token == "Td" && n >= 2) {
                x += std::stod(operands[n - 2]);
                y += std::stod(operands[n - 1]);
            } else if (token == "Tj" && n >= 1) {
                glyphs.push_back({page, fonts[font], size, operands[n - 1], x, y});
            }
            operands.clear();
        }
    }
    return glyphs;
}

struct Word {
    int page;
    std::string text;
    double box[4];  // xMin yMin xMax yMax in points
};

// The words of pdftotext -bbox in the order the pages draw them (-raw): its
// reading order of a layout can turn on a millionth of a point.
std::vector<Word> Words(const std::string& pdf) {
    const std::string html = test::Command_Output("pdftotext -raw -bbox '" + pdf + "' -");
    std::vector<Word> words;
    int page = 0;
    const std::regex any_re(
        R"re(<page width|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), any_re); it != std::sregex_iterator(); ++it) {
        const std::smatch& k = *it;
        if (!k[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, k[5], {std::stod(k[1]), std::stod(k[2]), std::stod(k[3]), std::stod(k[4])}});
    }
    return words;
}

// The run printed both ways; every glyph and every word of the reference at
// the same place (0.01 mm) in the glyph-run print, and nothing more there.
void Expect_Same_Places(Project& p, const Report_Pages& pages, std::size_t at_least_glyphs) {
    test::Temp_Dir dir;
    std::string pdf[2];
    for (int per_character = 0; per_character <= 1; ++per_character) {
        pdf[per_character] = dir.file(per_character ? "reference.pdf" : "runs.pdf");
        test::Scripted_Ui ui;
        Attach_Ui(p, ui);
        ui.paths.push_back(pdf[per_character]);
        ui.answers.push_back(Answer::Yes);  // the stand-in pages run past the sheet
        Pdf_Port port(per_character == 1);
        const Print_Outcome outcome = Print_Run(p, port, pages);
        Detach_Ui(p);
        ASSERT_EQ(outcome, Print_Outcome::Printed);
    }
    if (const char* keep = std::getenv("TARVELO_KEEP_TEXT_PLACES")) {
        // To look at them: TARVELO_KEEP_TEXT_PLACES=/some/name
        const auto over = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(pdf[0], std::string(keep) + "-runs.pdf", over);
        std::filesystem::copy_file(pdf[1], std::string(keep) + "-reference.pdf", over);
    }
    const auto runs = Shown_Glyphs(pdf[0]);
    const auto reference = Shown_Glyphs(pdf[1]);
    ASSERT_GE(reference.size(), at_least_glyphs);
    ASSERT_EQ(runs.size(), reference.size());
    // In the order the page draws them: the same glyphs of the same fonts,
    // each within 0.01 mm of its place.
    std::size_t moved = 0;
    std::string first_moved;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const Shown_Glyph& a = reference[i];
        const Shown_Glyph& b = runs[i];
        ASSERT_TRUE(a.page == b.page && a.font == b.font && a.size == b.size && a.code == b.code)
            << "glyph " << i << ": " << a.code << " on page " << a.page << ", " << b.code << " on page " << b.page;
        const double d = std::hypot(b.x - a.x, b.y - a.y) * Mm_Per_Unit;
        if (d > Tolerance_Mm && moved++ == 0)
            first_moved = "glyph " + a.code + " on page " + std::to_string(a.page) + " moved " + std::to_string(d) + " mm";
    }
    EXPECT_EQ(moved, 0u) << first_moved;
    const auto words_runs = Words(pdf[0]);
    const auto words_reference = Words(pdf[1]);
    ASSERT_FALSE(words_reference.empty()) << "pdftotext is needed (poppler-utils)";
    // In the order the page draws them: the same words, boxes within 0.01 mm.
    ASSERT_EQ(words_runs.size(), words_reference.size());
    std::size_t misplaced = 0;
    std::string first_misplaced;
    for (std::size_t i = 0; i < words_reference.size(); ++i) {
        const Word& a = words_reference[i];
        const Word& b = words_runs[i];
        bool same = a.page == b.page && a.text == b.text;
        for (int k = 0; k < 4; ++k) same = same && std::fabs(b.box[k] - a.box[k]) * 25.4 / 72 <= Tolerance_Mm;
        if (!same && misplaced++ == 0)
            first_misplaced = "\"" + a.text + "\" on page " + std::to_string(a.page) + " became \"" + b.text +
                              "\" on page " + std::to_string(b.page);
    }
    EXPECT_EQ(misplaced, 0u) << first_misplaced;
}

// Characters of every kind, in several fonts, sizes, colours and angles,
// with lines, boxes and fills between them, a page break in the middle.
void Mixed_Texts(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    const char* texts[] = {"木造構造計算書 壁量 ①②⑨ ㎡", "ｱｲｳｴｵ 半角ｶﾅ ﾃﾞｰﾀ", "ABC abc 0123.45 (x) [y] {z}",
                           "ẞ♔☺한 の混在", "\xff\xfe 壊れた\xe3\x81 バイト", "Tab\there\r\nline end"};
    float y = 20;
    int n = 0;
    for (const char* font : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
        s.font_name = font;
        for (const char* t : texts) {
            const float h = 2.5f + static_cast<float>(n % 4) * 1.3f;
            s.font_bold = n % 5 == 4;
            Print_Text_Color(s, t, 105, y, h, 100.0f - static_cast<float>(n % 3) * 20.0f, 1 + n % 9, n % 3 * 15, 0,
                             RGB(n % 2 * 200, 0, n % 3 * 100));
            if (n % 3 == 0) s.line(10, y + 1, 200, y + 1, RGB(0, 0, 255));
            if (n % 4 == 1) s.fill_box(150, y - 3, 160, y, RGB(255, 200, 200));
            if (n % 4 == 2) s.box(12, y - h, 120, y + 0.5f, pp.Main_Line_Color);
            y += h + 3;
            ++n;
        }
    }
    s.font_bold = false;
    s.font_name = "ＭＳ ゴシック";
    // Upright characters along a slope and down a column.
    Print_Text(s, 150, 40, "斜めの文字列 slope", 1, 0.4f, 3.5f, 100, 0, 0);
    Print_Text(s, 190, 30, "縦書きの欄", 1, -1.5707963f, 3, 100, 10, 0);
    s.pen_mode = Pen_Mode::Xor;
    s.line(10, 280, 200, 280, RGB(255, 0, 0));
    Draw_Text_Bord(s, "XOR の後の文字", 20, 285, 4, 7, 0, RGB(0, 128, 0));
    s.pen_mode = Pen_Mode::Copy;
    s.new_page();
    Report_Text(s, pp, "次の用紙 page 2 ①", 30, 30, 5, 100, 7, 10);
    Report_Angled_Text(s, pp, 100, 100, "角度付き", 7, 0.8f, 4, 100, 0);
}

void Wide_Sheet(const Project&, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Text(s, pp, "横向きの用紙 LANDSCAPE ㎡", 250, 150, 4, 100, 3, 0);
    s.fill_box(20, 20, 60, 40, RGB(200, 255, 200));
    Report_Text(s, pp, "塗りの上", 25, 30, 3, 100, 7, 0);
}

}  // namespace

TEST(PdfTextPlaces, EveryReportOfTheSampleHouse) {
    auto p = test::Build_Sample_House();
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    for (int i = 0; i <= 6; ++i) p->Print.Check1(i) = true;
    Expect_Same_Places(*p, Program_Report_Pages(), 5000);
}

TEST(PdfTextPlaces, CharactersOfEveryKindBetweenDrawingsAndSheets) {
    auto p = test::Build_Sample_House();
    p->Print.Check1(Box_Title) = true;
    p->Print.Check1(Box_Fusezu) = true;
    p->Print.Paper(Group_Fusezu) = Paper_A4_Landscape;
    Report_Pages pages;
    pages.Title = Mixed_Texts;
    pages.Fusezu = Wide_Sheet;
    Expect_Same_Places(*p, pages, 300);
}
