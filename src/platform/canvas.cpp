#include "platform/canvas.h"

namespace kenmo {

void Canvas::set(StateItem item) { stateChanged(item); }

void Canvas::selectPen(const Pen& pen) {
  state_.pen = pen;
  set(StateItem::Pen);
}

void Canvas::selectBrush(const Brush& brush) {
  state_.brush = brush;
  set(StateItem::Brush);
}

void Canvas::selectFont(const Font& font) {
  state_.font = font;
  set(StateItem::Font);
}

void Canvas::setTextColor(Color color) {
  state_.textColor = color;
  set(StateItem::TextColor);
}

void Canvas::setBackgroundColor(Color color) {
  state_.backgroundColor = color;
  set(StateItem::BackgroundColor);
}

void Canvas::setBackgroundMode(BackgroundMode mode) {
  state_.backgroundMode = mode;
  set(StateItem::BackgroundMode);
}

void Canvas::setTextAlign(TextAlign align) {
  state_.textAlign = align;
  set(StateItem::TextAlign);
}

void Canvas::setPolyFillMode(PolyFillMode mode) {
  state_.polyFillMode = mode;
  set(StateItem::PolyFillMode);
}

void Canvas::setDrawMode(DrawMode mode) {
  state_.drawMode = mode;
  set(StateItem::DrawMode);
}

void Canvas::setMapMode(MapMode mode) {
  state_.mapping.mode = mode;
  set(StateItem::MapMode);
}

void Canvas::setWindowOrg(Point origin) {
  state_.mapping.windowOrg = origin;
  set(StateItem::WindowOrg);
}

void Canvas::setWindowExt(Size extent) {
  if (extent.cx == 0 || extent.cy == 0) return;
  state_.mapping.windowExt = extent;
  set(StateItem::WindowExt);
}

void Canvas::setViewportOrg(Point origin) {
  state_.mapping.viewportOrg = origin;
  set(StateItem::ViewportOrg);
}

void Canvas::setViewportExt(Size extent) {
  if (extent.cx == 0 || extent.cy == 0) return;
  state_.mapping.viewportExt = extent;
  set(StateItem::ViewportExt);
}

void Canvas::save() {
  saved_.push_back(state_);
  saved();
}

void Canvas::restore() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  restored();
}

void Canvas::moveTo(Point p) {
  state_.position = p;
  set(StateItem::Position);
}

void Canvas::lineTo(Point p) {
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
  if (state_.textAlign.horizontal == HorizontalAlign::Left) at.x += width;
  if (state_.textAlign.horizontal == HorizontalAlign::Right) at.x -= width;
  state_.position = at;
}

void Canvas::drawDib(const Rect& dest, std::shared_ptr<const Dib> dib) {
  if (!dib) return;
  Rect source{0, 0, dib->width, dib->height < 0 ? -dib->height : dib->height};
  drawDib(dest, std::move(dib), source, RasterOp::SrcCopy);
}

}  // namespace kenmo
