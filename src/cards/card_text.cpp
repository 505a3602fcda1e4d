/*
 * Works out what a spot says and paints it. The spot's packed style bits are first merged with the
 * defaults, because the merged style decides both the separator between several values and the
 * colour. The text is then taken literally or, going by its first character, looked up among the
 * object's pairs or on the blackboard, and drawn wrapped and centred vertically. shownSpotText
 * follows the same path without a canvas, so its string matches what drawSpotText paints when
 * singleEdit is false.
 */
#include "cards/card_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/canvas_text_box.h"
#include "query/pseudo_names.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr std::array<CardTextColor, kCardTextColorCount> kColors{{
    {"Default", {255, 255, 255}},
    {"Blue", {0, 0, 119}},
    {"Red", {87, 0, 0}},
    {"Green", {0, 119, 0}},
    {"Grey", {160, 160, 160}},
    {"White", {255, 255, 255}},
    {"Black", {0, 0, 0}},
    {"Magenta", {96, 0, 96}},
}};

constexpr int kMaxScaledHeight = 255;
constexpr char kVerticalTab = 11;

// The cast to an unsigned type keeps a set top bit from being copied down by the shift. For 528
// (0x210), shift 8 and mask 7 give 2.
int bits(std::int16_t value, int shift, int mask) {
  return (static_cast<std::uint16_t>(value) >> shift) & mask;
}

// Values joined by the separator of the mode, stopping before the text would reach 900
// characters and once it has reached 898.
class ValueJoiner {
 public:
  explicit ValueJoiner(MultipleValues mode)
      : separator_(mode == MultipleValues::OnePerLine ? " \n" : ", ") {}
  // A false result means the value was left out whole, not cut. At 890 characters with ", " as
  // separator, a value of 7 makes 899 and fits, while one of 8 makes 900 and is refused.
  bool add(std::string_view value) {
    if (text_.size() >= kMaxCardText - 2) return false;
    std::size_t grown = text_.size() + (text_.empty() ? 0 : separator_.size()) + value.size();
    if (grown >= kMaxCardText) return false;
    if (!text_.empty()) text_ += separator_;
    text_ += value;
    return true;
  }
  std::string take() { return std::move(text_); }

 private:
  std::string_view separator_;
  std::string text_;
};

// Both callers read 0 as "no such attribute", and an empty name gets it without a search.
std::int32_t exactName(const Dataset& ds, std::string_view name) {
  return name.empty() ? 0 : treeFindKey(ds, kNamesTree, name, 0);
}

std::string pseudoText(const Dataset& ds, const Obj& o, PseudoName kind) {
  char buffer[64];
  switch (kind) {
    case PseudoName::Description:
      return std::string(heapString(ds, o.description));
    // The fixed buffer formats just the number; the name is joined as a string, so the 64 bytes do
    // not limit its length.
    case PseudoName::Background: {
      std::string_view name = heapString(ds, o.background);
      if (name.empty()) return "none";
      std::snprintf(buffer, sizeof buffer, " (%d)", o.backgroundType);
      return std::string(name) + buffer;
    }
    case PseudoName::Foreground: {
      std::snprintf(buffer, sizeof buffer, "%d:", o.foreground);
      std::string text = buffer;
      if (o.foreground > 0) {
        if (const ForegroundEntry* frame = findForeground(ds, o.foreground))
          text += "  " + std::string(heapString(ds, frame->fileName));
      }
      return text;
    }
    case PseudoName::None:
      break;
  }
  return {};
}

// An attribute of that name wins; pseudo names are tried only when the lookup gives 0. obj indexes
// ds.objs directly, so it must be a valid object, and resolveSpotText skips the call for 0 or
// less.
std::string cardValues(const Dataset& ds, std::int32_t obj, std::string_view name,
                       MultipleValues mode) {
  const Obj& o = ds.objs[obj];
  std::int32_t att = exactName(ds, name);
  if (att == 0) return pseudoText(ds, o, pseudoNameKind(name));
  ValueJoiner joiner(mode);
  // Once a value is refused this stays false, so a later, shorter value cannot slip in after a
  // gap.
  bool more = true;
  forEachItem(ds, o.pairs, [&](std::int32_t pair) {
    if (more && ds.pairs[pair].name == att) more = joiner.add(attText(ds, ds.pairs[pair].value));
  });
  return joiner.take();
}

std::string blackboardValues(const Dataset& ds, std::string_view name, MultipleValues mode) {
  std::int32_t att = exactName(ds, name);
  if (att == 0) return {};
  ValueJoiner joiner(mode);
  bool more = true;
  forEachItem(ds, ds.blackboard, [&](std::int32_t pair) {
    if (more && ds.pairs[pair].name == att) more = joiner.add(attText(ds, ds.pairs[pair].value));
  });
  return joiner.take();
}

}  // namespace

const std::array<CardTextColor, kCardTextColorCount>& cardTextColors() { return kColors; }

EffectiveTextStyle effectiveTextStyle(std::int16_t fontBits, std::int16_t layoutBits,
                                      const TextDefaults& defaults) {
  auto pick = [](int own, int fallback) { return own != 0 ? own : fallback; };
  EffectiveTextStyle s;
  // Font bits 0x0818 with the built-in defaults give height 24 and bold from the spot itself, and
  // colour 2 from the default 528, since the spot's colour field is 0.
  s.height = pick(bits(fontBits, 0, 0xFF), bits(defaults.font, 0, 0xFF));
  int ownColor = bits(fontBits, 8, 7);
  s.color = pick(ownColor, bits(defaults.font, 8, 7));
  // A colour of the spot's own replaces all three. Otherwise the value colours come from separate
  // bytes: 259 (0x103) gives 1 for card values and 3 for the blackboard.
  s.cardValuesColor = pick(ownColor, bits(defaults.valueColors, 8, 0xFF));
  s.blackboardValuesColor = pick(ownColor, bits(defaults.valueColors, 0, 0xFF));
  // These three are or-ed, so a spot can add them but cannot switch off one that the defaults set.
  s.bold = bits(fontBits, 11, 1) || bits(defaults.font, 11, 1);
  s.italic = bits(fontBits, 12, 1) || bits(defaults.font, 12, 1);
  s.underline = bits(fontBits, 13, 1) || bits(defaults.font, 13, 1);
  s.alignment = pick(bits(layoutBits, 0, 3), bits(defaults.layout, 0, 3));
  s.multipleValues =
      static_cast<MultipleValues>(pick(bits(layoutBits, 2, 3), bits(defaults.layout, 2, 3)));
  s.overflow = static_cast<Overflow>(pick(bits(layoutBits, 4, 3), bits(defaults.layout, 4, 3)));
  return s;
}

std::string resolveSpotText(const Dataset& ds, std::int32_t obj, std::string_view text,
                            const EffectiveTextStyle& style, bool singleEdit, int& colorIndex) {
  colorIndex = style.color;
  if (text.empty() || (text[0] != '!' && text[0] != '?'))
    return std::string(text.substr(0, kMaxCardText));
  std::string resolved;
  if (text[0] == '!') {
    colorIndex = style.cardValuesColor;
    if (obj > 0) resolved = cardValues(ds, obj, text.substr(1), style.multipleValues);
  } else {
    colorIndex = style.blackboardValuesColor;
    resolved = blackboardValues(ds, text.substr(1), style.multipleValues);
  }
  // The colour index is already chosen here, so a reference shown as itself still appears in the
  // value colour.
  if (resolved.empty() && singleEdit) return std::string(text.substr(0, kMaxCardText));
  // The joiner stays below the limit by itself; this cut is for pseudo texts, which do not pass
  // through it.
  if (resolved.size() > kMaxCardText) resolved.resize(kMaxCardText);
  return resolved;
}

std::string shownSpotText(const Dataset& ds, std::int32_t obj, const HotSpot& spot,
                          const TextDefaults& defaults) {
  EffectiveTextStyle style = effectiveTextStyle(spot.textStyle1, spot.textStyle2, defaults);
  int colorIndex = 0;
  std::string text = resolveSpotText(ds, obj, heapString(ds, spot.text), style, false, colorIndex);
  std::replace(text.begin(), text.end(), kVerticalTab, '\n');
  return text;
}

void drawSpotText(Canvas& canvas, const Rect& deviceRect, const HotSpot& spot, double zoomRatio,
                  const Dataset& ds, std::int32_t obj, const TextDefaults& defaults,
                  bool singleEdit) {
  EffectiveTextStyle style = effectiveTextStyle(spot.textStyle1, spot.textStyle2, defaults);
  double scaled = style.height * zoomRatio;
  // The fraction is dropped, not rounded: height 15 at ratio 1.5 gives 22.
  int h = scaled > kMaxScaledHeight ? kMaxScaledHeight : static_cast<int>(std::trunc(scaled));
  if (spot.text == 0) return;

  Rect r{std::min(deviceRect.left, deviceRect.right), std::min(deviceRect.top, deviceRect.bottom),
         std::max(deviceRect.left, deviceRect.right), std::max(deviceRect.top, deviceRect.bottom)};
  Rect box{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  // The aligned side is indented by a further third of the font height: at h 24 the text starts 10
  // pixels in instead of 2.
  if (style.alignment == 1) box.left = r.left + h / 3 + 2;
  if (style.alignment == 3) box.right = r.right - h / 3 - 2;

  int colorIndex = style.color;
  std::string text = resolveSpotText(ds, obj, heapString(ds, spot.text), style, singleEdit, colorIndex);
  std::replace(text.begin(), text.end(), kVerticalTab, '\n');

  canvas.save();
  Font font;
  font.height = h;
  font.weight = style.bold ? 750 : 400;
  font.italic = style.italic;
  font.underline = style.underline;
  font.pitchAndFamily = kVariablePitch | kFamilySwiss;
  canvas.selectFont(font);
  // The default value colours are a full byte wide, so an index can exceed the eight table entries
  // before this clamp.
  Color ink = kColors[static_cast<std::size_t>(std::clamp(colorIndex, 0, kCardTextColorCount - 1))].rgb;
  canvas.setTextColor(ink);
  canvas.setBackgroundMode(BackgroundMode::Transparent);

  TextBoxFlags flags;
  flags.align = style.alignment == 2   ? HorizontalAlign::Center
                : style.alignment == 3 ? HorizontalAlign::Right
                                       : HorizontalAlign::Left;
  flags.wordBreak = true;
  flags.verticalCenter = true;
  flags.externalLeading = true;
  // Must follow selectFont, since the measured width depends on the font.
  bool singleLine = text.find('\n') == std::string::npos &&
                    canvas.textExtent(text).cx <= box.right - box.left;
  flags.singleLine = singleLine;
  drawTextInBox(canvas, box, text, flags);

  if (style.overflow == Overflow::Indicate && !singleLine) {
    TextBoxFlags measure = flags;
    measure.calculateOnly = true;
    int needed = drawTextInBox(canvas, box, text, measure);
    // Up to 3 pixels of overrun are tolerated: in a box 40 high, 43 needed gives no mark and 44
    // does. The mark comes after the text because it is painted over its last h pixels, white on
    // the text's own colour.
    if (box.top + needed > box.bottom + 3) {
      canvas.setBackgroundMode(BackgroundMode::Opaque);
      canvas.setBackgroundColor(ink);
      canvas.setTextColor(kWhite);
      TextBoxFlags mark;
      mark.align = HorizontalAlign::Right;
      mark.singleLine = true;
      drawTextInBox(canvas, {box.left, box.bottom - h, box.right, box.bottom}, "--", mark);
    }
  }
  canvas.restore();
}

}  // namespace kenmo
