/*
 * Appends lines, arcs and texts to the buffer's parallel tables. The fields of one element go to
 * the same index in every table of its kind, and the count is raised only once all of them are
 * written. Next_Slot guards the capacity of all three kinds. Set_Box and Set_Hach build on
 * Set_Line and, when it refuses a line, add the lines they had not yet appended to Dropped_Lines.
 * Init_Cad resets the tables, counts and dropped totals; it runs at the start of each export.
 */
#include "drawings/cad/cad_buffer.h"

#include <cmath>

namespace tarvelo {

void Init_Cad(Cad_Buffer& b) {
    // Table by table: the buffer is too large for a temporary on the stack.
    b.Cad_Line_Count = 0;
    b.Cad_Line_Layer.erase();
    b.Cad_Line_Pen.erase();
    b.Cad_Line_Style.erase();
    b.Cad_Line_X1.erase();
    b.Cad_Line_Y1.erase();
    b.Cad_Line_X2.erase();
    b.Cad_Line_Y2.erase();

    b.Cad_Arc_Count = 0;
    b.Cad_Arc_Layer.erase();
    b.Cad_Arc_Pen.erase();
    b.Cad_Arc_Style.erase();
    b.Cad_Arc_X.erase();
    b.Cad_Arc_Y.erase();
    b.Cad_Arc_R.erase();
    b.Cad_Arc_Start.erase();
    b.Cad_Arc_End.erase();

    b.Cad_Moji_Count = 0;
    b.Cad_Moji_Layer.erase();
    b.Cad_Moji_Pen.erase();
    b.Cad_Moji_Po.erase();
    b.Cad_Moji_X.erase();
    b.Cad_Moji_Y.erase();
    b.Cad_Moji_Si.erase();
    b.Cad_Moji_Sc.erase();
    b.Cad_Moji_Ra.erase();
    b.Cad_Moji_Te.erase();
    b.Cad_Moji_Pi.erase();

    // Reset here so that dropped() reports only what the current export lost.
    b.Dropped_Lines = 0;
    b.Dropped_Arcs = 0;
    b.Dropped_Mojis = 0;
}

namespace {

// The index the next element of a table goes to, or -1 when the table is
// full; a refused element is counted as dropped.
int Next_Slot(std::int16_t count, int max_index, long& dropped) {
    // Indices 0..max_index are usable, so a table holds max_index + 1 entries (10001 lines); the
    // count still fits in int16.
    if (count > max_index) {
        ++dropped;
        return -1;
    }
    return count;
}

}  // namespace

bool Set_Line(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2) {
    const int n = Next_Slot(b.Cad_Line_Count, Cad_Buffer::Max_Line, b.Dropped_Lines);
    if (n < 0) return false;
    b.Cad_Line_Layer(n) = r;
    b.Cad_Line_Pen(n) = P;
    b.Cad_Line_Style(n) = s;
    b.Cad_Line_X1(n) = X1;
    b.Cad_Line_Y1(n) = Y1;
    b.Cad_Line_X2(n) = X2;
    b.Cad_Line_Y2(n) = Y2;
    // The count is written last, so a refused append leaves every table as it was.
    b.Cad_Line_Count = static_cast<std::int16_t>(n + 1);
    return true;
}

bool Set_Box(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2) {
    // The fifth point repeats the first so that pts[k + 1] closes the outline at k = 3.
    const float pts[5][2] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}};
    for (int k = 0; k < 4; ++k) {
        if (!Set_Line(b, r, P, s, pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1])) {
            // Set_Line has already counted the refused side; for example, if it fails at k = 1,
            // two more are added for the third and fourth sides.
            b.Dropped_Lines += 3 - k;  // the sides after it are lost with it
            return false;
        }
    }
    return true;
}

bool Set_Hach(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X1, float Y1, float X2, float Y2,
              float Sc) {
    // The negated comparison is also true when Sc is NaN.
    if (!(Sc > 0.0f) || !std::isfinite(Sc)) return true;
    // The sweep runs across the assumed height plus the width, so the last diagonals still reach
    // the right edge.
    const float end = 3000.0f * Sc + (X2 - X1);
    const float step = 300.0f * Sc;
    if (!std::isfinite(end) || !(step > 0.0f)) return true;
    // A step too small to move t on ends the sweep instead of looping.
    for (float t = 150.0f * Sc; t <= end; t = t + step) {
        if (t + step <= t) break;
        // Each line starts on the left edge at Y2 - t and climbs at 45 degrees to the top edge at
        // X1 + t. With X1 = 0, X2 = 10, Y2 = 30 and t = 13.5 it runs from (0, 16.5), clipped at
        // the right edge, to (10, 26.5).
        float sx = X1, sy = Y2 - t, ex = X1 + t, ey = Y2;
        if (X1 + t > X2) {
            ex = X2;
            ey = Y2 - (X1 + t - X2);
        }
        // Once t passes the rectangle's height, the start slides along the bottom edge by as much
        // as it overshot.
        if (Y2 - t < Y1) {
            sx = X1 + (Y1 - (Y2 - t));
            sy = Y1;
        }
        if (!Set_Line(b, r, P, s, sx, sy, ex, ey)) {
            // Count the lines of the hatch that are lost with this one.
            for (float u = t + step; u <= end && u + step > u; u = u + step) ++b.Dropped_Lines;
            return false;
        }
    }
    return true;
}

bool Set_Arc(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, std::uint8_t s, float X, float Y, float Ra, float rad1,
             float rad2) {
    const int n = Next_Slot(b.Cad_Arc_Count, Cad_Buffer::Max_Arc, b.Dropped_Arcs);
    if (n < 0) return false;
    b.Cad_Arc_Layer(n) = r;
    b.Cad_Arc_Pen(n) = P;
    b.Cad_Arc_Style(n) = s;
    b.Cad_Arc_X(n) = X;
    b.Cad_Arc_Y(n) = Y;
    b.Cad_Arc_R(n) = Ra;
    b.Cad_Arc_Start(n) = rad1;
    b.Cad_Arc_End(n) = rad2;
    b.Cad_Arc_Count = static_cast<std::int16_t>(n + 1);
    return true;
}

bool Set_Text(Cad_Buffer& b, std::uint8_t r, std::uint8_t P, float X, float Y, float Si, float Sc,
              const std::string& Te, float Ra, std::uint8_t Po, std::int16_t Pi) {
    const int n = Next_Slot(b.Cad_Moji_Count, Cad_Buffer::Max_Moji, b.Dropped_Mojis);
    if (n < 0) return false;
    b.Cad_Moji_Layer(n) = r;
    b.Cad_Moji_Pen(n) = P;
    b.Cad_Moji_X(n) = X;
    b.Cad_Moji_Y(n) = Y;
    b.Cad_Moji_Si(n) = Si;
    b.Cad_Moji_Sc(n) = Sc;
    b.Cad_Moji_Te(n) = Te;
    b.Cad_Moji_Ra(n) = Ra;
    b.Cad_Moji_Po(n) = Po;
    b.Cad_Moji_Pi(n) = Pi;
    b.Cad_Moji_Count = static_cast<std::int16_t>(n + 1);
    return true;
}

}  // namespace tarvelo
