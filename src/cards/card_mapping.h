// From a drawing's own units to card pixels: the fit of the current entry's view into the card
// area below the strip.
#pragma once

#include <cstdint>

#include "cards/card_record.h"
#include "render/background_type.h"

namespace kenmo {

struct CardMapping {
  std::int32_t offsetX = 0;  // device x of drawing x = 0
  double scaleX = 1.0;
  double scaleY = 1.0;  // negative when y grows upward
  std::int32_t offsetY = 0;
  // scaleX over the scale at which the whole content fits 630 x 447 (text sizes follow it).
  double zoomRatio = 1.0;

  Point toDevice(double x, double y) const;
};

// The card area of a client area: everything below the strip.
Rect cardArea(Size client);

// The mapping of `entry` drawn as `code` into `area` (client coordinates below the strip);
// false, with unit scales, when no scale can be made (an empty view or area).
bool computeCardMapping(const CardStackEntry& entry, BackgroundCode code, const Rect& area,
                        CardMapping& mapping);

}  // namespace kenmo
