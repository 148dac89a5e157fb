#pragma once
// The colour dialog as Qt's, over the active window.

#include "ports/color_dialog.h"

namespace tarvelo {

class Qt_Color_Dialog : public Color_Dialog {
public:
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override;
};

}  // namespace tarvelo
