#include "editors/ui/edit_jiku.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Edit_Jiku::Edit_Jiku(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("軸組図編集"), {"Ejiku_Left", "Ejiku_Top", "Ejiku_Width", "Ejiku_Height"},
                  Close_Box::None) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    // Without stored values: the design width, 0.38 of the screen's height.
    Load_Geometry({To_Pixels(9600), To_Pixels(Screen_Twips().height() * 0.38)});
}

}  // namespace tarvelo
