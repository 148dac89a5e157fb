/*
 * Draws the plan editor's layers onto surfaces: outer zones, room fills, the background drawing,
 * grid lines, rulers and room names, and finds the ruler label nearest a click. Draw_Under_Layers
 * feeds everything the lower layers read into a Digest and passes its value, with the drawing
 * steps, to bord.layer. If building the digest fails, it draws straight instead. Most per-item
 * drawing runs inside Attempt, so one item that fails is skipped and the rest are still drawn. The
 * ruler pickers reuse the label positions of Draw_Rulers, with the same offsets between ruler and
 * board surfaces.
 */
#include "editors/plan_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/attempt.h"
#include "base/digest.h"
#include "base/numbers.h"
#include "base/text.h"
#include "framing/grid_labels.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color Grid_Color = RGB(127, 127, 127);
constexpr Rgb_Color Label_Color = RGB(63, 0, 191);
constexpr Rgb_Color Label_Chosen_Color = RGB(250, 10, 10);
constexpr Rgb_Color Length_Color = RGB(200, 100, 50);

// Loops over a counted table stop at the table's end: the items beyond it
// could not be drawn anyway.
int Clamp_Count(int count, int slots) { return std::clamp(count, 0, slots); }

// nearbyint follows the current rounding mode; by default 0.5 cases go to the even integer.
int Round_Part(double v) { return static_cast<int>(std::nearbyint(v)); }

void Print_At(Surface& s, float x, float y, const std::string& text) {
    s.current_x = x;
    s.current_y = y;
    s.print(text);
}

}  // namespace

Rgb_Color Gaiku_Color(int fl, int cur_floor_plus_ofs) {
    // Otherwise each channel is divided down by storey. Storey 0 gives 196, 196, 128; storey 1
    // gives 196/5 → 39, 196/7 → 28 and 128/9 → 14.
    if (cur_floor_plus_ofs == 1) return RGB(196, 196, 128);
    return RGB(Round_Part(196.0 / (4 * fl + 1)), Round_Part(196.0 / (6 * fl + 1)), Round_Part(128.0 / (8 * fl + 1)));
}

void Draw_Gaiku(const Project& p, Surface& bord, int fl, int ofs) {
    // Zone points hold grid line indexes that are turned into millimetres through Grid_X and
    // Grid_Y. A zone with more than 51 points throws before anything is drawn, and the callers'
    // Attempt skips it.
    const int n = p.Gaiku_N(fl);
    std::vector<Point_F> pts;
    pts.reserve(static_cast<std::size_t>(std::clamp(n, 0, 51)));
    for (int i = 0; i < n; ++i) {
        if (i > 50) throw Index_Error("outer zone beyond its point slots");
        pts.push_back({p.Grid_X(p.Gaiku_X(fl, i)), Flip_Y(p, p.Grid_Y(p.Gaiku_Y(fl, i)))});
    }
    bord.fill_style = 0;
    Rgb_Color c = Gaiku_Color(fl, p.Cur_Floor + ofs);
    bord.fore_color = c;
    bord.fill_color = c;
    bord.polygon(pts);
}

void Draw_Room_Fills(const Project& p, Surface& bord, int k) {
    bord.draw_width = 1;
    bord.fill_style = 7;
    bord.draw_style = 2;
    int count = 0;
    // If the count cannot be read it stays 0; otherwise it is clamped to the 101 room slots.
    Attempt([&] { count = Clamp_Count(p.Room_Count(k), 101); });
    for (int i = 0; i < count; ++i) {
        Attempt([&] {
            int t = p.Room_Type(k, i);
            Rgb_Color c = p.Yuka_Type_Color(t);
            bord.fill_color = c;
            float x1 = p.Grid_X(p.Room_X1(k, i)), y1 = Flip_Y(p, p.Grid_Y(p.Room_Y1(k, i)));
            float x2 = p.Grid_X(p.Room_X2(k, i)), y2 = Flip_Y(p, p.Grid_Y(p.Room_Y2(k, i)));
            Single h = p.Yuka_Type_Height(t);
            // A floor type with a nonzero weight whose height is not strictly between 0 and 2.1 is
            // drawn as a box; every other room gets two crossed diagonals.
            if ((h <= 0.0f || h >= 2.1f) && p.Yuka_Type_Weight(t) != 0.0f) {
                bord.box(x1, y1, x2, y2, c);
            } else {
                bord.line(x1, y1, x2, y2, c);
                bord.line(x1, y2, x2, y1, c);
            }
        });
    }
    bord.fill_style = 1;
    bord.draw_style = 0;
}

namespace {

// The line styles a table of count items uses, in the order they first appear.
template <typename Style_Of>
std::vector<int> Styles_In_Use(int count, Style_Of style_of) {
    std::vector<int> styles;
    // Each style is recorded once, in the order it first appears, so the caller sets each pen
    // style only once.
    bool seen[256] = {};
    for (int i = 0; i < count; ++i) {
        int s = style_of(i);
        if (!seen[s]) {
            seen[s] = true;
            styles.push_back(s);
        }
    }
    return styles;
}

}  // namespace

void Draw_Haikeizu(const Project& p, Surface& bord, int k) {
    const Haikeizu& h = p.Haikei(k);
    // Only the low 24 bits of H_Col are used as the colour.
    const Rgb_Color c = static_cast<Rgb_Color>(p.Ctl.H_Col & 0xFFFFFF);
    const Single ox = h.Haikei_Off_X, oy = h.Haikei_Off_Y;
    // Every item is drawn in the one colour, so drawing the items of each line
    // style together shows the same picture with far fewer pen changes.
    const int lines = Clamp_Count(h.Haikei_Line_Count, Haikeizu::Max_Line + 1);
    for (int style : Styles_In_Use(lines, [&](int i) { return h.Haikei_Line_Style(i); })) {
        bord.draw_style = style;
        // The full list is scanned once per style, which keeps the original order among items of
        // the same style.
        for (int i = 0; i < lines; ++i) {
            if (h.Haikei_Line_Style(i) != style) continue;
            bord.line(h.Haikei_Line_X1(i) - ox, Flip_Y(p, h.Haikei_Line_Y1(i)) - oy, h.Haikei_Line_X2(i) - ox,
                      Flip_Y(p, h.Haikei_Line_Y2(i)) - oy, c);
        }
    }
    // A stored circle is drawn whole and unfilled, like every arc.
    bord.fill_style = 1;
    const int arcs = Clamp_Count(h.Haikei_Arc_Count, Haikeizu::Max_Arc + 1);
    for (int style : Styles_In_Use(arcs, [&](int i) { return h.Haikei_Arc_Style(i); })) {
        bord.draw_style = style;
        for (int i = 0; i < arcs; ++i) {
            if (h.Haikei_Arc_Style(i) != style) continue;
            bord.circle(h.Haikei_Arc_X(i) - ox, Flip_Y(p, h.Haikei_Arc_Y(i)) - oy, h.Haikei_Arc_R(i), c,
                        h.Haikei_Arc_Start(i), h.Haikei_Arc_End(i), h.Haikei_Arc_Aspect(i));
        }
    }
}

int Ruler_Offset_X(const Surface& bord, const Surface& pic_x) {
    // The ruler offset is the difference in scale width between the ruler surface and the board;
    // To_Integer_Or supplies 0 when the difference cannot be converted.
    return To_Integer_Or(static_cast<double>(pic_x.scale_width()) - static_cast<double>(bord.scale_width()), 0);
}

int Ruler_Offset_Y(const Surface& bord, const Surface& pic_y) {
    return To_Integer_Or(static_cast<double>(pic_y.scale_height()) - static_cast<double>(bord.scale_height()), 0);
}

void Draw_Grid_Lines(const Project& p, Surface& bord) {
    // Loop bounds are capped at 50 lines, and each line is drawn inside its own Attempt.
    const int ny = std::min<int>(p.Grid_NY, 50);
    const int nx = std::min<int>(p.Grid_NX, 50);
    for (int j = 0; j <= ny; ++j) {
        Attempt([&] {
            const float y = Flip_Y(p, p.Grid_Y(j));
            bord.line(p.Grid_X(0), y, p.Grid_X(p.Grid_NX), y, Grid_Color);
        });
    }
    for (int i = 0; i <= nx; ++i) {
        Attempt([&] {
            bord.line(p.Grid_X(i), Flip_Y(p, p.Grid_Y(0)), p.Grid_X(i), Flip_Y(p, p.Grid_Y(p.Grid_NY)), Grid_Color);
        });
    }
}

void Draw_Rulers(const Project& p, const Surface& bord, Surface& pic_x, Surface& pic_y) {
    const bool chosen_y = p.Jiku_Ctl.Option1_Y;
    // The highlighted label is the one whose index equals the number in Jiku_Ctl.Text1, on the
    // axis that Option1_Y selects.
    const int n = To_Integer_Or(Val(p.Jiku_Ctl.Text1), 0);
    const int ny = std::min<int>(p.Grid_NY, 50);
    const int nx = std::min<int>(p.Grid_NX, 50);

    const int dy = Ruler_Offset_Y(bord, pic_y);
    for (int j = 0; j <= ny; ++j) {
        float y = 0;
        Attempt([&] { y = Flip_Y(p, p.Grid_Y(j)); });
        Attempt([&] {
            pic_y.fore_color = (chosen_y && j == n) ? Label_Chosen_Color : Label_Color;
            // Odd lines print at 500 and even lines at 50, so neighbouring labels are staggered.
            // Pick_Ruler_Y uses the same +130 vertical offset.
            Print_At(pic_y, j % 2 == 1 ? 500.0f : 50.0f, y - dy + 130, Ruler_Label_Y(j));
        });
        // With Sun_Chk set, each span's length is printed halfway between lines j and j + 1; the
        // last line has no span above it.
        if (p.Ctl.Sun_Chk && j < p.Grid_NY) {
            Attempt([&] {
                pic_y.fore_color = Length_Color;
                float mid = (Flip_Y(p, p.Grid_Y(j + 1)) + y) / 2;
                Print_At(pic_y, 80.0f, mid - dy + 130, Str_Value(p.Grid_Y(j + 1) - p.Grid_Y(j)));
            });
        }
    }

    const int dx = Ruler_Offset_X(bord, pic_x);
    for (int i = 0; i <= nx; ++i) {
        Attempt([&] {
            pic_x.fore_color = (!chosen_y && i == n) ? Label_Chosen_Color : Label_Color;
            // Labels start 100 left of the line's X plus the ruler offset. Pick_Ruler_X measures
            // from the same start plus half the label width.
            Print_At(pic_x, p.Grid_X(i) + dx - 100, i % 2 == 1 ? 550.0f : 100.0f, Ruler_Label_X(i));
        });
        if (p.Ctl.Sun_Chk && i < p.Grid_NX) {
            Attempt([&] {
                pic_x.fore_color = Length_Color;
                // Length labels are shifted right by a multiple of dx: 1.1 for spans below index
                // 10 and 2.0 from index 10 on.
                float f = i < 10 ? 1.1f : 2.0f;
                Print_At(pic_x, p.Grid_X(i) + dx - 100 + f * dx, i % 2 == 1 ? 630.0f : 180.0f,
                         Str_Value(p.Grid_X(i + 1) - p.Grid_X(i)));
            });
        }
    }
}

namespace {

// Everything Draw_Haikeizu reads of storey k's background besides the surface.
void Add_Haikeizu(Digest& d, const Project& p, int k) {
    const Haikeizu& h = p.Haikei(k);
    d.add(p.Ctl.H_Col & 0xFFFFFF);
    d.add(h.Haikei_Off_X);
    d.add(h.Haikei_Off_Y);
    const int lines = Clamp_Count(h.Haikei_Line_Count, Haikeizu::Max_Line + 1);
    const auto n = static_cast<std::size_t>(lines);
    d.add(lines);
    d.add_bytes(h.Haikei_Line_Style.raw().data(), n);
    for (const auto* t : {&h.Haikei_Line_X1, &h.Haikei_Line_Y1, &h.Haikei_Line_X2, &h.Haikei_Line_Y2})
        d.add_bytes(t->raw().data(), n * sizeof(Single));
    const int arcs = Clamp_Count(h.Haikei_Arc_Count, Haikeizu::Max_Arc + 1);
    const auto m = static_cast<std::size_t>(arcs);
    d.add(arcs);
    d.add_bytes(h.Haikei_Arc_Style.raw().data(), m);
    for (const auto* t : {&h.Haikei_Arc_X, &h.Haikei_Arc_Y, &h.Haikei_Arc_R, &h.Haikei_Arc_Start, &h.Haikei_Arc_End,
                          &h.Haikei_Arc_Aspect})
        d.add_bytes(t->raw().data(), m * sizeof(Single));
}

// Everything Draw_Under_Layers reads besides the surface.
void Add_Under(Digest& d, const Project& p, const Plan_Under& u) {
    // Flip_Y of 0 is hashed so that a change in the vertical flip also changes the digest.
    d.add(Flip_Y(p, 0.0f));
    d.add(p.Grid_NX);
    d.add(p.Grid_NY);
    // The whole tables are hashed, including slots beyond the counts.
    d.add_bytes(p.Grid_X.raw().data(), sizeof(p.Grid_X.raw()));
    d.add_bytes(p.Grid_Y.raw().data(), sizeof(p.Grid_Y.raw()));
    // Adding 0 promotes Cur_Floor to int, so all three values share one initializer list.
    for (int v : {u.k, u.peek, p.Cur_Floor + 0}) d.add(v);
    // Chk_Col is hashed because it decides whether both storeys' zones are drawn.
    for (bool v : {u.zones, u.rooms, u.background, p.Ctl.Chk_Col}) d.add(v);
    if (u.zones) {
        d.add_bytes(p.Gaiku_N.raw().data(), sizeof(p.Gaiku_N.raw()));
        d.add_bytes(p.Gaiku_X.raw().data(), sizeof(p.Gaiku_X.raw()));
        d.add_bytes(p.Gaiku_Y.raw().data(), sizeof(p.Gaiku_Y.raw()));
    }
    if (u.rooms) {
        d.add(p.Room_Count(u.k));
        for (const auto* t : {&p.Room_Type, &p.Room_X1, &p.Room_Y1, &p.Room_X2, &p.Room_Y2})
            d.add_bytes(t->raw().data(), sizeof(t->raw()));
        d.add_bytes(p.Yuka_Type_Color.raw().data(), sizeof(p.Yuka_Type_Color.raw()));
        d.add_bytes(p.Yuka_Type_Height.raw().data(), sizeof(p.Yuka_Type_Height.raw()));
        d.add_bytes(p.Yuka_Type_Weight.raw().data(), sizeof(p.Yuka_Type_Weight.raw()));
    }
    if (u.background) Add_Haikeizu(d, p, u.k);
}

void Draw_Under_Layers_Straight(const Project& p, Surface& bord, const Plan_Under& u) {
    const int k = u.k;
    // Outer zones: with "他階外区を表示する" both storeys, the upper one XORed
    // over the lower.
    if (u.zones) {
        // With both zones shown and no peek, storey 0 is copied and storey 1 is XORed over it.
        // Offset 2 keeps storey 1 from taking the fixed colour unless Cur_Floor is -1.
        if (p.Ctl.Chk_Col && u.peek == 0) {
            bord.pen_mode = Pen_Mode::Copy;
            Attempt([&] { Draw_Gaiku(p, bord, 0, 0); });
            bord.pen_mode = Pen_Mode::Xor;
            Attempt([&] { Draw_Gaiku(p, bord, 1, 2); });
            bord.pen_mode = Pen_Mode::Copy;
        } else {
            Attempt([&] { Draw_Gaiku(p, bord, k, u.peek); });
        }
    }
    // Room fills.
    if (u.rooms) Attempt([&] { Draw_Room_Fills(p, bord, k); });
    // Background drawing; the step always ends transparent and dotted.
    if (u.background) Attempt([&] { Draw_Haikeizu(p, bord, k); });
    bord.fill_style = 1;
    bord.draw_style = 2;
    // Grid lines.
    Draw_Grid_Lines(p, bord);
}

}  // namespace

void Draw_Under_Layers(const Project& p, Surface& bord, const Plan_Under& u) {
    Digest d;
    // What cannot be read fails in the steps themselves, drawn straight.
    if (!Attempt([&] { Add_Under(d, p, u); })) {
        Draw_Under_Layers_Straight(p, bord, u);
        return;
    }
    // bord.layer receives the digest value and the drawing callback; the same Plan_Under and
    // project state always give the same value.
    bord.layer(d.value(), [&] { Draw_Under_Layers_Straight(p, bord, u); });
}

int Pick_Ruler_X(const Project& p, const Surface& bord, const Surface& pic_x, float x) {
    const int dx = Ruler_Offset_X(bord, pic_x);
    const int nx = std::clamp<int>(p.Grid_NX, 0, 50);
    int best_i = 0;
    // The starting distance is far larger than any real one, so the first line always replaces it.
    // Because the comparison is strict, a tie keeps the lower index.
    float best = 1000000.0f;
    for (int i = 0; i <= nx; ++i) {
        float centre = p.Grid_X(i) + dx - 100 + pic_x.text_width(Ruler_Label_X(i)) / 2;
        float d = std::fabs(centre - x);
        if (d < best) {
            best = d;
            best_i = i;
        }
    }
    return best_i;
}

int Pick_Ruler_Y(const Project& p, const Surface& bord, const Surface& pic_y, float y) {
    const int dy = Ruler_Offset_Y(bord, pic_y);
    const int ny = std::clamp<int>(p.Grid_NY, 0, 50);
    // Half the text height moves the target from the label's top to its middle.
    const float half = pic_y.text_height() / 2;
    int best_j = 0;
    float best = 1000000.0f;
    for (int j = 0; j <= ny; ++j) {
        float centre = Flip_Y(p, p.Grid_Y(j)) - dy + 130 + half;
        float d = std::fabs(centre - y);
        if (d < best) {
            best = d;
            best_j = j;
        }
    }
    return best_j;
}

void Draw_Room_Names(const Project& p, Surface& bord, int k) {
    bord.draw_style = 2;
    // Names are centred on the room by shifting them Cp932_Bytes(name) * w / 4 to the left. For a
    // two-character name of 4 bytes, that is one character width w.
    const float w = bord.text_width("部");
    int count = 0;
    Attempt([&] { count = Clamp_Count(p.Room_Count(k), 101); });
    for (int i = 0; i < count; ++i) {
        Attempt([&] {
            const std::string& name = p.Room_Name(k, i);
            // A name starting with '*' is not drawn.
            if (!name.empty() && name[0] == '*') return;
            bord.fore_color = 0;
            float x = (p.Grid_X(p.Room_X1(k, i)) + p.Grid_X(p.Room_X2(k, i))) / 2 - w * Cp932_Bytes(name) / 4;
            float y = (Flip_Y(p, p.Grid_Y(p.Room_Y1(k, i))) + Flip_Y(p, p.Grid_Y(p.Room_Y2(k, i)))) / 2 - w / 2;
            Print_At(bord, x, y, name);
        });
    }
    // The surface is left with draw style 0 and font size 9 for the next drawing step.
    bord.draw_style = 0;
    bord.font_size = 9;
}

}  // namespace tarvelo
