#include "images/filter_pixels.h"

#include "platform/large_buffer.h"

namespace kenmo {

std::vector<RgbQuad> greyRamp() {
  std::vector<RgbQuad> ramp(256);
  for (int i = 0; i < 256; ++i) {
    auto v = static_cast<std::uint8_t>(i);
    ramp[static_cast<std::size_t>(i)] = {v, v, v, 0};
  }
  return ramp;
}

void composeOverWhite(const std::uint8_t* bgra, std::uint8_t* bgr, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x, bgra += 4, bgr += 3) {
    unsigned a = bgra[3];
    for (int c = 0; c < 3; ++c)
      bgr[c] = static_cast<std::uint8_t>((bgra[c] * a + 255u * (255u - a) + 127u) / 255u);
  }
}

void shapeDib(Dib& dib, std::int32_t width, std::int32_t height, std::uint16_t bitCount) {
  dib.width = width;
  dib.height = height;
  dib.bitCount = bitCount;
  dib.compression = 0;
  // The rows are allocated, advised and only then zeroed, so that their first touch already
  // finds huge pages.
  std::size_t bytes = dib.imageSize();
  dib.bits.clear();
  dib.bits.reserve(bytes);
  adviseHugePages(dib.bits.data(), bytes);
  dib.bits.resize(bytes);
}

}  // namespace kenmo
