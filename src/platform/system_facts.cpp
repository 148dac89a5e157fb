#include "platform/system_facts.h"

namespace tarvelo {

float Windows_Version() { return 0.0f; }
std::string Drag_Full_Windows() { return "1"; }

int Version_Major() { return TARVELO_VERSION_MAJOR; }
int Version_Minor() { return TARVELO_VERSION_MINOR; }
int Version_Revision() { return TARVELO_VERSION_PATCH; }

}  // namespace tarvelo
