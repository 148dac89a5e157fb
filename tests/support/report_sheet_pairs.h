#pragma once
// A report's sheets as a printer prints them and as the preview shows them,
// to be held side by side: sheet n of the one against sheet n of the other.

#include <functional>
#include <string>
#include <vector>

#include "checks/print_run.h"
#include "model/print_options.h"
#include "support/recording_surface.h"

namespace tarvelo::test {

// The preview button whose sheet a kind is shown on: the drawing sheets'
// own, the cover's for the check pages.
int Kind_Button(int kind);

// Report `kind` printed alone through the run on `printer` (also where it
// does not fit the paper), with the sheets it was laid out on: the report is
// drawn a second time on a recording surface of the size and resolution of
// the printer's sheet, so that its tables break there as they break on that
// sheet. No sheets unless printed.
struct Printed_Report {
    Print_Outcome outcome = Print_Outcome::Failed;
    std::vector<Recording_Surface> sheets;
};
Printed_Report Print_Report(Project& p, Printer_Port& printer, int kind);

// Preview sheet n of report `kind`, in a window of the preview's sheet for
// that kind, the tables broken on sheets of `printable` mm.
Recording_Surface Preview_Sheet_N(Project& p, int kind, int n, Sheet_Size printable);

// Where a preview sheet first differs from a printed one; empty when it
// shows the same. The same: the texts in the same order, each at the same x
// and where the preview's text rule puts what paper puts there (the cell of
// a text h mm high stands h - 3 mm higher; an angled text, placed by
// paper's rule on both, at the same place; a heading also by the surfaces'
// own heading offsets), and the same lines, boxes, circles and polygons at
// the same places (their colours and pen widths are each surface's own).
std::string Sheet_Difference(const Recording_Surface& shown, const Recording_Surface& printed);

// Prints report `kind` alone on `printer` and previews it for that printer,
// expecting the preview to count the sheets printed and show each as
// printed; `document` names the PDF the printer made of it, whose pages are
// the sheets printed.
void Expect_Previewed_As_Printed(Project& p, Printer_Port& printer, int kind,
                                 const std::function<std::string()>& document);

}  // namespace tarvelo::test
