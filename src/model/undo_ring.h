#pragma once
// Filled in by the calculation that owns it.

namespace tarvelo {

struct Undo_Ring {};

}  // namespace tarvelo
