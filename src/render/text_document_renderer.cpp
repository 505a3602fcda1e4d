// Plain text, read in text mode (CR before LF dropped, 0x1A or 0xFF ends the file). Each file line
// becomes one or more drawn lines: tabs expand to the next multiple of 8 columns (8 spaces at a
// multiple of 8), control bytes other than tab and line feed and the bytes 0x80..0xFE are
// dropped, and a line is broken once it holds 82 characters (a tab can take it to 88).
// The empty line after a final line feed is counted.
#include "render/text_document_renderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/file_bytes.h"
#include "render/text_mode_bytes.h"

namespace kenmo {
namespace {

constexpr std::size_t kBreakAfter = 81;  // a line holding more than this many characters ends
constexpr std::int32_t kLineHeight = 15;
constexpr std::int32_t kColumnWidth = 8;

class LineSource {
 public:
  explicit LineSource(std::span<const std::uint8_t> text) : text_(text) {}

  bool atEnd() const { return ended_; }

  // The next drawn line; sets atEnd() when the file ended while it was built.
  std::string next() {
    std::string line;
    while (line.size() <= kBreakAfter) {
      if (pos_ >= text_.size() || text_[pos_] == 0xFF) {
        ended_ = true;
        break;
      }
      std::uint8_t c = text_[pos_++];
      if (c == '\n') break;
      if (c == '\t') {
        line.append(kColumnWidth - line.size() % kColumnWidth, ' ');
      } else if (c >= 0x20 && c < 0x80) {
        line.push_back(static_cast<char>(c));
      }
    }
    return line;
  }

 private:
  std::span<const std::uint8_t> text_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace

int drawTextDocumentBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                          Host& host) {
  const std::vector<std::uint8_t> text = textModeBytes(file);
  const Font oldFont = canvas.state().font;
  canvas.selectFont(systemFixedFont());

  LineSource lines(text);
  std::int32_t y = 0;
  std::int32_t count = 0;
  std::size_t longest = 0;
  do {
    if (y > INT32_MAX - kLineHeight) break;  // no drawing unit is left for further lines
    std::string line = lines.next();
    if (!line.empty()) canvas.textOut({0, y}, line);
    y += kLineHeight;
    ++count;
    // The longest line's length + 1, compared by length (not against the stored + 1).
    if (!line.empty()) longest = std::max(longest, line.size() + 1);
  } while (!lines.atEnd() && !host.stopRequested());

  canvas.selectFont(oldFont);
  extents.right = clampToInt16(kColumnWidth * static_cast<std::int64_t>(longest));
  extents.bottom = clampToInt16(std::int64_t{kLineHeight} * (count - 1));
  return 1;
}

int drawTextDocument(Canvas& canvas, const std::string& path, Extents& extents, Host& host) {
  std::vector<std::uint8_t> file;
  if (!readFileBytes(path, file)) return 0;
  return drawTextDocumentBytes(canvas, file, extents, host);
}

}  // namespace kenmo
