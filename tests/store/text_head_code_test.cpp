#include "store/text_head_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/value_order.h"

namespace kenmo {
namespace {

// Wherever two coded heads differ they must order the texts as the comparison does, or a search
// over heads would file a value in the wrong place; this holds for every width of the ranks.
TEST(TextHeadCode, DifferingHeadsOrderTextsAsTheComparisonDoes) {
  const std::vector<std::vector<const char*>> sets = {
      {"P2654435762", "P2654435763", "p265", "P2", "P26544357620", "P3", "P1999999999"},
      {"Supplier 1526", "supplier 152", "Supplier 1527", "Category 9", "category 10", "~x"},
      {"a", "A", "ab", "aB", "abc", "[", "_x", "\xc9t\xe9", "\xe9", "9", "10", "Zebra",
       "zebra1", "!", "a b", "a\x7f", "a\x01"},
  };
  for (const auto& texts : sets) {
    TextHeadCode code;
    for (const char* t : texts) code.add(t, 0);
    for (const char* a : texts) {
      ASSERT_TRUE(code.covers(a)) << a;
      for (const char* b : texts) {
        const std::uint32_t ha = code.head(a);
        const std::uint32_t hb = code.head(b);
        if (ha == hb) continue;
        EXPECT_EQ(ha < hb, compareIgnoringCase(a, b) < 0) << '"' << a << "\" vs \"" << b << '"';
      }
    }
  }
}

TEST(TextHeadCode, FewBytesPackMoreCharactersAndALongListTakesPlainBytes) {
  TextHeadCode digits;
  digits.add("P0123456789", 0);
  // Eleven ranks take four bits: the first eight characters decide.
  EXPECT_NE(digits.head("P2654435"), digits.head("P2654436"));
  EXPECT_EQ(digits.head("P26544350"), digits.head("P26544359"));

  TextHeadCode late;
  late.add("0123456789", 0);
  EXPECT_FALSE(late.covers("x1"));
  late.add("x1", TextHeadCode::kRankedValuesLimit);
  EXPECT_TRUE(late.covers("anything at all"));
  EXPECT_EQ(late.head("Abcdef"), foldedHead("abcd"));
}

}  // namespace
}  // namespace kenmo
