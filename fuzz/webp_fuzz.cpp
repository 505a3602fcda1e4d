// libFuzzer target: the image filter's WEBP reader over arbitrary bytes, with a pixel limit
// small enough for the fuzzer's memory bound, and the header check that guards it: an image
// that decodes must have the size its header declares, or the limit could be passed by.
#include <cstddef>
#include <cstdint>

#include "images/image_dimensions.h"
#include "images/webp_reader.h"
#include "render/image_identification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int message = 0;
  auto declared = kenmo::declaredImageDimensions(kenmo::kImageWebp, {data, size});
  auto dib = kenmo::readWebpBytes({data, size}, message, 4 << 20);
  if (dib && !dib->isConsistent()) __builtin_trap();
  if (!dib && message == 0) __builtin_trap();
  if (dib && declared && (declared->width != dib->width || declared->height != dib->height))
    __builtin_trap();
  return 0;
}
