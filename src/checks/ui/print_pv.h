#pragma once
// The print-preview window; the report pages draw on it.

#include <QWidget>

#include "model/project.h"
#include "ports/settings_store.h"

namespace tarvelo {

class Print_PV : public QWidget {
public:
    // Loads the window hidden at its stored place.
    Print_PV(Project& p, Settings_Store& s);
    // Stores the position unless minimised.
    void Unload();

private:
    Project& p_;
    Settings_Store& s_;
};

}  // namespace tarvelo
