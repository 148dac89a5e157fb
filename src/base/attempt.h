#pragma once
// Steps that go on past a failing statement.
//
// Where a routine attempts each statement on its own (the plan redraw, the
// zone lines of the wall quantity, an editor's click), an index outside a
// table, or any other failure of one statement, loses only that statement,
// and the routine carries on with the next.

#include <exception>
#include <utility>

namespace tarvelo {

// Runs one statement; true when it completed.
template <typename F>
bool Attempt(F&& statement) noexcept {
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tarvelo
