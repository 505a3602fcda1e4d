// Text measurement for canvases that do not draw themselves (recordings): the sizes renderers lay
// text out with. The Qt back end measures with real fonts; tests use the fixed measurer, whose
// numbers follow from the font alone.
#pragma once

#include <string_view>

#include "platform/canvas_types.h"

namespace kenmo {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Metrics of `font` at 1 logical unit per pixel.
  virtual FontMetrics metrics(const Font& font) const = 0;
  // Width and height of `text` (Windows-1252 bytes) in `font`; the height is metrics().height.
  virtual Size extent(const Font& font, std::string_view text) const = 0;
};

// Deterministic measurer: the cell height H is |font.height| (16 when 0), every character is
// |font.width| wide (H / 2, at least 1, when 0) plus 1 when bold (weight >= 600); ascent is
// H - H / 5, descent H / 5, no leading.
class FixedTextMeasurer : public TextMeasurer {
 public:
  FontMetrics metrics(const Font& font) const override;
  Size extent(const Font& font, std::string_view text) const override;
};

// One shared FixedTextMeasurer.
const TextMeasurer& fixedTextMeasurer();

}  // namespace kenmo
