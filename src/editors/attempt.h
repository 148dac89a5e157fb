#pragma once
// Drawing and refresh steps that go on past a failing statement.
//
// The plan redraw attempts each statement on its own: an index outside a
// table, or any other failure of one statement, loses only that statement's
// drawing, and the redraw carries on with the next.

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
