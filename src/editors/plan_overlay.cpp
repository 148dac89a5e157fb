#include "editors/plan_overlay.h"

#include <algorithm>

namespace tarvelo {

// Figures match by exact equality of every field. Each toggle, showing or hiding, is logged, so a
// figure toggled twice before take_changes appears twice there.
void Plan_Overlay::toggle(const Overlay_Figure& f) {
    auto it = std::find(shown_.begin(), shown_.end(), f);
    if (it == shown_.end()) shown_.push_back(f);
    else shown_.erase(it);
    changes_.push_back(f);
}

void Plan_Overlay::xor_draw(const Overlay_Figure& f) { toggle(f); }

void Plan_Overlay::erase(const Overlay_Figure& f) {
    if (contains(f)) toggle(f);
}

// Both lists are dropped without logging, since the whole surface is repainted.
void Plan_Overlay::clear() {
    shown_.clear();
    changes_.clear();
}

bool Plan_Overlay::contains(const Overlay_Figure& f) const {
    return std::find(shown_.begin(), shown_.end(), f) != shown_.end();
}

// Swapping with an empty vector hands over the log and leaves it empty for the next round.
std::vector<Overlay_Figure> Plan_Overlay::take_changes() {
    std::vector<Overlay_Figure> c;
    c.swap(changes_);
    return c;
}

}  // namespace tarvelo
