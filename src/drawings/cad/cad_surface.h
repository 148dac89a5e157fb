#pragma once
// The drawing buffer as a surface: the drawing sheets are drawn into it as
// they are drawn on paper, in paper millimetres with y down, and it keeps
// them in the buffer's terms, with y up (a paper y of 10 is a buffer y of
// -10). Lines, boxes and arcs take the surface's CAD layer, pen and line
// style (draw_style 0..4: solid, dashed, dotted, ...); texts its text layer
// and pen, placed whole by their anchor. A CAD drawing has no fills and no
// colours: a filled box is its outline, a box with a hatch fill style is its
// 45-degree hatch lines (dashed) and no outline, and colours, pen widths and
// page breaks count for nothing.

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "drawings/cad/cad_buffer.h"

namespace tarvelo {

class Cad_Surface : public Surface {
public:
    // Sc: paper mm per model mm, the spacing of hatch lines (300 model mm)
    // and the height of the panel they are laid for (3000 model mm).
    Cad_Surface(Cad_Buffer& b, float Sc) : b_(b), sc_(Sc) {}

    double device_width_px() const override { return 1.0e6; }
    double device_height_px() const override { return 1.0e6; }
    double dots_per_mm() const override { return 1.0; }

protected:
    void do_line(float x1, float y1, float x2, float y2, Rgb_Color c) override;
    void do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) override;
    void do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) override;
    void do_polygon(const std::vector<Point_F>& pts) override;
    void do_text(float x, float y, const std::string& utf8) override;
    void do_anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po,
                          int pi) override;
    void do_clear() override {}
    void do_new_page() override {}

private:
    std::uint8_t style() const;

    Cad_Buffer& b_;
    float sc_;
};

// The drawing sheets as the CAD exports lay them: texts whole by their
// anchor, one drawing of every storey, the plans at x = model x + 30 mm with
// the model's y (the buffer's y up), 15 mm between storeys, centred grid
// labels without spacing, the storey label spaced 10; no opening blank, no
// colours, no white patches; elevation columns (10 x code + 50) mm wide each
// side and the elevation title spaced 20.
Page_Profile Cad_Profile();

}  // namespace tarvelo
