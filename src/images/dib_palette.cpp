/*
 * Copies each colour-table entry into a palette entry whose fourth field is 0.
 */
#include "images/dib_palette.h"

namespace kenmo {

LogicalPalette PaletteFromDib(const Dib& dib) {
  LogicalPalette palette;
  palette.reserve(dib.colors.size());
  for (const RgbQuad& c : dib.colors) palette.push_back({c.red, c.green, c.blue, 0});
  return palette;
}

}  // namespace kenmo
