/*
 * Fixed platform facts: version zero and whole-window dragging on.
 */
#include "platform/system_facts.h"

namespace tarvelo {

float Windows_Version() { return 0.0f; }
std::string Drag_Full_Windows() { return "1"; }

}  // namespace tarvelo
