// libFuzzer target: the Targa reader and the top-origin flip over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "images/dib_transform.h"
#include "images/tga_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int error = 0;
  auto dib = kenmo::readTgaBytes({data, size}, error);
  if (!dib) return 0;
  if (kenmo::tgaTopOrigin({data, size})) kenmo::FlipDibVertically(*dib);
  if (!dib->isConsistent()) __builtin_trap();
  return 0;
}
