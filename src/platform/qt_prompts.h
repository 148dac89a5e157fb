#pragma once
// The input box and the colour dialog as Qt dialogs over the active window.

#include "model/prompts.h"

namespace tarvelo {

class Qt_Prompts : public Prompts {
public:
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override;
};

}  // namespace tarvelo
