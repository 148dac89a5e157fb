#pragma once
// Input boxes answered from a script, for the fakes of the windows.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo::test {

struct Scripted_Inputs {
    // Answers, first to last (nullopt is a cancel); a cancel when empty.
    std::deque<std::optional<std::string>> inputs;
    std::vector<std::string> input_boxes;     // "title|prompt"
    std::vector<std::string> input_defaults;  // the default text of each box

    std::optional<std::string> next_input(const std::string& prompt, const std::string& title,
                                          const std::string& default_text) {
        input_boxes.push_back(title + "|" + prompt);
        input_defaults.push_back(default_text);
        if (inputs.empty()) return std::nullopt;
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
};

}  // namespace tarvelo::test
