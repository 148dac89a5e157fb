#pragma once
// A colour dialog answered from a script: each opening takes the next queued
// answer (nullopt is a cancel), a cancel when none is left.

#include <deque>
#include <optional>
#include <vector>

#include "ports/dialogs.h"

namespace tarvelo::test {

struct Scripted_Colors {
    std::deque<std::optional<Rgb_Color>> colors;
    std::vector<Rgb_Color> starts;  // the colour each opening started at

    std::optional<Rgb_Color> next_color(Rgb_Color initial) {
        starts.push_back(initial);
        if (colors.empty()) return std::nullopt;
        auto c = colors.front();
        colors.pop_front();
        return c;
    }
};

// Dialogs whose colour dialog is answered from the script.
class Scripted_Color_Dialog : public Dialogs, public Scripted_Colors {
public:
    std::optional<Rgb_Color> choose_color(Rgb_Color initial) override { return next_color(initial); }
};

}  // namespace tarvelo::test
