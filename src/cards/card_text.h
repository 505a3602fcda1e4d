// The text of a hot spot: its font and layout bits with the program's defaults, what a text
// that names an attribute resolves to for the object shown, and drawing it inside the spot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "store/dataset.h"

namespace kenmo {

// The three text settings held while the program runs ("DefaultFont", "DefaultLayout",
// "DefaultAColors").
struct TextDefaults {
  std::int16_t font = 528;
  std::int16_t layout = 37;
  std::int16_t valueColors = 259;
};

enum class MultipleValues { Separated = 1, OnePerLine = 2 };
enum class Overflow { Indicate = 1, DoNotIndicate = 2 };

// The font and layout bits of a spot with every field that is 0 taken from the defaults.
struct EffectiveTextStyle {
  int height = 16;
  int color = 2;
  int cardValuesColor = 1;
  int blackboardValuesColor = 3;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int alignment = 1;  // 1 left, 2 centred, 3 right
  MultipleValues multipleValues = MultipleValues::Separated;
  Overflow overflow = Overflow::DoNotIndicate;
};
EffectiveTextStyle effectiveTextStyle(std::int16_t fontBits, std::int16_t layoutBits,
                                      const TextDefaults& defaults);

struct CardTextColor {
  const char* name;
  Color rgb;
};
inline constexpr int kCardTextColorCount = 8;
const std::array<CardTextColor, kCardTextColorCount>& cardTextColors();

inline constexpr std::size_t kMaxCardText = 900;

// What a spot's text shows for object `obj`: literal text, "!name" (the object's values of the
// name, or a pseudo attribute), "?name" (the blackboard's values). `colorIndex` is set to the
// colour the kind of text is drawn in. On the single-edit card an empty reference shows itself.
std::string resolveSpotText(const Dataset& ds, std::int32_t obj, std::string_view text,
                            const EffectiveTextStyle& style, bool singleEdit, int& colorIndex);

// The text a browse card shows in `spot` for object `obj`, line breaks included.
std::string shownSpotText(const Dataset& ds, std::int32_t obj, const HotSpot& spot,
                          const TextDefaults& defaults);

// Draws the spot's text into its device rectangle at the card's zoom ratio.
void drawSpotText(Canvas& canvas, const Rect& deviceRect, const HotSpot& spot, double zoomRatio,
                  const Dataset& ds, std::int32_t obj, const TextDefaults& defaults,
                  bool singleEdit);

}  // namespace kenmo
