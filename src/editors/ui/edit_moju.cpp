#include "editors/ui/edit_moju.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Edit_Moju::Edit_Moju(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("モジュール座標入力"), {"Mojyu_Left", "Mojyu_Top"}, Close_Box::None) {
    Load_Geometry({To_Pixels(3300), To_Pixels(2700)});
}

}  // namespace tarvelo
