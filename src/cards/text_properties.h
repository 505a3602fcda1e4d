// The Text Defaults and Text Properties dialogs' logic: their controls' states from the font
// and layout bits, and the bits back from the controls on Set. Editing the defaults (the
// settings held while the program runs) or one spot's own bits.
#pragma once

#include <cstdint>

#include "cards/card_text.h"

namespace kenmo {

struct TextPropertiesForm {
  bool forDefaults = true;
  // Check boxes 1012-1016 and whether each is locked on (a spot cannot turn off a default).
  bool bold = false, italic = false, underline = false;
  bool newLinePerValue = false, indicateOverflow = false;
  bool boldLocked = false, italicLocked = false, underlineLocked = false;
  bool newLineLocked = false, overflowLocked = false;
  // Combo selections: for a spot index 0 is "Default"; for the defaults there is no such entry.
  int alignment = 0;  // 1010: "Left", "Centred", "Right"
  int size = 0;       // 1011: "1".."127"
  int color = 0;      // 1009: colour names
  int cardValuesColor = 0;        // 1006, defaults only: index into colours 1..7
  int blackboardValuesColor = 0;  // 1007, defaults only
};

TextPropertiesForm textDefaultsForm(const TextDefaults& defaults);
TextPropertiesForm spotTextForm(std::int16_t fontBits, std::int16_t layoutBits,
                                const TextDefaults& defaults);

// Set on the Text Defaults dialog.
void applyTextDefaultsForm(const TextPropertiesForm& form, TextDefaults& defaults);
// Set on a spot's Text Properties dialog.
void applySpotTextForm(const TextPropertiesForm& form, const TextDefaults& defaults,
                       std::int16_t& fontBits, std::int16_t& layoutBits);

}  // namespace kenmo
