// Placing printed text lines on pages: the text is cut at every line feed and each line gets a
// rectangle below the previous one, starting a new page when it would run past the page height.
// Pure: the printer path measures with its surface's font and draws what this places.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_types.h"

namespace kenmo {

struct PrintedLine {
  bool newPageFirst = false;  // end the page before drawing this line
  std::string text;           // trailing blanks removed; an empty line is a single blank
  Rect box;                   // draw with word wrapping and no prefix characters
};

// The size of `text` drawn as a single line.
using MeasurePrintLine = std::function<Size(std::string_view text)>;

// Places every piece of `text` between line feeds (the last one too, even when empty). `line`
// is the first line's rectangle (only its left and top count) and becomes the next line's
// (top = the last bottom, right = `pageWidth`, bottom = top + 100). A line wider than the page
// width is given the height of the lines it wraps into, as the width of its measured right edge
// over the printable width (`pageWidth` - left) in whole lines; a line whose bottom passes
// `pageHeight` moves to the top (pageHeight / 20) of a new page.
std::vector<PrintedLine> placePrintTextLines(std::string_view text, Rect& line,
                                             std::int32_t pageWidth, std::int32_t pageHeight,
                                             const MeasurePrintLine& measure);

}  // namespace kenmo
