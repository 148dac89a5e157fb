#pragma once
// The panel texts of the two editors' status bars are core state: the core
// writes them, and each write tells the windows, which show them.

#include <string>

#include "model/project.h"

namespace tarvelo {

// Status-bar panel texts (panels from 1); a panel out of range is ignored.
void Set_Screen_Status(Project& p, int panel, const std::string& text);
void Set_Jiku_Status(Project& p, int panel, const std::string& text);

}  // namespace tarvelo
