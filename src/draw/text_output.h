#pragma once
// Placing text on a page: character by character from an anchor point.
//
// Anchor codes 1..9 follow the keypad: the column picks the left end, the
// middle or the right end of the text; the row picks the vertical reference.
// Every character is measured by its CP932 byte count (half an em per byte at
// width 100 %).

#include <string>

#include "draw/surface.h"

namespace tarvelo {

// Width of a text for height h, width percentage w and spacing sp (percent),
// leaving out the first "^d" or "^u" marker pair. No spacing after the last character.
float Calc_Text_Width(const std::string& text, float h, float w, float sp);

// Text on a printer page at (x, y) in mm, along angle (radians, counter-
// clockwise on the page), height h mm, width and spacing percentages, with a
// vertical offset dy. Rows 4-6 and 7-9 move the text's top down by h/2 and h.
// Codes outside 1..9 act as 1. Sets the font size to h * 2.84 points. A text
// that is only a marker pair is dropped whole; returns false then.
bool Print_Text(Surface& s, float x, float y, const std::string& text, int anchor, float angle, float h,
                float w, float sp, float dy);

// Print_Text in a colour with the report pages' offset of -3 mm; the text
// colour is black again afterwards.
void Print_Text_Color(Surface& s, const std::string& text, float x, float y, float h, float w, int anchor,
                      int sp, float angle, Rgb_Color colour);

// Text on the brace-check page: rows 1-3 stand on y, 4-6 centre on it, 7-9
// hang from it; codes outside 1..9 act as 7. Width fixed at 100 %, no angle.
void Draw_Text_Bord(Surface& s, const std::string& text, float x, float y, float h, int anchor, int sp,
                    Rgb_Color colour);

}  // namespace tarvelo
