#pragma once
// The command palette: ten recorded plan-editor commands.

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Form1 : public Tool_Window {
public:
    Form1(Project& p, Settings_Store& s);
};

}  // namespace tarvelo
