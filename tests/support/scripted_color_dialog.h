#pragma once
// A colour dialog answered from a script: each opening takes the next queued
// answer (nullopt is a cancel), a cancel when none is left.

#include <deque>
#include <vector>

#include "ports/color_dialog.h"

namespace tarvelo::test {

class Scripted_Color_Dialog : public Color_Dialog {
public:
    std::deque<std::optional<Rgb_Color>> colors;
    std::vector<Rgb_Color> starts;  // the colour each opening started at

    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override {
        starts.push_back(initial);
        if (colors.empty()) return std::nullopt;
        auto c = colors.front();
        colors.pop_front();
        return c;
    }
};

}  // namespace tarvelo::test
