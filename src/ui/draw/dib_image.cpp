/*
 * Converts a DIB, or a part of it scaled down, to a 32-bit image by picking one source pixel for
 * each output pixel. The two shorter overloads fill in defaults and end in the last one, which
 * does the sampling and can produce a band of rows.
 */
#include "ui/draw/dib_image.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kenmo {

QImage dibToImage(const Dib& dib) {
  return dibToImage(dib, QRect(0, 0, dib.width, dib.height), QSize(dib.width, dib.height));
}

QImage dibToImage(const Dib& dib, const QRect& source, const QSize& size) {
  return dibToImage(dib, source, size, 0, size.height());
}

QImage dibToImage(const Dib& dib, const QRect& source, const QSize& size, int firstRow,
                  int rowCount) {
  if (!dib.isConsistent()) return {};
  const QRect part = source & QRect(0, 0, dib.width, dib.height);
  if (part.isEmpty() || size.isEmpty()) return {};
  const int width = std::min(size.width(), part.width());
  const int height = std::min(size.height(), part.height());
  // firstRow is clamped first because the limit for rowCount depends on it: with height 100, rows
  // 90 and count 20 become 90 and 10.
  firstRow = std::clamp(firstRow, 0, height);
  rowCount = std::clamp(rowCount, 0, height - firstRow);
  if (rowCount == 0) return {};
  QImage image(width, rowCount, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // Source column of each output column, from the middle of the span it covers.
  std::vector<std::size_t> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    // Ten source columns onto four give 1, 3, 6 and 8. The 64-bit product cannot overflow as an
    // int could.
    std::int64_t middle = (2 * std::int64_t{x} + 1) * part.width() / (2 * std::int64_t{width});
    columns[static_cast<std::size_t>(x)] = static_cast<std::size_t>(part.left() + middle);
  }
  for (int y = 0; y < rowCount; ++y) {
    // Counting from firstRow against the full height makes separate bands sample the same rows as
    // one whole image.
    std::int64_t middle =
        (2 * std::int64_t{firstRow + y} + 1) * part.height() / (2 * std::int64_t{height});
    auto row = static_cast<std::size_t>(dib.height - 1 - (part.top() + middle));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      RgbQuad c = dib.colorAt(columns[static_cast<std::size_t>(x)], row);
      line[x] = qRgb(c.red, c.green, c.blue);
    }
  }
  return image;
}

}  // namespace kenmo
