/*
 * Recomputes centre of gravity, centre of rigidity and eccentricity in that order, each under
 * Attempt.
 */
#include "eccentricity/centres.h"

#include "base/attempt.h"
#include "calc/hensin.h"

namespace tarvelo {

void Refresh_Centres(Project& p) {
    Attempt([&] { Calc_Jyuusin_Selected(p); });
    Attempt([&] { Calc_Gousin(p); });
    Attempt([&] { Calc_Hensin(p); });
}

}  // namespace tarvelo
