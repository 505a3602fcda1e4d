// PNG files through libpng, decoded straight into a packed DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "images/image_dimensions.h"
#include "platform/dib.h"

namespace kenmo {

// Palette images without transparency and grey images without alpha become 8-bit DIBs with
// their colour table (the palette's, or a grey ramp); every other kind becomes 24 bits, 16-bit
// samples scaled to 8 and any transparency laid over white, the card's ground. Interlaced files
// are read in their passes. On failure `message` is a kFilter... number (damage, memory).
// An image of more than `maxPixels` pixels is refused (kFilterNoMemory) before its rows are
// allocated.
std::optional<Dib> readPngBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels = kDefaultMaxImagePixels);

}  // namespace kenmo
