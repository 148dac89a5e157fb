#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QFileSystemModel>
#include <QTimer>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/window_geometry.h"

namespace tarvelo {

QString Qt_File_Filter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int k = 0; k + 1 < parts.size(); k += 2) {
        const QString& name = parts[k];
        const QString& pattern = parts[k + 1];
        // A name that ends with its one pattern in brackets is a Qt filter
        // already; otherwise the patterns follow the name in brackets, apart
        // by blanks as Qt wants them.
        if (!pattern.contains(';') && name.endsWith("(" + pattern + ")")) out << name;
        else out << name + " (" + pattern.split(';', Qt::SkipEmptyParts).join(' ') + ")";
    }
    return out.join(";;");
}

QString File_Dialog::start_path(const File_Dialog_Request& request) {
    if (request.from_program_folder) folder_ = program_folder_;
    if (!request.start_name.empty()) name_ = QString::fromStdString(request.start_name);
    if (name_.isEmpty()) return folder_;
    if (QFileInfo(name_).isAbsolute() || folder_.isEmpty()) return name_;
    return QDir(folder_).filePath(name_);
}

namespace {

// Widens the columns of the file list to their headings and to the texts
// they show, then the dialog so that the list shows every column whole.
void Fit_Columns(QFileDialog& d) {
    auto* list = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    QHeaderView* header = list->header();
    // A name column no wider than half the screen; longer names are the
    // exception and show in the name box below.
    const int name_cap = Fit_Size(QSize(100000, 1)).width() / 2;
    const QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    const QFontMetrics fm = list->fontMetrics();
    const int pad = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 4;
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        int w = header->sectionSizeHint(c);
        const int icon = c == 0 ? list->iconSize().width() + 8 : 0;
        for (int r = 0; r < model->rowCount(root); ++r)
            w = std::max(w, fm.horizontalAdvance(model->index(r, c, root).data().toString()) + pad + icon);
        if (c == 0) w = std::max(std::min(w, name_cap), list->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
        header->resizeSection(c, w);
        total += w;
    }
    const int short_by = total - list->viewport()->width();
    if (short_by > 0 && d.isVisible()) d.resize(Fit_Size(QSize(d.width() + short_by, d.height())));
}

}  // namespace

std::unique_ptr<QFileDialog> File_Dialog::make(QWidget* parent, const File_Dialog_Request& request) {
    const QString start = start_path(request);
    auto d = std::make_unique<QFileDialog>(parent, QString(), QString(), Qt_File_Filter(request.filter));
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setOption(QFileDialog::DontConfirmOverwrite, request.caller_asks_to_replace);
    d->setViewMode(QFileDialog::Detail);
    const QFileInfo info(start);
    if (!start.isEmpty() && info.isDir()) {
        d->setDirectory(start);
    } else if (!start.isEmpty()) {
        d->setDirectory(info.absolutePath());
        d->selectFile(info.fileName());
    }
    d->resize(Fit_Size(QSize(760, 460)));
    // The list fills in as the folder is read: the columns follow each
    // folder, and once more just after the dialog shows.
    QFileDialog* dialog = d.get();
    if (auto* model = d->findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [dialog] { Fit_Columns(*dialog); });
    QTimer::singleShot(0, dialog, [dialog] { Fit_Columns(*dialog); });
    return d;
}

std::string File_Dialog::run(QWidget* parent, const File_Dialog_Request& request) {
    std::unique_ptr<QFileDialog> d = make(parent, request);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
    const QString chosen = d->selectedFiles().front();
    if (chosen.isEmpty()) return {};
    name_ = chosen;
    return chosen.toStdString();
}

}  // namespace tarvelo
