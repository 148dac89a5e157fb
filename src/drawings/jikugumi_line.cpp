/*
 * Builds a private copy of the project for the elevations and draws one storey of one grid line
 * from it. Prepare_Elevation_Model must run first: Draw_Elevation_Storey reads the copy, the two
 * outer-zone areas, letters_1f and colour from the model it returns. The storey is drawn in three
 * passes: wall runs with their row symbols, then for each crossing line its label, column bar and
 * hardware letter followed by the beams of the span to its right, then the title under the lower
 * storey. The pen width, style and CAD text layer are left changed on the surface.
 */
#include "drawings/jikugumi_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "calc/kanamono.h"
#include "draw/report_text.h"
#include "drawings/sheet_common.h"
#include "framing/braces.h"
#include "framing/elevation_line.h"
#include "framing/mark_colors.h"
#include "framing/wall_runs.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color White = RGB(255, 255, 255);

}  // namespace

Elevation_Model Prepare_Elevation_Model(const Project& p, bool colour) {
    Elevation_Model m;
    // The copy is computed on, so the caller's project keeps its grid lines, areas and hardware.
    m.p = std::make_unique<Project>(p);
    Detach_Ui(*m.p);
    Project& w = *m.p;
    m.colour = colour;
    Attempt([&] { Calc_Grid_Lines(w); });
    // The beams ask whether a span lies inside an outline of this area, so it
    // is taken without its sign, as the joint hardware takes it.
    Attempt([&] { m.area0 = std::fabs(Calc_Gaiku_Menseki(w, 0)); });
    Attempt([&] { m.area1 = std::fabs(Calc_Gaiku_Menseki(w, 1)); });
    Attempt([&] { Calc_Kanamono(w); });
    // One storey needs an outline on storey 0, two storeys need outlines on both; any other storey
    // count shows no lower-storey letters.
    m.letters_1f = w.Floor_Count == 1 ? w.Gaiku_N(0) > 0
                   : w.Floor_Count == 2 ? w.Gaiku_N(0) > 0 && w.Gaiku_N(1) > 0
                                        : false;
    return m;
}

bool Span_Has_Beam(const Elevation_Model& m, const Elevation_Line& line, int fl, int g) {
    const Project& p = *m.p;
    // The span's midpoint along the line, e.g. crossing lines at 0 and 1820 give 910; the other
    // coordinate is the line's own grid position.
    const Single mid = (line.G(p, g) + line.G(p, g + 1)) / 2.0f;
    const Single x = line.txy == 0 ? mid : p.Grid_X(line.tn);
    const Single y = line.txy == 0 ? p.Grid_Y(line.tn) : mid;
    // A result of 0 from Is_Outside_Gaiku counts as inside, so the span gets its beam.
    return Is_Outside_Gaiku(p, fl, fl == 0 ? m.area0 : m.area1, x, y) == 0;
}

float Beam_Overhang(const Project& p, const Elevation_Line& line, int g) {
    // Only the lower storey's column code is tested; a negative value pulls the beam's end back
    // inside the crossing line.
    return line.Column(p, 0, g) == Hashira_Toosi ? -50.0f : 50.0f;
}

bool Line_Has_Wall(const Project& p, int txy, int tn) {
    const int last = txy == 0 ? Sheet_Last_X(p) : Sheet_Last_Y(p);
    // Every crossing index on both storeys is tried, and the first wall code above 0 ends the
    // search.
    for (int k = 0; k <= last; ++k) {
        for (int fl = 0; fl <= 1; ++fl) {
            const Integer code = txy == 0 ? p.Kabe(fl, 0, k, tn) : p.Kabe(fl, 1, tn, k);
            if (code > 0) return true;
        }
    }
    return false;
}

std::string Elevation_Title(int Txy, int Tn, float Sc) {
    // Sc is paper mm per model mm, so 0.01 gives "S=1/100".
    return std::string(Txy == 0 ? "Y" : "X") + std::to_string(Tn) + "通り軸組図 S=1/" + Plain_Number(1.0f / Sc);
}

void Draw_Elevation_Storey(Surface& s, const Page_Profile& pp, Elevation_Model& m, int K, int Txy, int Tn,
                           float Bx, float By, float Sc, float Sz) {
    Project& p = *m.p;
    const Elevation_Line line{Txy == 0 ? 0 : 1, Tn};
    const int d = line.txy;
    // Any K other than 0 draws the upper storey.
    const int fl = K == 0 ? 0 : 1;
    int n = -1;
    // A line whose crossing count cannot be read draws nothing; more than 50 crossings are cut to
    // 50.
    if (!Attempt([&] { n = std::clamp(line.Last(p), 0, 50); })) return;
    auto u = [&](int g) { return Bx + line.Offset(p, g) * Sc; };
    auto v = [&](float h) { return By - h * Sc; };
    // Without colour every ink, list colours included, becomes black.
    auto ink = [&](Rgb_Color c) { return m.colour ? c : Rgb_Color{0}; };
    auto half_width = [&](Integer code) {
        // The half width grows linearly with the column code and is scaled to paper like every
        // other length.
        return (pp.Elevation.Column_Per_Code * static_cast<float>(code) + pp.Elevation.Column_Base) * Sc;
    };

    // Wall runs.
    Framed_Run_Walker walker;
    // One walker serves the whole loop, stepped at each crossing in order; a step that yields no
    // run draws nothing.
    for (int g = 1; g <= n; ++g) {
        const auto run = walker.step(p, fl, d, Tn, g);
        if (!run) continue;
        Attempt([&] {
            // The last decimal digit of each end's code picks the wall-list row, so 23 gives row
            // 3; the rest of the first end's code goes to the frame.
            const int first = run->first % 10, last = run->last % 10;
            const float x1 = u(run->a), x2 = u(run->b);
            Draw_Run_Frame(s, p.Jiku_Type(first), run->first / 10, ink(Sheet_Color(p.Jiku_Color(first))), x1, x2,
                           By, Sc, fl);
            const float xm = (x1 + x2) / 2, ym = v(1700);
            // With masks, a square of side Sz is blanked behind the symbol so the frame lines do
            // not cross it.
            if (pp.Masks) s.fill_box(xm - Sz / 2, ym - Sz / 2, xm + Sz / 2, ym + Sz / 2, White);
            Report_Text(s, pp, Symbol_Char(p.Kabe_Fugou, last), xm, ym, Sz, 100, 5, 0, 0,
                        ink(Sheet_Color(p.Jiku_Color(last))));
        });
    }
    s.draw_width = 1;

    auto letter = [&](int g, int code) {
        // Letters stand 80 model mm right of the crossing line and 1400 mm up; hardware code 0
        // takes the first character of the letter text.
        const float x = u(g) + 80 * Sc, y = v(1400);
        if (pp.Masks) s.fill_box(x, y - Sz / 2, x + Sz, y + Sz / 2, White);
        s.cad_texts.layer = 2;
        Report_Text(s, pp, Symbol_Char(p.Kanamono_Moji, code + 1), x, y, Sz, 100, 4, 0, 0, ink(Letter_Color));
        s.cad_texts.layer = 0;
    };
    int first_label = -1, last_label = -1;
    for (int g = 0; g <= n; ++g) {
        const int px = line.Point_X(g), py = line.Point_Y(g);
        if (fl == 0) {
            Attempt([&] {
                // A crossing is labelled when either storey has a column there or it lies on
                // storey 0's outline; the labels alternate 6 and 2 mm below the base line by even
                // and odd g.
                const bool label = line.Column(p, 0, g) > 0 || line.Column(p, 1, g) > 0 ||
                                   Is_On_Gaiku(p, 0, px, py, Txy == 0 ? 1 : 0);
                if (!label) return;
                Report_Text(s, pp, (Txy == 0 ? "X" : "Y") + std::to_string(g), u(g), By + (g % 2 == 0 ? 6.0f : 2.0f),
                            Sz, 100, 8, 0, 0, ink(RGB(0, 0, 196)));
                last_label = g;
                if (first_label < 0) first_label = g;
            });
        }
        s.draw_style = 0;
        if (fl == 1) {
            Attempt([&] {
                const Integer c1 = line.Column(p, 1, g);
                if (c1 <= 0) return;
                const float w = half_width(c1);
                const Rgb_Color c = p.Kanamono.Dezumi_Flag(1, d, px, py) == 1 ? ink(Corner_Color) : 0;
                // Upper columns stand from the base line to 2850, in the corner colour when its
                // flag is 1 and black otherwise.
                s.fill_box(u(g) - w, v(2850), u(g) + w, v(0), c);
                if (p.Gaiku_N(1) > 0) letter(g, p.Kanamono.Kanamono(1, px, py));
            });
        } else {
            Attempt([&] {
                const Integer c0 = line.Column(p, 0, g);
                if (c0 <= 0) return;
                const float w = half_width(c0);
                // A lower column runs from the sill top at 100 up to 3000 under a through column,
                // else to 2850.
                const float top = line.Column(p, 1, g) == Hashira_Toosi ? 3000.0f : 2850.0f;
                Long c = p.Kanamono.Dezumi_Flag(0, d, px, py) == 1 ? Corner_Color : 0;
                const Single zx = p.Kanamono.N_Zure(0, px, py), zy = p.Kanamono.N_Zure(1, px, py);
                if (zx + zy != 0) c = N_Zure_Color(zx, zy);
                // A borrowed value below 0 gives no colour: in colour that column is
                // left out; without colours it is drawn.
                if (!m.colour || (c >= 0 && c <= 0xFFFFFF))
                    s.fill_box(u(g) - w, v(top), u(g) + w, v(100), ink(static_cast<Rgb_Color>(c)));
                if (m.letters_1f)
                    letter(g, std::max(p.Kanamono.Kanamono(0, px, py), p.Kanamono.Kanamono(1, px, py)));
            });
        }
        // The last crossing has no span to its right, so it gets no beam.
        if (g >= n) continue;
        Attempt([&] {
            if (!Span_Has_Beam(m, line, fl, g)) return;
            const Rgb_Color grey = ink(RGB(127, 127, 127));
            const float x2 = u(g + 1);
            if (fl == 1) {
                // The upper storey has only its top beam, reaching 50 mm past both crossing lines.
                s.fill_box(u(g) - 50 * Sc, v(3000), x2 + 50 * Sc, v(2850), grey);
                return;
            }
            const float e0 = Beam_Overhang(p, line, g);
            const float e1 = Beam_Overhang(p, line, g + 1);
            s.fill_box(u(g) - e0 * Sc, v(3000), x2 + e1 * Sc, v(2850), grey);
            // The sill of the lower storey spans 0..100 with 50 mm past each end.
            s.fill_box(u(g) - 50 * Sc, v(0), x2 + 50 * Sc, v(100), grey);
        });
    }
    if (fl != 0) return;
    Attempt([&] {
        // A line without any label centres its title on the whole line.
        const int a = first_label >= 0 ? first_label : 0, b = first_label >= 0 ? last_label : n;
        // The title box is 40.8 mm wide, 6 mm high, 12..18 mm below the base line; with labels at
        // g 1 and 5 it centres between u(1) and u(5).
        const float c = (u(a) + u(b)) / 2;
        s.box(c - 20.4f, By + 12, c + 20.4f, By + 18, 0);
        Report_Text(s, pp, Elevation_Title(Txy, Tn, Sc), c, By + 15, 3.4f, 100, 5, pp.Elevation.Title_Spacing, 0,
                    Rgb_Color{0});
    });
}

}  // namespace tarvelo
