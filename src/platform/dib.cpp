#include "platform/dib.h"

namespace kenmo {

bool Dib::isConsistent() const {
  bool palettised = bitCount == 1 || bitCount == 4 || bitCount == 8;
  if (!palettised && bitCount != 16 && bitCount != 24 && bitCount != 32) return false;
  if (width <= 0 || height <= 0 || compression != 0) return false;
  if (palettised && (colors.empty() || colors.size() > (std::size_t{1} << bitCount))) return false;
  return bits.size() == imageSize();
}

}  // namespace kenmo
