/*
 * Checks that a bitmap's fields agree and reads single pixels from its packed rows. colorAt checks
 * no bounds and divides by the colour table's size, so it relies on isConsistent having held.
 */
#include "platform/dib.h"

namespace kenmo {

bool Dib::isConsistent() const {
  bool palettised = bitCount == 1 || bitCount == 4 || bitCount == 8;
  if (!palettised && bitCount != 16 && bitCount != 24 && bitCount != 32) return false;
  if (width <= 0 || height <= 0 || compression != 0) return false;
  if (palettised && (colors.empty() || colors.size() > (std::size_t{1} << bitCount))) return false;
  return bits.size() == imageSize();
}

RgbQuad Dib::colorAt(std::size_t x, std::size_t row) const {
  std::size_t at = row * rowStride();
  // Repeats the top bits at the bottom, so 31 widens to 255 and not 248.
  auto five = [](unsigned v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); };
  switch (bitCount) {
    case 1:
      // The leftmost pixel sits in the highest bit: x = 0 shifts by 7, x = 7 by 0.
      return colors[((bits[at + x / 8] >> (7 - x % 8)) & 1u) % colors.size()];
    case 4: {
      std::uint8_t b = bits[at + x / 2];
      return colors[static_cast<std::size_t>(x % 2 == 0 ? b >> 4 : b & 15) % colors.size()];
    }
    case 8:
      return colors[bits[at + x] % colors.size()];
    case 16: {
      unsigned v = bits[at + 2 * x] | (bits[at + 2 * x + 1] << 8);
      return {five(v & 31), five((v >> 5) & 31), five((v >> 10) & 31), 0};
    }
    default: {
      std::size_t px = at + x * (bitCount / 8u);
      return {bits[px], bits[px + 1], bits[px + 2], 0};
    }
  }
}

}  // namespace kenmo
