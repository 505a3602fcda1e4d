// The logical palette made from a DIB's colour table.
#pragma once

#include "platform/dib.h"

namespace kenmo {

// One palette entry per colour-table entry, in order; empty for DIBs without a table (16, 24
// and 32 bits), which need no palette on today's displays.
LogicalPalette PaletteFromDib(const Dib& dib);

}  // namespace kenmo
