/*
 * Writes a status-bar panel text for either editor and tells the windows after each accepted
 * write.
 */
#include "model/status_panels.h"

namespace tarvelo {

void Set_Screen_Status(Project& p, int panel, const std::string& text) {
    // A panel outside the bar's range returns before any write or notice.
    if (!p.Status.Screen.in_range(panel)) return;
    p.Status.Screen(panel) = text;
    p.Notify->status_changed();
}

void Set_Jiku_Status(Project& p, int panel, const std::string& text) {
    if (!p.Status.Jiku.in_range(panel)) return;
    p.Status.Jiku(panel) = text;
    p.Notify->status_changed();
}

}  // namespace tarvelo
