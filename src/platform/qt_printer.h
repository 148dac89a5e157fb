#pragma once
// The printer port on Qt: the installed printers through QPrinterInfo, and
// "PDF", a printer that writes a PDF file (5 mm margins, as an office printer
// leaves, so that pages land where they land on paper).
//
// Each printer keeps its page settings for the session: what the properties
// dialog set stays when another printer is chosen and this one again. A PDF
// is made in memory and written whole over its file, or not at all; a queue
// that does not take jobs is reported before anything is drawn.

#include <QPrinter>
#include <map>
#include <memory>

#include "ports/printer.h"

class QWidget;

namespace tarvelo {

class Qt_Printer : public Printer_Port {
public:
    Qt_Printer();
    ~Qt_Printer() override;

    std::vector<std::string> printer_names() override;
    std::string current_printer() override { return current_; }
    void set_current_printer(const std::string& name) override;
    bool prints_to_file() override { return current_ == Pdf_Printer_Name; }
    void show_properties(const std::string& name) override;
    // The current printer's paper inside its margins, in the orientation
    // asked for: what the properties dialog last set for it.
    Printable_Area printable_area(Orientation o) override;
    Started start(const std::string& document_name, Orientation first, const std::string& file) override;

    // The window the properties dialog belongs to.
    QWidget* owner = nullptr;
    // The current printer, with the properties the next job uses.
    QPrinter& printer() { return printer_of(current_); }

private:
    // The printer of that name with its settings, made on first use.
    QPrinter& printer_of(const std::string& name);

    std::string current_;
    std::map<std::string, std::unique_ptr<QPrinter>> printers_;
};

}  // namespace tarvelo
