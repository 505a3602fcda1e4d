/*
 * Converts a DIB into a QImage close to its own depth and paints such an image on other kinds of
 * canvas. dibToDeviceImage() checks the DIB, then sends depths up to 8 bits to indexedImage() and
 * deeper ones to directImage(). Both turn the bottom-up rows of the DIB into top-down image rows.
 * QtBitmap::paintOn() goes the other way and builds a bottom-up 24-bit DIB from the image.
 */
#include "ui/draw/qt_bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"

namespace kenmo {
namespace {

QImage indexedImage(const Dib& dib) {
  QImage image(dib.width, dib.height, QImage::Format_Indexed8);
  if (image.isNull()) return {};
  // The colour table covers every index the depth can express, 16 for 4 bits, so no pixel value
  // falls outside it.
  const int entries = 1 << dib.bitCount;
  QList<QRgb> table(entries);
  for (int i = 0; i < entries; ++i) {
    // With 3 colours, index 5 takes colour 5 % 3 = 2.
    const RgbQuad& c = dib.colors[static_cast<std::size_t>(i) % dib.colors.size()];
    table[i] = qRgb(c.red, c.green, c.blue);
  }
  image.setColorTable(table);
  const std::size_t width = static_cast<std::size_t>(dib.width);
  const std::size_t stride = dib.rowStride();
  for (int y = 0; y < dib.height; ++y) {
    uchar* line = image.scanLine(y);
    // The last stored row is the top one: in a DIB of 10 rows, y = 0 reads row 9.
    const std::uint8_t* row =
        dib.bits.data() + static_cast<std::size_t>(dib.height - 1 - y) * stride;
    switch (dib.bitCount) {
      case 8:
        std::memcpy(line, row, width);
        break;
      case 4:
        // The left pixel of a pair sits in the high half of the byte: 0xA3 gives 10, then 3.
        for (std::size_t x = 0; x < width; ++x)
          line[x] = static_cast<uchar>(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 15);
        break;
      default:
        // The leftmost pixel is the top bit: x = 0 shifts byte 0 by 7, and x = 9 shifts byte 1 by
        // 6.
        for (std::size_t x = 0; x < width; ++x)
          line[x] = static_cast<uchar>((row[x / 8] >> (7 - x % 8)) & 1);
        break;
    }
  }
  return image;
}

QImage directImage(const Dib& dib) {
  QImage::Format format = dib.bitCount == 16   ? QImage::Format_RGB555
                          : dib.bitCount == 24 ? QImage::Format_BGR888
                                               : QImage::Format_RGB32;
  QImage image(dib.width, dib.height, format);
  if (image.isNull()) return {};
  const std::size_t width = static_cast<std::size_t>(dib.width);
  const std::size_t stride = dib.rowStride();
  for (int y = 0; y < dib.height; ++y) {
    const std::uint8_t* row =
        dib.bits.data() + static_cast<std::size_t>(dib.height - 1 - y) * stride;
    if (dib.bitCount == 24) {
      // Both keep blue, green, red in byte order.
      std::memcpy(image.scanLine(y), row, width * 3);
    } else if (dib.bitCount == 16) {
      auto* line = reinterpret_cast<quint16*>(image.scanLine(y));
      // The low byte comes first, and the mask clears the top bit, which is no part of the 5-5-5
      // colour.
      for (std::size_t x = 0; x < width; ++x)
        line[x] = static_cast<quint16>((row[2 * x] | (row[2 * x + 1] << 8)) & 0x7FFF);
    } else {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      // Bytes are blue, green, red and a fourth that is ignored; qRgb makes the pixel opaque.
      for (std::size_t x = 0; x < width; ++x)
        line[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
  }
  return image;
}

}  // namespace

QImage dibToDeviceImage(const Dib& dib) {
  if (!dib.isConsistent()) return {};
  return dib.bitCount <= 8 ? indexedImage(dib) : directImage(dib);
}

std::shared_ptr<const QtBitmap> QtBitmap::fromDib(const Dib& dib) {
  QImage image = dibToDeviceImage(dib);
  if (image.isNull()) return nullptr;
  return std::make_shared<const QtBitmap>(std::move(image));
}

void QtBitmap::paintOn(Canvas& canvas, Point dest, const Rect& source) const {
  // The right and bottom edges of `source` are exclusive while this QRect constructor takes the
  // last pixel, hence the -1. Clipping to the image keeps the pixel reads below in range.
  QRect from = QRect(QPoint(source.left, source.top), QPoint(source.right - 1, source.bottom - 1))
                   .normalized() &
               image_.rect();
  if (from.isEmpty()) return;
  auto dib = std::make_shared<Dib>();
  dib->width = from.width();
  dib->height = from.height();
  dib->bitCount = 24;
  // Width, height and depth are set first, since imageSize() is asked of this same Dib. The zeros
  // also fill the padding at the end of the rows.
  dib->bits.assign(dib->imageSize(), 0);
  const std::size_t stride = dib->rowStride();
  for (int y = 0; y < from.height(); ++y) {
    // The top row of the image goes to the end of the buffer: of 3 rows, y = 0 is written to row
    // 2.
    std::uint8_t* row = dib->bits.data() + static_cast<std::size_t>(from.height() - 1 - y) * stride;
    for (int x = 0; x < from.width(); ++x) {
      QRgb c = image_.pixel(from.left() + x, from.top() + y);
      row[3 * x] = static_cast<std::uint8_t>(qBlue(c));
      row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(c));
      row[3 * x + 2] = static_cast<std::uint8_t>(qRed(c));
    }
  }
  // When the source starts outside the image, the target moves by what was cut off: with
  // source.left = -5 the pixels start at image column 0 and are drawn 5 further right.
  Point at{dest.x + std::max(0, from.left() - std::min(source.left, source.right)),
           dest.y + std::max(0, from.top() - std::min(source.top, source.bottom))};
  canvas.drawDib({at.x, at.y, at.x + from.width(), at.y + from.height()}, std::move(dib),
                 {0, 0, from.width(), from.height()}, RasterOp::SrcCopy);
}

}  // namespace kenmo
