/*
 * Translates between packed text style words and the fields of the Text Properties dialog. The
 * font word holds the size in bits 0-7, the colour in 8-10 and bold, italic and underline in
 * 11-13; the layout word holds alignment, new line and overflow in two bits each, from bit 0. One
 * form edits the defaults, the other a single spot, whose boxes are locked on where the defaults
 * already switch the style on. Form building and applying must use the same offset `d`, or the
 * choices shift by one.
 */
#include "cards/text_properties.h"

namespace kenmo {
namespace {

constexpr int kBold = 1 << 11;
constexpr int kItalic = 1 << 12;
constexpr int kUnderline = 1 << 13;

// For example, 0x0A0C as a font word gives size 12 (shift 0, mask 0xFF) and colour 2 (shift 8,
// mask 7); the remaining bit is bold.
int fieldOf(std::int16_t value, int shift, int mask) {
  return (static_cast<std::uint16_t>(value) >> shift) & mask;
}

// The new field is masked as well, so a value too large for it cannot spill into its neighbours.
std::int16_t withField(std::int16_t value, int shift, int mask, int field) {
  auto v = static_cast<std::uint16_t>(value);
  v = static_cast<std::uint16_t>((v & ~(mask << shift)) | ((field & mask) << shift));
  return static_cast<std::int16_t>(v);
}

std::int16_t withBit(std::int16_t value, int bit, bool on) {
  auto v = static_cast<std::uint16_t>(value);
  v = static_cast<std::uint16_t>(on ? (v | bit) : (v & ~bit));
  return static_cast<std::int16_t>(v);
}

// The parts every form shares; `d` is 1 for the defaults, whose combos have no "Default".
TextPropertiesForm formOf(std::int16_t style, std::int16_t layout, int d) {
  TextPropertiesForm f;
  f.forDefaults = d == 1;
  f.bold = style & kBold;
  f.italic = style & kItalic;
  f.underline = style & kUnderline;
  // The two switches are coded the opposite way round: 2 means on for new line, 1 means on for
  // overflow.
  f.newLinePerValue = fieldOf(layout, 2, 3) == 2;
  f.indicateOverflow = fieldOf(layout, 4, 3) == 1;
  // Combo positions: a spot's stored 0 is its "Default" entry at position 0. The defaults lack
  // that entry, so stored 1 becomes position 0 and stored 0 becomes -1, no choice.
  f.alignment = fieldOf(layout, 0, 3) - d;
  f.size = fieldOf(style, 0, 0xFF) - d;
  f.color = fieldOf(style, 8, 7) - d;
  return f;
}

}  // namespace

TextPropertiesForm textDefaultsForm(const TextDefaults& defaults) {
  TextPropertiesForm f = formOf(defaults.font, defaults.layout, 1);
  f.cardValuesColor = fieldOf(defaults.valueColors, 8, 0xFF) - 1;
  f.blackboardValuesColor = fieldOf(defaults.valueColors, 0, 0xFF) - 1;
  return f;
}

TextPropertiesForm spotTextForm(std::int16_t fontBits, std::int16_t layoutBits,
                                const TextDefaults& defaults) {
  TextPropertiesForm f = formOf(fontBits, layoutBits, 0);
  // A style that is on in the defaults shows as ticked and locked, whatever the spot's own bits
  // say.
  f.boldLocked = defaults.font & kBold;
  f.italicLocked = defaults.font & kItalic;
  f.underlineLocked = defaults.font & kUnderline;
  f.newLineLocked = fieldOf(defaults.layout, 2, 3) == 2;
  f.overflowLocked = fieldOf(defaults.layout, 4, 3) == 1;
  f.bold |= f.boldLocked;
  f.italic |= f.italicLocked;
  f.underline |= f.underlineLocked;
  f.newLinePerValue |= f.newLineLocked;
  f.indicateOverflow |= f.overflowLocked;
  return f;
}

namespace {

// A negative position means nothing was chosen, and the stored field is kept.
void applyCommon(const TextPropertiesForm& f, int d, std::int16_t& style, std::int16_t& layout) {
  if (f.alignment >= 0) layout = withField(layout, 0, 3, f.alignment + d);
  if (f.size >= 0) style = withField(style, 0, 0xFF, f.size + d);
  if (f.color >= 0) style = withField(style, 8, 7, f.color + d);
}

}  // namespace

void applyTextDefaultsForm(const TextPropertiesForm& f, TextDefaults& defaults) {
  defaults.font = withBit(defaults.font, kBold, f.bold);
  defaults.font = withBit(defaults.font, kItalic, f.italic);
  defaults.font = withBit(defaults.font, kUnderline, f.underline);
  // Off is written as 1 here and as 2 for overflow, so neither field is left at 0.
  defaults.layout = withField(defaults.layout, 2, 3, f.newLinePerValue ? 2 : 1);
  defaults.layout = withField(defaults.layout, 4, 3, f.indicateOverflow ? 1 : 2);
  applyCommon(f, 1, defaults.font, defaults.layout);
  // The card colour goes in the high byte and the blackboard colour in the low one, both one above
  // their position: positions 2 and 4 give 0x0305. Without a choice the stored byte is kept.
  int card = f.cardValuesColor >= 0 ? f.cardValuesColor + 1 : fieldOf(defaults.valueColors, 8, 0xFF);
  int board = f.blackboardValuesColor >= 0 ? f.blackboardValuesColor + 1
                                           : fieldOf(defaults.valueColors, 0, 0xFF);
  defaults.valueColors = static_cast<std::int16_t>((card << 8) | board);
}

// Locked styles are skipped, so the spot keeps its own bits instead of taking over the ticks that
// came from the defaults.
void applySpotTextForm(const TextPropertiesForm& f, const TextDefaults& defaults,
                       std::int16_t& fontBits, std::int16_t& layoutBits) {
  if (!(defaults.font & kBold)) fontBits = withBit(fontBits, kBold, f.bold);
  if (!(defaults.font & kItalic)) fontBits = withBit(fontBits, kItalic, f.italic);
  if (!(defaults.font & kUnderline)) fontBits = withBit(fontBits, kUnderline, f.underline);
  if (fieldOf(defaults.layout, 2, 3) != 2)
    layoutBits = withField(layoutBits, 2, 3, f.newLinePerValue ? 2 : 1);
  if (fieldOf(defaults.layout, 4, 3) != 1)
    layoutBits = withField(layoutBits, 4, 3, f.indicateOverflow ? 1 : 2);
  applyCommon(f, 0, fontBits, layoutBits);
}

}  // namespace kenmo
