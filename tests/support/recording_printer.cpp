/*
 * Runs the recording printer's jobs. Each start adds an entry to documents, and its job draws on a
 * millimetre-scaled surface that notes the orientation of every sheet begun. The entry gets its
 * calls and sheets only at finish, so an unfinished job leaves them empty and finished false.
 */
#include "support/recording_printer.h"

namespace tarvelo::test {

namespace {

class Sheet_Surface : public Recording_Surface {
public:
    Orientation wanted = Orientation::Portrait;
    std::vector<Orientation> sheets;

protected:
    void do_new_page() override {
        // A page break takes the orientation set last, so set_orientation before it decides the
        // next sheet's entry.
        sheets.push_back(wanted);
        Recording_Surface::do_new_page();
    }
};

class Recording_Job : public Print_Job {
public:
    Recording_Job(Recording_Printer& printer, Orientation first) : printer_(printer) {
        surface_.set_scale_mm();
        surface_.wanted = first;
        // The first sheet is noted here because no new-page call begins it.
        surface_.sheets.push_back(first);
    }
    Surface& surface() override { return surface_; }
    void set_orientation(Orientation o) override { surface_.wanted = o; }
    std::string finish() override {
        Printed_Document& d = printer_.documents.back();
        d.calls = surface_.calls;
        d.sheets = surface_.sheets;
        d.finished = true;
        return printer_.finish_error;
    }

private:
    Recording_Printer& printer_;
    Sheet_Surface surface_;
};

}  // namespace

Printer_Port::Started Recording_Printer::start(const std::string&, Orientation first, const std::string& file) {
    Started r;
    // A set start_error fails the start before any document is recorded.
    if (!start_error.empty()) {
        r.error = start_error;
        return r;
    }
    documents.push_back({file, {}, {}, false});
    r.job = std::make_unique<Recording_Job>(*this, first);
    return r;
}

}  // namespace tarvelo::test
