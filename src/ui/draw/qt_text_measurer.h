// A text measurer with the installed fonts, for recordings whose layout must match what the Qt
// canvas will draw (documents in the program and in kenmo-tool).
#pragma once

#include "platform/text_measurer.h"

namespace kenmo {

// Measures at one logical unit per pixel. Needs a QGuiApplication.
class QtTextMeasurer : public TextMeasurer {
 public:
  FontMetrics metrics(const Font& font) const override;
  Size extent(const Font& font, std::string_view text) const override;
};

}  // namespace kenmo
