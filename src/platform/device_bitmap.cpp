/*
 * Measures a shared DIB, 0 by 0 when there is none, and draws part of it through the canvas at
 * equal logical size.
 */
#include "platform/device_bitmap.h"

#include "platform/canvas.h"

namespace kenmo {

Size DibBitmap::size() const {
  if (!dib_) return {};
  return {dib_->width, dib_->height < 0 ? -dib_->height : dib_->height};
}

void DibBitmap::paintOn(Canvas& canvas, Point dest, const Rect& source) const {
  Rect to{dest.x, dest.y, dest.x + source.right - source.left, dest.y + source.bottom - source.top};
  canvas.drawDib(to, dib_, source, RasterOp::SrcCopy);
}

}  // namespace kenmo
