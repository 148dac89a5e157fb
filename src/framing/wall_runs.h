#pragma once
// What the plan and elevation inputs, the elevation pictures and the framing
// sheets share: the spans and columns along one grid line, the run of spans
// between the nearest columns on both sides of a span, writing or flipping
// such a run, the framed runs of an elevation, and placing or removing a
// column.
//
// A line of direction dir: dir 0 is a Y grid line (its spans are Kabe(fl, 0,
// k, line), its columns Hashira(fl, k, line)); dir 1 is an X grid line
// (Kabe(fl, 1, line, k) and Hashira(fl, line, k)). Span k lies between the
// columns at k - 1 and k. Indexes outside the tables raise Index_Error.

#include <optional>

#include "model/project.h"

namespace tarvelo {

Integer& Line_Span(Project& p, int fl, int dir, int line, int k);
Integer Line_Span(const Project& p, int fl, int dir, int line, int k);
Integer Line_Column(const Project& p, int fl, int dir, int line, int k);

// The run of spans lo + 1..hi around span h of a line whose last line is
// `last`: lo is the nearest line below h with a column (0 when none), hi the
// nearest line from h upwards with one (0 when none, and then `last` when lo
// is not 0). A run starting at line 0 without a column ahead stays empty.
struct Wall_Run {
    int lo = 0;
    int hi = 0;
};
Wall_Run Find_Wall_Run(const Project& p, int fl, int dir, int line, int h, int last);

// Brace side flipped: rows 1..9 and 11..19 swap; an opening or a general
// wall has no side and keeps its code.
Integer Flipped_Brace(Integer code);

// Writes code into every span of the run; with flip, flips the brace side of
// each span instead, and an empty span ends the flipping (what was flipped
// before it stays).
void Write_Wall_Run(Project& p, int fl, int dir, int line, Wall_Run run, Integer code, bool flip);

// A framed run of an elevation: spans a + 1..b of one storey drawn as one
// wall between lines a and b. `first` is the code of its first wall span
// (framing kind, brace foot and colour), `last` that of the span that closed
// it (symbol and its colour).
struct Framed_Run {
    int a = 0;
    int b = 0;
    Integer first = 0;
    Integer last = 0;
};

// Walks the spans 1..N of one storey of a line, in order, and hands back each
// framed run as its last span is passed. A wall span opens a run when a
// column stands at its start or the span before it is empty; a run goes on
// across the next span (whatever it holds) while no column stands at the end
// of the current wall span and the next span is not empty. Openings, general
// walls and empty spans never open or close a run. A step that meets an index
// outside the tables is left out, as the drawings leave out what they cannot
// draw.
class Framed_Run_Walker {
public:
    std::optional<Framed_Run> step(const Project& p, int fl, int dir, int line, int s);

private:
    int first_span_ = 0;  // 0 while no run is open
    Integer first_code_ = 0;
};

// Column code c at grid point (i, j) of storey fl: a through column (2)
// stands on both storeys; any other code replaces storey fl's column, and
// what is left of a through column on the other storey becomes an ordinary
// column.
void Place_Column(Project& p, int fl, int i, int j, Integer c);

}  // namespace tarvelo
