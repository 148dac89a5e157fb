#pragma once
// The joint-hardware pages "接合金物の算定": one block per column of every
// storey (upper storey first, then Y line by Y line and X line by X line),
// with its N-value terms, N, capacity and hardware letter; four blocks a
// band, four bands a page. The lower storey of a two-storey building opens a
// new band.

#include <functional>
#include <string>

#include "draw/page_profile.h"
#include "draw/surface.h"
#include "model/project.h"

namespace tarvelo {

// Where a column's block falls: page from 1, band 0..3, slot 0..3.
struct Kanamono_Place {
    int Page = 1;
    int Band = 0;
    int Slot = 0;
    int Fl = 0;
    int X = 0;
    int Y = 0;
};

// Walks the columns in page order, calling `block` for each block and
// `finish` once for each page as it is completed (the last one included).
// Returns the number of pages (1 without any column).
int Walk_Kanamono(const Project& p, const std::function<void(const Kanamono_Place&)>& block,
                  const std::function<void(int page)>& finish);

// All pages with a page break between them (pp.Only_Sheet 0), or only page
// pp.Only_Sheet (nothing past the last page but the opening blank).
void Draw_Kanamono_Pages(const Project& p, Surface& s, const Page_Profile& pp);

// The texts of row 10 and row 9 of a block: the hardware letter(s) and the
// capacity, by the rule that a stronger upper-storey hardware shows beside
// the lower one ("ろ⇒(は)") and its capacity governs.
struct Kanamono_Verdict {
    std::string Letters;
    std::string Capacity;
};
Kanamono_Verdict Kanamono_Block_Verdict(const Project& p, int fl, int x, int y);

}  // namespace tarvelo
