// GoogleTest entry for tests that need a Qt application (offscreen platform).
#include <gtest/gtest.h>

#include <QApplication>

#include "main_window/ui/startup.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every window test sees the application as the program sets it up, so
    // no test depends on whether a program was started before it.
    tarvelo::Set_Application_Look();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
