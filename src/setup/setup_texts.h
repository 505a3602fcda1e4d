// The loader's nine texts: the string-table defaults, their replacements from SETUPINF.INF, and
// the splash colours and brush that texts 6, 7 and 9 hold as numbers.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo::setup {

enum TextNumber {
  kSplashText = 1,
  kErrorCaption = 2,
  kCannotFind = 3,
  kCannotStart = 4,
  kNoSpace = 5,
  kTextColour = 6,
  kBackgroundColour = 7,
  kRunFromTemp = 8,
  kBrushNumber = 9,
};

inline constexpr std::size_t kTextCount = 9;
inline constexpr std::size_t kMaxTextLength = 40;
inline constexpr std::size_t kMaxUserFileList = 222;

class SetupTexts {
 public:
  // The string-table defaults.
  SetupTexts();
  const std::string& operator[](int number) const { return texts_[index(number)]; }
  void set(int number, std::string text) { texts_[index(number)] = std::move(text); }

 private:
  static std::size_t index(int number) {
    assert(number >= 1 && number <= static_cast<int>(kTextCount));
    return static_cast<std::size_t>(number - 1);
  }
  std::array<std::string, kTextCount> texts_;
};

// What SETUPINF.INF contributes: texts "#1" to "#9" of section "SETUP" (each cut to
// kMaxTextLength characters; empty or missing keeps the default) and the "$TEMPDIR" list of
// section "USER-FILES" (cut to kMaxUserFileList characters, then split).
struct SetupSettings {
  SetupTexts texts;
  std::vector<std::string> userFiles;
};
SetupSettings settingsFromProfile(std::optional<std::string_view> content);
// The settings from SETUPINF.INF in `sourceDirectory` (found in any case); the defaults and no
// user files when there is none.
SetupSettings readSetupInf(const std::string& sourceDirectory);

// A text read as an integer once trailing spaces are gone: decimal with an optional '-', or
// hexadecimal after '$'; it must fit in 32 bits. nullopt for anything else.
std::optional<std::int32_t> parseTextNumber(std::string_view text);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// How the splash looks: text colour 6 and background colour 7 (COLORREF numbers 0x00bbggrr,
// default 0x00FFFF00 and 0), painted over the stock brush of text 9 (0 white, 1 light grey,
// 2 grey, 3 dark grey, 4 black; anything else 4).
struct SplashStyle {
  Rgb text;
  Rgb background;
  Rgb brush;
};
SplashStyle splashStyle(const SetupTexts& texts);

}  // namespace kenmo::setup
