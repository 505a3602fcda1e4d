// libFuzzer target: the BMP reader and RLE expansion over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "images/bmp_reader.h"
#include "images/dib_transform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int error = 0;
  auto dib = kenmo::readBmpBytes({data, size}, error);
  if (!dib) return 0;
  if (dib->compression != 0 && !kenmo::ExpandDib(*dib)) return 0;
  if (!dib->isConsistent()) __builtin_trap();
  return 0;
}
