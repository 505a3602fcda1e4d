// Text laid out in a box on any canvas, as the old DrawText: word breaks, alignment, vertical
// centring of a single line, and a measure-only mode.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

namespace kenmo {

struct TextBoxFlags {
  HorizontalAlign align = HorizontalAlign::Left;
  bool wordBreak = false;        // break lines between words to fit the box width
  bool singleLine = false;       // one line; line breaks are drawn as text is not
  bool verticalCenter = false;   // single line only: centred in the box height
  bool externalLeading = false;  // line height includes the font's external leading
  bool calculateOnly = false;    // measure: draw nothing
};

// Draws `text` (Windows-1252) into `box` with the current font and colours, top-aligned unless
// verticalCenter. Returns the height the text takes (lines x line height). The canvas's text
// alignment is left as it was.
std::int32_t drawTextInBox(Canvas& canvas, const Rect& box, std::string_view text,
                           const TextBoxFlags& flags);

}  // namespace kenmo
