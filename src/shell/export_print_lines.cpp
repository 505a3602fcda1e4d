/*
 * Cuts text at line feeds and stacks the measured pieces down the page, without drawing. The
 * caller's rectangle carries the position from piece to piece and from call to call.
 */
#include "shell/export_print_lines.h"

#include <algorithm>
#include <limits>

namespace kenmo {
namespace {

std::int32_t clampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string printableLine(std::string_view piece) {
  while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
  // A blank stands in for an empty piece, so the measuring function is not given an empty string.
  return piece.empty() ? std::string(" ") : std::string(piece);
}

}  // namespace

std::vector<PrintedLine> placePrintTextLines(std::string_view text, Rect& line,
                                             std::int32_t pageWidth, std::int32_t pageHeight,
                                             const MeasurePrintLine& measure) {
  std::vector<PrintedLine> placed;
  const std::int32_t pageTop = pageHeight / 20;
  for (std::size_t start = 0;;) {
    // Without a further line feed find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    PrintedLine out;
    out.text = printableLine(text.substr(start, end - start));

    const Size size = measure(out.text);
    Rect box{line.left, line.top, clampToInt32(std::int64_t{line.left} + size.cx),
             clampToInt32(std::int64_t{line.top} + size.cy)};
    if (box.right > pageWidth) {
      // A page narrower than its left margin wraps nothing, rather than dividing by zero.
      const std::int64_t printable = std::int64_t{pageWidth} - box.left;
      if (printable > 0) {
        // With left 40, page width 800 and a measured right edge of 1700, 1700 / 760 = 2 adds two
        // heights, three in all.
        box.bottom = clampToInt32(box.bottom + box.right / printable * size.cy);
      }
      box.right = pageWidth;
    }
    if (box.bottom > pageHeight) {
      out.newPageFirst = true;
      // Needs the old top, so it comes before the top is changed. With page height 1000, a box
      // from 980 to 1020 becomes 50 to 90.
      box.bottom = clampToInt32(std::int64_t{box.bottom} - box.top + pageTop);
      box.top = pageTop;
    }
    out.box = box;
    placed.push_back(std::move(out));
    line = Rect{line.left, box.bottom, pageWidth, clampToInt32(std::int64_t{box.bottom} + 100)};

    // Tested after placing, so text ending in a line feed still gets a last, empty line.
    if (end == text.size()) break;
    start = end + 1;
  }
  return placed;
}

}  // namespace kenmo
