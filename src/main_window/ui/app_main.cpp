/*
 * Makes the one QApplication on the stack, where it lives until Run_Program returns the exit code.
 */
#include "main_window/ui/app_main.h"

#include <QApplication>

#include "main_window/ui/startup.h"

namespace tarvelo {

int App_Main(int argc, char** argv) {
    QApplication app(argc, argv);
    return Run_Program(app, argc, argv);
}

}  // namespace tarvelo
