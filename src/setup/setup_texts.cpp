/*
 * Builds the loader's settings from built-in defaults and an optional profile, then turns three of
 * the texts into colours and a brush. readSetupInf finds and loads the file and hands its content
 * to settingsFromProfile, which starts from the defaults and replaces what the profile supplies.
 * Numbers stay texts until splashStyle parses them, so a malformed one falls back there without
 * affecting the others.
 */
#include "setup/setup_texts.h"

#include "setup/directory_search.h"
#include "setup/name_rules.h"
#include "setup/profile_reader.h"

namespace kenmo::setup {
namespace {

// Entry i holds text i + 1, so the order must follow TextNumber.
constexpr std::array<std::string_view, kTextCount> kDefaults = {
    "Initializing Install ...",
    "Install ERROR",
    "I cannot find ",
    "I cannot initialize the Installer.",
    "Insufficent space on TEMP drive",
    "$00FFFF00",
    "$00000000",
    "I cannot run from the TEMP directory!",
    "4",
};

// These three repeat the default texts 6, 7 and 9 as numbers, for replacements that do not parse;
// keep both in step.
constexpr std::int32_t kDefaultTextColour = 0x00FFFF00;
constexpr std::int32_t kDefaultBackgroundColour = 0;
constexpr std::int32_t kBlackBrush = 4;

// The stock brushes, indexed by brush number.
constexpr std::array<Rgb, 5> kStockBrushes = {Rgb{255, 255, 255}, Rgb{192, 192, 192},
                                              Rgb{128, 128, 128}, Rgb{64, 64, 64}, Rgb{0, 0, 0}};

int digitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // A letter counts only if the base reaches it: 'A' is 10 in base 16 but -1 in base 10.
  return v < base ? v : -1;
}

// Red is the lowest byte: 0x00FFFF00 gives r 0, g 255, b 255.
Rgb fromColorRef(std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8 & 0xFF),
          static_cast<std::uint8_t>(v >> 16 & 0xFF)};
}

}  // namespace

SetupTexts::SetupTexts() {
  for (std::size_t i = 0; i < kTextCount; ++i) texts_[i] = kDefaults[i];
}

SetupSettings settingsFromProfile(std::optional<std::string_view> content) {
  SetupSettings settings;
  if (!content) return settings;
  if (auto list = profileString(*content, "USER-FILES", "$TEMPDIR", kMaxUserFileList)) {
    settings.userFiles = splitUserFiles(*list);
  }
  for (int n = 1; n <= static_cast<int>(kTextCount); ++n) {
    std::string key = "#" + std::to_string(n);
    auto text = profileString(*content, "SETUP", key, kMaxTextLength);
    if (text && !text->empty()) settings.texts.set(n, std::move(*text));
  }
  return settings;
}

SetupSettings readSetupInf(const std::string& sourceDirectory) {
  std::optional<std::string> content;
  if (auto name = findFile(sourceDirectory, "SETUPINF.INF")) {
    // A file that is found but cannot be read leaves `content` empty, which gives the defaults
    // just as a missing file does.
    content = readProfileFile(joinPath(sourceDirectory, *name));
  }
  return settingsFromProfile(content ? std::optional<std::string_view>(*content) : std::nullopt);
}

std::optional<std::int32_t> parseTextNumber(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int base = 10;
  bool negative = false;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // A blank text, or a '$' or '-' alone, ends here.
  if (text.empty()) return std::nullopt;
  // Hexadecimal may use all 32 bits (a COLORREF); decimal stays within the signed range.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  std::uint64_t value = 0;
  for (char c : text) {
    int d = digitValue(c, base);
    if (d < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // Testing after each digit keeps `value` within 32 bits before the next multiplication, so a
    // long text cannot overflow it.
    if (value > limit) return std::nullopt;
  }
  // Negating in 64 bits admits -2147483648, whose magnitude does not fit a positive 32-bit
  // integer.
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  // The bits are kept, so "$FFFFFFFF" becomes -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

SplashStyle splashStyle(const SetupTexts& texts) {
  SplashStyle style;
  style.text = fromColorRef(parseTextNumber(texts[kTextColour]).value_or(kDefaultTextColour));
  style.background =
      fromColorRef(parseTextNumber(texts[kBackgroundColour]).value_or(kDefaultBackgroundColour));
  std::int32_t brush = parseTextNumber(texts[kBrushNumber]).value_or(kBlackBrush);
  // The number is used as an index next, so "-1" and "7" must both become 4 first.
  if (brush < 0 || brush >= static_cast<std::int32_t>(kStockBrushes.size())) brush = kBlackBrush;
  style.brush = kStockBrushes[static_cast<std::size_t>(brush)];
  return style;
}

}  // namespace kenmo::setup
