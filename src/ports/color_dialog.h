#pragma once
// The colour dialog, behind an interface: the running program shows the real
// dialog, tests answer from a script.

#include <optional>

#include "draw/surface.h"

namespace tarvelo {

class Color_Dialog {
public:
    virtual ~Color_Dialog() = default;
    // The colour chosen, starting at initial; nullopt when it was cancelled.
    virtual std::optional<Rgb_Color> choose_color(Rgb_Color initial) = 0;
};

}  // namespace tarvelo
