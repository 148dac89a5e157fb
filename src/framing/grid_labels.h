#pragma once
// The label of a grid line as the plan's rulers and the plan sheets show it.

#include <string>

namespace tarvelo {

// "X" and the line number: "X0", "X12".
std::string Ruler_Label_X(int i);
// " Y" and the line number, cut to its last three characters: " Y7", "Y12".
std::string Ruler_Label_Y(int j);

}  // namespace tarvelo
