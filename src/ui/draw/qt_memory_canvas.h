// A memory canvas of a QtCanvas: a white RGB32 image of its own with its painter and canvas;
// finish() hands the image over as a QtBitmap.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/device_bitmap.h"
#include "ui/draw/qt_canvas.h"

namespace kenmo {

class QtMemoryCanvas : public MemoryCanvas {
 public:
  // nullptr when the image cannot be made (no memory, a size that is not positive).
  static std::unique_ptr<QtMemoryCanvas> create(Size size);
  ~QtMemoryCanvas() override;

  // Valid until finish().
  Canvas& canvas() override { return *canvas_; }
  std::shared_ptr<const DeviceBitmap> finish() override;

 private:
  explicit QtMemoryCanvas(QImage image);

  QImage image_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace kenmo
