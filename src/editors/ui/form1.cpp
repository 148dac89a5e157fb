#include "editors/ui/form1.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Form1::Form1(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("コマンド"), {"Comm_Left", "Comm_Top", "Comm_Width", "Comm_Height"},
                  Close_Box::Unloads) {
    Load_Geometry({To_Pixels(1800), To_Pixels(5400)});
}

}  // namespace tarvelo
