#pragma once
// Where the main window is among the virtual desktops. The window manager
// keeps the program's tool windows with their main window on every desktop,
// so here the main window always counts as being on the current one.

#include "main_window/desktop_following.h"

namespace tarvelo {

class Current_Desktop_Probe : public Desktop_Probe {
public:
    std::optional<bool> main_window_on_current_desktop() override { return true; }
};

}  // namespace tarvelo
