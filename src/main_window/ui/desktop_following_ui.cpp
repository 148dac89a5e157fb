/*
 * Passes hiding and showing on to the program's windows, then brings the main window to the front
 * after showing.
 */
#include "main_window/ui/desktop_following_ui.h"

#include <QWidget>

#include "main_window/ui/program_windows.h"

namespace tarvelo {

void Desktop_Following::hide_tool_windows() { windows_.Hide_Tool_Windows(); }

void Desktop_Following::show_tool_windows(bool backdrop) {
    windows_.Show_Tool_Windows(backdrop);
    main_.show();
    main_.raise();
    main_.activateWindow();
}

}  // namespace tarvelo
