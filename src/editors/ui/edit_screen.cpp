#include "editors/ui/edit_screen.h"

#include "platform/window_geometry.h"

namespace tarvelo {

Edit_Screen::Edit_Screen(Project& p, Settings_Store& s)
    : Tool_Window(p, s, QStringLiteral("伏図編集"), {"Screen_Left", "Screen_Top", "Screen_Width", "Screen_Height"},
                  Close_Box::None) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without stored values: 0.55 of the screen's width, 0.8 of the design height.
    Load_Geometry({To_Pixels(Screen_Twips().width() * 0.55), To_Pixels(5445 * 0.8)});
}

}  // namespace tarvelo
