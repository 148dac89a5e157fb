#pragma once
// The printer port on Qt: the installed printers through QPrinterInfo, and
// "PDF", a printer that writes a PDF file (5 mm margins, as an office printer
// leaves, so that pages land where they land on paper).

#include <QPrinter>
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
    Started start(const std::string& document_name, Orientation first, const std::string& file) override;

    // The window the properties dialog belongs to.
    QWidget* owner = nullptr;
    // The printer that the next job uses, with its properties.
    QPrinter& printer() { return *printer_; }

private:
    void make_printer(const std::string& name);

    std::string current_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace tarvelo
