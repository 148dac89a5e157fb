#pragma once
// What the drawing sheets share: the scale read from a scale box, the text
// sizes that shrink slowly below 1/100, plain numbers in texts, the sheet
// heading and the plan placement with its grid.
//
// Every sheet is one routine drawing in paper millimetres on a Surface with a
// Page_Profile; the profile, not the routine, knows the surface (printer,
// preview, a CAD buffer with its own pens).

#include <string>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// The scale denominator a scale box's text gives: the number it starts with
// (0 for no number), kept within lo..hi.
float Sheet_Scale(const std::string& text, float lo, float hi);

// (100 / s)^0.4 for s of 100 and more, 1 below: the factor the texts and
// marks of a sheet shrink by.
float Sheet_Size_Factor(float s);

// A number as a text joins it: up to 7 significant digits, shortest form, no
// blank (100, 150.5).
std::string Plain_Number(float v);

// The heading of a plan-like sheet: the title at (20, 12 + off) and the
// subtitle at (30, 20 + off / 2), black; off is 5 on landscape paper.
void Sheet_Heading(Surface& s, const Page_Profile& pp, const std::string& title, const std::string& subtitle,
                   bool landscape);

// Where a plan stands on the sheet at k paper mm per model mm, with n plans
// above it, as the profile's plan layout places it: X line i at x(i), Y line
// j at y(j), line 0 lowest.
struct Plan_Place {
    const Project& p;
    float k = 0.01f;
    int n = 0;
    Sheet_Plan_Layout at{};

    float x(int i) const { return p.Grid_X(i) * k + at.Left; }
    float y0() const;
    float y(int j) const { return y0() - (p.Grid_Y(j) - p.Grid_Y(0)) * k; }
};

// The last X and Y lines a sheet walks (0..50).
int Sheet_Last_X(const Project& p);
int Sheet_Last_Y(const Project& p);

// The dotted grid of a plan with its labels: Y lines labelled " Y0".."Y50"
// left of the plan (the layout's gap, 5 mm more for odd lines), X lines
// "X0".. 7 or 11 mm below it, at text height t; the lines on CAD layer 1.
// Ends with pen width 1 and the dotted style.
void Draw_Plan_Grid(Surface& s, const Page_Profile& pp, const Plan_Place& at, float t, Rgb_Color line_color,
                    Rgb_Color label_color);

// A stored list colour as a colour to draw with; a number that is no colour
// draws black.
Rgb_Color Sheet_Color(Long c);

// Character n (from 1) of a symbol text such as the wall-row marks; empty
// when it has no such character.
std::string Symbol_Char(const std::string& text, int n);

// The paper y of model y on the plan drawn n plans down (the top plan 0), at
// Sc paper mm per model mm, as the profile's plan layout places its rows.
Single Plan_Row_Y(const Project& p, const Sheet_Plan_Layout& at, float Sc, int n, Single y);

// The brace-foot mark of the framing-plan sheets: a triangle whose tip points
// at grid point (Px, Py) of the plan of storey Kn, drawn at factor Sc (paper
// mm per model mm), turned by the direction code Nw (2 above, 6 left, 8
// below, any other right of the point), in the profile's mark width, which
// stays in force. Grid indexes outside 0..50 draw nothing.
void Set_Mark(Surface& s, const Project& p, const Page_Profile& pp, int Px, int Py, int Nw, float Sc, int Kn,
              Rgb_Color COL);
// The same mark on the printer and on the preview page.
inline void Set_Mark_PR(Surface& s, const Project& p, int Px, int Py, int Nw, float Sc, int Kn, Rgb_Color COL) {
    Set_Mark(s, p, Printer_Profile(), Px, Py, Nw, Sc, Kn, COL);
}
inline void Set_Mark_PV(Surface& s, const Project& p, int Px, int Py, int Nw, float Sc, int Kn, Rgb_Color COL) {
    Set_Mark(s, p, Preview_Profile(), Px, Py, Nw, Sc, Kn, COL);
}

}  // namespace tarvelo
