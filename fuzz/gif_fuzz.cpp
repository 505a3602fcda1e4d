// libFuzzer target: the GIF decoder over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "images/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int error = 0;
  auto dib = kenmo::decodeGifBytes({data, size}, error);
  if (dib && dib->width > 0 && dib->height > 0 && !dib->isConsistent()) __builtin_trap();
  return 0;
}
