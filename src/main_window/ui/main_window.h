#pragma once
#include <QMainWindow>

#include "model/project.h"

namespace tarvelo {

// The main window: overview inputs, lists and the module grid.
class Main_Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Main_Window(Project& project, QWidget* parent = nullptr);

private:
    Project& project_;
};

}  // namespace tarvelo
