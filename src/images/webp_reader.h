// WebP files through libwebp, decoded straight into a 24-bit DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "images/image_dimensions.h"
#include "platform/dib.h"

namespace kenmo {

// Lossy and lossless files alike; transparency is laid over white. Animated files show their
// first frame where the library gives one, else they are refused as unsupported.
// An image of more than `maxPixels` pixels is refused (kFilterNoMemory) before its rows are
// allocated.
std::optional<Dib> readWebpBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels = kDefaultMaxImagePixels);

}  // namespace kenmo
