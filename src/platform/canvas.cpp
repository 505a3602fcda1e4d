/*
 * Keeps the drawing state common to all canvases and passes the real drawing to the virtual calls.
 * Each setter stores its value before calling stateChanged(), so an implementation can read the
 * new value from state(). save() and restore() copy that state to and from a stack, while lines,
 * text and bitmaps are worked out from it here and handed on.
 */
#include "platform/canvas.h"

namespace kenmo {

void Canvas::selectPen(const Pen& pen) {
  state_.pen = pen;
  stateChanged(StateItem::Pen);
}

void Canvas::selectBrush(const Brush& brush) {
  state_.brush = brush;
  stateChanged(StateItem::Brush);
}

void Canvas::selectFont(const Font& font) {
  state_.font = font;
  stateChanged(StateItem::Font);
}

void Canvas::setTextColor(Color color) {
  state_.textColor = color;
  stateChanged(StateItem::TextColor);
}

void Canvas::setBackgroundColor(Color color) {
  state_.backgroundColor = color;
  stateChanged(StateItem::BackgroundColor);
}

void Canvas::setBackgroundMode(BackgroundMode mode) {
  state_.backgroundMode = mode;
  stateChanged(StateItem::BackgroundMode);
}

void Canvas::setTextAlign(TextAlign align) {
  state_.textAlign = align;
  stateChanged(StateItem::TextAlign);
}

void Canvas::setPolyFillMode(PolyFillMode mode) {
  state_.polyFillMode = mode;
  stateChanged(StateItem::PolyFillMode);
}

void Canvas::setDrawMode(DrawMode mode) {
  state_.drawMode = mode;
  stateChanged(StateItem::DrawMode);
}

void Canvas::setMapMode(MapMode mode) {
  state_.mapping.mode = mode;
  stateChanged(StateItem::MapMode);
}

void Canvas::setWindowOrg(Point origin) {
  state_.mapping.windowOrg = origin;
  stateChanged(StateItem::WindowOrg);
}

void Canvas::setWindowExt(Size extent) {
  // One zero side rejects the whole extent: (0, 100) keeps both old values and sends no
  // stateChanged().
  if (extent.cx == 0 || extent.cy == 0) return;
  state_.mapping.windowExt = extent;
  stateChanged(StateItem::WindowExt);
}

void Canvas::setViewportOrg(Point origin) {
  state_.mapping.viewportOrg = origin;
  stateChanged(StateItem::ViewportOrg);
}

void Canvas::setViewportExt(Size extent) {
  if (extent.cx == 0 || extent.cy == 0) return;
  state_.mapping.viewportExt = extent;
  stateChanged(StateItem::ViewportExt);
}

void Canvas::save() {
  saved_.push_back(state_);
  saved();
}

void Canvas::restore() {
  if (saved_.empty()) return;
  // The move must come before pop_back(), which destroys the saved entry, and restored() comes
  // last so that it sees the state brought back.
  state_ = std::move(saved_.back());
  saved_.pop_back();
  restored();
}

void Canvas::moveTo(Point p) {
  state_.position = p;
  stateChanged(StateItem::Position);
}

void Canvas::lineTo(Point p) {
  // Drawn before the position changes, since the old position is the line's start.
  drawLine(state_.position, p);
  state_.position = p;
}

void Canvas::extTextOut(Point p, std::string_view text, const TextOutOptions& options) {
  if (!state_.textAlign.updateCurrentPosition) {
    drawText(p, text, options);
    return;
  }
  Point at = state_.position;
  drawText(at, text, options);
  std::int32_t width = textExtent(text).cx;
  // With the text at x = 100 and a width of 30, left alignment ends at 130 and right alignment at
  // 70; any other alignment leaves x at 100.
  if (state_.textAlign.horizontal == HorizontalAlign::Left) at.x += width;
  if (state_.textAlign.horizontal == HorizontalAlign::Right) at.x -= width;
  state_.position = at;
}

void Canvas::drawDib(const Rect& dest, std::shared_ptr<const Dib> dib) {
  if (!dib) return;
  // A negative height counts by its magnitude, so -20 gives 20 rows. The size is read here because
  // the next statement moves dib away.
  Rect source{0, 0, dib->width, dib->height < 0 ? -dib->height : dib->height};
  drawDib(dest, std::move(dib), source, RasterOp::SrcCopy);
}

std::shared_ptr<const DeviceBitmap> Canvas::createBitmap(std::shared_ptr<const Dib> dib) const {
  return std::make_shared<DibBitmap>(std::move(dib));
}

std::unique_ptr<MemoryCanvas> Canvas::createMemoryCanvas(Size /*size*/) const { return nullptr; }

void Canvas::drawBitmap(Point dest, const DeviceBitmap& bitmap, const Rect& source) {
  // The bitmap chooses how to paint itself, so this default needs no knowledge of its concrete
  // type.
  bitmap.paintOn(*this, dest, source);
}

}  // namespace kenmo
