/*
 * Lays text out one character at a time from an anchor point. Each character is printed at a pen
 * position that moves by a fixed step per byte, so the width of the whole run, known from
 * Calc_Text_Width before drawing, decides where a centred or right-anchored text starts.
 * Print_Text works along any angle and takes a vertical offset. Text_Out_PV works horizontally and
 * sizes the font from the surface's measured text height. The other functions only wrap these two.
 * All of them leave font_size and current_x/current_y changed on the surface, and the colour
 * wrappers leave fore_color changed as well.
 */
#include "draw/text_output.h"

#include <cmath>
#include <vector>

#include "base/text.h"

namespace tarvelo {

namespace {

// The text without its first marker pair ("^d" or "^u"), when the first "^" starts one.
std::string Strip_Marker(const std::string& text) {
    // Only the first "^" is tested: in "a^x^d" it is not followed by d or u, so the text comes
    // back whole; "ab^dc" gives "abc".
    std::size_t k = text.find('^');
    if (k == std::string::npos || k + 1 >= text.size()) return text;
    char m = text[k + 1];
    if (m != 'd' && m != 'u') return text;
    return text.substr(0, k) + text.substr(k + 2);
}

// Any code outside the middle and right columns, including 0 and 10, counts as the left column
// (0).
int Column_Of(int anchor) {
    if (anchor == 2 || anchor == 5 || anchor == 8) return 1;
    if (anchor == 3 || anchor == 6 || anchor == 9) return 2;
    return 0;
}

}  // namespace

float Calc_Text_Width(const std::string& text, float h, float w, float sp) {
    if (text.empty()) return 0.0f;
    std::vector<std::string> chars = Utf8_Chars(Strip_Marker(text));
    if (chars.empty()) return 0.0f;
    // For h = 4, w = 100 and sp = 50: r = 2 per byte and s = 1 per byte of spacing.
    float r = h * w / 200.0f;
    float s = sp * r / 100.0f;
    int rest = 0;
    // Every character except the last carries spacing. For "ab" with those values the width is 1 *
    // 2 + 1 * (2 + 1) = 5.
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) rest += Char_Bytes(chars[i]);
    return static_cast<float>(Char_Bytes(chars.back())) * r + (r + s) * static_cast<float>(rest);
}

bool Print_Text(Surface& s, float x, float y, const std::string& text, int anchor, float angle, float h,
                float w, float sp, float dy) {
    // An empty text is not dropped: it prints nothing and returns true.
    if (!text.empty() && Strip_Marker(text).empty()) return false;
    float e = h * w / 200.0f * (sp / 100.0f + 1.0f);
    double c = std::cos(static_cast<double>(angle));
    double sn = std::sin(static_cast<double>(angle));
    // The step per byte along the angle. Y is subtracted from below because page y grows
    // downwards, so a positive angle climbs.
    float ax = static_cast<float>(c * e);
    float ay = static_cast<float>(sn * e);
    float ox = 0, oy = 0;
    // The row shift is perpendicular to the baseline; at angle 0 it is (0, h/2) or (0, h).
    if (anchor >= 4 && anchor <= 6) {
        ox = static_cast<float>(h / 2.0f * sn);
        oy = static_cast<float>(h / 2.0f * c);
    } else if (anchor >= 7 && anchor <= 9) {
        ox = static_cast<float>(h * sn);
        oy = static_cast<float>(h * c);
    }
    int col = Column_Of(anchor);
    // The width only for a text placed by its middle or its end.
    float W = col == 0 ? 0.0f : Calc_Text_Width(text, h, w, sp);
    // Moves back along the baseline; at angle 0 with W = 5 the middle column gives ox = -2.5 and
    // oy = 0.
    if (col == 1) {
        ox = static_cast<float>(ox - c * W / 2.0f);
        oy = static_cast<float>(oy + sn * W / 2.0f);
    } else if (col == 2) {
        ox = static_cast<float>(ox - c * W);
        oy = static_cast<float>(oy + sn * W);
    }
    float X = x + ox;
    float Y = y + oy + dy;
    s.font_size = h * 2.84f;
    for (const std::string& ch : Utf8_Chars(text)) {
        s.current_x = X;
        s.current_y = Y;
        s.print(ch);
        float b = static_cast<float>(Char_Bytes(ch));
        X = X + ax * b;
        Y = Y - ay * b;
    }
    // The position after the last character is left in place, so the next print continues from
    // there.
    s.current_x = X;
    s.current_y = Y;
    return true;
}

void Print_Text_Color(Surface& s, const std::string& text, float x, float y, float h, float w, int anchor,
                      int sp, float angle, Rgb_Color colour) {
    s.fore_color = colour;
    Print_Text(s, x, y, text, anchor, angle, h, w, static_cast<float>(sp), -3.0f);
    s.fore_color = 0;
}

void Text_Out_PV(Surface& s, const std::string& Ts, float X, float Y, float Si, float /*Sc*/, int Po, int Pi,
                 float /*Ra*/, std::optional<Rgb_Color> COL) {
    if (Ts.empty()) return;
    // The cell of a full-width character is Si high.
    s.font_size = 100;
    float th = s.text_height();
    if (th != 0) s.font_size = std::fabs(100.0f / th) * Si;
    if (COL) s.fore_color = *COL;
    // The step per byte, equal to r + s of Calc_Text_Width at w = 100: Si = 4 and Pi = 0 give 2.
    float a = Si / 2.0f * (1.0f + static_cast<float>(Pi) / 100.0f);
    float W = Calc_Text_Width(Ts, Si, 100, static_cast<float>(Pi));
    float oy = 0, ox = 0;
    if (Po >= 1 && Po <= 3) oy = Si;
    else if (Po >= 4 && Po <= 6) oy = Si / 2.0f;
    int col = Column_Of(Po);
    if (col == 1) ox = -W / 2.0f;
    else if (col == 2) ox = -W;
    float x = X + ox;
    // oy is subtracted, so rows 1-3 move the point up by a whole Si; unlike Print_Text there is no
    // extra offset and no angle.
    float y = Y - oy;
    for (const std::string& ch : Utf8_Chars(Ts)) {
        s.current_x = x;
        s.current_y = y;
        s.print(ch);
        x = x + a * static_cast<float>(Char_Bytes(ch));
    }
}

void Text_Print_PV(Surface& s, float X, float Y, const std::string& Ts, int Po, float Ra, float Si, float Sc,
                   float Pi, float Off_Y) {
    Print_Text(s, X, Y, Ts, Po, Ra, Si, Sc, Pi, Off_Y);
}

void Draw_Text_Bord(Surface& s, const std::string& text, float x, float y, float h, int anchor, int sp,
                    Rgb_Color colour) {
    Text_Out_PV(s, text, x, y, h, 100, anchor, sp, 0, colour);
}

}  // namespace tarvelo
