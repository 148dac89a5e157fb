#pragma once
// What the plan editor shows over its image while the pointer moves: hover
// marks and rubber bands. Every figure is drawn with the XOR pen, so a figure
// drawn a second time leaves the picture as it was; the overlay therefore
// holds the figures drawn an odd number of times, each once. The window
// paints them over the plan image (XOR again) and repaints only the places
// that changed. A plan redraw clears the overlay.
//
// Coordinates are plan units, as the plan image is drawn (y grows downwards).

#include <cstdint>
#include <vector>

#include "draw/surface.h"

namespace tarvelo {

struct Overlay_Figure {
    enum class Shape : std::uint8_t { Circle, Outline, Filled_Box };
    Shape shape = Shape::Outline;
    // Two corners; a circle has its centre at (x1, y1) and its radius in x2
    // (horizontal units).
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb_Color color = 0;
    int width = 1;  // pen width in device pixels (outlines and circles)

    friend bool operator==(const Overlay_Figure&, const Overlay_Figure&) = default;
};

class Plan_Overlay {
public:
    // XOR drawing: a figure already shown goes away, any other appears.
    void xor_draw(const Overlay_Figure& f);
    // Takes a figure away when it is shown; nothing otherwise. A rubber band
    // erases its last figure this way, so a redraw in between (which already
    // took it away) cannot bring it back.
    void erase(const Overlay_Figure& f);
    // Everything goes: the plan was drawn anew and is repainted whole.
    void clear();

    const std::vector<Overlay_Figure>& shown() const { return shown_; }
    bool contains(const Overlay_Figure& f) const;
    // The figures that appeared or went away since the last call: the places
    // the window repaints.
    std::vector<Overlay_Figure> take_changes();

private:
    void toggle(const Overlay_Figure& f);
    std::vector<Overlay_Figure> shown_;
    std::vector<Overlay_Figure> changes_;
};

}  // namespace tarvelo
