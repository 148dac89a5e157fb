#pragma once
// Filled in by the calculation that owns it.

namespace tarvelo {

struct Kanamono_Result {};

}  // namespace tarvelo
