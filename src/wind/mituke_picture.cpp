#include "wind/mituke_picture.h"

#include <string>

#include "base/numbers.h"

namespace tarvelo {

namespace {

constexpr Rgb_Color Ground_Color = RGB(0, 0, 200);
// A floor's line, and the line above it from which the storey's wind-facing
// area counts.
constexpr Rgb_Color Floor_Color = RGB(200, 0, 0);
constexpr Rgb_Color Area_Line_Color = RGB(0, 200, 0);
constexpr double Area_Line_Height = 1.35;

Single Num(const std::string& text) { return To_Single(Val(text)).value_or(0.0f); }

}  // namespace

void Draw_Mituke_Picture(Surface& s, const Mituke_List& list, Single floor1, Single floor2, int zoom) {
    // The places are worked out in double, as the window always drew them,
    // and handed to the surface as floats.
    const double z = zoom;
    const double h_px = s.device_height_px();
    const float width = h_px > 0 ? static_cast<float>(z * s.device_width_px() / h_px) : 0.0f;
    s.set_scale(0, 0, width, static_cast<float>(-z));
    s.back_color = Mituke_Picture_Back;
    s.clear();
    s.font_name = "ＭＳ ゴシック";
    s.font_size = 8;
    s.fill_style = 1;
    s.fore_color = RGB(0, 0, 0);  // outlines, circles and texts

    auto print_at = [&](double x, double y, const std::string& text) {
        s.current_x = static_cast<float>(x);
        s.current_y = static_cast<float>(y);
        s.print(text);
    };
    const double gl = -z + 0.5;
    const double a = z / 10 * 0.4;  // labels stand this far above their line
    auto level = [&](double y, Rgb_Color c) { s.line(0, static_cast<float>(y), width, static_cast<float>(y), c); };
    auto label = [&](double y, const char* text) { print_at(0, y + a, text); };
    level(gl, Ground_Color);
    label(gl, "GL");
    const double y1 = gl + floor1;
    level(y1, Floor_Color);
    level(y1 + Area_Line_Height, Area_Line_Color);
    label(y1, "1FL");
    if (floor2 > 0) {
        level(y1 + floor2, Floor_Color);
        level(y1 + floor2 + Area_Line_Height, Area_Line_Color);
        label(y1 + floor2, "2FL");
    }

    const double rr = z / 10 * 0.28;  // radius of the number's circle
    auto at = [](double x, double y) { return Point_F{static_cast<float>(x), static_cast<float>(y)}; };
    for (int r = 1; r <= Mituke_Rows; ++r) {
        if (list.cell(r, 8).empty()) continue;
        auto v = [&](int c) { return static_cast<double>(Num(list.cell(r, c))); };
        const double w1 = v(2), h = v(3), w2 = v(4), dw = v(5), x0 = v(6) + 1.5, y0 = gl + v(7);
        s.polygon({at(x0, y0), at(x0 + w1, y0), at(x0 + dw + w2, y0 + h), at(x0 + dw, y0 + h)});
        if (list.cell(r, 1).empty()) continue;
        const double cx = (x0 + x0 + w1 + x0 + dw + x0 + dw + w2) / 4, cy = y0 + h / 2;
        s.circle(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(rr), s.fore_color);
        const std::string number = std::to_string(r);
        print_at(cx - s.text_width(number) / 2.0, cy + s.text_height() / 2.0, number);
    }
}

}  // namespace tarvelo
