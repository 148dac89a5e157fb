/*
 * Computes the wall quantities and the 1/4-zone check of each storey into p.Kabe_Ryou.
 * Calc_Kabe_Ryou clears the tallies, then for each storey from the top down runs Calc_Zone_Lines,
 * Tally_Walls and Sum_Storey, in that order. Calc_Zone_Lines sets the zone lines. Tally_Walls cuts
 * the walls into runs between columns, files each run by zone through those lines, and records it
 * in a span tally and a zone tally. Sum_Storey turns the tallies into existing quantities and
 * weighs them against required quantities read from the overview's text boxes. Calc_Failure or
 * Index_Error ends the run, and the panel text is set last.
 */
#include "calc/kabe_ryou.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "base/attempt.h"
#include "calc/geometry.h"
#include "base/numbers.h"
#include "model/status_panels.h"

namespace tarvelo {

namespace {

// A failure that ends a run: a division by zero or a value a Single cannot
// hold.
struct Calc_Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};


// Turns an infinite or NaN step result into a Calc_Failure, so the run stops and no such value is
// stored.
Single Checked(Single v) {
    if (!std::isfinite(v)) throw Calc_Failure("overflow");
    return v;
}

// A product or sum of box values, computed on the numbers as read and stored
// as a Single.
Single Checked_Single(double v) {
    // Checked_Single forms the product in double and rejects it when its magnitude passes FLT_MAX.
    // Otherwise the cast would quietly give infinity.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) throw Calc_Failure("overflow");
    return static_cast<Single>(v);
}

// Val parses the box text as a number.
double Box(const std::string& text) { return Val(text); }

// The end line of the run that starts at span (i, j) of direction d: the
// first line at or after the span's far line, up to the second-to-last line,
// that carries a column; else the last line.
int Run_End(const Project& p, int fl, int d, int i, int j) {
    if (d == 0) {
        for (int e = i; e <= p.Grid_NX - 1; ++e)
            if (p.Hashira(fl, e, j) > 0) return e;
        return p.Grid_NX;
    }
    for (int e = j; e <= p.Grid_NY - 1; ++e)
        if (p.Hashira(fl, i, e) > 0) return e;
    return p.Grid_NY;
}

// Length in cm of the run from span (i, j) of direction d to line `end`.
Single Run_Length(const Project& p, int d, int i, int j, int end) {
    // Grid coordinates are in mm, and dividing by 10 gives cm. For example, Grid_X(4) - Grid_X(1)
    // = 2730 gives 273.0.
    if (d == 0) return (p.Grid_X(end) - p.Grid_X(i - 1)) / 10.0f;
    return (p.Grid_Y(end) - p.Grid_Y(j - 1)) / 10.0f;
}

// One run into a tally: the first entry with the same row and exactly the
// same length counts it, else a new entry goes at the end. A full tally
// raises Index_Error before anything is stored.
template <typename Code, typename Len, typename Count>
void Add_To_Tally(Code code, Len len, Count count, std::int16_t& n, int row, Single length) {
    // Lengths must match exactly as floats; runs that differ even in the last bit get separate
    // entries.
    for (int k = 0; k < n; ++k) {
        if (code(k) == row && len(k) == length) {
            count(k) = static_cast<std::int16_t>(count(k) + 1);
            return;
        }
    }
    code(n) = static_cast<std::int16_t>(row);
    len(n) = length;
    count(n) = 1;
    n = static_cast<std::int16_t>(n + 1);
}

void Add_Span_Kabe_List(Project& p, int fl, int d, int row, Single length) {
    auto& r = p.Kabe_Ryou;
    Add_To_Tally([&](int k) -> std::int16_t& { return r.Span_Kabe_Code(fl, d, k); },
                 [&](int k) -> float& { return r.Span_Kabe_Len(fl, d, k); },
                 [&](int k) -> std::int16_t& { return r.Span_Kabe_Count(fl, d, k); },
                 r.Span_Kabe_N(fl, d), row, length);
}

void Add_Zone_Kabe_List(Project& p, int fl, int z, int row, Single length) {
    auto& r = p.Kabe_Ryou;
    Add_To_Tally([&](int k) -> std::int16_t& { return r.Zone_Kabe_Code(fl, z, k); },
                 [&](int k) -> float& { return r.Zone_Kabe_Len(fl, z, k); },
                 [&](int k) -> std::int16_t& { return r.Zone_Kabe_Count(fl, z, k); },
                 r.Zone_Kabe_N(fl, z), row, length);
}

// Takes i and j by value, so it must run before Add_Zone_Kabe moves the index.
void Add_Span_Kabe(Project& p, int fl, int d, int row, int i, int j) {
    const int end = Run_End(p, fl, d, i, j);
    Add_Span_Kabe_List(p, fl, d, row, Run_Length(p, d, i, j, end));
}

// Measures the same run and leaves the running index (i for X zones, j for
// Y zones) on its end line, so the scan goes on after the run.
void Add_Zone_Kabe(Project& p, int fl, int z, int row, int& i, int& j) {
    // Only Y1, Y2 and Y3 count as Y-wall zones; every other zone is measured along x.
    const int d = (z == Zone_No::Y1 || z == Zone_No::Y2 || z == Zone_No::Y3) ? 1 : 0;
    const int end = Run_End(p, fl, d, i, j);
    const Single length = Run_Length(p, d, i, j, end);
    // The caller's loop then increments past the end line, so the spans inside this run are never
    // counted a second time.
    if (d == 0) i = end;
    else j = end;
    Add_Zone_Kabe_List(p, fl, z, row, length);
}

// X walls lie on Y lines and fall into X1, X2 or X3 by the line's y; Y walls
// lie on X lines and fall into Y1, Y2 or Y3 by its x. A wall exactly on a
// zone line counts in the side zone.
int Zone_Of_Wall(const Project& p, int fl, int d, int i, int j) {
    const auto& r = p.Kabe_Ryou;
    if (d == 0) {
        // Grid_Y(j) is compared as an absolute coordinate, the same basis Calc_Zone_Lines uses for
        // the zone lines. A y below 0 or above 999999 falls into X3.
        const Single y = p.Grid_Y(j);
        if (0.0f <= y && y <= r.Zone_Y1(fl)) return Zone_No::X1;
        if (r.Zone_Y2(fl) <= y && y <= 999999.0f) return Zone_No::X2;
        return Zone_No::X3;
    }
    const Single x = p.Grid_X(i);
    if (0.0f <= x && x <= r.Zone_X1(fl)) return Zone_No::Y1;
    if (r.Zone_X2(fl) <= x && x <= 999999.0f) return Zone_No::Y2;
    return Zone_No::Y3;
}

void Tally_Walls(Project& p, int fl) {
    for (int j = 0; j <= p.Grid_NY; ++j) {
        for (int i = 1; i <= p.Grid_NX; ++i) {
            // Only the last digit of the wall code picks the wall-list row, and a row of 0 or less
            // means there is no wall.
            const int row = p.Kabe(fl, 0, i, j) % 10;
            if (row <= 0) continue;
            Add_Span_Kabe(p, fl, 0, row, i, j);
            Add_Zone_Kabe(p, fl, Zone_Of_Wall(p, fl, 0, i, j), row, i, j);
        }
    }
    for (int i = 0; i <= p.Grid_NX; ++i) {
        for (int j = 1; j <= p.Grid_NY; ++j) {
            const int row = p.Kabe(fl, 1, i, j) % 10;
            if (row <= 0) continue;
            Add_Span_Kabe(p, fl, 1, row, i, j);
            Add_Zone_Kabe(p, fl, Zone_Of_Wall(p, fl, 1, i, j), row, i, j);
        }
    }
}

// Gives the smaller over the larger of the two ratios, so the result stays within 0..1. For
// example, 0.8 and 1.6 give 0.5; a zero on either side gives 0.
Single Side_Ratio(Single a, Single b) {
    if (a == 0.0f || b == 0.0f) return 0.0f;
    Single q = Checked(a / b);
    if (q > 1.0f) q = Checked(b / a);
    return q;
}

void Sum_Storey(Project& p, int fl) {
    auto& r = p.Kabe_Ryou;
    const auto& g = p.Gaiyou;
    for (int z = 0; z <= 5; ++z) {
        Single s = 0.0f;
        // The existing quantity of a zone is the sum over tally entries of run length times the
        // row's multiplier times the count.
        for (int k = 0; k < r.Zone_Kabe_N(fl, z); ++k)
            s = Checked(s + r.Zone_Kabe_Len(fl, z, k) * p.Kabe_Bairitu(r.Zone_Kabe_Code(fl, z, k)) *
                                static_cast<Single>(r.Zone_Kabe_Count(fl, z, k)));
        r.Sonzai_Kabe_Zone(fl, z) = s;
        // Zones above 3 get only their existing sum; they have no area, requirement or ratio.
        if (z > 3) continue;
        // The overview boxes hold four zones per storey, so the index is fl*4 + z.
        const int b = fl * 4 + z;
        r.Zone_Menseki(fl, z) = Checked_Single(Box(g.ZoonMenkeki(b)) + Box(g.MonookiMenkeki(b)));
        r.Hituyo_Kabe_Zone(fl, z) = Checked_Single(static_cast<double>(r.Zone_Menseki(fl, z)) * Box(g.ZoonKeisuu(b)));
        // A zone with zero requirement, for example one with zero area, ends the whole run instead
        // of giving a ratio.
        if (r.Hituyo_Kabe_Zone(fl, z) == 0.0f) throw Calc_Failure("no required quantity");
        r.Zone_Juusoku(fl, z) = Checked(r.Sonzai_Kabe_Zone(fl, z) / r.Hituyo_Kabe_Zone(fl, z));
    }
    r.Heki_Ritu_Hi(fl, 0) = Side_Ratio(r.Zone_Juusoku(fl, Zone_No::X1), r.Zone_Juusoku(fl, Zone_No::X2));
    r.Heki_Ritu_Hi(fl, 1) = Side_Ratio(r.Zone_Juusoku(fl, Zone_No::Y1), r.Zone_Juusoku(fl, Zone_No::Y2));
    r.Sonzai_Kabe(fl, 0) = Checked(r.Sonzai_Kabe_Zone(fl, Zone_No::X2) + r.Sonzai_Kabe_Zone(fl, Zone_No::X1) +
                                   r.Sonzai_Kabe_Zone(fl, Zone_No::X3));
    r.Sonzai_Kabe(fl, 1) = Checked(r.Sonzai_Kabe_Zone(fl, Zone_No::Y2) + r.Sonzai_Kabe_Zone(fl, Zone_No::Y1) +
                                   r.Sonzai_Kabe_Zone(fl, Zone_No::Y3));
    // The quake requirement is floor area times quake coefficient, one value per storey. The wind
    // requirement uses the facade area box fl*2 + d for each direction.
    r.Hituyo_Kabe_Jisin(fl) = Checked_Single(Box(g.YukaMenseki(fl)) * Box(g.JisinKeisuu(fl)));
    const double huuatu = Box(g.HuuatuKeisuu);
    r.Hituyo_Kabe_Kaze(fl, 0) = Checked_Single(Box(g.MitukeMenseki(fl * 2)) * huuatu);
    r.Hituyo_Kabe_Kaze(fl, 1) = Checked_Single(Box(g.MitukeMenseki(fl * 2 + 1)) * huuatu);
}

}  // namespace

void Calc_Zone_Lines(Project& p, int fl) {
    auto& r = p.Kabe_Ryou;
    int xmin = 100, xmax = -1, ymin = 100, ymax = -1;
    int n = 0;
    // Each step runs in its own Attempt, so a failed step is skipped and the later ones still run
    // with whatever values they already have.
    Attempt([&] { n = p.Gaiku_N(fl); });
    for (int k = 0; k < n; ++k) {
        Attempt([&] {
            const int x = p.Gaiku_X(fl, k);
            const int y = p.Gaiku_Y(fl, k);
            if (x < xmin) xmin = x;
            if (x > xmax) xmax = x;
            if (y < ymin) ymin = y;
            if (y > ymax) ymax = y;
        });
    }
    Single qx = 0.0f, qy = 0.0f;
    // The lines sit a quarter of the outline's extent in from each side. For example, an extent
    // from 0 to 8000 gives Zone_X1 = 2000 and Zone_X2 = 6000.
    Attempt([&] { qx = (p.Grid_X(xmax) - p.Grid_X(xmin)) / 4.0f; });
    Attempt([&] { r.Zone_X1(fl) = p.Grid_X(xmin) + qx; });
    Attempt([&] { r.Zone_X2(fl) = p.Grid_X(xmax) - qx; });
    Attempt([&] { qy = (p.Grid_Y(ymax) - p.Grid_Y(ymin)) / 4.0f; });
    Attempt([&] { r.Zone_Y1(fl) = p.Grid_Y(ymin) + qy; });
    Attempt([&] { r.Zone_Y2(fl) = p.Grid_Y(ymax) - qy; });

    for (int z = 0; z <= 3; ++z) {
        for (int k = 0; k < n; ++k) {
            // Zone_Poly is indexed by zone only, not storey, so each call overwrites the polygons
            // left by the previous storey.
            Attempt([&] { r.Zone_Poly_X(z, k) = p.Grid_X(p.Gaiku_X(fl, k)); });
            Attempt([&] { r.Zone_Poly_Y(z, k) = p.Grid_Y(p.Gaiku_Y(fl, k)); });
            Attempt([&] {
                switch (z) {
                    case Zone_No::X1:
                        // Each zone's copy of the outline has one coordinate clamped to its zone
                        // line. For example, X1 keeps only the part at or below Zone_Y1, and X2
                        // keeps only the part at or above Zone_Y2.
                        if (r.Zone_Poly_Y(z, k) > r.Zone_Y1(fl)) r.Zone_Poly_Y(z, k) = r.Zone_Y1(fl);
                        break;
                    case Zone_No::X2:
                        if (r.Zone_Poly_Y(z, k) < r.Zone_Y2(fl)) r.Zone_Poly_Y(z, k) = r.Zone_Y2(fl);
                        break;
                    case Zone_No::Y1:
                        if (r.Zone_Poly_X(z, k) > r.Zone_X1(fl)) r.Zone_Poly_X(z, k) = r.Zone_X1(fl);
                        break;
                    default:
                        if (r.Zone_Poly_X(z, k) < r.Zone_X2(fl)) r.Zone_Poly_X(z, k) = r.Zone_X2(fl);
                        break;
                }
            });
        }
    }
}

Single Calc_Zone_Menseki(Project& p, int fl, int z) {
    auto& r = p.Kabe_Ryou;
    const int n = p.Gaiku_N(fl);
    // The vertices at n and n+1 repeat the first two, so the polygon walk reads a closed outline.
    r.Zone_Poly_X(z, n) = r.Zone_Poly_X(z, 0);
    r.Zone_Poly_Y(z, n) = r.Zone_Poly_Y(z, 0);
    r.Zone_Poly_X(z, n + 1) = r.Zone_Poly_X(z, 1);
    r.Zone_Poly_Y(z, n + 1) = r.Zone_Poly_Y(z, 1);
    return Polygon_Menseki(
        n, [&](int k) { return r.Zone_Poly_X(z, k); }, [&](int k) { return r.Zone_Poly_Y(z, k); });
}

std::array<Single, 4> Calc_Zone_Areas(Project& p, int fl) {
    // The lines are rebuilt here because the shared polygons may still hold another storey's zone.
    Calc_Zone_Lines(p, fl);
    std::array<Single, 4> a{};
    for (int z = 0; z <= 3; ++z) a[static_cast<std::size_t>(z)] = Calc_Zone_Menseki(p, fl, z);
    return a;
}

std::optional<std::string> Kabe_Ryou_Panel_Text(const Project& p) {
    const auto& r = p.Kabe_Ryou;
    const int fl = p.Cur_Floor;
    std::string value[2];
    for (int d = 0; d <= 1; ++d) {
        Single need = r.Hituyo_Kabe_Jisin(fl);
        // The requirement is the larger of the quake and wind values for direction d. If they are
        // equal, "OK" results.
        if (r.Hituyo_Kabe_Kaze(fl, d) > need) need = r.Hituyo_Kabe_Kaze(fl, d);
        const Single have = r.Sonzai_Kabe(fl, d);
        if (p.Ctl.Chk_Kabe_Bai) {
            if (need == 0.0f) return std::nullopt;
            const Single q = have / need;
            if (!std::isfinite(q)) return std::nullopt;
            // For example, an existing quantity of 30 against a requirement of 24 gives "1.25".
            value[d] = Format_Pattern(q, "0.00");
        } else {
            value[d] = have >= need ? "OK" : "NG";
        }
    }
    return "壁量 X=" + value[0] + " Y=" + value[1];
}

void Calc_Kabe_Ryou(Project& p, int message_flag) {
    auto& r = p.Kabe_Ryou;
    r.Sonzai_Kabe.erase();
    r.Sonzai_Kabe_Zone.erase();
    r.Zone_Kabe_Code.erase();
    r.Zone_Kabe_Len.erase();
    r.Zone_Kabe_Count.erase();
    r.Zone_Kabe_N.erase();
    r.Span_Kabe_Code.erase();
    r.Span_Kabe_Len.erase();
    r.Span_Kabe_Count.erase();
    r.Span_Kabe_N.erase();
    // The empty text and the false flag remain unless the full run succeeds, so a failure shows
    // "--" for both directions.
    r.Panel_Text = Kabe_Ryou_Panel_Empty;
    r.Calc_Complete = false;

    try {
        // Storeys are computed upper first, so the 1F zone polygons are the ones left in the
        // shared tables.
        for (int fl = p.Floor_Count - 1; fl >= 0; --fl) {
            Calc_Zone_Lines(p, fl);
            Tally_Walls(p, fl);
            Sum_Storey(p, fl);
        }
        auto text = Kabe_Ryou_Panel_Text(p);
        // A ratio that cannot be formed counts as a failed run, the same as any other error.
        if (!text) throw Calc_Failure("no required quantity");
        r.Panel_Text = *text;
        r.Calc_Complete = true;
    } catch (const Index_Error&) {
    } catch (const Calc_Failure&) {
    }

    Set_Screen_Status(p, 5, r.Panel_Text);
    // Only the flag value 0 shows the message, and only when the run did not complete.
    if (!r.Calc_Complete && message_flag == 0) p.Dialog->message(Kabe_Ryou_Error_Text, Program_Title);
}

void Refresh_Kabe(Project& p) {
    // Passes -1, so a failed run updates the panel without showing any message.
    Calc_Kabe_Ryou(p, -1);
    p.Notify->results_changed();
}

}  // namespace tarvelo
