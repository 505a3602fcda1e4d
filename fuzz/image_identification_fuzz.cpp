// libFuzzer target for identifying raster images by their first bytes.
#include <cstddef>
#include <cstdint>

#include "render/image_identification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::identifyImage({data, size});
  return 0;
}
