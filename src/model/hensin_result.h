#pragma once
// Filled in by the calculation that owns it.

namespace tarvelo {

struct Hensin_Result {};

}  // namespace tarvelo
