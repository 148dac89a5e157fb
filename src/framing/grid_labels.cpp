/*
 * Builds the ruler labels of grid lines from their numbers.
 */
#include "framing/grid_labels.h"

namespace tarvelo {

std::string Ruler_Label_X(int i) {
    std::string t = "X";
    t += std::to_string(i);
    return t;
}

std::string Ruler_Label_Y(int j) {
    std::string t = " Y";
    t += std::to_string(j);
    // Keeps the last three characters, so " Y7" stays and " Y12" becomes "Y12".
    return t.substr(t.size() - 3);
}

}  // namespace tarvelo
