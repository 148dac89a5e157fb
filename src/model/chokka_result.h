#pragma once
// Filled in by the calculation that owns it.

namespace tarvelo {

struct Chokka_Result {};

}  // namespace tarvelo
