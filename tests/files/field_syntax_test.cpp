/*
 * Checks the comma-separated field syntax in both directions: FieldCursor takes a line apart,
 * fieldNumber turns a field into an integer, and quotedField writes a field so that the cursor
 * reads it back unchanged. A cursor reports an overlong field as a message to its host, which the
 * scripted host records for the tests. The separator count is tested on raw bytes, apart from the
 * cursor.
 */
#include "files/field_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/separator_count.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> fields;
};

// Asks hasMore() before each next(), because next() returns an empty string both for an empty
// field and past the end.
std::vector<std::string> split(const std::string& line, testing::ScriptedHost& host) {
  FieldCursor cursor(line, host);
  std::vector<std::string> out;
  while (cursor.hasMore()) out.push_back(cursor.next());
  return out;
}

TEST(FieldCursor, SplitsFieldsByTheRules) {
  // The character after a closing quote is consumed whatever it is, which is why "a";b splits at
  // the semicolon. A quote that is never closed, or closed at once, is ordinary text and stays in
  // the field. An empty field survives between two commas but not after the last one, so a,b, and
  // a,b read the same.
  const SplitCase cases[] = {
      {"plain_commas", "a,b,c", {"a", "b", "c"}},
      {"blanks_after_separator_skipped", "a,  \tb,c", {"a", "b", "c"}},
      {"trailing_blanks_removed", "a  ,b \t", {"a", "b"}},
      {"quoted_field_keeps_comma", "\"Size, outer\",12", {"Size, outer", "12"}},
      {"char_after_closing_quote_is_separator", "\"a\";b", {"a", "b"}},
      {"empty_quotes_are_not_quoting", "\"\",b", {"\"\"", "b"}},
      {"unclosed_quote_runs_to_comma", "\"ab,c", {"\"ab", "c"}},
      {"quoted_keeps_trailing_blanks", "\"a \",b", {"a ", "b"}},
      {"empty_middle_field", "a,,b", {"a", "", "b"}},
      {"trailing_comma_gives_no_field", "a,b,", {"a", "b"}},
  };
  for (const SplitCase& c : cases) {
    // A new host for each case, so a message can only come from the line under test.
    testing::ScriptedHost host;
    EXPECT_EQ(split(c.line, host), c.fields) << c.name;
    EXPECT_TRUE(host.messages.empty()) << c.name;
  }
}

TEST(FieldCursor, RestKeepsCommasAndTrims) {
  testing::ScriptedHost host;
  FieldCursor cursor("5, 0,257,PLOT.HPG,  Gear, large  ", host);
  EXPECT_EQ(cursor.next(), "5");
  EXPECT_EQ(cursor.next(), "0");
  EXPECT_EQ(cursor.next(), "257");
  EXPECT_EQ(cursor.next(), "PLOT.HPG");
  // rest() takes everything left as one field: the comma inside stays, and the blanks at both ends
  // go.
  EXPECT_EQ(cursor.rest(), "Gear, large");
  EXPECT_FALSE(cursor.hasMore());
  EXPECT_EQ(cursor.next(), "");
}

TEST(FieldCursor, CutsAFieldOf899CharactersWithMessage44) {
  testing::ScriptedHost host;
  std::string exact(899, 'x');
  // Nothing is lost at exactly 899 characters, yet the message is sent; 898 is the longest field
  // that passes quietly. The field after it is still read normally.
  EXPECT_EQ(split(exact + ",b", host), (std::vector<std::string>{exact, "b"}));
  EXPECT_EQ(host.messages, std::vector<int>{44});

  host.messages.clear();
  EXPECT_EQ(split(std::string(898, 'y'), host), std::vector<std::string>{std::string(898, 'y')});
  EXPECT_TRUE(host.messages.empty());

  // A single message shows that the surplus is not read as another field: the remaining 1101
  // characters would themselves reach the limit and send a second one.
  EXPECT_EQ(split(std::string(2000, 'z'), host)[0].size(), 899u);
  EXPECT_EQ(host.messages, std::vector<int>{44});
}

TEST(FieldNumber, ReadsLikeAtoi) {
  struct Case {
    const char* name;
    const char* text;
    std::int32_t value;
  };
  // Out-of-range numbers stop at the nearest 32-bit limit instead of wrapping, and 40000 must not
  // turn into the 16-bit value -25536. The lowest value is written as a subtraction because
  // 2147483648 on its own does not fit an int.
  const Case cases[] = {
      {"plain", "42", 42},
      {"leading_blanks", "  \t7", 7},
      {"plus_sign_of_continuation", "+12", 12},
      {"minus", "-999", -999},
      {"stops_at_non_digit", "12ab", 12},
      {"unreadable_is_zero", "abc", 0},
      {"empty_is_zero", "", 0},
      {"two_signs_unreadable", "+-3", 0},
      {"above_16_bits_whole", "40000", 40000},
      {"saturates_high", "99999999999999999999", 2147483647},
      {"saturates_low", "-99999999999999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(fieldNumber(c.text), c.value) << c.name;
}

TEST(QuotedField, QuotesOnlyWhatWouldReadBackDifferently) {
  struct Case {
    const char* name;
    const char* field;
    const char* written;
  };
  // Quotes protect a field whose start would be taken for something else, or whose comma or
  // leading blank would be lost. An empty field must stay bare, because the cursor reads two
  // adjacent quotes as two literal characters.
  const Case cases[] = {
      {"plain_unquoted", "Colour", "Colour"},
      {"comma_quoted", "Size, outer", "\"Size, outer\""},
      {"leading_plus_quoted", "+5V", "\"+5V\""},
      {"leading_hash_quoted", "#1", "\"#1\""},
      {"section_end_lookalike_quoted", "-9.5", "\"-9.5\""},
      {"other_negative_unquoted", "-5", "-5"},
      {"leading_blank_quoted", " a", "\" a\""},
      {"empty_unquoted", "", ""},
  };
  testing::ScriptedHost host;
  for (const Case& c : cases) {
    EXPECT_EQ(quotedField(c.field), c.written) << c.name;
    // Whatever is written reads back as the field itself.
    std::string line = quotedField(c.field) + ",x";
    // The extra ,x gives the field a separator to end at; without it the empty field would make an
    // empty line with nothing to read.
    FieldCursor cursor(line, host);
    EXPECT_EQ(cursor.next(), c.field) << c.name;
  }
}

// Counted in runs of 128 bytes: runs made only of separators, and the bytes past the last run.
TEST(FieldSeparators, CountsEveryCommaAndLineEnd) {
  auto count = [](const std::string& text) {
    return fieldSeparators({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  };
  EXPECT_EQ(count(""), 0);
  // The line end counts once, through its \n; the \r adds nothing.
  EXPECT_EQ(count("a,b\r\nc"), 2);
  EXPECT_EQ(count(std::string(128, ',')), 128);
  // Two full runs of 128 and 44 bytes beyond them, so both ways of counting contribute.
  EXPECT_EQ(count(std::string(300, '\n')), 300);
  // Separators sit at both sides of a run boundary: offset 127 ends the first run, 128 starts the
  // second, and 255 ends it.
  EXPECT_EQ(count(std::string(127, 'x') + ",\n" + std::string(126, 'y') + ","), 3);
}

}  // namespace
}  // namespace kenmo
