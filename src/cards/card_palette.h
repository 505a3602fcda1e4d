// The palette a card gives documents and metafiles: the 20 static colours of the old display
// palette around a 6 x 6 x 6 colour cube. The screen is true colour, so it only matters where a
// snapshot is reduced to it.
#pragma once

#include "platform/dib.h"

namespace kenmo {

inline constexpr int kCardPaletteSize = 256;

LogicalPalette defaultCardPalette();

}  // namespace kenmo
