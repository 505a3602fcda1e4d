// Hot spots on a card: where a spot lands in device pixels, its shape in each of the six
// styles, and the rectangle a click is tested against.
#pragma once

#include "cards/card_mapping.h"
#include "cards/card_record.h"
#include "platform/canvas.h"
#include "store/dataset.h"

namespace kenmo {

enum class SpotStyle : std::int16_t { Box = 1, Button = 2, None = 3, RedSpot = 4, Line = 5, Inverse = 6 };

// The spot's corners in device pixels, (x1, y1) to (x2, y2) in that order; but for lines the
// larger edge on each axis is one pixel further out.
Rect spotDeviceRect(const HotSpot& spot, const CardMapping& mapping);

// Draws the shape of `style` for `device` and returns its hit rectangle (inclusive edges).
HitRect drawSpotShape(Canvas& canvas, const Rect& device, std::int16_t style, bool singleEdit);

// True when the device point lies inside the inclusive rectangle.
inline bool hitRectContains(const HitRect& r, Point p) {
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

}  // namespace kenmo
