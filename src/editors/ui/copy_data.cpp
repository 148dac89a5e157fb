#include "editors/ui/copy_data.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Copy_Data::Copy_Data(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("転送設定"), {"Copy_Left", "Copy_Top"}, Close_Box::Unloads) {
    Load_Geometry({To_Pixels(3000), To_Pixels(3000)});
}

}  // namespace tarvelo
