#pragma once
// Input boxes and colour dialogs answered from a script: each takes the next
// queued answer, a cancel when none is left.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

namespace tarvelo::test {

class Scripted_Prompts : public Prompts {
public:
    std::deque<std::optional<std::string>> inputs;
    std::vector<std::string> asked;  // "title|prompt|default"
    std::deque<std::optional<Rgb_Color>> colors;
    std::vector<Rgb_Color> color_starts;

    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        asked.push_back(title + "|" + prompt + "|" + default_text);
        if (inputs.empty()) return std::nullopt;
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override {
        color_starts.push_back(initial);
        if (colors.empty()) return std::nullopt;
        auto c = colors.front();
        colors.pop_front();
        return c;
    }
};

}  // namespace tarvelo::test
