#pragma once
// The storey-transfer settings.

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Copy_Data : public Tool_Window {
public:
    Copy_Data(Project& p, Settings_Store& s);
};

}  // namespace tarvelo
