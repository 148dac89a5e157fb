#include "platform/qt_printer.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinterInfo>

#include "platform/painter_surface.h"

namespace tarvelo {

namespace {

QPageLayout::Orientation Of(Orientation o) {
    return o == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The printer's sheets in millimetres from the printable area's top left;
// each new sheet takes the orientation asked for last.
class Printer_Surface : public Painter_Surface {
public:
    explicit Printer_Surface(QPrinter& printer) : printer_(printer) {}

    bool begin() {
        bind(&printer_, &printer_);
        if (!bound()) return false;
        set_scale_mm();
        return true;
    }
    Orientation wanted = Orientation::Portrait;

protected:
    void do_new_page() override {
        if (printer_.pageLayout().orientation() != Of(wanted)) printer_.setPageOrientation(Of(wanted));
        Painter_Surface::do_new_page();
        device_changed();
        set_scale_mm();
    }

private:
    QPrinter& printer_;
};

class Qt_Print_Job : public Print_Job {
public:
    Qt_Print_Job(QPrinter& printer, QString file) : printer_(printer), surface_(printer), file_(std::move(file)) {}

    bool begin() { return surface_.begin(); }
    Surface& surface() override { return surface_; }
    void set_orientation(Orientation o) override { surface_.wanted = o; }
    std::string finish() override {
        surface_.end_doc();
        if (printer_.printerState() == QPrinter::Error) return "プリンタがエラーを返しました。";
        if (!file_.isEmpty() && !QFileInfo(file_).isFile())
            return "ファイル「" + file_.toStdString() + "」を書き込めませんでした。";
        return {};
    }

private:
    QPrinter& printer_;
    Printer_Surface surface_;
    QString file_;
};

}  // namespace

Qt_Printer::Qt_Printer() {
    const QString def = QPrinterInfo::defaultPrinterName();
    make_printer(def.isEmpty() ? std::string(Pdf_Printer_Name) : def.toStdString());
}

Qt_Printer::~Qt_Printer() = default;

std::vector<std::string> Qt_Printer::printer_names() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    names.push_back(Pdf_Printer_Name);
    return names;
}

void Qt_Printer::make_printer(const std::string& name) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    current_ = name;
    if (name == Pdf_Printer_Name) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else {
        printer_->setPrinterName(QString::fromStdString(name));
    }
}

void Qt_Printer::set_current_printer(const std::string& name) {
    if (name == current_) return;
    for (const std::string& n : printer_names())
        if (n == name) {
            make_printer(name);
            return;
        }
}

void Qt_Printer::show_properties(const std::string& name) {
    set_current_printer(name);
    QPageSetupDialog dialog(printer_.get(), owner);
    dialog.exec();
}

Printer_Port::Started Qt_Printer::start(const std::string& document_name, Orientation first,
                                        const std::string& file) {
    Started r;
    QPrinter& pr = *printer_;
    if (prints_to_file()) {
        if (file.empty()) {
            r.error = "ファイル名がありません。";
            return r;
        }
        pr.setOutputFileName(QString::fromStdString(file));
    } else if (QPrinterInfo::printerInfo(QString::fromStdString(current_)).isNull()) {
        r.error = "プリンタ「" + current_ + "」が見つかりません。";
        return r;
    }
    pr.setDocName(QString::fromStdString(document_name));
    pr.setFullPage(false);
    pr.setPageOrientation(Of(first));
    auto job = std::make_unique<Qt_Print_Job>(pr, prints_to_file() ? QString::fromStdString(file) : QString());
    if (!job->begin()) {
        r.error = prints_to_file() ? "ファイル「" + file + "」に書き込めません。" : "印刷を開始できません。";
        return r;
    }
    job->set_orientation(first);
    r.job = std::move(job);
    return r;
}

}  // namespace tarvelo
