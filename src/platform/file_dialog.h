#pragma once
// The program's one file dialog, behind the file dialog of the dialogs port: it
// remembers the folder it was last told to start in and the name it last
// held, as one shared dialog control does.

#include <QString>
#include <memory>
#include <string>

#include "ports/dialogs.h"

class QFileDialog;
class QWidget;

namespace tarvelo {

// "description|pattern" pairs as a Qt name filter ("Tarveloﾌｧｲﾙ(*.tvf)").
QString Qt_File_Filter(const std::string& filter);

class File_Dialog {
public:
    explicit File_Dialog(QString program_folder) : program_folder_(std::move(program_folder)) {}

    // Shows the dialog for the request; the chosen path, or "" on cancel.
    std::string run(QWidget* parent, const File_Dialog_Request& request);

    // The dialog for the request, ready to show: Qt's own dialog (so that it
    // speaks the program's language), sized so that no column is cut.
    std::unique_ptr<QFileDialog> make(QWidget* parent, const File_Dialog_Request& request);

    // The file the dialog would start with for the request (and remembers it).
    QString start_path(const File_Dialog_Request& request);

private:
    QString program_folder_;
    QString folder_;  // the initial folder last set
    QString name_;    // the file name the dialog last held
};

}  // namespace tarvelo
