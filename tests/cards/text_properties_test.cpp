// The Text Defaults and Text Properties forms: controls from the bits and bits from the controls.
#include <gtest/gtest.h>

#include "cards/text_properties.h"

namespace kenmo {
namespace {

TEST(TextPropertiesTest, TheDefaultsFormRoundTripsItsBits) {
  TextDefaults defaults;  // 528, 37, 259
  // The form counts list entries from 0, while the stored numbers start at 1. 528 is 16 + (2 <<
  // 8), giving size entry 15 and colour entry 1; 259 is 3 + (1 << 8), giving 2 and 0 for the value
  // colours.
  TextPropertiesForm f = textDefaultsForm(defaults);
  EXPECT_EQ(f.size, 15) << "\"16\" is the 16th entry";
  EXPECT_EQ(f.color, 1) << "Red, the second of Blue..Magenta";
  EXPECT_EQ(f.alignment, 0);
  EXPECT_EQ(f.cardValuesColor, 0);
  EXPECT_EQ(f.blackboardValuesColor, 2);
  EXPECT_FALSE(f.newLinePerValue);
  EXPECT_FALSE(f.indicateOverflow);
  TextDefaults back = defaults;
  applyTextDefaultsForm(f, back);
  EXPECT_EQ(back.font, defaults.font);
  EXPECT_EQ(back.layout, defaults.layout);
  EXPECT_EQ(back.valueColors, defaults.valueColors);

  f.bold = true;
  f.indicateOverflow = true;
  f.alignment = 2;
  applyTextDefaultsForm(f, back);
  EXPECT_EQ(back.font, 528 | (1 << 11));
  // Alignment 2 is stored as 3, and turning the overflow mark on replaces bit 5 by bit 4, so the
  // layout goes from 37 to 23.
  EXPECT_EQ(back.layout, 3 | (1 << 2) | (1 << 4));
}

TEST(TextPropertiesTest, ASpotCannotTurnOffWhatTheDefaultsTurnOn) {
  TextDefaults defaults;
  defaults.font = static_cast<std::int16_t>(528 | (1 << 11));  // bold for every spot
  TextPropertiesForm f = spotTextForm(0, 0, defaults);
  EXPECT_TRUE(f.bold);
  EXPECT_TRUE(f.boldLocked);
  EXPECT_FALSE(f.italicLocked);
  EXPECT_EQ(f.alignment, 0) << "Default";
  EXPECT_EQ(f.size, 0) << "Default";
  std::int16_t font = 0;
  std::int16_t layout = 0;
  // A locked box shows the default's bit. Copying it into the spot would leave the spot bold after
  // the default was turned off.
  applySpotTextForm(f, defaults, font, layout);
  EXPECT_EQ(font & (1 << 11), 0) << "the spot's own bold bit stays as it was";
  EXPECT_EQ(layout & 3, 0) << "alignment left at Default";

  f.italic = true;
  f.size = 30;
  f.color = 7;
  applySpotTextForm(f, defaults, font, layout);
  // Here entry 0 is Default, so 30 and 7 are stored unshifted.
  EXPECT_EQ(font, 30 | (7 << 8) | (1 << 12));
}

}  // namespace
}  // namespace kenmo
