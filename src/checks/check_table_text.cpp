/*
 * Holds small helpers that every check table calls. A failure while drawing is swallowed here
 * through Attempt, and a box that does not read as a Single is thrown to the caller's Attempt, so
 * one bad value costs a single cell rather than the table.
 */
#include "checks/check_table_text.h"

#include <algorithm>
#include <stdexcept>

#include "base/attempt.h"
#include "base/numbers.h"
#include "draw/report_sheets.h"
#include "draw/report_text.h"

namespace tarvelo {

void Table_Text(Surface& s, const Page_Profile& pp, const std::string& t, float x, float y, float h, int po,
                int pi, Rgb_Color c) {
    Attempt([&] { Report_Text(s, pp, t, x, y, h, 100, po, pi, 0, c); });
}

std::string Table_Number(float v, int decimals) { return Format_Value(v, decimals, 0); }

std::string Storey_Label(int fl) { return std::to_string(fl + 1) + "階"; }

float Box_Single(const std::string& text) {
    // To_Single yields nothing when the number leaves the Single range. The overflow_error turns
    // that into a failure that the caller's Attempt skips.
    const auto v = To_Single(Val(text));
    if (!v) throw std::overflow_error("overflow");
    return *v;
}

void Verdict_Text(Surface& s, const Page_Profile& pp, const Project& p, bool ok, float x, float y) {
    if (!Verdicts_Valid(p)) {
        Table_Text(s, pp, Incomplete_Verdict, x, y, 3.2f, 5, 10);
        return;
    }
    // Only an NG verdict takes the profile's NG colour; OK stays black.
    Table_Text(s, pp, ok ? "OK" : "NG", x, y, 3.2f, 5, 10, ok ? RGB(0, 0, 0) : pp.Ng_Color);
}

int Tally_Entries(const Project& p, int fl, int zone_or_dir, bool by_zone) {
    int n = 0;
    // If reading the count fails, n stays 0, so the table shows no entries.
    Attempt([&] {
        n = by_zone ? p.Kabe_Ryou.Zone_Kabe_N(fl, zone_or_dir) : p.Kabe_Ryou.Span_Kabe_N(fl, zone_or_dir);
    });
    // Caps the count at 31 entries by zone and 41 by direction.
    return std::clamp(n, 0, by_zone ? 31 : 41);
}

void Table_Ground(Surface& s, const Page_Profile& pp, float x1, float y1, float x2, float y2) {
    if (pp.Table_White_Fill) s.fill_box(x1, y1, x2, y2, RGB(255, 255, 255));
}

}  // namespace tarvelo
