#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace tarvelo {

QString Qt_File_Filter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int k = 0; k + 1 < parts.size(); k += 2) {
        const QString& name = parts[k];
        const QString& pattern = parts[k + 1];
        // A name that shows its pattern in brackets already is a Qt filter.
        out << (name.contains('(') ? name : name + " (" + pattern + ")");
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

std::string File_Dialog::run(QWidget* parent, const File_Dialog_Request& request) {
    const QString start = start_path(request);
    const QString filter = Qt_File_Filter(request.filter);
    const QString chosen = request.save ? QFileDialog::getSaveFileName(parent, QString(), start, filter)
                                        : QFileDialog::getOpenFileName(parent, QString(), start, filter);
    if (chosen.isEmpty()) return {};
    name_ = chosen;
    return chosen.toStdString();
}

}  // namespace tarvelo
