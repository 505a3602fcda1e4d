/*
 * Measures text by arithmetic on the font's height, width and weight alone, giving every byte the
 * same width.
 */
#include "platform/text_measurer.h"

#include <cstdlib>

namespace kenmo {
namespace {

std::int32_t cellHeight(const Font& font) {
  return font.height == 0 ? 16 : std::abs(font.height);
}

std::int32_t charWidth(const Font& font) {
  std::int32_t width = font.width != 0 ? std::abs(font.width) : cellHeight(font) / 2;
  // A cell height of 1 halves to 0, so the width is raised to 1.
  if (width < 1) width = 1;
  return width + (font.weight >= 600 ? 1 : 0);
}

}  // namespace

FontMetrics FixedTextMeasurer::metrics(const Font& font) const {
  FontMetrics m;
  m.height = cellHeight(font);
  m.descent = m.height / 5;
  // Taken by subtraction so both parts add up to the height: 16 gives 3 and 13.
  m.ascent = m.height - m.descent;
  m.averageCharWidth = charWidth(font);
  m.maxCharWidth = m.averageCharWidth;
  return m;
}

Size FixedTextMeasurer::extent(const Font& font, std::string_view text) const {
  long long width = static_cast<long long>(text.size()) * charWidth(font);
  if (width > 0x7FFFFFFF) width = 0x7FFFFFFF;
  return {static_cast<std::int32_t>(width), cellHeight(font)};
}

const TextMeasurer& fixedTextMeasurer() {
  static const FixedTextMeasurer measurer;
  return measurer;
}

}  // namespace kenmo
