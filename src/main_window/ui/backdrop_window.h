#pragma once
// The white backdrop that lies maximised behind the program's windows.

#include <QWidget>

#include "model/project.h"

namespace tarvelo {

class Backdrop_Window : public QWidget {
public:
    explicit Backdrop_Window(Project& p);
    // Shows the backdrop maximised, behind every other window.
    void Show_Behind();
    // The backdrop keeps nothing.
    void Unload() {}

protected:
    // A click ends the splash wait.
    void mousePressEvent(QMouseEvent* e) override;

private:
    Project& p_;
};

}  // namespace tarvelo
