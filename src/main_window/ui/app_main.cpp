#include "main_window/ui/app_main.h"

#include <QApplication>

#include "main_window/ui/main_window.h"
#include "model/project.h"

namespace tarvelo {

int App_Main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto project = Make_Project();
    Main_Window w(*project);
    w.show();
    return app.exec();
}

}  // namespace tarvelo
