#pragma once
// The main window's button "背景図読込": lays a DXF or JWC drawing under the
// current storey's plan.

#include "model/project.h"

namespace tarvelo {

// Asks, shows the file dialog and reads the chosen file into the current
// storey; the drawing starts without offsets and the project is marked
// modified. A No, a cancel, or a file refused as damaged or not a regular
// file changes nothing.
void Command10_Click(Project& p);

}  // namespace tarvelo
