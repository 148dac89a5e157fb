#pragma once
// Paints the plan editor's overlay (hover marks, rubber bands) over the plan
// image with the XOR pen: each figure combines with what lies below it, and
// figures overlapping each other combine as well, as if drawn into the image.

#include <QPainter>
#include <QRect>

#include "draw/surface.h"
#include "editors/plan_overlay.h"

namespace tarvelo {

// The pixels a figure may touch on a surface with the scale of `map`.
QRect Overlay_Device_Rect(const Overlay_Figure& f, const Surface& map);

void Paint_Overlay(QPainter& g, const Plan_Overlay& o, const Surface& map);

}  // namespace tarvelo
