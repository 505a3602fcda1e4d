/*
 * Turns a spot's card coordinates into device pixels, paints its shape and works out where clicks
 * on it count. The device rectangle keeps the order of the spot's corners, because the line and
 * the red square depend on it; the other shapes use a sorted copy. Canvas state is saved before
 * drawing and restored after it, so no pen or brush outlives the call.
 */
#include "cards/card_spots.h"

#include <algorithm>

#include "render/plot_fit.h"

namespace kenmo {
namespace {

constexpr Color kSpotRed{192, 0, 0};
constexpr Color kRedFill{255, 0, 0};
constexpr Color kUnseenGrey{160, 160, 160};
constexpr Color kButtonShadow{80, 80, 80};
constexpr Color kButtonFace{192, 192, 192};
constexpr int kRedSpotSize = 7;

Rect ordered(const Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

// With shrink 1 the exclusive right and bottom edges become the last pixels inside, as the
// inclusive hit test expects: edges 10 and 50 give 10 to 49. Lines pass 0 because their end points
// were not pushed out.
HitRect hitOf(const Rect& r, int shrink) {
  return {clampToInt16(r.left), clampToInt16(r.top), clampToInt16(r.right - shrink),
          clampToInt16(r.bottom - shrink)};
}

void outline(Canvas& canvas, const Rect& r, const Pen& pen) {
  canvas.selectPen(pen);
  canvas.selectBrush(kNullBrush);
  canvas.rectangle(r);
}

void polyline(Canvas& canvas, std::initializer_list<Point> points) {
  canvas.polyline(std::span<const Point>(points.begin(), points.size()));
}

void drawButton(Canvas& canvas, const Rect& r) {
  canvas.selectPen(Pen{PenStyle::Solid, 1, kWhite});
  canvas.selectBrush(Brush{BrushStyle::Solid, kButtonFace});
  canvas.rectangle({r.left + 1, r.top + 1, r.right, r.bottom});
  polyline(canvas, {{r.right - 1, r.top}, {r.left, r.top}, {r.left, r.bottom - 1}});
  canvas.selectPen(Pen{PenStyle::Solid, 1, kButtonShadow});
  polyline(canvas, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}});
  polyline(canvas, {{r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left, r.bottom - 2}});
}

// The 7 x 7 square at the spot's second corner, on the inside of the rectangle.
Rect redSquare(const Rect& device) {
  // The side follows the direction of the corners: running from 10 to 50 the square spans 43 to
  // 50, running from 50 to 10 it spans 10 to 17.
  int left = device.right >= device.left ? device.right - kRedSpotSize : device.right;
  int top = device.top < device.bottom ? device.bottom - kRedSpotSize : device.bottom;
  return {left, top, left + kRedSpotSize, top + kRedSpotSize};
}

}  // namespace

Rect spotDeviceRect(const HotSpot& spot, const CardMapping& m) {
  Rect r{floatToShort(spot.x1 * m.scaleX + m.offsetX), floatToShort(spot.y1 * m.scaleY + m.offsetY),
         floatToShort(spot.x2 * m.scaleX + m.offsetX), floatToShort(spot.y2 * m.scaleY + m.offsetY)};
  // A spot whose corners meet on an axis still gets one pixel there, because equal edges push out
  // the right or bottom one.
  if (spot.appearance != static_cast<std::int16_t>(SpotStyle::Line)) {
    (r.left > r.right ? r.left : r.right) += 1;
    (r.top > r.bottom ? r.top : r.bottom) += 1;
  }
  return r;
}

HitRect drawSpotShape(Canvas& canvas, const Rect& device, std::int16_t style, bool singleEdit) {
  Rect r = ordered(device);
  canvas.save();
  // Stands for styles that set no rectangle of their own; an unlisted style value draws nothing
  // yet still returns it.
  HitRect hit = hitOf(r, 1);
  switch (static_cast<SpotStyle>(style)) {
    case SpotStyle::Box:
      outline(canvas, r, Pen{PenStyle::Solid, 1, kSpotRed});
      break;
    case SpotStyle::Button:
      drawButton(canvas, r);
      break;
    case SpotStyle::None:
      if (singleEdit) outline(canvas, r, Pen{PenStyle::Dot, 1, kUnseenGrey});
      break;
    case SpotStyle::RedSpot: {
      if (singleEdit) outline(canvas, r, Pen{PenStyle::Dot, 1, kUnseenGrey});
      Rect square = redSquare(device);
      canvas.selectPen(Pen{PenStyle::Solid, 1, kSpotRed});
      canvas.selectBrush(Brush{BrushStyle::Solid, kRedFill});
      canvas.rectangle(square);
      // With singleEdit the whole outlined spot stays clickable, otherwise just the square.
      if (!singleEdit) hit = hitOf(square, 1);
      break;
    }
    case SpotStyle::Line:
      canvas.selectPen(Pen{PenStyle::Solid, 1, kSpotRed});
      canvas.moveTo({device.left, device.top});
      canvas.lineTo({device.right, device.bottom});
      hit = hitOf(r, 0);
      break;
    case SpotStyle::Inverse:
      canvas.invertRect(r);
      break;
  }
  canvas.restore();
  return hit;
}

}  // namespace kenmo
