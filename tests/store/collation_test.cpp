/*
 * Checks the order in which texts are sorted, and the 64-bit prefixes that can decide it without
 * comparing whole texts. Letters are compared without case first, and case only breaks a tie.
 * Different prefixes must agree with both the case-sensitive and the case-blind order, while equal
 * ones decide nothing for long texts.
 */
#include "store/collation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kenmo {
namespace {

struct OrderCase {
  const char* name;
  const char* a;
  const char* b;
  int expected;
};

TEST(Collation, OrdersStringsCaseSensitivelyWithLettersFoldedFirst) {
  // In "ab" against "Aa" the second letters decide, so the capital does not matter. In "aBc"
  // against "Abc" the letters tie, and the small a in front wins.
  const OrderCase cases[] = {
      {"equal", "Name", "Name", 0},
      {"prefix_first", "abc", "abcd", -1},
      {"letters_fold_before_case", "apple", "Banana", -1},
      {"small_letter_before_capital", "a", "A", -1},
      {"first_case_difference_decides", "aBc", "Abc", -1},
      {"case_tie_is_broken_after_the_letters", "ab", "Aa", 1},
      {"punctuation_before_digits", "_x", "1", -1},
      {"digits_before_letters", "9", "a", -1},
      {"symbol_after_z_still_before_digits", "~", "0", -1},
      {"high_bytes_after_letters", "\xA2", "z", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(collate(c.a, c.b), c.expected) << c.name;
    // Swapping the arguments must flip the sign, as a sort relies on it.
    EXPECT_EQ(collate(c.b, c.a), -c.expected) << c.name;
  }
}

TEST(Collation, EqualityIgnoringCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(collateEqualIgnoringCase("Colour", "cOLOUR"));
  EXPECT_FALSE(collateEqualIgnoringCase("Colour", "Colours"));
  EXPECT_FALSE(collateEqualIgnoringCase("\xE9", "\xC9"));
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

// Where two prefixes differ they give both orders; equal prefixes leave the order to the texts.
TEST(Collation, PrefixesOrderAsTheTextsWhereTheyDiffer) {
  std::mt19937 random(11);
  const std::string alphabet = "aAbB09_ ~\x01\xE9\xC9";
  std::vector<std::string> texts = {"", "a", "A", "ab", "abcdefgh", "abcdefghi", "ABCDEFGHI",
                                    "abcdefgH", "P0000000001", "P0000000002", "\xFF"};
  for (int i = 0; i < 300; ++i) {
    std::string t;
    // Lengths run from 0 to 11, so texts fall on both sides of the eight-character limit used
    // below.
    for (unsigned n = random() % 12; n > 0; --n) t += alphabet[random() % alphabet.size()];
    texts.push_back(t);
  }
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const std::uint64_t pa = collationPrefix(a);
      const std::uint64_t pb = collationPrefix(b);
      if (pa == pb) {
        // Longer texts may differ only after the part the prefix covers, so a tie says something
        // only when both have at most eight characters.
        if (a.size() <= 8 && b.size() <= 8) {
          EXPECT_EQ(collateIgnoringCase(a, b), 0) << a << " " << b;
        }
        continue;
      }
      const int expected = pa < pb ? -1 : 1;
      ASSERT_EQ(sign(collate(a, b)), expected) << a << " " << b;
      ASSERT_EQ(sign(collateIgnoringCase(a, b)), expected) << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace kenmo
