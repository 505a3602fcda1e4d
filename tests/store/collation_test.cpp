#include "store/collation.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

struct OrderCase {
  const char* name;
  const char* a;
  const char* b;
  int expected;
};

TEST(Collation, OrdersStringsCaseSensitivelyWithLettersFoldedFirst) {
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
    EXPECT_EQ(collate(c.b, c.a), -c.expected) << c.name;
  }
}

TEST(Collation, EqualityIgnoringCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(collateEqualIgnoringCase("Colour", "cOLOUR"));
  EXPECT_FALSE(collateEqualIgnoringCase("Colour", "Colours"));
  EXPECT_FALSE(collateEqualIgnoringCase("\xE9", "\xC9"));
}

}  // namespace
}  // namespace kenmo
