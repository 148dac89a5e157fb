#include "platform/qt_printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <algorithm>
#include <string_view>
#include <utility>

#include "base/file_access.h"
#include "platform/cups_queue.h"
#include "platform/painter_surface.h"

namespace tarvelo {

namespace {

QPageLayout::Orientation Of(Orientation o) {
    return o == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The layout of the sheets a job of the printer begins in that orientation:
// its paper and margins, drawn inside the margins.
QPageLayout Job_Layout(const QPrinter& printer, Orientation o) {
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setOrientation(Of(o));
    return layout;
}

// The name the user knows a paper by: the usual ones by their own names,
// any other by its size, portrait ("210 × 297 mm").
std::string Paper_Name(const QPageSize& size) {
    static const std::pair<QPageSize::PageSizeId, const char*> names[] = {
        {QPageSize::A3, "A3"},         {QPageSize::A4, "A4"},           {QPageSize::A5, "A5"},
        {QPageSize::A6, "A6"},         {QPageSize::B4, "B4"},           {QPageSize::B5, "B5"},
        {QPageSize::JisB4, "JIS B4"},  {QPageSize::JisB5, "JIS B5"},    {QPageSize::Letter, "Letter"},
        {QPageSize::Legal, "Legal"},   {QPageSize::Tabloid, "Tabloid"}, {QPageSize::Executive, "Executive"},
    };
    for (const auto& [id, name] : names)
        if (size.id() == id) return name;
    const QSizeF mm = size.size(QPageSize::Millimeter);
    auto number = [](double v) {
        QString t = QString::number(v, 'f', 1);
        if (t.endsWith(QStringLiteral(".0"))) t.chop(2);
        return t;
    };
    const double shorter = std::min(mm.width(), mm.height()), longer = std::max(mm.width(), mm.height());
    return (number(shorter) + QStringLiteral(" × ") + number(longer) + QStringLiteral(" mm")).toStdString();
}

// A printer made for a queue begins on the paper and margins of whatever
// printer Qt made it for first (A4, the default queue's margins): it takes
// the queue's own default paper, and the margins the queue cannot print in
// on that paper.
void Take_Queue_Defaults(QPrinter& printer, const QPrinterInfo& queue) {
    if (queue.isNull()) return;
    const QPageSize paper = queue.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

// The sheets of a paged device in millimetres from the printable area's top
// left; each new sheet takes the orientation asked for last.
class Printer_Surface : public Painter_Surface {
public:
    explicit Printer_Surface(QPagedPaintDevice& device) : device_(device) {}

    bool begin() {
        bind(&device_, &device_);
        if (!bound()) return false;
        set_scale_mm();
        return true;
    }
    Orientation wanted = Orientation::Portrait;

protected:
    void do_new_page() override {
        if (device_.pageLayout().orientation() != Of(wanted)) device_.setPageOrientation(Of(wanted));
        Painter_Surface::do_new_page();
        device_changed();
        set_scale_mm();
    }

private:
    QPagedPaintDevice& device_;
};

// A document on a printer queue.
class Queue_Job : public Print_Job {
public:
    Queue_Job(QPrinter& printer, std::string queue) : printer_(printer), surface_(printer), queue_(std::move(queue)) {}

    bool begin() { return surface_.begin(); }
    Surface& surface() override { return surface_; }
    void set_orientation(Orientation o) override { surface_.wanted = o; }
    std::string finish() override {
        surface_.end_doc();
        if (printer_.printerState() == QPrinter::Error) return "プリンタがエラーを返しました。";
        return Job_Refusal(queue_);
    }

private:
    QPrinter& printer_;
    Printer_Surface surface_;
    std::string queue_;
};

// A PDF made in memory with the PDF printer's page settings, then written
// over its file in one piece: a write that fails leaves the old file as it was.
class Pdf_Job : public Print_Job {
public:
    Pdf_Job(const QPrinter& settings, const std::string& document_name, Orientation first, std::string file)
        : writer_(&buffer_), surface_(writer_), file_(std::move(file)) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(settings.resolution());
        writer_.setPageLayout(Job_Layout(settings, first));
        writer_.setTitle(QString::fromStdString(document_name));
    }

    bool begin() { return surface_.begin(); }
    Surface& surface() override { return surface_; }
    void set_orientation(Orientation o) override { surface_.wanted = o; }
    std::string finish() override {
        surface_.end_doc();
        const QByteArray& pdf = buffer_.data();
        std::string error;
        if (!Write_File_Atomic(file_, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), error))
            return file_ + "\n" + error;
        return {};
    }

private:
    QBuffer buffer_;
    QPdfWriter writer_;
    Printer_Surface surface_;
    std::string file_;
};

}  // namespace

Qt_Printer::Qt_Printer() {
    const QString def = QPrinterInfo::defaultPrinterName();
    set_current_printer(def.isEmpty() ? std::string(Pdf_Printer_Name) : def.toStdString());
    // A default the list does not hold gives way to the PDF printer.
    if (current_.empty()) set_current_printer(Pdf_Printer_Name);
}

Qt_Printer::~Qt_Printer() = default;

std::vector<std::string> Qt_Printer::printer_names() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    names.push_back(Pdf_Printer_Name);
    return names;
}

QPrinter& Qt_Printer::printer_of(const std::string& name) {
    std::unique_ptr<QPrinter>& made = printers_[name];
    if (made) return *made;
    made = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (name == Pdf_Printer_Name) {
        made->setOutputFormat(QPrinter::PdfFormat);
        made->setPageSize(QPageSize(QPageSize::A4));
        made->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else {
        made->setPrinterName(QString::fromStdString(name));
        Take_Queue_Defaults(*made, QPrinterInfo::printerInfo(QString::fromStdString(name)));
    }
    return *made;
}

void Qt_Printer::set_current_printer(const std::string& name) {
    for (const std::string& n : printer_names())
        if (n == name) {
            current_ = name;
            printer_of(name);
            return;
        }
}

Printer_Port::Printable_Area Qt_Printer::printable_area(Orientation o) {
    // Measured as the job's sheet measures itself: whole device pixels at
    // the printer's resolution.
    QPrinter& pr = printer();
    const int dpi = pr.resolution();
    const QPageLayout layout = Job_Layout(pr, o);
    const QRect area = layout.paintRectPixels(dpi);
    const double px_per_mm = dpi / 25.4;
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    if (area.isEmpty() || !(px_per_mm > 0) || paper.isEmpty()) return Printer_Port::printable_area(o);
    return {static_cast<float>(area.width() / px_per_mm), static_cast<float>(area.height() / px_per_mm),
            {static_cast<float>(paper.width()), static_cast<float>(paper.height()), Paper_Name(layout.pageSize())}};
}

void Qt_Printer::show_properties(const std::string& name) {
    set_current_printer(name);
    QPageSetupDialog dialog(&printer(), owner);
    dialog.exec();
}

Printer_Port::Started Qt_Printer::start(const std::string& document_name, Orientation first,
                                        const std::string& file) {
    Started r;
    if (prints_to_file()) {
        if (file.empty()) {
            r.error = "ファイル名がありません。";
            return r;
        }
        auto job = std::make_unique<Pdf_Job>(printer(), document_name, first, file);
        if (!job->begin()) {
            r.error = "ファイル「" + file + "」に書き込めません。";
            return r;
        }
        job->set_orientation(first);
        r.job = std::move(job);
        return r;
    }
    if (QPrinterInfo::printerInfo(QString::fromStdString(current_)).isNull()) {
        r.error = "プリンタ「" + current_ + "」が見つかりません。";
        return r;
    }
    r.error = Queue_Refusal(current_);
    if (!r.error.empty()) return r;
    QPrinter& pr = printer();
    pr.setDocName(QString::fromStdString(document_name));
    pr.setFullPage(false);
    pr.setPageOrientation(Of(first));
    auto job = std::make_unique<Queue_Job>(pr, current_);
    if (!job->begin()) {
        r.error = "印刷を開始できません。";
        return r;
    }
    job->set_orientation(first);
    r.job = std::move(job);
    return r;
}

}  // namespace tarvelo
