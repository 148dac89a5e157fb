/*
 * Maps a line of either direction onto the Kabe and Hashira tables. On that mapping it finds the
 * columns around a span, writes or flips a run, groups spans into framed runs, and places columns
 * on one or both storeys. The walker keeps an open run's start between calls, so its steps must
 * come in span order for one line and storey.
 */
#include "framing/wall_runs.h"

#include <utility>

#include "base/attempt.h"

namespace tarvelo {

Integer& Line_Span(Project& p, int fl, int dir, int line, int k) {
    return dir == 0 ? p.Kabe(fl, 0, k, line) : p.Kabe(fl, 1, line, k);
}

Integer Line_Span(const Project& p, int fl, int dir, int line, int k) {
    return dir == 0 ? p.Kabe(fl, 0, k, line) : p.Kabe(fl, 1, line, k);
}

Integer Line_Column(const Project& p, int fl, int dir, int line, int k) {
    return dir == 0 ? p.Hashira(fl, k, line) : p.Hashira(fl, line, k);
}

// Searches down from h - 1 and up from h: with columns at 2 and 6 and h 4, lo is 2 and hi is 6, so
// the run covers spans 3..6.
Wall_Run Find_Wall_Run(const Project& p, int fl, int dir, int line, int h, int last) {
    Wall_Run r;
    for (int k = h - 1; k >= 0; --k)
        if (Line_Column(p, fl, dir, line, k) > 0) {
            r.lo = k;
            break;
        }
    for (int k = h; k <= last; ++k)
        if (Line_Column(p, fl, dir, line, k) > 0) {
            r.hi = k;
            break;
        }
    if (r.lo != 0 && r.hi == 0) r.hi = last;
    return r;
}

Integer Flipped_Brace(Integer code) {
    if (code < 0) return code;
    // Adding 10 and wrapping at 20 swaps the brace side: 3 gives 13, and 13 gives 23 - 20 = 3.
    int f = code + 10;
    if (f >= 20) f -= 20;
    return static_cast<Integer>(f);
}

void Write_Wall_Run(Project& p, int fl, int dir, int line, Wall_Run run, Integer code, bool flip) {
    for (int k = run.lo + 1; k <= run.hi; ++k) {
        Integer& span = Line_Span(p, fl, dir, line, k);
        if (!flip) {
            span = code;
            continue;
        }
        if (span == 0) break;
        span = Flipped_Brace(span);
    }
}

std::optional<Framed_Run> Framed_Run_Walker::step(const Project& p, int fl, int dir, int line, int s) {
    Integer code = 0;
    // A span outside the tables ends the step with no run.
    if (!Attempt([&] { code = Line_Span(p, fl, dir, line, s); })) return std::nullopt;
    // A remainder below 1 (0, 10, 20 or a negative code) is no wall span, so it neither opens nor
    // closes a run.
    if (code % 10 < 1) return std::nullopt;
    Attempt([&] {
        if (Line_Column(p, fl, dir, line, s - 1) < 1 && Line_Span(p, fl, dir, line, s - 1) != 0) return;
        first_span_ = s;
        first_code_ = code;
    });
    std::optional<Framed_Run> closed;
    Attempt([&] {
        if (Line_Column(p, fl, dir, line, s) < 1 && Line_Span(p, fl, dir, line, s + 1) != 0) return;
        // Clearing the open run happens whether or not one was open, so a closing span without an
        // open run hands back nothing.
        const int f = std::exchange(first_span_, 0);
        if (f > 0) closed = Framed_Run{f - 1, s, first_code_, code};
    });
    return closed;
}

void Place_Column(Project& p, int fl, int i, int j, Integer c) {
    if (c == Hashira_Toosi) {
        p.Hashira(0, i, j) = Hashira_Toosi;
        p.Hashira(1, i, j) = Hashira_Toosi;
        return;
    }
    p.Hashira(fl, i, j) = c;
    // The other storey: 0 gives 1 and 1 gives 0.
    const int other = fl + 1 == 2 ? 0 : fl + 1;
    if (p.Hashira(other, i, j) == Hashira_Toosi) p.Hashira(other, i, j) = Hashira_Kuda;
}

}  // namespace tarvelo
