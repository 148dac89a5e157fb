/*
 * Thin readers that copy one storey's quarter-zone lines, centres and eccentricity ratios, or one
 * joint's hardware code out of the project's calculation results. The two-storey choice goes
 * through Set_KAI_Opt with option 1.
 */
#include "editors/plan_links.h"

#include "model/overview.h"

namespace tarvelo::links {

Zone_Lines Zone_Lines_Of(const Project& p, int fl) {
    const Kabe_Ryou_Result& r = p.Kabe_Ryou;
    return {r.Zone_X1(fl), r.Zone_X2(fl), r.Zone_Y1(fl), r.Zone_Y2(fl)};
}

Centres Centres_Of(const Project& p, int fl) {
    const Hensin_Result& h = p.Hensin;
    return {h.Jyuusin_X(fl), h.Jyuusin_Y(fl), h.Gousin_X(fl), h.Gousin_Y(fl), h.Hensin_Rx(fl), h.Hensin_Ry(fl)};
}

Integer Kanamono_Code(const Project& p, int fl, int x, int y) { return p.Kanamono.Kanamono(fl, x, y); }

void Select_Two_Storeys(Project& p) { Set_KAI_Opt(p, 1); }

}  // namespace tarvelo::links
