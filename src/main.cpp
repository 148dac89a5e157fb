#include <QApplication>

#include "main_window/ui/main_window.h"
#include "model/project.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto project = tarvelo::Make_Project();
    tarvelo::Main_Window w(*project);
    w.show();
    return app.exec();
}
