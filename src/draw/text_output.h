#pragma once
// Placing text on a page: character by character from an anchor point.
//
// Anchor codes 1..9 follow the keypad: the column picks the left end, the
// middle or the right end of the text; the row picks the vertical reference.
// Every character is measured by its CP932 byte count (half an em per byte at
// width 100 %).

#include <optional>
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

// Text in screen cells: an empty text draws nothing and leaves the colour.
// The full-width cell is Si mm high; the text's top is at Y - Si (rows 1-3),
// Y - Si/2 (rows 4-6) or Y (rows 7-9 and other codes); columns 1/4/7 start
// at X, 2/5/8 centre on it, 3/6/9 end at it. Sc and Ra are not used: the
// text is always of normal width and horizontal. Without COL the colour in
// force stays; the colour given stays in force after the text.
void Text_Out_PV(Surface& s, const std::string& Ts, float X, float Y, float Si, float Sc, int Po, int Pi = 0,
                 float Ra = 0, std::optional<Rgb_Color> COL = std::nullopt);

// Angled text by the paper rule (Print_Text) with the vertical offset Off_Y,
// in the colour in force.
void Text_Print_PV(Surface& s, float X, float Y, const std::string& Ts, int Po, float Ra, float Si, float Sc,
                   float Pi, float Off_Y = 0);

// Text on the brace-check page: Text_Out_PV with its colour always given.
void Draw_Text_Bord(Surface& s, const std::string& text, float x, float y, float h, int anchor, int sp,
                    Rgb_Color colour);

}  // namespace tarvelo
