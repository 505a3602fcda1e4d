#include "ui/draw/dib_image.h"

namespace kenmo {

QImage dibToImage(const Dib& dib) {
  if (!dib.isConsistent()) return {};
  QImage image(dib.width, dib.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const std::size_t width = static_cast<std::size_t>(dib.width);
  for (int y = 0; y < dib.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::size_t row = static_cast<std::size_t>(dib.height - 1 - y);
    for (std::size_t x = 0; x < width; ++x) {
      RgbQuad c = dib.colorAt(x, row);
      line[x] = qRgb(c.red, c.green, c.blue);
    }
  }
  return image;
}

}  // namespace kenmo
