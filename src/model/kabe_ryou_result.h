#pragma once
// Filled in by the calculation that owns it.

namespace tarvelo {

struct Kabe_Ryou_Result {};

}  // namespace tarvelo
