#pragma once
// The small dialogs a command asks through: an input box and the colour
// choice. The running program answers them with real dialogs, tests from a
// script.

#include <optional>
#include <string>

#include "model/surface.h"

namespace tarvelo {

class Prompts {
public:
    virtual ~Prompts() = default;
    // An input box with a prompt, a title and a default answer; the text
    // typed, or nullopt when it was cancelled.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) = 0;
    // The colour dialog, starting at initial; nullopt when it was cancelled.
    virtual std::optional<Rgb_Color> choose_color(Rgb_Color initial) = 0;
};

}  // namespace tarvelo
