/*
 * Computes signed pixels-per-unit factors for each axis of a mapping and converts text alignment
 * to and from its packed flag word. The fixed modes divide 96 pixels by their units per inch,
 * while the scalable modes divide viewport by window extents. Nothing is cached: toDeviceX and
 * toDeviceY ask for the scale at each call, so a changed mode or extent takes effect at once.
 */
#include "platform/canvas_types.h"

#include <algorithm>
#include <cmath>

namespace kenmo {
namespace {

constexpr double kPixelsPerInch = 96.0;

// Pixels per logical unit of the fixed modes (y grows upward in all of them).
double fixedScale(MapMode mode) {
  switch (mode) {
    case MapMode::LoMetric:
      return kPixelsPerInch / 254.0;
    case MapMode::HiMetric:
      return kPixelsPerInch / 2540.0;
    case MapMode::LoEnglish:
      return kPixelsPerInch / 100.0;
    case MapMode::HiEnglish:
      return kPixelsPerInch / 1000.0;
    case MapMode::Twips:
      return kPixelsPerInch / 1440.0;
    default:
      return 1.0;
  }
}

double ratio(std::int32_t viewport, std::int32_t window) {
  // A zero window extent would divide by zero, so it counts as scale 1.
  return window == 0 ? 1.0 : static_cast<double>(viewport) / window;
}

// The isotropic scale: the smaller magnitude of the two, with each axis keeping its sign.
double isotropic(double own, double other) {
  // Ratios of 2 for x and -1 for y give 1 and -1, so a flipped axis stays flipped.
  return std::copysign(std::min(std::fabs(own), std::fabs(other)), own);
}

}  // namespace

double Mapping::scaleX() const {
  switch (mode) {
    case MapMode::Text:
      return 1.0;
    case MapMode::Anisotropic:
      return ratio(viewportExt.cx, windowExt.cx);
    case MapMode::Isotropic:
      return isotropic(ratio(viewportExt.cx, windowExt.cx), ratio(viewportExt.cy, windowExt.cy));
    default:
      return fixedScale(mode);
  }
}

double Mapping::scaleY() const {
  switch (mode) {
    case MapMode::Text:
      return 1.0;
    case MapMode::Anisotropic:
      return ratio(viewportExt.cy, windowExt.cy);
    case MapMode::Isotropic:
      return isotropic(ratio(viewportExt.cy, windowExt.cy), ratio(viewportExt.cx, windowExt.cx));
    default:
      // Negated because device y grows downward: 100 LoEnglish units up are 96 pixels towards the
      // top.
      return -fixedScale(mode);
  }
}

TextAlign textAlignFromFlags(std::uint16_t flags) {
  TextAlign align;
  align.updateCurrentPosition = (flags & 1) != 0;
  // Center (6) includes the bit of Right (2), so both bits are compared as one field; a lone 4
  // falls back to Left.
  switch (flags & 6) {
    case 2:
      align.horizontal = HorizontalAlign::Right;
      break;
    case 6:
      align.horizontal = HorizontalAlign::Center;
      break;
    default:
      align.horizontal = HorizontalAlign::Left;
      break;
  }
  switch (flags & 24) {
    case 8:
      align.vertical = VerticalAlign::Bottom;
      break;
    case 24:
      align.vertical = VerticalAlign::Baseline;
      break;
    default:
      align.vertical = VerticalAlign::Top;
      break;
  }
  return align;
}

std::uint16_t textAlignFlags(const TextAlign& align) {
  std::uint16_t flags = align.updateCurrentPosition ? 1 : 0;
  if (align.horizontal == HorizontalAlign::Right) flags |= 2;
  if (align.horizontal == HorizontalAlign::Center) flags |= 6;
  if (align.vertical == VerticalAlign::Bottom) flags |= 8;
  if (align.vertical == VerticalAlign::Baseline) flags |= 24;
  return flags;
}

}  // namespace kenmo
