// Colour tables for reduced images: median cut over a 5-5-5 histogram of the image's colours.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dib.h"

namespace kenmo {

// Counts of the image's colours, 32768 bins indexed (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3).
using ColorHistogram = std::vector<std::uint32_t>;

ColorHistogram histogramOf(const Dib& dib);

// At most `maxColors` colours that represent the histogram: boxes of colour space are split at
// the median of their longest side, the most populous first, and each box gives the weighted
// mean of its colours. Fewer colours come back when the image has fewer.
std::vector<RgbQuad> medianCut(const ColorHistogram& histogram, int maxColors);

}  // namespace kenmo
