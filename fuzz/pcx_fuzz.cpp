// libFuzzer target: the PCX reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "images/pcx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int status = 0;
  auto dib = kenmo::readPcxBytes({data, size}, status);
  if (dib && !dib->isConsistent()) __builtin_trap();
  return 0;
}
