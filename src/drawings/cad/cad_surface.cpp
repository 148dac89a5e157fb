/*
 * Turns Surface drawing calls into appends to the Cad_Buffer the surface holds by reference,
 * negating every y on the way. Lines, boxes, arcs and polygons take the layer and pen of
 * cad_lines, texts those of cad_texts, and each colour argument is ignored. A refused append shows
 * only in the buffer's dropped totals, because these overrides return nothing. Cad_Profile builds
 * the page profile the drawing code uses alongside this surface.
 */
#include "drawings/cad/cad_surface.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

// Out-of-range styles are pulled to the nearest end: -1 gives 0 and 7 gives 4.
std::uint8_t Cad_Surface::style() const { return static_cast<std::uint8_t>(std::clamp(draw_style, 0, 4)); }

void Cad_Surface::do_line(float x1, float y1, float x2, float y2, Rgb_Color) {
    Set_Line(b_, cad_lines.layer, cad_lines.pen, style(), x1, -y1, x2, -y2);
}

void Cad_Surface::do_box(float x1, float y1, float x2, float y2, Rgb_Color, bool filled) {
    // The hatch always uses line style 1. After negation the corners can come in either order, so
    // min and max give Set_Hach its lower-left and upper-right corners: paper y from 10 to 20
    // becomes -20 to -10.
    if (!filled && fill_style != 0 && fill_style != 1) {
        // A hatched panel: its hatch lines, lower left to upper right.
        Set_Hach(b_, cad_lines.layer, cad_lines.pen, 1, std::min(x1, x2), std::min(-y1, -y2), std::max(x1, x2),
                 std::max(-y1, -y2), sc_);
        return;
    }
    Set_Box(b_, cad_lines.layer, cad_lines.pen, style(), x1, -y1, x2, -y2);
}

void Cad_Surface::do_circle(float x, float y, float r, Rgb_Color, float start, float end, float) {
    // Mirrored in y, an arc from start to end counter-clockwise runs from
    // -end to -start.
    if (start == 0 && end == 0)
        Set_Arc(b_, cad_lines.layer, cad_lines.pen, style(), x, -y, r, 0, 0);
    else
        Set_Arc(b_, cad_lines.layer, cad_lines.pen, style(), x, -y, r, -end, -start);
}

void Cad_Surface::do_polygon(const std::vector<Point_F>& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point_F& a = pts[i];
        // The index wraps to close the shape, so n points give n lines; an empty list appends
        // nothing.
        const Point_F& z = pts[(i + 1) % pts.size()];
        if (!Set_Line(b_, cad_lines.layer, cad_lines.pen, style(), a.x, -a.y, z.x, -z.y)) {
            // The refused line is already counted; with 5 points failing at i = 1, three more are
            // added.
            b_.Dropped_Lines += static_cast<long>(pts.size() - i - 1);
            return;
        }
    }
}

void Cad_Surface::do_text(float x, float y, const std::string& utf8) {
    // A text at the current position stands with its cell's top-left there.
    Set_Text(b_, cad_texts.layer, cad_texts.pen, x, -y, text_height(), 100, utf8, 0, 7, 0);
}

void Cad_Surface::do_anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po,
                                   int pi) {
    // The values are clamped to fit the buffer's byte and int16 fields: a po of 12 becomes anchor
    // 9.
    const auto anchor = static_cast<std::uint8_t>(std::clamp(po, 0, 9));
    const auto spacing = static_cast<std::int16_t>(std::clamp(pi, -32768, 32767));
    Set_Text(b_, cad_texts.layer, cad_texts.pen, x, -y, si, sc, utf8, ra, anchor, spacing);
}

Page_Profile Cad_Profile() {
    Page_Profile pp;
    pp.Text = Text_Rule::Anchored;
    pp.Angled_Text = true;
    pp.Opening_Blank = false;
    pp.Sheet_Breaks = false;
    pp.Colours = false;
    pp.Masks = false;
    pp.One_Drawing = true;
    pp.Plan.Left = 30;
    pp.Plan.Screen_Flip = false;
    pp.Plan.Storey_Gap = 15;
    pp.Plan.Y_Label_Gap = 6;
    pp.Plan.Y_Label_Anchor = 5;
    pp.Plan.Label_Spacing = 0;
    pp.Plan.Storey_Label_Spacing = 10;
    pp.Elevation.Column_Per_Code = 10;
    pp.Elevation.Column_Base = 50;
    pp.Elevation.Title_Spacing = 20;
    return pp;
}

}  // namespace tarvelo
