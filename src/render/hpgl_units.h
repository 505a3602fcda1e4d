// Units, limits and the pen colour table of the plot renderer, shared by its files.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/canvas_types.h"

namespace kenmo {

inline constexpr int kHpglMessageCorrupt = 18;
inline constexpr int kHpglMessageStringTruncated = 44;
inline constexpr std::size_t kHpglMaxText = 899;
inline constexpr int kHpglEsc = 27;
inline constexpr int kHpglEtx = 3;
inline constexpr float kHpglCharacterScale = 590.5511811023622f;  // SI centimetres to units
inline constexpr double kHpglLabelAdvance = 1.4925373134328357;   // cell pitch / width
inline constexpr double kHpglCoordinateLimit = 32000.0;
inline constexpr double kHpglUnitsPerMillimetre = 20.0;  // 40 plotter units, halved
// The points that circles, arcs, outlines and fills may draw in one plot, so that a small file
// repeating a fill of a full polygon buffer cannot record without end; lines of PA and PD are
// not counted (each costs bytes of the file).
inline constexpr std::size_t kHpglMaxShapePoints = 4'000'000;
// The edge tests that hatching may cost in one plot; hatched fills beyond it draw nothing.
inline constexpr std::size_t kHpglMaxHatchWork = 50'000'000;

inline constexpr std::array<Color, 11> kHpglPenColors{{
    {0, 0, 0},
    {192, 0, 0},
    {0, 192, 0},
    {0, 96, 0},
    {96, 96, 0},
    {0, 192, 192},
    {96, 0, 96},
    {192, 0, 192},
    {80, 80, 80},
    {160, 160, 160},
    {255, 255, 255},
}};

// Saturates a plot value to what a drawing call or the bounds can hold (NaN gives the low end).
inline double hpglLimited(double v) {
  if (v > kHpglCoordinateLimit) return kHpglCoordinateLimit;
  if (v >= -kHpglCoordinateLimit) return v;
  return -kHpglCoordinateLimit;
}

// A float from a double, saturating to infinity instead of overflowing the conversion.
inline float hpglToFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// Drawing-call integer: + 0.5, truncated toward zero.
inline std::int32_t hpglRounded(double v) {
  return static_cast<std::int32_t>(hpglLimited(v + 0.5));
}
// Bounds integer: truncated toward zero.
inline std::int32_t hpglTruncated(double v) {
  return static_cast<std::int32_t>(hpglLimited(v));
}

// A number read as a real taken as an integer (truncated), NaN and values beyond the 32-bit
// range brought into it.
inline std::int32_t hpglInteger(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The pen colour table index that pen number n selects: 1 to 10 the table's first ten, 0
// white, any other black.
inline std::size_t hpglPenIndex(std::int64_t n) {
  return n >= 1 && n <= 10 ? static_cast<std::size_t>(n - 1) : n == 0 ? 10 : 0;
}

}  // namespace kenmo
