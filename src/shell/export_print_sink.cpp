/*
 * Prints export lines by letting placePrintTextLines lay them out and drawing each resulting box.
 * The constructor sets up the font before anything is measured, so measuring and drawing use the
 * same one. line_ keeps the position between calls, and each line continues below the last.
 */
#include "shell/export_print_sink.h"

#include <utility>

#include "platform/canvas_text_box.h"
#include "shell/export_print_lines.h"

namespace kenmo {

PrintPage printPage(std::int32_t printableWidth, std::int32_t printableHeight,
                    std::int32_t pixelsPerInchY) {
  PrintPage page;
  // Multiplied in 64 bits to avoid overflow, then truncated. A printable area of 2400 x 3000 gives
  // a page of 2280 x 2760 with the first line at 114, 138.
  page.width = static_cast<std::int32_t>(std::int64_t{printableWidth} * 95 / 100);
  page.height = static_cast<std::int32_t>(std::int64_t{printableHeight} * 92 / 100);
  page.firstLine = Rect{page.width / 20, page.height / 20, page.width, page.height};
  page.fontHeight = pixelsPerInchY / 6;
  return page;
}

ExportPrintSink::ExportPrintSink(Canvas& surface, const PrintPage& page,
                                 std::function<bool()> endPage)
    : surface_(surface), page_(page), line_(page.firstLine), endPage_(std::move(endPage)) {
  // Paired with the restore in the destructor, so the surface must outlive the sink.
  surface_.save();
  surface_.setMapMode(MapMode::Text);
  Font font;
  font.height = page.fontHeight;
  font.weight = 600;
  font.pitchAndFamily = kFixedPitch | kFamilyModern;
  surface_.selectFont(font);
  surface_.setBackgroundMode(BackgroundMode::Transparent);
}

ExportPrintSink::~ExportPrintSink() {
  surface_.restore();
}

bool ExportPrintSink::writeLine(std::string_view line) {
  const auto measure = [&](std::string_view text) { return surface_.textExtent(text); };
  for (const PrintedLine& p :
       placePrintTextLines(line, line_, page_.width, page_.height, measure)) {
    // A cancelled job stops here with the remaining pieces undrawn, although line_ has already
    // moved past them.
    if (p.newPageFirst && !endPage_()) return false;
    TextBoxFlags flags;
    // Wrapping is needed because a box wider than the page was cut to its width and made taller.
    flags.wordBreak = true;
    drawTextInBox(surface_, p.box, p.text, flags);
  }
  return true;
}

}  // namespace kenmo
