#pragma once
// A printer that keeps every document on a recording surface: the calls, the
// orientation of each sheet, whether it was finished.

#include <memory>
#include <string>
#include <vector>

#include "ports/printer.h"
#include "support/recording_surface.h"

namespace tarvelo::test {

struct Printed_Document {
    std::string file;
    std::vector<Call> calls;
    std::vector<Orientation> sheets;  // one entry a sheet begun
    bool finished = false;
};

class Recording_Printer : public Printer_Port {
public:
    std::vector<std::string> names = {"Office", Pdf_Printer_Name};
    std::string current = "Office";
    std::string start_error;   // start fails with it when set
    std::string finish_error;  // finish reports it when set
    std::vector<std::string> properties_shown;
    std::vector<Printed_Document> documents;

    std::vector<std::string> printer_names() override { return names; }
    std::string current_printer() override { return current; }
    void set_current_printer(const std::string& name) override {
        for (const auto& n : names)
            if (n == name) current = name;
    }
    bool prints_to_file() override { return current == Pdf_Printer_Name; }
    void show_properties(const std::string& name) override { properties_shown.push_back(name); }
    // The recording sheet, 210 x 297 mm of A4 without margins, which does
    // not turn.
    Printable_Area printable_area(Orientation) override { return {210, 297, {210, 297, "A4"}}; }
    Started start(const std::string& document_name, Orientation first, const std::string& file) override;
};

}  // namespace tarvelo::test
