#include "setup/profile_reader.h"

#include <gtest/gtest.h>

namespace kenmo::setup {
namespace {

TEST(ProfileString, ReadsLikeTheOldProfileCalls) {
  struct Case {
    const char* name;
    const char* content;
    std::optional<std::string> expected;  // of key "#2" in section "SETUP"
  };
  const Case cases[] = {
      {"plain_key", "[SETUP]\n#2=Setup problem\n", "Setup problem"},
      {"hash_key_is_not_a_comment", "[SETUP]\n#1=one\n#2=two\n", "two"},
      {"names_ignore_case_and_spaces", "[ setup ]\r\n  #2 =  spaced value  \r\n", "spaced value"},
      {"quotes_are_removed", "[SETUP]\n#2=\" quoted \"\n", " quoted "},
      {"single_quotes_too", "[SETUP]\n#2='x'\n", "x"},
      {"unmatched_quote_kept", "[SETUP]\n#2=\"x\n", "\"x"},
      {"comment_lines_skipped", "[SETUP]\n;#2=no\n#2=yes\n", "yes"},
      {"first_key_wins", "[SETUP]\n#2=first\n#2=second\n", "first"},
      {"first_section_wins", "[SETUP]\n#1=x\n[SETUP]\n#2=later\n", std::nullopt},
      {"other_section_ignored", "[OTHER]\n#2=no\n[SETUP]\n", std::nullopt},
      {"key_without_equals_is_empty", "[SETUP]\n#2\n", ""},
      {"no_final_line_end", "[SETUP]\n#2=end", "end"},
      {"missing", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(profileString(c.content, "SETUP", "#2", 40), c.expected);
  }
}

TEST(ProfileString, CutsValuesAtTheLimit) {
  EXPECT_EQ(profileString("[S]\nk=abcdefgh\n", "s", "K", 5), "abcde");
}

}  // namespace
}  // namespace kenmo::setup
