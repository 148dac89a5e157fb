#pragma once
// The room-name picker answered from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ports/room_name_picker.h"

namespace tarvelo::test {

class Scripted_Picker : public Room_Name_Picker {
public:
    // Answers, first to last (nullopt is a cancel); a cancel when empty.
    std::deque<std::optional<std::string>> names;
    std::vector<std::string> captions;                // caption of each showing
    std::vector<std::optional<std::string>> given;    // the name each showing was given

    std::optional<std::string> pick(const std::string& caption, const std::optional<std::string>& name) override {
        captions.push_back(caption);
        given.push_back(name);
        if (names.empty()) return std::nullopt;
        auto a = names.front();
        names.pop_front();
        return a;
    }
};

}  // namespace tarvelo::test
