#pragma once
// The module-coordinate palette of input mode 9.

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Edit_Moju : public Tool_Window {
public:
    Edit_Moju(Project& p, Settings_Store& s);
};

}  // namespace tarvelo
