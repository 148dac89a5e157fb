#pragma once
// The elevation editor: one grid line as a framing elevation of both storeys.

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Edit_Jiku : public Tool_Window {
public:
    Edit_Jiku(Project& p, Settings_Store& s);

    // The common elevation refresh; the drawing comes with the elevation editor itself.
    void Form_Resize() { ++refresh_count; }
    int refresh_count = 0;
};

}  // namespace tarvelo
