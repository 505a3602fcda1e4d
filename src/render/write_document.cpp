/*
 * Loads a document into memory, lays it out once against a screen canvas, and then draws any part
 * of it from the stored list of items. Loading by path reads the whole file and hands it to the
 * byte loader, which builds the file view first and the layout from it. Drawing searches the items
 * by y for its starting place and goes back to the file view for text and fonts, so the document
 * must outlive each draw.
 */
#include "render/write_document.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "platform/regular_file.h"

namespace kenmo {
namespace {

// The first item whose y, less the offset, is at or below `top`. Items run in order of lines;
// within a line raised text may sit a little higher, so the search only needs to land on the
// right line.
std::size_t firstVisibleItem(const std::vector<WriteItem>& items, std::int32_t top,
                             std::int32_t verticalOffset) {
  // Items before low lie above top, and those from high on do not. With y values 15, 30, 45,
  // offset 10 and top 20 the result is index 1 (30 - 10 = 20). If all items lie above top, it is
  // items.size() and nothing is drawn.
  std::size_t low = 0;
  std::size_t high = items.size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (std::int64_t{items[mid].y} - verticalOffset < top)
      low = mid + 1;
    else
      high = mid;
  }
  return low;
}

}  // namespace

std::unique_ptr<WriteDocument> loadWriteDocumentBytes(Canvas& screen,
                                                      std::span<const std::uint8_t> file,
                                                      Extents& extents, int& error) {
  std::optional<WriteHeader> header = readWriteHeader(file);
  if (!header) {
    error = kWriteInvalidFile;
    return nullptr;
  }
  try {
    auto document = std::make_unique<WriteDocument>();
    document->bytes.reserve(file.size() + 1);
    document->bytes.assign(file.begin(), file.end());
    document->bytes.push_back(0);
    // The view covers the document's own copy, because loadWriteDocument's buffer is gone once it
    // returns. The zero byte added above stays outside the span, and bytes must not be resized
    // from here on.
    document->file = std::make_unique<WriteFile>(
        std::span<const std::uint8_t>(document->bytes).first(file.size()), *header);
    document->layout = layoutWriteDocument(*document->file, screen);
    extents.right = clampToInt16(document->layout.width);
    // Added in 64 bits, so a height near the 32-bit limit is clamped instead of overflowing.
    extents.bottom = clampToInt16(std::int64_t{document->layout.height} + 10);
    error = 0;
    return document;
  } catch (const std::bad_alloc&) {
    error = kWriteOutOfMemory;
    return nullptr;
  }
}

std::unique_ptr<WriteDocument> loadWriteDocument(Canvas& screen, const std::string& path,
                                                 Extents& extents, int& error) {
  OpenFile f = openRegularFile(path);
  if (!f) {
    // A folder or a pipe opens but cannot be read as a document.
    error = errno == EINVAL ? kWriteReadFailed : kWriteCannotOpen;
    return nullptr;
  }
  std::vector<std::uint8_t> file;
  try {
    std::uint8_t chunk[16384];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0)
      file.insert(file.end(), chunk, chunk + n);
  } catch (const std::bad_alloc&) {
    error = kWriteOutOfMemory;
    return nullptr;
  }
  // fread returns 0 both at the end of the file and on an error; without this check a partly read
  // file would be laid out as if complete.
  if (std::ferror(f.get())) {
    error = kWriteReadFailed;
    return nullptr;
  }
  return loadWriteDocumentBytes(screen, file, extents, error);
}

int drawWriteDocument(const WriteDocument& document, Canvas& canvas, const Rect& visible,
                      std::int32_t horizontalOffset, std::int32_t verticalOffset) {
  const WriteFile& file = *document.file;
  const std::vector<WriteItem>& items = document.layout.items;
  const TextAlign oldAlign = canvas.state().textAlign;
  const Font oldFont = canvas.state().font;
  canvas.setTextAlign(TextAlign{HorizontalAlign::Left, VerticalAlign::Baseline, false});

  bool fontSelected = false;
  std::size_t i = firstVisibleItem(items, visible.top, verticalOffset);
  for (; i < items.size(); ++i) {
    const WriteItem& item = items[i];
    const Point at{item.x - horizontalOffset, item.y - verticalOffset};
    // The line in progress is completed before an item below the bottom ends the drawing.
    if (at.y > visible.bottom && (i == 0 || items[i - 1].y != item.y)) break;
    switch (item.flags & kWriteKindMask) {
      case kWriteText: {
        // The search may start in the middle of a run, past the item flagged with the new font, so
        // the first text drawn selects its font whatever its flag says.
        if (!fontSelected || (item.flags & kWriteNewFont)) {
          std::uint32_t runEnd = 0;
          canvas.selectFont(file.font(file.characterProperties(item.fc, runEnd)));
          fontSelected = true;
        }
        canvas.textOut(at, file.text(item.fc, item.length));
        break;
      }
      case kWriteLine:
        canvas.moveTo(at);
        // A line item keeps its right-hand x in fc, where text items keep a file position, so the
        // horizontal offset applies to it too.
        canvas.lineTo({static_cast<std::int32_t>(item.fc) - horizontalOffset, at.y});
        break;
      default:
        break;  // pictures, embedded objects included, take their room only
    }
  }

  if (fontSelected) canvas.selectFont(oldFont);
  canvas.setTextAlign(oldAlign);
  return 1;
}

int drawWriteDocumentFile(Canvas& canvas, const std::string& path, Extents& extents, Host& host) {
  int error = 0;
  std::unique_ptr<WriteDocument> document = loadWriteDocument(canvas, path, extents, error);
  if (!document) {
    host.reportMessage(error);
    return 0;
  }
  // With the widest possible rectangle the search starts at item 0 and no y can exceed the bottom,
  // so every item is drawn.
  return drawWriteDocument(*document, canvas, Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0,
                           0);
}

void freeWriteDocument(std::unique_ptr<WriteDocument>& document) {
  document.reset();
}

std::string dumpWriteLayout(const WriteDocument& document) {
  std::string out;
  for (const WriteItem& item : document.layout.items) {
    switch (item.flags & kWriteKindMask) {
      case kWriteText:
        out += "text ";
        break;
      case kWritePicture:
        out += "picture ";
        break;
      case kWriteLine:
        out += "line ";
        break;
      default:
        out += "item ";
        break;
    }
    out += std::to_string(item.x) + ' ' + std::to_string(item.y) + ' ' + std::to_string(item.fc);
    // Length is left out for lines, whose extent is already given by x and fc.
    if ((item.flags & kWriteKindMask) != kWriteLine) out += ' ' + std::to_string(item.length);
    if (item.flags & kWriteNewFont) out += " newfont";
    out += '\n';
  }
  return out;
}

}  // namespace kenmo
