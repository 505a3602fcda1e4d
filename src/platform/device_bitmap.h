// Pictures in the form a canvas draws them fastest (the old device-dependent bitmaps) and memory
// canvases that draw into a new one: what a card keeps its background pictures in, so that a
// repaint is one block copy instead of a new rendering.
#pragma once

#include <memory>

#include "platform/canvas_types.h"
#include "platform/dib.h"

namespace kenmo {

class Canvas;

class DeviceBitmap {
 public:
  virtual ~DeviceBitmap() = default;
  virtual Size size() const = 0;
  // Draws the bitmap pixels `source` unscaled with their top-left corner at logical `dest` on a
  // canvas that has no faster way for this kind of bitmap.
  virtual void paintOn(Canvas& canvas, Point dest, const Rect& source) const = 0;
};

// A bitmap that is the DIB itself, shared, not copied: what canvases without a device form of
// their own make (recordings, tests).
class DibBitmap : public DeviceBitmap {
 public:
  explicit DibBitmap(std::shared_ptr<const Dib> dib) : dib_(std::move(dib)) {}
  Size size() const override;
  void paintOn(Canvas& canvas, Point dest, const Rect& source) const override;
  const std::shared_ptr<const Dib>& dib() const { return dib_; }

 private:
  std::shared_ptr<const Dib> dib_;
};

// A canvas drawing into a new white bitmap of a given size (a memory context with a compatible
// bitmap); finish() ends the drawing and hands the bitmap over.
class MemoryCanvas {
 public:
  virtual ~MemoryCanvas() = default;
  virtual Canvas& canvas() = 0;
  virtual std::shared_ptr<const DeviceBitmap> finish() = 0;
};

}  // namespace kenmo
