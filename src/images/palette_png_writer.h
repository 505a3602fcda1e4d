// A palettised DIB written as a PNG file of colour type 3: the picture file of an image shown at
// its own size, without widening every pixel to 24 bits first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dib.h"

namespace kenmo {

// The bytes of a PNG showing exactly what Dib::colorAt reads from `dib` (1, 4 or 8 bits,
// consistent): a PLTE of the table's colours up to the highest index the pixels use (indices
// past the table wrap, so their entries repeat it), at the fewest bits per pixel (1, 2, 4 or 8)
// that hold that index. Nothing for any other DIB, or when memory runs out.
std::optional<std::vector<std::uint8_t>> encodePalettePng(const Dib& dib);

}  // namespace kenmo
