#include "cards/card_foreground.h"

namespace kenmo {

// Hot spots and their texts are not drawn yet: a card has no clickable spots.
void drawCardForeground(Dataset& /*ds*/, Card& card, Canvas& /*canvas*/,
                        const CardMapping& /*mapping*/, bool /*show*/) {
  card.clearHitRects();
}

}  // namespace kenmo
