// libFuzzer target: the GIF decoder over arbitrary bytes. Images declaring more than
// kMaxPixels are left out: their cost is clearing and filling the rows, not new paths, and a
// few of them would take most of the run.
#include <cstddef>
#include <cstdint>

#include "images/gif_decoder.h"
#include "images/image_dimensions.h"
#include "render/image_identification.h"

namespace {
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto declared = kenmo::declaredImageDimensions(kenmo::kImageGif, {data, size});
  if (declared && declared->pixels() > kMaxPixels) return 0;
  int error = 0;
  auto dib = kenmo::decodeGifBytes({data, size}, error);
  if (dib && dib->width > 0 && dib->height > 0 && !dib->isConsistent()) __builtin_trap();
  return 0;
}
