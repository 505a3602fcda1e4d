// Zooming a vector background into a dragged device rectangle.
#include <cmath>
#include <utility>

#include "cards/card_browser.h"

namespace kenmo {
namespace {

// Limits for a trial zoom: the offsets and the scaled size of the whole content must stay within
// them, or the zoom is refused.
constexpr double kMaxOffset = 32000;
constexpr double kMaxExtent = 16000;

// Undoes the mapping for one coordinate, adding a half before the fraction is cut: device 112 with
// offset 10 and scale 4 gives 25.5 + 0.5, so 26. The result is clamped to 16 bits.
std::int16_t toDrawing(std::int32_t device, std::int32_t offset, double scale) {
  return clampToInt16(static_cast<std::int64_t>(std::trunc((device - offset) / scale + 0.5)));
}

}  // namespace

bool CardBrowser::mappingOf(const Card& card, CardMapping& mapping) const {
  Size client = card.window ? card.window->clientSize() : Size{};
  return computeCardMapping(card.entry(), typeOf(card), cardArea(client), mapping);
}

// Returns 1 when the view changed and 0 when it stays as it was; the sides of `rect` are put in
// order even then.
int CardBrowser::zoomToRectangle(Card& card, Rect& rect) {
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  CardMapping m;
  if (!mappingOf(card, m)) return 0;
  CardStackEntry& e = card.entry();
  Extents old = e.view;
  Extents v;
  v.left = toDrawing(rect.left, m.offsetX, m.scaleX);
  v.right = toDrawing(rect.right, m.offsetX, m.scaleX);
  // The device bottom is the drawing's lower y when y grows upward.
  v.top = toDrawing(rect.bottom, m.offsetY, m.scaleY);
  v.bottom = toDrawing(rect.top, m.offsetY, m.scaleY);
  // A drag too small to span one drawing unit in both directions would give an empty view to scale
  // by.
  if (v.left == v.right || v.top == v.bottom) return 0;
  BackgroundCode code = typeOf(card);
  if (backgroundClass(code) == kClassMetafileVector) {
    // The mapping is computed from the card's entry, so the new view has to be in place before its
    // scale can be tested; `old` undoes it.
    e.view = v;
    CardMapping next;
    bool fits = mappingOf(card, next) && std::fabs(next.offsetX) <= kMaxOffset &&
                std::fabs(next.offsetY) <= kMaxOffset &&
                std::fabs((e.content.right - e.content.left) * next.scaleX) <= kMaxExtent &&
                std::fabs((e.content.bottom - e.content.top) * next.scaleY) <= kMaxExtent;
    if (!fits) {
      e.view = old;
      return 0;
    }
    std::swap(v.top, v.bottom);
  }
  e.view = v;
  // The drag is used up; the caller gets its rectangle back empty.
  rect = Rect{};
  return 1;
}

}  // namespace kenmo
