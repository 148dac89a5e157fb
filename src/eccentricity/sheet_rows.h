#pragma once
// The rows of the eccentricity report's tables over the sheets: each row
// 3 mm below the one before it, or, where it would reach below the sheet's
// bottom, at the top of the next sheet under the page's heading and the
// table's heads again.

#include <string>

#include "draw/report_sheets.h"

namespace tarvelo {

struct Sheet_Rows {
    Report_Sheets& Sheets;
    float Bottom;          // the sheets' bottom (Drawable_Bottom)
    std::string Heading;   // the heading over a continued sheet
    float First_Row;       // from a table's top (its heads) to its first row
    float Continued_Top;   // a table's top on a continued sheet

    // How far below its y a row of 3 or 3.2 mm texts may reach.
    static constexpr float Ink = 0.25f;
    bool fits(float y) const { return y + Ink <= Bottom; }

    // Lays out the n rows of a table whose top is at y `top`, 3 mm apart. On
    // each sheet the rows reach, heads(top) draws the table's heads and
    // rows(a, z, y) its rows a .. z - 1, row a at y, both only on a sheet that
    // is drawn. The rows that close the table, `tail` deep below its last row,
    // stay with that row, and the table starts on the next sheet when its
    // first row (with fewer than two rows, its closing rows) would not fit.
    // Returns the y of the last row (3 mm above the first when there is none).
    template <typename Heads, typename Rows>
    float place(float top, int n, float tail, Heads heads, Rows rows) const {
        auto row_y = [&](float t, int k) { return t + First_Row + 3.0f * static_cast<float>(k); };
        auto next_sheet = [&] { return Sheets.next(Heading) + (Continued_Top - Continued_Heading_Y); };
        if (!fits(n >= 2 ? row_y(top, 0) : row_y(top, n - 1) + tail)) top = next_sheet();
        for (int a = 0;;) {
            int z = a + 1;  // a sheet holds one row at least
            while (z < n && fits(row_y(top, z - a) + (z == n - 1 ? tail : 0.0f))) ++z;
            if (z > n) z = n;
            if (Sheets.shown()) {
                heads(top);
                rows(a, z, row_y(top, 0));
            }
            if (z >= n) return row_y(top, n - 1 - a);
            top = next_sheet();
            a = z;
        }
    }
};

}  // namespace tarvelo
