#include <QApplication>

#include "main_window/ui/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return tarvelo::Run_Program(app, argc, argv);
}
