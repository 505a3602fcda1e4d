// WebP files through libwebp, decoded straight into a 24-bit DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/dib.h"

namespace kenmo {

// Lossy and lossless files alike; transparency is laid over white. Animated files show their
// first frame where the library gives one, else they are refused as unsupported.
std::optional<Dib> readWebpBytes(std::span<const std::uint8_t> file, int& message);

}  // namespace kenmo
