// Whole-DIB transformations the loaders apply: RLE expansion and the vertical flip.
#pragma once

#include "platform/dib.h"

namespace kenmo {

// Replaces the RLE8 or RLE4 stream of `dib` by plain bottom-up rows. False (and `dib`
// unchanged) for any other compression, or when the depth does not fit the compression
// (RLE8 needs 8 bits, RLE4 4). Damaged streams are expanded as far as they go; runs that pass
// the end of a row are cut there, and pixels never reached stay at colour 0.
bool ExpandDib(Dib& dib);

// Reverses the order of the rows (for images stored top row first).
void FlipDibVertically(Dib& dib);

}  // namespace kenmo
