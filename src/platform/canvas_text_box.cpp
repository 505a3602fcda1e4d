#include "platform/canvas_text_box.h"

#include <string>
#include <vector>

namespace kenmo {
namespace {

// Splits one paragraph (no line breaks) into lines no wider than `width`, breaking at spaces; a
// word wider than the box stands alone on its line. Spaces at a break are dropped.
void wrapParagraph(const Canvas& canvas, std::string_view text, std::int32_t width,
                   std::vector<std::string_view>& lines) {
  while (!text.empty()) {
    std::size_t end = 0;  // end of the longest prefix that fits and ends at a word
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t wordEnd = text.find(' ', pos);
      if (wordEnd == std::string_view::npos) wordEnd = text.size();
      if (end != 0 && canvas.textExtent(text.substr(0, wordEnd)).cx > width) break;
      end = wordEnd;
      pos = text.find_first_not_of(' ', wordEnd);
      if (pos == std::string_view::npos) pos = text.size();
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(pos);  // pos > 0: every pass consumes at least one byte
  }
}

std::vector<std::string_view> layoutLines(const Canvas& canvas, std::string_view text,
                                          std::int32_t width, const TextBoxFlags& flags) {
  std::vector<std::string_view> lines;
  if (flags.singleLine) {
    lines.push_back(text);
    return lines;
  }
  while (true) {
    std::size_t br = text.find('\n');
    std::string_view paragraph = text.substr(0, br);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (flags.wordBreak && !paragraph.empty()) {
      wrapParagraph(canvas, paragraph, width, lines);
    } else {
      lines.push_back(paragraph);
    }
    if (br == std::string_view::npos) break;
    text.remove_prefix(br + 1);
  }
  return lines;
}

}  // namespace

std::int32_t drawTextInBox(Canvas& canvas, const Rect& box, std::string_view text,
                           const TextBoxFlags& flags) {
  FontMetrics m = canvas.fontMetrics();
  std::int32_t lineHeight = m.height + (flags.externalLeading ? m.externalLeading : 0);
  std::vector<std::string_view> lines = layoutLines(canvas, text, box.right - box.left, flags);
  std::int32_t total = lineHeight * static_cast<std::int32_t>(lines.size());
  if (flags.calculateOnly) return total;

  std::int32_t y = box.top;
  if (flags.singleLine && flags.verticalCenter) {
    y = box.top + (box.bottom - box.top - lineHeight) / 2;
  }
  TextAlign saved = canvas.state().textAlign;
  canvas.setTextAlign(TextAlign{});
  for (std::string_view line : lines) {
    std::int32_t free = box.right - box.left - canvas.textExtent(line).cx;
    std::int32_t x = box.left;
    if (flags.align == HorizontalAlign::Center) x += free / 2;
    if (flags.align == HorizontalAlign::Right) x += free;
    if (!line.empty()) canvas.textOut({x, y}, line);
    y += lineHeight;
  }
  canvas.setTextAlign(saved);
  return total;
}

}  // namespace kenmo
