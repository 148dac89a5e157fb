#pragma once
// Rooms on the plan (input mode 24): a rectangle between two grid points,
// named with the room-name picker and given the current floor type; a click
// with another button edits (floor type, name) or deletes the room under the
// pointer, newest first.

#include <optional>
#include <string>

#include "editors/plan_input.h"

namespace tarvelo {

// A storey holds at most this many rooms.
inline constexpr int Room_Max = 101;

// One click in mode 24. Returns true when the common refresh follows; false
// when the click ended with the plan redraw alone, or with nothing.
bool Room_Input(Project& p, const Plan_Click& c);

// The answer to the room-edit choice as an Integer: a number with optional
// blanks around it, rounded half to even ("2.4" gives 2, "3.5" gives 4).
// nullopt for anything else (a cancel, an empty answer, a word, a number
// with a tail, a number beyond an Integer).
std::optional<Integer> Choice_Number(const std::optional<std::string>& answer);

}  // namespace tarvelo
