/*
 * Checks how the query scanner cuts a text into tokens. The scan helper pulls tokens until End and
 * writes them as one line, which each case compares with the line it expects. Tokens that carry
 * text show it after their kind, so a case covers both where a token ends and what text it keeps.
 */
#include "query/query_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kenmo {
namespace {

using K = QueryTokenKind;

// The kind is the index, so these names must follow the order of QueryTokenKind; a kind added to
// the enum needs its name at the same place here.
std::string kindName(K k) {
  static const char* const kNames[] = {"End", "(",   ")",    "lone\"", "!",       "=",    "?",
                                       "<>",  ">",   "<",    ">=",     "<=",      "LIKE", "AND",
                                       "OR",  "NOT", "NAME", "REAL",   "INTEGER", "DATE", "STRING"};
  return kNames[static_cast<int>(k)];
}

// Every token up to End as "KIND:text" (operators and keywords as their kind alone).
std::string scan(std::string_view text) {
  QueryScanner scanner(text);
  std::string out;
  for (QueryToken t = scanner.next(); t.kind != K::End; t = scanner.next()) {
    if (!out.empty()) out += ' ';
    out += kindName(t.kind);
    // Relies on Name and the kinds after it (reals, integers, dates, strings) being the last in
    // the enum, as these are the ones with text worth showing.
    if (t.kind >= K::Name) out += ":" + std::string(t.text);
  }
  return out;
}

// The text is a std::string rather than a char pointer so that a case can hold a NUL byte.
struct ScanCase {
  const char* name;
  std::string text;
  const char* tokens;
};

class QueryScannerCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(QueryScannerCases, ScansAsTheLanguageSays) {
  EXPECT_EQ(scan(GetParam().text), GetParam().tokens) << GetParam().text;
}

// The longest match wins: 12-05-95 is one date rather than an integer and a rest, and in <<>> the
// first < stands alone because << is no operator, after which <> is taken whole. A date cannot
// start with a minus, so -12-3 gives two integers. The literal with \xe9 is split in two because
// the hex escape would otherwise take in the c and d that follow, and the NUL case passes its
// length of 3 because the text would otherwise end after a.
INSTANTIATE_TEST_SUITE_P(
    QueryScanner, QueryScannerCases,
    ::testing::Values(
        ScanCase{"blanks_do_not_matter", "Colour=red", "NAME:Colour = NAME:red"},
        ScanCase{"digits_then_letters_split", "12AB", "INTEGER:12 NAME:AB"},
        ScanCase{"minus_starts_each_integer", "-12-3", "INTEGER:-12 INTEGER:-3"},
        ScanCase{"leading_dot_is_skipped", ".5", "INTEGER:5"},
        ScanCase{"mixed_case_keyword_is_a_name", "Like And Or Not",
                 "NAME:Like NAME:And NAME:Or NAME:Not"},
        ScanCase{"keywords_in_one_case", "LIKE like AND and OR or NOT not & /",
                 "LIKE LIKE AND AND OR OR NOT NOT AND OR"},
        ScanCase{"name_beginning_with_keyword", "ANDREW order notes",
                 "NAME:ANDREW NAME:order NAME:notes"},
        ScanCase{"integer_wins_tie_with_date", "12", "INTEGER:12"},
        ScanCase{"reals", "12.5 12. -5.5", "REAL:12.5 REAL:12. REAL:-5.5"},
        ScanCase{"dates", "12-05-95 5-3", "DATE:12-05-95 DATE:5-3"},
        ScanCase{"name_characters", "_a'b.c-d9", "NAME:_a'b.c-d9"},
        ScanCase{"two_character_operators", "<><=>=<>", "<> <= >= <>"},
        ScanCase{"operators_split_longest_first", "<<>>", "< <> >"},
        ScanCase{"string_keeps_blanks_and_line_feeds", "\"a b\n#c\"", "STRING:a b\n#c"},
        ScanCase{"empty_string", "\"\"", "STRING:"},
        ScanCase{"unclosed_quote_is_lone", "LIKE \"abc", "LIKE lone\" NAME:abc"},
        ScanCase{"comment_runs_to_line_end", "a # b = c\n= d", "NAME:a = NAME:d"},
        ScanCase{"other_characters_skipped", "a = 1 $ OR b;,%\r", "NAME:a = INTEGER:1 OR NAME:b"},
        ScanCase{"lone_minus_skipped", "- 5", "INTEGER:5"},
        ScanCase{"high_bytes_skipped_outside_strings",
                 "ab\xe9"
                 "cd \"\xa2\"",
                 "NAME:ab NAME:cd STRING:\xa2"},
        ScanCase{"nul_byte_skipped", std::string("a\0b", 3), "NAME:a NAME:b"},
        ScanCase{"markers", "!!x = ?y", "! ! NAME:x = ? NAME:y"}),
    [](const auto& info) { return info.param.name; });

// A caller may ask again after End without reading past the text.
TEST(QueryScanner, KeepsReturningEndAtTheEnd) {
  QueryScanner scanner("  # only a comment");
  EXPECT_EQ(scanner.next().kind, K::End);
  EXPECT_EQ(scanner.next().kind, K::End);
}

}  // namespace
}  // namespace kenmo
