#pragma once
// A report drawn as the printer draws it, looked at one sheet at a time: a
// surface of the printer's printable area that counts the sheets the report
// fills and hands the drawing of one of them on to another surface (the
// preview window), at the same millimetres. A sheet begins where the
// printer's would: at a page break that something is drawn after.

#include "model/print_options.h"
#include "draw/surface.h"

namespace tarvelo {

class Sheet_Filter : public Surface {
public:
    // Sheets of `printable` mm; sheet `keep` (from 1) goes to `out`, whose
    // scale is in millimetres. Without `out`, or with keep 0, nothing goes on.
    Sheet_Filter(Surface* out, Sheet_Size printable, int keep);

    // The sheets drawn on so far.
    int sheets() const { return drawn_ ? sheet_ : 0; }
    // How far, in mm, the drawing reached past the edges of the printable
    // area at most; 0 when all of it lies inside. A text reaches as far as
    // its cell (one em tall, half an em a CP932 byte wide), a line, box or
    // polygon as its corners, a circle as its ellipse. A text of blanks (half
    // or full width) puts nothing on paper and reaches nowhere.
    float overrun() const { return overrun_; }

    // The printable area at the pixels per millimetre of `out`, so that a
    // text is as tall as there; one millimetre a dot when measured alone.
    double device_width_px() const override { return width_ * dpm_; }
    double device_height_px() const override { return height_ * dpm_; }
    double dots_per_mm() const override { return dpm_; }

protected:
    void do_line(float x1, float y1, float x2, float y2, Rgb_Color c) override;
    void do_box(float x1, float y1, float x2, float y2, Rgb_Color c, bool filled) override;
    void do_circle(float x, float y, float r, Rgb_Color c, float start, float end, float aspect) override;
    void do_polygon(const std::vector<Point_F>& pts) override;
    void do_text(float x, float y, const std::string& utf8) override;
    void do_anchored_text(const std::string& utf8, float x, float y, float si, float sc, float ra, int po,
                          int pi) override;
    // The window is cleared once, before the sheet is drawn.
    void do_clear() override {}
    void do_new_page() override { ++sheet_; }

private:
    // The surface the next primitive goes to, given this one's state; none
    // when it is not on the sheet kept.
    Surface* pass();
    // Something is drawn over the rectangle from (left, top) to (right, bottom).
    void reach(float left, float top, float right, float bottom);

    Surface* out_;
    double width_, height_, dpm_;
    double font_factor_ = 1;
    int keep_;
    int sheet_ = 1;
    bool drawn_ = false;
    float overrun_ = 0;
};

}  // namespace tarvelo
