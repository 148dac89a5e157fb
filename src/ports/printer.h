#pragma once
// The printer, as the core sees it: the installed printers (and a PDF file,
// so that a machine without a printer can still print), the current one, its
// properties dialog, and a document to draw report sheets on.

#include <memory>
#include <string>
#include <vector>

#include "draw/surface.h"

namespace tarvelo {

enum class Orientation { Portrait, Landscape };

// The printer entry that writes a PDF file.
inline const char* const Pdf_Printer_Name = "PDF";

// One document being printed. Its surface is in millimetres with the origin at
// the top left of the sheet's printable area, prepared for report pages:
// copy pen, solid lines, transparent fill, "ＭＳ ゴシック", black text.
// Page breaks on the surface are lazy, so a break that nothing follows
// leaves no empty sheet.
class Print_Job {
public:
    virtual ~Print_Job() = default;
    virtual Surface& surface() = 0;
    // The orientation of the sheets begun from now on (the next page break,
    // or the first sheet while nothing has been drawn).
    virtual void set_orientation(Orientation o) = 0;
    // Ends the document; the empty text when it was printed or written, else
    // the reason it was not (in the user's words).
    virtual std::string finish() = 0;
};

class Printer_Port {
public:
    virtual ~Printer_Port() = default;
    // The device names, in the platform's order; Pdf_Printer_Name is one of them.
    virtual std::vector<std::string> printer_names() = 0;
    virtual std::string current_printer() = 0;
    // The printer of that name becomes current; an unknown name changes nothing.
    virtual void set_current_printer(const std::string& name) = 0;
    // The current printer writes a file whose name must be asked first.
    virtual bool prints_to_file() = 0;
    // The properties of the named printer, shown modally.
    virtual void show_properties(const std::string& name) = 0;

    // The paper of the current printer's sheets in an orientation: its size
    // in mm that way round, and its name as the user knows it ("A4",
    // "Letter", "B5"; "210 × 297 mm" for a size without a name).
    struct Paper {
        float width = 210;
        float height = 297;
        std::string name = "A4";
    };
    // The printable area of the current printer's sheets in that orientation,
    // in mm, with the paper and margins it is set to now, and the paper it
    // lies on: the report tables break at its bottom, and the preview breaks
    // them there too and shows that paper. Unless the printer says
    // otherwise: A4 inside margins of 5 mm.
    struct Printable_Area {
        float width = 200;
        float height = 287;
        Paper paper;
    };
    virtual Printable_Area printable_area(Orientation o) {
        if (o == Orientation::Portrait) return {};
        return {287, 200, {297, 210, "A4"}};
    }

    struct Started {
        std::unique_ptr<Print_Job> job;  // null when it could not start
        std::string error;               // why, when job is null
    };
    // Starts a document on the current printer (into file when it prints to a file).
    virtual Started start(const std::string& document_name, Orientation first, const std::string& file) = 0;
};

}  // namespace tarvelo
