/*
 * Checks that cleanText rewrites a string in place, one byte for one byte, returns whether
 * anything changed, and reports a change to a host if given one.
 */
#include "store/text_cleaning.h"

#include <gtest/gtest.h>

#include "scripted_host.h"

namespace kenmo {
namespace {

TEST(TextCleaning, ReplacesAccentsAndIllegalBytesAndKeepsCurrencySigns) {
  const struct {
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {"o_umlaut_and_sharp_s", "K\xF6\xDF", "Ko#"},
      {"cent_sign_kept", "5\xA2", "5\xA2"},
      {"pound_and_yen_kept", "\xA3\xA5", "\xA3\xA5"},
      {"broken_bar_replaced", "\xA6", "#"},
      {"double_quote", "say \"hi\"", "say #hi#"},
      {"delete_byte", "a\x7F", "a#"},
      {"capital_e_acute", "\xC9t\xE9", "Ete"},
      {"y_diaeresis", "\xFF", "y"},
      {"plain_text_unchanged", "Plain text\\path", "Plain text\\path"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    // The expected result follows from the case itself: true exactly when the two texts differ.
    // Wrapping one side in std::string compares contents, not pointers.
    EXPECT_EQ(cleanText(text), std::string(c.in) != c.out) << c.name;
    EXPECT_EQ(text, c.out) << c.name;
  }
}

TEST(TextCleaning, ReportsMessage94OnlyWhenAskedAndSomethingChanged) {
  testing::ScriptedHost host;
  std::string clean = "fine";
  cleanText(clean, &host);
  std::string dirty = "\xE9\xE8";
  cleanText(dirty, &host);
  std::string quiet = "\xE9";
  cleanText(quiet);
  // The clean text sends nothing, two changed bytes share one message, and the last call has no
  // host to tell.
  EXPECT_EQ(host.messages, std::vector<int>{94});
}

}  // namespace
}  // namespace kenmo
