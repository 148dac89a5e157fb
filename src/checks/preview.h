#pragma once
// The preview's logic without its window: which sheet a preview button opens
// and how big the window is, how a mouse press pages through the reports, and
// the drawing of the sheet shown.

#include <cstdint>
#include <functional>

#include "model/print_options.h"
#include "checks/report_pages.h"
#include "ports/printer.h"

namespace tarvelo {

struct Project;

// The report kind (PV_Kind 0..8) and its page (PV_Page, from 1).
struct PV_Position {
    std::int16_t kind = 0;
    std::int16_t page = 1;
    friend bool operator==(const PV_Position&, const PV_Position&) = default;
};

// What a preview button PV_ON(i) opens: kind 0, 1, 2, 7, 8 for i = 0..4, on
// the sheet of the button's paper group (the cover group always A4 portrait).
struct Preview_Sheet {
    std::int16_t kind = 2;
    // The sheet the window shows, in mm from the printable area's top left:
    // the printer's paper in the sheet's orientation, so that all it prints
    // can be seen; the layout's own sheet where that is larger both ways (an
    // A3 landscape sheet while the printer holds A4). The layout's sheet
    // until the printer is asked.
    Sheet_Size sheet;
    // The sheet the report is laid out on.
    Sheet_Size layout;
    bool portrait = true;
    // The printer's printable area in the sheet's orientation, where the
    // report tables break; the whole sheet until the printer is asked.
    Sheet_Size printable;
};
Preview_Sheet Preview_Button(const Print_Options& o, int button);
// Opens the preview of a button: PV_Kind of its sheet, PV_Page 1.
Preview_Sheet Start_Preview(Project& p, int button);
// The same, with the paper and the printable area of the printer's sheets
// in the sheet's orientation, so that the preview breaks the tables where
// that printer does and shows its paper.
Preview_Sheet Start_Preview(Project& p, int button, Printer_Port& printer);

// The window for a sheet on a screen of that height (pixels): 0.98 of the
// screen's height for a portrait sheet, 0.87 for a landscape one; as wide
// as the sheet shown is for that height, which for the layout's own sheet
// is 1 / 1.4142 of the height (portrait) or 1.4142 times it (landscape).
struct Window_Size {
    double width = 0;
    double height = 0;
};
Window_Size Preview_Window_Size(double screen_height, const Preview_Sheet& sheet);

enum class Mouse_Button { Left, Right, Middle };

// The number of sheets of a report kind (see Report_Sheet_Count).
using Sheet_Count = std::function<int(int kind)>;

// The page or kind after a press. eccentric: the arrangement choice is
// "偏心率" (HaitiOpt 0), so the check chain runs 2, 4, 5, 6; otherwise 2, 3, 6.
// modifier: Shift, Ctrl or Alt held. Pages stop at 32767. In the chain a
// report of several sheets (sheets, one each without it) is paged through
// first: right goes to its next sheet, then on to the next kind's first;
// left to its previous sheet, then back to the previous kind's last.
PV_Position PV_Paging(PV_Position at, Mouse_Button button, bool modifier, bool eccentric,
                      const Sheet_Count& sheets = {});

// The sheets the report of a preview kind prints, drawn as the preview draws
// it on sheets of the printable area; 1 for an empty slot or a kind outside 0..8.
int Report_Sheet_Count(const Project& p, const Report_Pages& pages, int kind, Sheet_Size printable);

// Draws the sheet of p.Win.PV_Kind and p.Win.PV_Page on a window surface (mm
// scale set to the sheet): the report as printed on sheets of the printable
// area, with the preview's looks, and of its sheets the one of PV_Page (a
// page that shows that sheet by itself, as the hardware pages do, draws it
// alone). An empty slot leaves a white sheet; kinds outside 0..8 draw nothing.
void Draw_Preview(const Project& p, Surface& s, const Report_Pages& pages = Program_Report_Pages(),
                  Sheet_Size printable = {});

}  // namespace tarvelo
