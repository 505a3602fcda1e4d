/*
 * Checks how value texts are sorted into kinds and how two values are put in order. Tables of
 * cases pin the kind each text gets and whether a new value goes before an existing one. Two
 * sweeps over pairs of texts then hold the 32-bit heads to the full comparisons, because a head
 * can only settle an order when the two heads differ. The last test pins what the number and date
 * readers make of blanks, signs and trailing letters.
 */
#include "store/value_order.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

// The texts sit on the borders between kinds. A dot needs a digit after it, so "-.5" is a real and
// "5." is text; a date needs its dashes in the third and sixth places, so "1-02-96" is text.
TEST(ValueOrder, KindsOfValueTexts) {
  const struct {
    const char* name;
    const char* text;
    ValueKind kind;
  } cases[] = {
      {"integer", "10", kIntegerValue},
      {"negative_integer", "-5", kIntegerValue},
      {"real", "10.5", kRealValue},
      {"negative_real_without_digit", "-.5", kRealValue},
      {"dot_last_is_not_real", "5.", kTextValue},
      {"two_dots", "1.2.3", kTextValue},
      {"date", "01-02-96", kDateValue},
      {"date_first_dash_misplaced", "1-02-96", kTextValue},
      {"date_with_third_dash", "01-02-96-", kTextValue},
      {"minus_inside_number", "12-4", kTextValue},
      {"exponent_is_text", "1e5", kTextValue},
      {"word", "red", kTextValue},
  };
  for (const auto& c : cases) EXPECT_EQ(valueKind(c.text), c.kind) << c.name;
}

// The existing text is read under the kind passed in, so "abc" counts as 0 and 3 does not go
// before it. Ties depend on the kind: an equal number goes before the existing one, an equal date
// or text after it.
TEST(ValueOrder, NewValueGoesBeforeByKind) {
  const struct {
    const char* name;
    const char* newValue;
    const char* existing;
    int kind;
    bool before;
  } cases[] = {
      {"numbers_not_text", "9", "10", kIntegerValue, true},
      {"equal_numbers_go_first", "10", "10.0", kIntegerValue, true},
      {"real_after_smaller", "10.5", "10", kRealValue, false},
      {"text_existing_reads_as_zero", "3", "abc", kIntegerValue, false},
      {"date_by_year_first", "15-01-95", "01-02-96", kDateValue, true},
      {"date_by_month_then_day", "02-03-96", "01-03-96", kDateValue, false},
      {"same_date_goes_after", "01-03-96", "01-03-96", kDateValue, false},
      {"text_ignores_case", "apple", "Banana", kTextValue, true},
      {"text_equal_goes_after", "Red", "red", kTextValue, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valueGoesBefore(c.newValue, c.existing, c.kind), c.before) << c.name;
  }
}

// Differing heads must order two texts as the whole comparison does, or a binary search over
// heads would file a value in the wrong place.
TEST(ValueOrder, DifferingHeadsOrderTextsAsTheComparisonDoes) {
  // "[" and "_x" begin with characters that lie between the upper and lower case letters, so they
  // show whether both sides fold case the same way; the bytes above 127 show whether both rank
  // them alike.
  const char* texts[] = {"",     "a",      "A",     "ab",     "aB",    "abc",     "abcd",
                         "abcde", "abcD",  "Abce",  "[",      "_x",    "\xc9t\xe9", "\xe9",
                         "9",     "10",    "Zebra", "zebra1", "p2654", "P26544",  "~"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      const std::uint32_t ha = foldedHead(a);
      const std::uint32_t hb = foldedHead(b);
      // Equal heads leave the order open, so there is nothing to compare.
      if (ha == hb) continue;
      EXPECT_EQ(ha < hb, compareIgnoringCase(a, b) < 0) << '"' << a << "\" vs \"" << b << '"';
    }
  }
  // These share four letters apart from case and differ from the fifth on, which must not show in
  // the head.
  EXPECT_EQ(foldedHead("ABCDEF"), foldedHead("abcdxyz"));
}

TEST(ValueOrder, DifferingNumberHeadsOrderNumbersAsTheirValuesDo) {
  // 16777216 is 2^24, and a 32-bit float cannot tell it from 16777217.
  const char* texts[] = {"0",    "-0",       "0.0",  "-0.0", "1",        "-1",
                         "9",    "10",       "10.5", "-2.5", "16777217", "16777216",
                         "1.25", "1.250001", "-999", "abc",  "99999999999999999999999999999999999999999"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      const std::uint32_t ha = numberHead(a);
      const std::uint32_t hb = numberHead(b);
      if (ha == hb) continue;
      EXPECT_EQ(ha < hb, readDecimalReal(a) < readDecimalReal(b)) << a << " vs " << b;
    }
  }
  // Minus zero has its own sign bit but the same value, so a differing head would sort one zero
  // before the other.
  EXPECT_EQ(numberHead("-0"), numberHead("0"));
}

TEST(ValueOrder, ReadsNumbersAndDatesLikeTheCLibrary) {
  // Reading stops at the first character that cannot continue the number, here the "k".
  EXPECT_DOUBLE_EQ(readDecimalReal("  +2.5kg"), 2.5);
  // The reader takes an exponent, although valueKind classes "1e5" as text.
  EXPECT_DOUBLE_EQ(readDecimalReal("-1e2"), -100);
  EXPECT_DOUBLE_EQ(readDecimalReal("x"), 0);
  const DateValue d = readDate(" 5-12-07");
  EXPECT_EQ(d.day, 5u);
  EXPECT_EQ(d.month, 12u);
  EXPECT_EQ(d.year, 7u);
  EXPECT_EQ(readDate("ab").year, 0u);
}

}  // namespace
}  // namespace kenmo
