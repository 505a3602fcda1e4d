// Scrolling a card whose background is not vector: the view origin moves in lines of 15 pixels
// (vertically) or 8 pixels (horizontally), and the scroll positions run from 0 to 100.
#include <algorithm>
#include <optional>

#include "cards/card_browser.h"

namespace kenmo {
namespace {

constexpr int kVerticalUnit = 15;
constexpr int kHorizontalUnit = 8;

// The new line for `code`, or nothing when the view stays. Line steps on the single-edit card
// are not bounded, so its view can move past the content.
std::optional<int> targetLine(ScrollCode code, int position, int b, int n, int room, int unit,
                              bool bounded) {
  switch (code) {
    case ScrollCode::LineUp:
      return bounded ? std::max(b - 1, 0) : b - 1;
    case ScrollCode::LineDown:
      return bounded ? std::min(b + 1, n) : b + 1;
    case ScrollCode::PageUp:
      if (b == 0) return std::nullopt;
      return std::max(b - room / unit, 0);
    case ScrollCode::PageDown:
      if (b >= n) return std::nullopt;
      return std::min(b + room / unit, n);
    case ScrollCode::Thumb:
      // The product is taken in 64 bits so that a large n cannot overflow before the division.
      return static_cast<int>(static_cast<long long>(n) * position / 100);
    case ScrollCode::Top:
      if (b == 0) return std::nullopt;
      return 0;
    case ScrollCode::Bottom:
      if (b >= n) return std::nullopt;
      return n;
    case ScrollCode::Ignored:
      break;
  }
  return std::nullopt;
}

}  // namespace

void CardBrowser::scrollVertically(Card& card, ScrollCode code, int position) {
  if (!card.window) return;
  CardStackEntry& e = card.entry();
  Size client = card.window->clientSize();
  // The strip along the top covers part of the client area, so it is taken off the visible height.
  // The horizontal axis uses the full width.
  scrollAxis(card, {e.view.top, e.content.top, e.content.bottom - e.content.top,
                    client.cy - kCardStripHeight, kVerticalUnit, card.vertical, true},
             code, position);
}

void CardBrowser::scrollHorizontally(Card& card, ScrollCode code, int position) {
  if (!card.window) return;
  CardStackEntry& e = card.entry();
  Size client = card.window->clientSize();
  scrollAxis(card, {e.view.left, e.content.left, e.content.right - e.content.left, client.cx,
                    kHorizontalUnit, card.horizontal, false},
             code, position);
}

void CardBrowser::scrollAxis(Card& card, const ScrollAxis& axis, ScrollCode code, int position) {
  if (code == ScrollCode::Ignored || isVectorBackground(typeOf(card))) return;
  // On a browse card, content more than five pixels smaller than the room is not scrolled: the
  // view goes back to its start.
  if (card.isBrowse() && axis.contentExtent < axis.room - 5) {
    axis.viewStart = axis.contentStart;
    refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Bitmap);
    return;
  }
  int b = (axis.viewStart - axis.contentStart) / axis.unit;
  // The extra line makes the last partial one reachable: 400 pixels in a room of 200 give 200 / 15
  // + 1 = 14.
  int n = (axis.contentExtent - axis.room) / axis.unit + 1;
  std::optional<int> target =
      targetLine(code, position, b, n, axis.room, axis.unit, card.isBrowse());
  if (!target || *target == b) return;
  axis.viewStart = clampToInt16(static_cast<std::int64_t>(*target) * axis.unit + axis.contentStart);
  if (n > 0) axis.bar.position = static_cast<int>(static_cast<double>(*target) / n * 100);
  card.window->scrollBarsChanged();
  CardStackEntry& e = card.entry();
  // Outside the raster class the bitmap is a rendering of the visible part and is stale once the
  // view moves. A raster's bitmap is the picture itself and stays.
  if (backgroundClass(typeOf(card)) != kClassRaster) {
    e.bitmap.reset();
    e.palette.reset();
  }
  int delta = (b - *target) * axis.unit;
  Rect area = cardArea(card.window->clientSize());
  if (axis.vertical) card.window->scroll(0, delta, area);
  else card.window->scroll(delta, 0, area);
}

}  // namespace kenmo
