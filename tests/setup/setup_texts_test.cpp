#include "setup/setup_texts.h"

#include <gtest/gtest.h>

#include "test_dir.h"

namespace kenmo::setup {
namespace {

TEST(SetupTexts, ProfileReplacesOnlyTheTextsItSets) {
  SetupSettings s = settingsFromProfile(
      "[SETUP]\n#2=Setup problem\n#3=\n#5=This replacement is longer than forty characters\n"
      "[USER-FILES]\n$TEMPDIR=*.dat;readme.txt\n");
  EXPECT_EQ(s.texts[kErrorCaption], "Setup problem");
  EXPECT_EQ(s.texts[kCannotFind], "I cannot find ");  // empty keeps the default
  EXPECT_EQ(s.texts[kNoSpace], "This replacement is longer than forty ch");
  EXPECT_EQ(s.texts[kSplashText], "Initializing Install ...");
  EXPECT_EQ(s.texts[kRunFromTemp], "I cannot run from the TEMP directory!");
  EXPECT_EQ(s.userFiles, (std::vector<std::string>{"*.DAT", "README.TXT"}));

  SetupSettings none = settingsFromProfile(std::nullopt);
  EXPECT_EQ(none.texts[kCannotStart], "I cannot initialize the Installer.");
  EXPECT_TRUE(none.userFiles.empty());
}

TEST(SetupTexts, FindsTheInfInAnyCase) {
  testing::TestDir dir;
  dir.write("setupinf.inf", "[setup]\n#1=Hello\n");
  EXPECT_EQ(readSetupInf(dir.path()).texts[kSplashText], "Hello");
}

TEST(ParseTextNumber, ReadsDecimalAndDollarHex) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"dollar_hex", "$00FFFF00", 0x00FFFF00},
      {"lower_case_hex", "$ff", 255},
      {"decimal", "4", 4},
      {"negative", "-3", -3},
      {"trailing_spaces_removed", "2   ", 2},
      {"full_32_bit_hex", "$FFFFFFFF", -1},
      {"hex_too_long", "$100000000", std::nullopt},
      {"decimal_overflow", "2147483648", std::nullopt},
      {"most_negative", "-2147483648", INT32_MIN},
      {"leading_space", " 4", std::nullopt},
      {"trailing_text", "4x", std::nullopt},
      {"dollar_alone", "$", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseTextNumber(c.text), c.expected);
  }
}

TEST(SplashStyle, ColoursAndBrushFallBackToDefaults) {
  SetupTexts texts;
  SplashStyle style = splashStyle(texts);
  EXPECT_EQ(style.text, (Rgb{0, 255, 255}));  // 0x00FFFF00 is blue + green
  EXPECT_EQ(style.background, (Rgb{0, 0, 0}));
  EXPECT_EQ(style.brush, (Rgb{0, 0, 0}));

  texts.set(kTextColour, "$000000FF");
  texts.set(kBackgroundColour, "not a number");
  texts.set(kBrushNumber, "1");
  style = splashStyle(texts);
  EXPECT_EQ(style.text, (Rgb{255, 0, 0}));
  EXPECT_EQ(style.background, (Rgb{0, 0, 0}));
  EXPECT_EQ(style.brush, (Rgb{192, 192, 192}));

  for (const char* outOfRange : {"5", "-1", "x"}) {
    texts.set(kBrushNumber, outOfRange);
    EXPECT_EQ(splashStyle(texts).brush, (Rgb{0, 0, 0})) << outOfRange;
  }
}

}  // namespace
}  // namespace kenmo::setup
