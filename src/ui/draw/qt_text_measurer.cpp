/*
 * Measures text without a canvas, at one pixel per logical unit, building the Qt font on each call
 * and rounding its fractional metrics.
 */
#include "ui/draw/qt_text_measurer.h"

#include <QFontMetricsF>
#include <cmath>

#include "ui/draw/font_text.h"
#include "ui/draw/qt_font.h"

namespace kenmo {
namespace {

std::int32_t units(double v) {
  return static_cast<std::int32_t>(std::lround(v));
}

}  // namespace

FontMetrics QtTextMeasurer::metrics(const Font& font) const {
  QFont q = qtFontFor(font, 1.0, 1.0);
  QFontMetricsF m(q);
  FontMetrics out;
  out.ascent = units(m.ascent());
  out.descent = units(m.descent());
  // Summing the rounded parts keeps height equal to ascent plus descent, as extent() does: 11.4
  // and 3.4 give 14, while rounding their sum would give 15.
  out.height = out.ascent + out.descent;
  out.internalLeading = std::max(0, out.height - q.pixelSize());
  out.externalLeading = std::max(0, units(m.leading()));
  out.averageCharWidth = units(m.averageCharWidth());
  out.maxCharWidth = units(m.maxWidth());
  return out;
}

Size QtTextMeasurer::extent(const Font& font, std::string_view text) const {
  QFontMetricsF m(qtFontFor(font, 1.0, 1.0));
  QString s = fontText(text, font);
  return {units(m.horizontalAdvance(s)), units(m.ascent()) + units(m.descent())};
}

}  // namespace kenmo
