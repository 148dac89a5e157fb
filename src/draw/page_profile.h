#pragma once
// What differs between the places a report page is drawn on.
//
// Every report page, check table and drawing sheet is written once, as a free
// function
//
//     void Draw_X(const Project& p, Surface& s, const Page_Profile& pp);
//
// and drawn on the printer, in the preview window, (for the check tables) on
// the brace-check page and (for the framing plans and elevations) into the
// drawing buffer of the CAD exports. Where those places really differ — how
// a text is placed, whether its width percentage and angle count, the rule
// colours, a few heading offsets and row minimums, pen widths, where a plan
// stands and whether colours and white patches count — the page reads the
// value from the profile it is given. A page never asks which backend it
// draws on; the layers and pens a CAD drawing takes in place of colours are
// drawing state of the surface (Surface::cad_lines, cad_texts), which the
// other surfaces ignore as a CAD drawing ignores colours.
//
// A page draws in paper millimetres with y downwards; the running y that it
// hands from table to table (its Page_Y) is a local of the page: each table
// takes the top y and returns the y below it.

#include "draw/surface.h"

namespace tarvelo {

// How a horizontal text stands on its anchor point.
enum class Text_Rule {
    // Paper: glyphs of height h at h x 2.84 points; the text's top at
    // y - 3 + {0, h/2, h} for anchor rows 1-3 / 4-6 / 7-9 (codes outside 4..9
    // as 1-3); width percentage and angle honoured; text colour black again
    // after each coloured text.
    Paper,
    // Screen cell: the full-width cell is h mm high; the text's top at
    // y - {h, h/2, 0} for rows 1-3 / 4-6 / 7-9 (other codes as 7-9); always
    // 100 % wide and horizontal; the colour stays in force after the text.
    Cell,
    // CAD drawing: the whole text goes to the surface with its anchor point,
    // height, width, angle, anchor code and spacing; colours do not count.
    Anchored,
};

// Gaps between a check table's top and its heading's base line, in mm, and
// the fewest rows a table shows: the few layout values that the surfaces set
// differently.
struct Table_Offsets {
    float Kabe_Ryou_Heading = 2.5f;  // wall-quantity table
    float Zone_Kabe_Heading = 1.5f;  // existing walls by zone
    float Hensin_Heading = 3.5f;     // eccentricity table
    float Hensin_Top = 9.5f;         // eccentricity table: its box top below the y handed in
    float Hensin_Left = 30.0f;       // eccentricity table: its left edge
    int Zone_Kabe_Min_Rows = 2;      // rows of the X part of the existing walls by zone
};

// Where the plan-like sheets put a plan, and the few of their texts that a
// CAD drawing places otherwise.
struct Sheet_Plan_Layout {
    float Left = 20;  // paper x of the model's x 0
    // Rows as the screen plan flips them (the plan's top Grid_Y(NY) + 350 mm
    // above model y 0); otherwise row y is minus the model y, so that a
    // drawing with y up has the model's y.
    bool Screen_Flip = true;
    float Storey_Gap = 12;         // between two plans drawn one under the other
    float Y_Label_Gap = 3;         // Y-line labels this far left of the plan (5 mm more for odd lines)
    int Y_Label_Anchor = 6;
    int Label_Spacing = 5;         // the grid labels' character spacing
    int Storey_Label_Spacing = 0;  // "1 階"
};

// What the framing elevations draw otherwise on a CAD drawing.
struct Sheet_Elevation_Layout {
    // A column's half-width: (Column_Per_Code x code + Column_Base) model mm.
    float Column_Per_Code = 25;
    float Column_Base = 0;
    int Title_Spacing = 5;
};

struct Page_Profile {
    Text_Rule Text = Text_Rule::Paper;
    // Angled text (the joint-hardware pages) is possible on this surface.
    bool Angled_Text = true;
    // Frame (outer boxes, main rules, diagonals) and thin-rule colours.
    Rgb_Color Main_Line_Color = RGB(0, 0, 0);
    Rgb_Color Thin_Line_Color = RGB(64, 64, 64);
    // Pen widths in device pixels: report pages start with Page_Line_Width;
    // the brace-foot mark draws with Mark_Line_Width, which stays in force.
    int Page_Line_Width = 1;
    int Mark_Line_Width = 3;
    // The wall spans of the plan and direct-below sheets.
    int Wall_Line_Width = 15;
    // A page begins by clearing the surface (a window), or draws on the
    // sheet that is ready (paper).
    bool Clear_On_Begin = false;
    // A page begins with the opening blank " " at (0, 0) (reports only).
    bool Opening_Blank = true;
    // Reports of several sheets: 0 draws them all, one after another with
    // page breaks between them (printer); n draws only sheet n (preview).
    int Only_Sheet = 0;
    Table_Offsets Offsets;
    // The check tables on the brace-check page: each table laid on white
    // first, its corner diagonal in the thin colour, and "NG" (of every check
    // table, the eccentricity table's too) in red.
    bool Table_White_Fill = false;
    bool Thin_Corner_Diagonal = false;
    Rgb_Color Ng_Color = RGB(0, 0, 0);
    // A table block that would run past the bottom of the sheet goes on a
    // new sheet (paper); a window page shows one sheet and never breaks.
    bool Sheet_Breaks = true;
    // The colour option of the print dialog counts (a CAD drawing has layers
    // and pens instead), and texts get a white patch under them where they
    // cross lines (a CAD drawing has no fills).
    bool Colours = true;
    bool Masks = true;
    // The drawing sheets form one drawing without paper: no sheets, no page
    // breaks, every storey in one, the heading over the top plan.
    bool One_Drawing = false;
    Sheet_Plan_Layout Plan;
    Sheet_Elevation_Layout Elevation;
};

// The printer page: paper text rule, dark-grey thin rules.
Page_Profile Printer_Profile();
// The preview page: cell text rule, every rule black, cleared at each drawing,
// showing sheet `sheet` of a report of several.
Page_Profile Preview_Profile(int sheet = 1);
// The brace-check page: cell text rule, dark-grey thin rules, no opening blank
// and no angled text.
Page_Profile Bord_Profile();

}  // namespace tarvelo
