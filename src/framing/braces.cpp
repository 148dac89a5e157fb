/*
 * Tells which framing kinds carry a single brace and draws a framed run's hatched panel and braces
 * on a Surface. Heights are in mm above the base line; v turns them into drawing y by subtracting,
 * because y grows downward.
 */
#include "framing/braces.h"

namespace tarvelo {

namespace {

constexpr int Fill_Downward_Diagonal = 5;

}  // namespace

bool Is_Single_Brace(Integer kind) { return (kind >= 1 && kind <= 4) || (kind >= 21 && kind <= 24); }

void Draw_Run_Frame(Surface& s, Integer kind, int foot, Rgb_Color c, float x1, float x2, float y_base, float sc,
                    int fl) {
    auto v = [&](float h) { return y_base - h * sc; };
    if (kind >= 20) {
        s.draw_width = 1;
        // After the box the fill style goes back to 1, so later shapes are not hatched.
        s.fill_style = Fill_Downward_Diagonal;
        s.fill_color = c;
        s.box(x1, v(0), x2, v(3000), c);
        s.fill_style = 1;
    }
    if (kind > 0) {
        const bool both = (kind >= 11 && kind <= 14) || (kind >= 31 && kind <= 34);
        s.draw_width = 4;
        const float foot_h = fl == 0 ? 50.0f : -50.0f;
        // Foot 0 puts a brace's low end at x1, foot 1 at x2.
        if ((foot == 0 && kind != 20) || both) s.line(x1, v(foot_h), x2, v(2900), c);
        if ((foot == 1 && kind != 20) || both) s.line(x1, v(2900), x2, v(foot_h), c);
    }
}

}  // namespace tarvelo
