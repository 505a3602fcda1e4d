// The device bitmap of a QtCanvas: a QImage made once from a DIB at its own depth (indexed for
// 1, 4 and 8 bits), top row first. The DIB is not kept, so a picture is held once.
#pragma once

#include <QImage>
#include <memory>

#include "platform/device_bitmap.h"

namespace kenmo {

class QtBitmap : public DeviceBitmap {
 public:
  explicit QtBitmap(QImage image) : image_(std::move(image)) {}

  // The DIB converted, or nullptr when it is not consistent (see Dib::isConsistent).
  static std::shared_ptr<const QtBitmap> fromDib(const Dib& dib);

  Size size() const override { return {image_.width(), image_.height()}; }
  // On a canvas other than a QtCanvas: the pixels go through drawDib as a 24-bit DIB.
  void paintOn(Canvas& canvas, Point dest, const Rect& source) const override;
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

// The DIB as a QImage of its depth: Format_Indexed8 with a colour table of 2^bitCount entries
// (indices past the DIB's table wrap, as Dib::colorAt reads them) for 1, 4 and 8 bits,
// Format_RGB555 for 16, Format_BGR888 for 24 and Format_RGB32 for 32 bits. A null image when
// the DIB is not consistent.
QImage dibToDeviceImage(const Dib& dib);

}  // namespace kenmo
