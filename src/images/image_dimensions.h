// The size a raster file declares, read from its header before anything is decoded, so that an
// image too large to be shown is refused before its pixels are allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kenmo {

struct ImageDimensions {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t pixels() const { return width * height; }
};

// The width and height the file of `format` (kImageBmp, kImageGif, kImagePcx, kImageTarga,
// kImageTiff) declares for the image its decoder would show; nullopt when the header is cut
// short or the format is another one (the decoder then finds the fault itself).
std::optional<ImageDimensions> declaredImageDimensions(int format,
                                                       std::span<const std::uint8_t> file);

// The default of the "MaxImagePixels" setting: 16384 x 16384.
inline constexpr std::int64_t kDefaultMaxImagePixels = 268435456;

}  // namespace kenmo
