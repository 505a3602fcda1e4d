// Small pixel helpers shared by the image filter's readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dib.h"

namespace kenmo {

// The 256-entry grey ramp of an 8-bit grey image.
std::vector<RgbQuad> greyRamp();

// Lays `width` pixels of blue, green, red, alpha over white into `width` blue, green, red ones.
void composeOverWhite(const std::uint8_t* bgra, std::uint8_t* bgr, std::size_t width);

// Gives `dib` the size, depth and zeroed rows of an image of width x height at bitCount.
void shapeDib(Dib& dib, std::int32_t width, std::int32_t height, std::uint16_t bitCount);

// The start of row `y` counted from the top of the image (DIB rows are stored bottom-up).
inline std::uint8_t* dibRowFromTop(Dib& dib, std::size_t y) {
  return dib.bits.data() + (static_cast<std::size_t>(dib.height) - 1 - y) * dib.rowStride();
}

}  // namespace kenmo
