/*
 * Drawing goes from canvas_ through painter_ into image_, so finish() and the destructor both drop
 * the canvas first and then end the painter.
 */
#include "ui/draw/qt_memory_canvas.h"

#include "ui/draw/qt_bitmap.h"

namespace kenmo {

std::unique_ptr<QtMemoryCanvas> QtMemoryCanvas::create(Size size) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  QImage image(size.cx, size.cy, QImage::Format_RGB32);
  if (image.isNull()) return nullptr;
  image.fill(Qt::white);
  return std::unique_ptr<QtMemoryCanvas>(new QtMemoryCanvas(std::move(image)));
}

QtMemoryCanvas::QtMemoryCanvas(QImage image) : image_(std::move(image)), painter_(&image_) {
  canvas_ = std::make_unique<QtCanvas>(painter_);
}

QtMemoryCanvas::~QtMemoryCanvas() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
}

// The painter must end before the image under it is moved out. A second call finds it inactive and
// returns nullptr.
std::shared_ptr<const DeviceBitmap> QtMemoryCanvas::finish() {
  if (!painter_.isActive()) return nullptr;
  canvas_.reset();
  painter_.end();
  return std::make_shared<const QtBitmap>(std::move(image_));
}

}  // namespace kenmo
