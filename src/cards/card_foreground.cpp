/*
 * Finds the frame of a card's object, draws its spots and ties clicks back to them.
 * drawCardForeground refills the card's hit rectangles on each call; an index into them is later
 * turned back into a spot by spotOfHitRect, which has to count spots by the same rule.
 */
#include "cards/card_foreground.h"

#include "cards/card_spots.h"

namespace kenmo {
namespace {

constexpr int kMessageFrameMissing = 21;

}  // namespace

const ForegroundEntry* cardFrame(Dataset& ds, const Card& card) {
  std::int32_t obj = card.entry().object;
  if (obj <= 0 || !ds.objs.inUse(obj)) return nullptr;
  Obj& o = ds.objs[obj];
  if (o.foreground == 0) return nullptr;
  const ForegroundEntry* frame = findForeground(ds, o.foreground);
  if (!frame) {
    ds.host().reportMessage(kMessageFrameMissing);
    // With the number cleared, the next paint leaves at the zero test above and the message does
    // not repeat.
    o.foreground = 0;
  }
  return frame;
}

void drawCardForeground(Dataset& ds, Card& card, const ForegroundEntry* frame, Canvas& canvas,
                        const CardMapping& mapping, bool show, const TextDefaults& defaults) {
  card.clearHitRects();
  if (!show || !frame) return;
  bool singleEdit = !card.isBrowse();
  canvas.save();
  canvas.setBackgroundMode(BackgroundMode::Transparent);
  int i = 0;
  for (const HotSpot& spot : frame->spots) {
    Rect device = spotDeviceRect(spot, mapping);
    HitRect hit = drawSpotShape(canvas, device, spot.appearance, singleEdit);
    drawSpotText(canvas, device, spot, mapping.zoomRatio, ds, card.entry().object, defaults,
                 singleEdit);
    if ((spot.action > 0 || singleEdit) && i < kMaxHitRects) card.hitRects[static_cast<std::size_t>(i++)] = hit;
  }
  // An empty rectangle ends the list. After kMaxHitRects entries it lands at that very index, so
  // the array needs one element more.
  card.hitRects[static_cast<std::size_t>(i)] = HitRect{};
  canvas.restore();
}

const HotSpot* spotOfHitRect(const ForegroundEntry& frame, int index) {
  int seen = 0;
  for (const HotSpot& spot : frame.spots) {
    if (spot.action <= 0) continue;
    if (seen++ == index) return &spot;
  }
  return nullptr;
}

}  // namespace kenmo
