/*
 * Builds the fixed 256-entry palette in index order: twenty static colours, the 216 colours of the
 * cube, then the same twenty again. The tables are compile-time constants, so each call returns an
 * equal palette that the caller owns.
 */
#include "cards/card_palette.h"

#include <array>

namespace kenmo {
namespace {

// The first and last ten entries of the old display's static palette.
constexpr std::array<PaletteEntry, 10> kStaticLow{{{0, 0, 0, 0},
                                                   {128, 0, 0, 0},
                                                   {0, 128, 0, 0},
                                                   {128, 128, 0, 0},
                                                   {0, 0, 128, 0},
                                                   {128, 0, 128, 0},
                                                   {0, 128, 128, 0},
                                                   {192, 192, 192, 0},
                                                   {192, 220, 192, 0},
                                                   {166, 202, 240, 0}}};
constexpr std::array<PaletteEntry, 10> kStaticHigh{{{255, 251, 240, 0},
                                                    {160, 160, 164, 0},
                                                    {128, 128, 128, 0},
                                                    {255, 0, 0, 0},
                                                    {0, 255, 0, 0},
                                                    {255, 255, 0, 0},
                                                    {0, 0, 255, 0},
                                                    {255, 0, 255, 0},
                                                    {0, 255, 255, 0},
                                                    {255, 255, 255, 0}}};
// Six evenly spaced levels, 38 apart, from 40 to 230. Six cubed gives 216, which is what 256
// leaves after two blocks of twenty.
constexpr std::array<std::uint8_t, 6> kCubeLevels{40, 78, 116, 154, 192, 230};

}  // namespace

LogicalPalette defaultCardPalette() {
  LogicalPalette palette;
  palette.reserve(kCardPaletteSize);
  // There is no system palette to read: both reserved blocks (0..19 and 236..255) hold the
  // twenty static colours, the low ten first.
  auto addStatic = [&] {
    palette.insert(palette.end(), kStaticLow.begin(), kStaticLow.end());
    palette.insert(palette.end(), kStaticHigh.begin(), kStaticHigh.end());
  };
  addStatic();
  // Blue varies fastest, so a cube colour sits at 20 + 36 * r + 6 * g + b, counting levels from 0.
  // For {78, 40, 116} that is 20 + 36 + 0 + 2 = 58.
  for (std::uint8_t r : kCubeLevels)
    for (std::uint8_t g : kCubeLevels)
      for (std::uint8_t b : kCubeLevels) palette.push_back({r, g, b, 0});
  // The cube ends at index 235, so this block starts at 236.
  addStatic();
  return palette;
}

}  // namespace kenmo
