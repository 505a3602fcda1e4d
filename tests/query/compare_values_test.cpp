/*
 * Runs compareValues over a table of stored texts and query values, and checks the number it
 * gives. The query side may carry a kind in its text, put there by tagValue, while the stored side
 * is plain text throughout. Where patternPrefix finds a prefix in the query, startsWithValue is
 * asked the same question, so the two ways of matching have to agree.
 */
#include "query/compare_values.h"

#include <gtest/gtest.h>

#include "query/query_selections.h"

namespace kenmo {
namespace {

std::string integer(std::string_view t) {
  return tagValue(ValueTag::Integer, t);
}
std::string date(std::string_view t) {
  return tagValue(ValueTag::Date, t);
}
std::string real(std::string_view t) {
  return tagValue(ValueTag::Real, t);
}

// The meaning of expected depends on the query. For a tagged or plain query it is the order of
// stored against query: -1, 0 or 1. For an untagged pattern it is 1 for a match and 0 for a miss.
struct CompareCase {
  const char* name;
  std::string stored;
  std::string query;
  bool caseSensitive;
  int expected;
};

class CompareValuesCases : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareValuesCases, GivesTheResultOfItsKind) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(compareValues(c.stored, c.query, c.caseSensitive), c.expected)
      << c.stored << " vs " << c.query;
  // The prefix match that LIKE uses on a name's values must agree with the comparison.
  if (auto prefix = patternPrefix(c.query)) {
    EXPECT_EQ(startsWithValue(c.stored, *prefix, c.caseSensitive), c.expected == 1);
  }
}

// Integers at the extremes lie 4000000000 apart, more than 32 bits can hold, so subtracting them
// to find the order would fail. Two-digit years compare as they stand, which puts 99 above 00.
// Only the outer percent of a pattern is special: k%% looks for the prefix "k%", which k%x has and
// kx lacks. The name field becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CompareValues, CompareValuesCases,
    ::testing::Values(
        CompareCase{"integer_ten_above_nine", "10", integer("9"), true, 1},
        CompareCase{"real_text_reads_as_integer", "9.5", integer("9"), true, 0},
        CompareCase{"text_reads_as_zero", "abc", integer("9"), true, -1},
        CompareCase{"integer_leading_zeros", "12", integer("0012"), true, 0},
        CompareCase{"integer_blanks_and_sign", "  -7x", integer("-6"), true, -1},
        CompareCase{"integer_extremes_do_not_overflow", "2000000000", integer("-2000000000"), true,
                    1},
        CompareCase{"real_order", "9.5", real("10.25"), true, -1},
        CompareCase{"real_reads_prefix", "1e1x", real("10"), true, 0},
        CompareCase{"date_by_year_first", "31-12-94", date("01-01-95"), true, -1},
        CompareCase{"date_from_fixed_positions", "1994-12-31", date("01-01-95"), true, -1},
        CompareCase{"date_year_not_widened", "01-01-99", date("01-01-00"), true, 1},
        CompareCase{"date_separators_ignored", "15x06x95", date("15-06-95"), true, 0},
        CompareCase{"date_short_text", "5", date("05-00-00"), true, 0},
        CompareCase{"plain_bytes", "red", "reda", true, -1},
        CompareCase{"plain_high_bytes_unsigned", "\xe9", "z", true, 1},
        CompareCase{"plain_case_sensitive", "Red", "red", true, -1},
        CompareCase{"plain_case_ignored", "Red", "RED", false, 0},
        CompareCase{"pattern_percent_alone", "", "%", true, 1},
        CompareCase{"pattern_prefix", "reddish", "red%", true, 1},
        CompareCase{"pattern_prefix_miss", "dark red", "red%", true, 0},
        CompareCase{"pattern_suffix", "dark red", "%red", true, 1},
        CompareCase{"pattern_contains_exact", "red", "%red%", true, 1},
        CompareCase{"pattern_contains", "a red b", "%red%", true, 1},
        CompareCase{"pattern_shorter_than_core", "re", "%red%", true, 0},
        CompareCase{"pattern_inner_percent_is_plain", "a%b", "a%b%", true, 1},
        CompareCase{"pattern_case_ignored", "REDdish", "red%", false, 1},
        CompareCase{"pattern_case_sensitive", "REDdish", "red%", true, 0},
        CompareCase{"pattern_prefix_shorter", "re", "red%", true, 0},
        CompareCase{"pattern_prefix_case_ignored_both", "rEd", "ReD%", false, 1},
        CompareCase{"pattern_two_trailing_percents", "k%x", "k%%", true, 1},
        CompareCase{"pattern_two_trailing_percents_miss", "kx", "k%%", true, 0},
        CompareCase{"pattern_tagged_is_compared_by_kind", "5", integer("4%"), true, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kenmo
