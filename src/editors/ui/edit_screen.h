#pragma once
// The plan editor: one storey on the module grid.

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Edit_Screen : public Tool_Window {
public:
    Edit_Screen(Project& p, Settings_Store& s);

    // The common plan refresh; the drawing comes with the plan editor itself.
    void Form_Resize() { ++refresh_count; }
    int refresh_count = 0;
};

}  // namespace tarvelo
