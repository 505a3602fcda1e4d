// libFuzzer target: the TIFF reader (libtiff over the bytes in memory) over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "images/tiff_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int error = 0;
  auto dib = kenmo::readTiffBytes({data, size}, error);
  if (dib && !dib->isConsistent()) __builtin_trap();
  return 0;
}
