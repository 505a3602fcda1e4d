// Layout of a Write document into positioned items (runs of text, pictures, horizontal lines),
// measured once on the screen so that each repaint only draws the items it can see.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "render/write_file.h"

namespace kenmo {

// One laid-out piece, 16 bytes as the document block stores it.
struct WriteItem {
  std::int32_t x = 0;
  std::int32_t y = 0;        // text: the baseline; picture and line: the top
  std::uint32_t fc = 0;      // of the text or picture; for a horizontal line, the x it ends at
  std::uint16_t length = 0;  // characters of text (or of the picture paragraph)
  std::uint16_t flags = 0;   // kind in the low two bits, kWriteNewFont
  friend bool operator==(const WriteItem&, const WriteItem&) = default;
};
static_assert(sizeof(WriteItem) == 16);

inline constexpr std::uint16_t kWriteText = 1;
inline constexpr std::uint16_t kWritePicture = 2;
inline constexpr std::uint16_t kWriteLine = 3;
inline constexpr std::uint16_t kWriteKindMask = 3;
inline constexpr std::uint16_t kWriteNewFont = 4;  // select the item's font anew

inline constexpr std::int32_t kWriteXOrigin = 19;
inline constexpr std::int32_t kWriteLastY = 29999;  // the layout ends beyond this

struct WriteLayout {
  std::vector<WriteItem> items;  // in order of increasing line
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Lays the body text of `file` out, measuring on `measure` (its font is restored afterwards).
// A file without a font table gives no items.
WriteLayout layoutWriteDocument(const WriteFile& file, Canvas& measure);

}  // namespace kenmo
