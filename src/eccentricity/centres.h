#pragma once
// The centres of gravity and rigidity and the eccentricity, brought up to
// date for a report.

#include "model/project.h"

namespace tarvelo {

// Recomputes p.Hensin as the plan redraw does (centre of gravity by the
// method "図心⇒重心" selects, centre of rigidity, eccentricity), so that a
// report never shows the results of an earlier model, even while the plan
// display is off and the redraw computes nothing.
void Refresh_Centres(Project& p);

}  // namespace tarvelo
