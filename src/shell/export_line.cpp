/*
 * Builds a line in two passes, first measuring a piece and then appending it, so a refused piece
 * leaves the text unchanged.
 */
#include "shell/export_line.h"

namespace kenmo {

bool ExportLine::add(std::initializer_list<LinePart> parts) {
  std::size_t size = 0;
  for (const LinePart& p : parts) {
    size += p.width >= 0 ? static_cast<std::size_t>(p.width) : p.text.size();
    // At 1990 characters a piece of 9 still fits and one of 10 is refused.
    if (text_.size() + size > kExportLineLimit) return false;
  }
  for (const LinePart& p : parts) {
    if (p.width < 0) {
      text_ += p.text;
      continue;
    }
    const std::size_t width = static_cast<std::size_t>(p.width);
    // "Color" at width 8 gets 3 blanks, at width 3 it becomes "Col".
    const std::string_view shown = p.text.substr(0, width);
    text_ += shown;
    text_.append(width - shown.size(), ' ');
  }
  return true;
}

void ExportLine::dropTrailing(std::string_view characters) {
  if (!text_.empty() && characters.find(text_.back()) != std::string_view::npos) text_.pop_back();
}

}  // namespace kenmo
