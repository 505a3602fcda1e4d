// JPEG files (baseline and progressive) through libjpeg-turbo, decoded straight into a DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "images/image_dimensions.h"
#include "platform/dib.h"

namespace kenmo {

// Grey images become 8-bit DIBs with a grey ramp, colour ones 24-bit DIBs. CMYK and YCCK files
// are refused (kFilterJpegCmyk); a file that ends before its image data does, or that the
// library cannot read, is damaged (kFilterImageDamaged).
// An image of more than `maxPixels` pixels is refused (kFilterNoMemory) before its rows are
// allocated.
std::optional<Dib> readJpegBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels = kDefaultMaxImagePixels);

}  // namespace kenmo
