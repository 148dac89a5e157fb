#pragma once
// The splash screen shown while the program starts.

#include <QWidget>
#include <functional>

#include "model/project.h"
#include "ports/settings_store.h"

class QLabel;

namespace tarvelo {

class Splash_Window : public QWidget {
public:
    // Loads the splash hidden: the version label, the backdrop preference
    // into Back_Palet, and the backdrop shown through show_backdrop when it
    // is in use.
    Splash_Window(Project& p, const Settings_Store& s, const std::function<void()>& show_backdrop);

    QLabel* lblVersion() const { return version_; }

protected:
    // A click on the splash or its frame ends the wait.
    void mousePressEvent(QMouseEvent* e) override;

private:
    Project& p_;
    QLabel* version_;
};

// Lets the splash stand, handling window events, until ms milliseconds have
// passed or the splash or backdrop was clicked.
void Wait_For_Splash(Project& p, int ms);

}  // namespace tarvelo
