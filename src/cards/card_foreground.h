// The foreground frame drawn over a card's background: the hot spots with their texts, and the
// hit rectangles a click is tested against.
#pragma once

#include "cards/card_mapping.h"
#include "cards/card_record.h"
#include "cards/card_text.h"
#include "platform/canvas.h"
#include "store/dataset.h"

namespace kenmo {

// The frame a browse card shows for its object, or nullptr. A frame number that names no frame
// is reported once (message 21) and cleared from the object.
const ForegroundEntry* cardFrame(Dataset& ds, const Card& card);

// Draws `frame` (when `show`; none draws nothing) and fills card.hitRects with the device
// rectangles of its clickable spots in frame order: those with an action on a browse card,
// every spot on the single-edit card.
void drawCardForeground(Dataset& ds, Card& card, const ForegroundEntry* frame, Canvas& canvas,
                        const CardMapping& mapping, bool show, const TextDefaults& defaults);

// The spot of the frame that hit rectangle `index` belongs to on a browse card (the index-th
// spot with an action), or nullptr.
const HotSpot* spotOfHitRect(const ForegroundEntry& frame, int index);

}  // namespace kenmo
