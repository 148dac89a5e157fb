/*
 * Lays out the joint-hardware sheets: one block per column, four blocks across a band and four
 * bands down a page. Walk_Kanamono only does the placement. It walks the storeys from the top,
 * then the Y lines and the X lines, calls block for each column and calls finish at each page's
 * end. Draw_Kanamono_Pages supplies callbacks that draw only on the sheet that sheets.enter
 * accepts. A band's label column is drawn when its slot-0 block arrives. Kanamono_Block_Verdict
 * picks the letter and capacity shown at each block's foot.
 */
#include "eccentricity/kanamono_pages.h"

#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "calc/calc_bounds.h"
#include "calc/kanamono.h"
#include "draw/report_sheets.h"
#include "draw/report_text.h"

namespace tarvelo {

namespace {

// Texts of these pages: paper placement with the -3 mm offset on every
// surface, 3 mm high unless told.
void Text(Surface& s, const Page_Profile& pp, const std::string& t, float x, float y, int anchor, float spacing,
          float h = 3.0f) {
    // Passes angle 0 and width 100 to Report_Angled_Text; note that x and y come before the text
    // there.
    Report_Angled_Text(s, pp, x, y, t, anchor, 0, h, 100, spacing);
}

std::string Two(Single v) { return Format_Pattern(v, "0.00"); }

// Letter of hardware code c; "?" for a code outside the list.
std::string Letter(const std::vector<std::string>& moji, Integer c) {
    // Negative codes and codes past the list's end both give "?".
    if (c < 0 || static_cast<std::size_t>(c) >= moji.size()) return "?";
    return moji[static_cast<std::size_t>(c)];
}

// Band tops are at 20, 80, 140 and 200 mm: 55 mm of rows plus a 5 mm gap.
float Band_Top(int band) { return 20.0f + 60.0f * static_cast<float>(band); }
// The middle of a 5 mm row: row 0 at top + 2.5 and row 10 at top + 52.5.
float Row_Y(float top, int row) { return top + 2.5f + 5.0f * static_cast<float>(row); }

// Eleven 5 mm rows in a 55 mm box.
void Rows(Surface& s, const Page_Profile& pp, float x1, float x2, float top) {
    s.box(x1, top, x2, top + 55, pp.Main_Line_Color);
    for (int k = 1; k <= 10; ++k) s.line(x1, top + 5.0f * k, x2, top + 5.0f * k, pp.Main_Line_Color);
}

// Only on 1F of a two-storey project does a block add the 2F N value to its own.
bool Lower_Of_Two(const Project& p, int fl) { return fl == 0 && Floors_In_Use(p) == 2; }

void Draw_Labels(const Project& p, Surface& s, const Page_Profile& pp, int fl, float top) {
    Rows(s, pp, 24, 44, top);
    const std::string n = std::to_string(fl + 1);
    // On that storey, row 7 reads "N2or(柱ｽﾞﾚ)" and row 8 reads "N1+N2"; otherwise row 7 is left
    // blank.
    const bool lower = Lower_Of_Two(p, fl);
    const struct {
        std::string text;
        float spacing;
    } labels[] = {
        {"<階>柱座標", 5},
        {"方向(位置)", 10},
        {"A" + n, 30},
        {"α補正", 5},
        {"B" + n, 30},
        {"L" + n, 30},
        {"N" + n, 30},
        {lower ? "N2or(柱ｽﾞﾚ)" : "", 8},
        {std::string("Ｎ値=") + (lower ? "N1+N2" : "N" + n), 10},
        {"接合耐力kN", 0},
        {"告示表三符号", 0},
    };
    for (int r = 0; r < 11; ++r)
        if (!labels[r].text.empty()) Text(s, pp, labels[r].text, 34, Row_Y(top, r), 5, labels[r].spacing);
}

void Draw_Block(const Project& p, Surface& s, const Page_Profile& pp, const Kanamono_Place& at) {
    const float top = Band_Top(at.Band);
    // Slots 0 to 3 start at x 44, 79, 114 and 149, to the right of the 24 to 44 label column.
    const float x0 = 44.0f + 35.0f * static_cast<float>(at.Slot);
    const int fl = at.Fl, x = at.X, y = at.Y;
    const auto& k = p.Kanamono;
    Rows(s, pp, x0, x0 + 35, top);
    // The X/Y split runs from row 1 through row 8; rows 9 and 10 span the whole block.
    s.line(x0 + 17.5f, top + 5, x0 + 17.5f, top + 45, pp.Main_Line_Color);

    Text(s, pp, "<" + std::to_string(fl + 1) + "F> X" + std::to_string(x) + " - Y" + std::to_string(y), x0 + 17.5f,
         Row_Y(top, 0), 5, 30);
    const char* axis[2] = {"Ｘ ", "Ｙ "};
    for (int d = 0; d <= 1; ++d) {
        const float half = x0 + 17.5f * static_cast<float>(d);  // left edge of the half
        const float right = half + 15.5f;                     // values end 2 mm inside the half
        // A flag of 1 shows "(出)"; any other value shows "(中)".
        Text(s, pp, std::string(axis[d]) + (k.Dezumi_Flag(fl, d, x, y) == 1 ? "(出)" : "(中)"), half + 8.75f,
             Row_Y(top, 1), 5, 10);
        const Single terms[] = {k.N_A(fl, d, x, y), k.N_Alpha(fl, d, x, y), k.N_B(fl, d, x, y), k.N_L(fl, d, x, y),
                                k.N_Value(fl, d, x, y)};
        // Rows 2 to 6 take A, α, B, L and N, in the order of the labels.
        for (int r = 0; r < 5; ++r) Text(s, pp, Two(terms[r]), right, Row_Y(top, 2 + r), 6, 5);
        if (Lower_Of_Two(p, fl)) {
            // Row 7 shows the 2F N value when it is not zero, and the column-offset value in
            // brackets 1.5 mm further right when it is not zero.
            if (k.N_Value(1, d, x, y) != 0.0f) Text(s, pp, Two(k.N_Value(1, d, x, y)), right, Row_Y(top, 7), 6, 5);
            if (k.N_Zure(d, x, y) != 0.0f)
                Text(s, pp, "(" + Two(k.N_Zure(d, x, y)) + ")", right + 1.5f, Row_Y(top, 7), 6, 5);
            Text(s, pp, Two(k.N_Sum(d, x, y)), right, Row_Y(top, 8), 6, 5);
        }
    }
    // The capacity and letters sit centred in rows 9 and 10.
    const auto v = Kanamono_Block_Verdict(p, fl, x, y);
    Text(s, pp, v.Capacity, x0 + 17.5f, Row_Y(top, 9), 5, 5);
    Text(s, pp, v.Letters, x0 + 17.5f, Row_Y(top, 10), 5, 5);
}

void Draw_Page_Frame(Surface& s, const Page_Profile& pp, int page) {
    Text(s, pp, "Page-" + std::to_string(page), 160, 270, 1, 5);
    Text(s, pp, "接合金物の算定", 24, 18, 1, 5, 3.2f);
}

}  // namespace

Kanamono_Verdict Kanamono_Block_Verdict(const Project& p, int fl, int x, int y) {
    const auto moji = Utf8_Chars(p.Kanamono_Moji);
    const auto& k = p.Kanamono;
    // upper stays 0 except on 1F of two storeys.
    const Integer own = k.Kanamono(fl, x, y);
    const Integer upper = Lower_Of_Two(p, fl) ? k.Kanamono(1, x, y) : Integer{0};
    // When 2F needs a higher code, both letters are shown, e.g. own letter ⇒ (2F letter), and the
    // capacity is taken from the 2F N_Max.
    if (upper > own)
        return {Letter(moji, own) + "⇒(" + Letter(moji, upper) + ")", Two(Calc_Kanamono_Force(p, k.N_Max(1, x, y)))};
    return {Letter(moji, own), Two(Calc_Kanamono_Force(p, k.N_Max(fl, x, y)))};
}

int Walk_Kanamono(const Project& p, const std::function<void(const Kanamono_Place&)>& block,
                  const std::function<void(int page)>& finish) {
    Kanamono_Place at;
    // Starting at -1 makes the first column's increment land on slot 0.
    at.Slot = -1;
    const int floors = Floors_In_Use(p);
    for (int fl = floors - 1; fl >= 0; --fl) {
        // Setting slot 3 makes 1F's first column wrap to slot 0 of a new band, so 1F never shares
        // a band with 2F.
        if (floors == 2 && fl == 0) at.Slot = 3;
        for (int y = 0; y <= Last_Y_Line(p); ++y) {
            for (int x = 0; x <= Last_X_Line(p); ++x) {
                if (p.Hashira(fl, x, y) <= 0) continue;
                // Slot 4 wraps to the next band; band 4 wraps to a new page after finish has been
                // called for the full one.
                if (++at.Slot == 4) {
                    at.Slot = 0;
                    if (++at.Band == 4) {
                        at.Band = 0;
                        finish(at.Page);
                        ++at.Page;
                    }
                }
                at.Fl = fl, at.X = x, at.Y = y;
                block(at);
            }
        }
    }
    // finish is called for the last page even when it holds no block, and its number is returned.
    finish(at.Page);
    return at.Page;
}

void Draw_Kanamono_Pages(const Project& p, Surface& s, const Page_Profile& pp) {
    Begin_Report_Page(s, pp);
    Report_Sheets sheets(s, pp);
    Walk_Kanamono(
        p,
        [&](const Kanamono_Place& at) {
            // Blocks of pages other than the selected sheet are skipped.
            if (!sheets.enter(at.Page)) return;
            // The first block of a band also draws the band's label column.
            if (at.Slot == 0) Draw_Labels(p, s, pp, at.Fl, Band_Top(at.Band));
            Draw_Block(p, s, pp, at);
        },
        [&](int page) {
            // The page frame is the page number and the title.
            if (sheets.enter(page)) Draw_Page_Frame(s, pp, page);
        });
}

}  // namespace tarvelo
