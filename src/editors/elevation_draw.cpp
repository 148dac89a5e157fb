/*
 * Draws one grid line's elevation on two surfaces: the framing on bord and the crossing-line
 * labels on pic_xy. Draw_Elevation clears both, draws three level lines and each storey's wall
 * runs, then for every crossing line up to 50 its grid line, label, columns with hardware letters
 * and the beams of the span that follows. Every table read is wrapped in Attempt, nested where a
 * later piece can stand without an earlier one, so a failure drops only that piece. y grows
 * downward, each storey 3000 units above the one below.
 */
#include "editors/elevation_draw.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/attempt.h"
#include "base/text.h"
#include "calc/geometry.h"
#include "editors/plan_marks.h"
#include "framing/braces.h"
#include "framing/mark_colors.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color Grey = RGB(127, 127, 127);
constexpr Rgb_Color Beam_Color = RGB(127, 127, 127);
constexpr Rgb_Color Label_Color = RGB(63, 0, 191);

// Storey fl spans from Ground_Y - 3000·fl up to Floor2_Y - 3000·fl: 6500..3500 for 1F and
// 3500..500 for 2F.
constexpr float Eaves_Y = 500, Floor2_Y = 3500, Ground_Y = 6500;

void Print_At(Surface& s, float x, float y, const std::string& text) {
    s.current_x = x;
    s.current_y = y;
    s.print(text);
}

// The kind, brace foot and colour of a framed run.
struct Open_Run {
    Integer kind = 0;
    int foot = 0;
    Rgb_Color color = 0;
};

// A run from crossing line a to line b on storey fl.
void Draw_Run(const Project& p, Surface& bord, Elevation_Line line, int fl, const Open_Run& r, int a, int b) {
    Draw_Run_Frame(bord, r.kind, r.foot, r.color, line.X(p, a), line.X(p, b),
                   Ground_Y - 3000.0f * static_cast<float>(fl), 1.0f, fl);
}

void Draw_Walls(const Project& p, Surface& bord, Elevation_Line line, int fl) {
    const float yb = Ground_Y - 3000.0f * static_cast<float>(fl);
    const float yt = Floor2_Y - 3000.0f * static_cast<float>(fl);
    int n = 0;
    // Crossing lines past 50 are not drawn; if the count cannot be read, the storey gets no walls.
    if (!Attempt([&] { n = std::min(line.Last(p), 50); })) return;
    Framed_Run_Walker walker;
    for (int i = 1; i <= n; ++i) {
        Integer code = 0;
        // A span whose code fails is skipped whole, the walker's step included.
        if (!Attempt([&] { code = line.Span(p, fl, i); })) continue;
        if (const auto run = walker.step(p, fl, line.txy, line.tn, i)) {
            Attempt([&] {
                // The run's value packs the wall-list row in its units digit and the brace foot in
                // the rest: 23 gives row 3 with foot 2.
                const int k = run->first % 10;
                const Open_Run r{p.Jiku_Type(k), run->first / 10, static_cast<Rgb_Color>(p.Jiku_Color(k))};
                Draw_Run(p, bord, line, fl, r, run->a, run->b);
            });
        }
        bord.draw_width = 1;
        // Openings and general walls fill the span between lines i-1 and i over the whole storey
        // height.
        if (code == Kabe_Opening || code == Kabe_General) {
            Attempt([&] {
                bord.fill_box(line.X(p, i - 1), yb, line.X(p, i), yt,
                              code == Kabe_Opening ? Opening_Color : General_Wall_Color);
            });
        }
    }
}

// Only 0..0xFFFFFF are 24-bit RGB colours; negatives and larger numbers are not.
bool Real_Color(Long c) { return c >= 0 && c <= 0xFFFFFF; }

// The letter of hardware code c, as the letters text holds it ("" beyond it).
std::string Letter(const std::vector<std::string>& moji, int c) {
    // The throw lets the surrounding Attempt drop the letter; codes past the end of the text print
    // nothing.
    if (c < 0) throw Index_Error("hardware code below the letters");
    return static_cast<std::size_t>(c) < moji.size() ? moji[static_cast<std::size_t>(c)] : std::string();
}

void Draw_Columns(const Project& p, Surface& bord, Elevation_Line line, int i, float x, bool letters_1f,
                  const std::vector<std::string>& moji) {
    const int d = line.txy;
    const int px = line.Point_X(i), py = line.Point_Y(i);
    // 2F column.
    Attempt([&] {
        const Integer h = line.Column(p, 1, i);
        if (h != 1 && h != 2) return;
        // Type 1 gives a column 50 units wide, type 2 one 100 wide.
        const float w = 25.0f * static_cast<float>(h);
        Attempt([&] {
            const Rgb_Color c = p.Kanamono.Dezumi_Flag(1, d, px, py) == 1 ? Corner_Color : 0;
            bord.fill_box(x - w, 650, x + w, Floor2_Y, c);
        });
        Attempt([&] {
            // The 2F letter needs Gaiku_N(1) above 0.
            if (p.Gaiku_N(1) <= 0) return;
            bord.fore_color = Letter_Color;
            Print_At(bord, x + 80, 2000, Letter(moji, p.Kanamono.Kanamono(1, px, py)));
        });
    });
    // 1F column.
    Attempt([&] {
        const Integer h = line.Column(p, 0, i);
        if (h != 1 && h != 2) return;
        const float w = 25.0f * static_cast<float>(h);
        Attempt([&] {
            Long c = p.Kanamono.Dezumi_Flag(0, d, px, py) == 1 ? Corner_Color : 0;
            const Single zx = p.Kanamono.N_Zure(0, px, py), zy = p.Kanamono.N_Zure(1, px, py);
            // Any nonzero borrowed-N value overrides the corner colour.
            if (zx + zy != 0) c = N_Zure_Color(zx, zy);
            // A 1F column under a through 2F column starts at the 2F floor, 3500; otherwise it
            // starts at 3650, below the floor-beam band 3500..3650.
            const float top = line.Column(p, 1, i) == Hashira_Toosi ? Floor2_Y : 3650.0f;
            // Only a real colour can be drawn; a column of any other number is lost.
            if (Real_Color(c)) bord.fill_box(x - w, top, x + w, 6400, static_cast<Rgb_Color>(c));
        });
        Attempt([&] {
            if (!letters_1f) return;
            bord.fore_color = Letter_Color;
            // The 1F letter shows the larger of the two storeys' codes at this point.
            const int c = std::max(p.Kanamono.Kanamono(0, px, py), p.Kanamono.Kanamono(1, px, py));
            Print_At(bord, x + 80, 5000, Letter(moji, c));
        });
    });
}

// Beams over span i + 1, judged at its midpoint on this line.
void Draw_Beams(const Project& p, Surface& bord, Elevation_Line line, int i, float x, Elevation_Areas areas) {
    // The span is judged at its midpoint: on a txy 0 line the midpoint is an x and the line's grid
    // Y gives y; otherwise the roles swap.
    const Single mid = (line.G(p, i) + line.G(p, i + 1)) / 2.0f;
    const Single px = line.txy == 0 ? mid : p.Grid_X(line.tn);
    const Single py = line.txy == 0 ? p.Grid_Y(line.tn) : mid;
    const float x2 = x + line.M(p, i + 1);
    Attempt([&] {
        // The 2F eaves beam, 500..650, is drawn only when the midpoint is not outside the 2F outer
        // zone; beams overhang both lines by 50.
        if (p.Gaiku_N(1) >= 1 && Is_Outside_Gaiku(p, 1, areas.a2, px, py) == 0)
            bord.fill_box(x - 50, Eaves_Y, x2 + 50, 650, Beam_Color);
    });
    Attempt([&] {
        if (!(p.Gaiku_N(0) >= 1 && Is_Outside_Gaiku(p, 0, areas.a1, px, py) == 0)) return;
        // At a line with a through column the floor beam is shortened by 100 at that end; the
        // ground sill, 6400..6500, is not.
        const float s1 = line.Column(p, 0, i) == Hashira_Toosi ? 100.0f : 0.0f;
        const float s2 = line.Column(p, 0, i + 1) == Hashira_Toosi ? 100.0f : 0.0f;
        bord.fill_box(x - 50 + s1, Floor2_Y, x2 + 50 - s2, 3650, Beam_Color);
        bord.fill_box(x - 50, Ground_Y, x2 + 50, 6400, Beam_Color);
    });
}

}  // namespace

bool Elevation_Letters_1F(const Project& p) { return Kanamono_Letters_Enabled(p, 0); }

void Draw_Elevation(const Project& p, Surface& bord, Surface& pic_xy, Elevation_Line line, Elevation_Areas areas) {
    bord.clear();
    pic_xy.clear();
    bord.fill_style = 1;
    bord.draw_style = 2;

    float length = 0;
    // After a failed read n stays -1 and length 0: no crossing line is drawn and the level lines
    // shrink to x 500.
    int n = -1;
    Attempt([&] {
        length = line.Offset(p, line.Last(p));
        n = std::min(line.Last(p), 50);
    });
    // Level lines: eaves, 2F floor, ground.
    for (float y : {Eaves_Y, Floor2_Y, Ground_Y}) bord.line(500, y, length + 500, y, Grey);

    for (int fl = 0; fl <= 1; ++fl) Draw_Walls(p, bord, line, fl);

    bord.draw_width = 1;
    bool letters_1f = false;
    Attempt([&] { letters_1f = Elevation_Letters_1F(p); });
    const std::vector<std::string> moji = Utf8_Chars(p.Kanamono_Moji);
    const char* const prefix = line.txy == 0 ? "X" : "Y";
    for (int i = 0; i <= n; ++i) {
        float x = 0;
        if (!Attempt([&] { x = line.X(p, i); })) continue;
        bord.draw_style = 2;
        bord.line(x, Eaves_Y, x, Ground_Y, Grey);
        pic_xy.fore_color = Label_Color;
        // Labels alternate between heights 50 and 500 to keep neighbours apart; on a txy 0 line
        // crossing 3 reads "X3".
        Print_At(pic_xy, x - 150, i % 2 == 0 ? 50.0f : 500.0f, prefix + std::to_string(i));
        bord.draw_style = 0;
        Draw_Columns(p, bord, line, i, x, letters_1f, moji);
        // Spans 1..N carry beams; the span beyond the last line is no span.
        if (i < n) Attempt([&] { Draw_Beams(p, bord, line, i, x, areas); });
    }
    bord.draw_style = 0;
}

}  // namespace tarvelo
