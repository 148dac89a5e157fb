#pragma once
// Facts about the system that the program asks of the platform.

#include <string>

namespace tarvelo {

// Windows version as major.minor; 0 here, so desktop following stays off.
float Windows_Version();
// The desktop's "drag full windows" value; whole windows are dragged here.
std::string Drag_Full_Windows();

}  // namespace tarvelo
