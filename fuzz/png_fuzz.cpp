// libFuzzer target: the image filter's PNG reader over arbitrary bytes, with a pixel limit
// small enough for the fuzzer's memory bound.
#include <cstddef>
#include <cstdint>

#include "images/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int message = 0;
  auto dib = kenmo::readPngBytes({data, size}, message, 4 << 20);
  if (dib && !dib->isConsistent()) __builtin_trap();
  if (!dib && message == 0) __builtin_trap();
  return 0;
}
