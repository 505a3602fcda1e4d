// The Canvas on a QPainter: one code path for the screen, QImage (PNG), SVG and printer/PDF.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <optional>

#include "platform/canvas.h"

namespace kenmo {

// Draws through `painter`, which must be active and outlive the canvas. The painter's transform
// at construction is the device space (pixels); the canvas mapping is applied on top of it.
// Pens of width 0 or 1 are cosmetic (one device pixel whatever the mapping); text stays upright
// and is sized by the mapping's scales. Raster operations and inverting need a raster device
// (QImage, screen); elsewhere they draw as copies and inverting draws nothing.
// Device bitmaps are QtBitmaps (a QImage at the DIB's depth); memory canvases exist on the raster
// engine only (images, windows), so a picture or print keeps its drawing as vectors.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPainter& painter);
  ~QtCanvas() override;

  void polyline(std::span<const Point> points) override;
  void polygon(std::span<const Point> points) override;
  void polyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts) override;
  void rectangle(const Rect& r) override;
  void roundRect(const Rect& r, Size corner) override;
  void ellipse(const Rect& box) override;
  void arc(const Rect& box, Point start, Point end) override;
  void chord(const Rect& box, Point start, Point end) override;
  void pie(const Rect& box, Point start, Point end) override;
  Size textExtent(std::string_view text) const override;
  FontMetrics fontMetrics() const override;
  void setPixel(Point p, Color color) override;
  void invertRect(const Rect& r) override;
  void fillRect(const Rect& r, const Brush& brush) override;
  using Canvas::drawDib;
  void drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
               RasterOp op) override;
  std::shared_ptr<const DeviceBitmap> createBitmap(std::shared_ptr<const Dib> dib) const override;
  std::unique_ptr<MemoryCanvas> createMemoryCanvas(Size size) const override;
  void drawBitmap(Point dest, const DeviceBitmap& bitmap, const Rect& source) override;
  void intersectClipRect(const Rect& r) override;
  void excludeClipRect(const Rect& r) override;
  void resetClip() override;

 protected:
  void stateChanged(StateItem item) override;
  void saved() override;
  void restored() override;
  void drawLine(Point from, Point to) override;
  void drawText(Point p, std::string_view text, const TextOutOptions& options) override;

 private:
  // Brings the painter's pen, brush, transform and composition up to date; false when the
  // draw mode draws nothing.
  bool prepare();
  const QTransform& logicalToDevice() const;
  // The device rectangle lines may be written into directly, when the fast path applies.
  const QRect* directLineClip();
  QRectF deviceRect(const Rect& r) const;
  const QFont& deviceFont() const;
  void drawArcShape(const Rect& box, Point start, Point end, int kind);

  QPainter& painter_;
  QTransform device_;
  bool raster_ = false;
  QImage* image_ = nullptr;  // the device, when lines can be written into it directly
  bool clipDirty_ = true;
  std::optional<QRect> lineClip_;  // empty: the clip is not one rectangle
  mutable bool toDeviceDirty_ = true;
  mutable QTransform toDevice_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
  bool transformDirty_ = true;
  bool modeDirty_ = true;
  mutable bool fontDirty_ = true;
  mutable QFont font_;
};

}  // namespace kenmo
