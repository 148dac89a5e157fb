#pragma once
// A new project (20 x 15 modules of 910 mm) with the symbol texts the main
// window sets, and helpers to find what a sheet drew on a recording surface.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/new_project.h"
#include "support/recording_surface.h"

namespace tarvelo::test {

inline std::unique_ptr<Project> Sheet_Project() {
    auto p = New_Project();
    p->Kanamono_Moji = "いろはにほへとちりぬ?";
    p->Kabe_Fugou = "①②③④⑤⑥⑦⑧⑨";
    return p;
}

// Where the text t was drawn: the call of its first character, for every
// run of consecutive characters that spells it.
inline std::vector<Call> Texts(const Recording_Surface& s, const std::string& t) {
    const std::vector<Call> chars = s.of("text");
    std::vector<Call> r;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        std::string run;
        for (std::size_t m = k; m < chars.size() && run.size() < t.size(); ++m) run += chars[m].text;
        if (run == t) r.push_back(chars[k]);
    }
    return r;
}

inline bool Near(float a, float b, float tol = 0.01f) { return std::fabs(a - b) <= tol; }

// Lines from (x1, y1) to (x2, y2), either way round.
inline std::vector<Call> Lines_At(const Recording_Surface& s, float x1, float y1, float x2, float y2) {
    std::vector<Call> r;
    for (const Call& c : s.calls) {
        if (c.kind != "line") continue;
        const bool fwd = Near(c.x1, x1) && Near(c.y1, y1) && Near(c.x2, x2) && Near(c.y2, y2);
        const bool back = Near(c.x1, x2) && Near(c.y1, y2) && Near(c.x2, x1) && Near(c.y2, y1);
        if (fwd || back) r.push_back(c);
    }
    return r;
}

inline int Count(const Recording_Surface& s, const std::string& kind) { return static_cast<int>(s.of(kind).size()); }

}  // namespace tarvelo::test
