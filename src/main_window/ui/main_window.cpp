#include "main_window/ui/main_window.h"

namespace tarvelo {

Main_Window::Main_Window(Project& project, QWidget* parent) : QMainWindow(parent), project_(project) {
    setWindowTitle(QStringLiteral("木造構造計算システム Tarvelo 2"));
    resize(800, 600);
}

}  // namespace tarvelo
