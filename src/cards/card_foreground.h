// The foreground frame drawn over a card's background: the hot spots with their texts, and the
// hit rectangles a click is tested against.
#pragma once

#include "cards/card_mapping.h"
#include "cards/card_record.h"
#include "platform/canvas.h"
#include "store/dataset.h"

namespace kenmo {

// Draws the frame of the card's current object (when `show`) and fills card.hitRects with the
// device rectangles of its clickable spots.
void drawCardForeground(Dataset& ds, Card& card, Canvas& canvas, const CardMapping& mapping,
                        bool show);

}  // namespace kenmo
