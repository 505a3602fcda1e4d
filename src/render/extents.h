// The extents every renderer and loader reports for its drawing: left, top, right, bottom as
// signed 16-bit values, in the drawing's own units.
#pragma once

#include <cstdint>

namespace kenmo {

struct Extents {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  friend bool operator==(const Extents&, const Extents&) = default;
};

// `v` clamped to the signed 16-bit range.
inline std::int16_t clampToInt16(std::int64_t v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

}  // namespace kenmo
