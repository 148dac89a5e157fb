#pragma once
// The room-name picker the plan editor asks when a room is drawn or renamed:
// a small modal window with an editable list of common room names.
//
// The default implementation shows nothing and answers every question with a
// cancel, which is what headless tests want; the running program installs
// the real window.

#include <optional>
#include <string>

namespace tarvelo {

class Room_Name_Picker {
public:
    virtual ~Room_Name_Picker() = default;

    // Shows the picker modally with the given caption. A name given is put
    // into the box first; without one the box shows what it held when it was
    // last closed. Returns the text of the box after OK, nullopt after a
    // cancel.
    virtual std::optional<std::string> pick(const std::string& /*caption*/,
                                            const std::optional<std::string>& /*name*/) {
        return std::nullopt;
    }
};

}  // namespace tarvelo
