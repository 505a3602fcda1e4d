#include "setup/name_rules.h"

#include <gtest/gtest.h>

namespace kenmo::setup {
namespace {

TEST(WildcardMatch, FollowsDosPatternsWithoutCase) {
  struct Case {
    const char* name;
    const char* pattern;
    const char* file;
    bool matches;
  };
  const Case cases[] = {
      {"question_mark_is_one_character", "INSTALL.EX?", "INSTALL.EX_", true},
      {"case_is_ignored", "INSTALL.EX?", "install.exe", true},
      {"question_mark_needs_a_character", "INSTALL.EX?", "INSTALL.EX", false},
      {"star_spans_the_name", "*.DAT", "survey.dat", true},
      {"extension_must_end_the_name", "*.DAT", "A.DATA", false},
      {"star_dot_star_takes_names_without_dot", "*.*", "README", true},
      {"name_dot_star_takes_the_bare_name", "README.*", "README", true},
      {"star_in_the_middle", "A*Z.TXT", "ABCZ.TXT", true},
      {"literal_name", "README.TXT", "README.TXT", true},
      {"literal_name_differs", "README.TXT", "README.TX_", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wildcardMatch(c.pattern, c.file), c.matches);
  }
}

TEST(InstallerName, AvoidsTheLoadersOwnName) {
  EXPECT_EQ(installerName("setup"), "INSTALL.EXE");
  EXPECT_EQ(installerName("INSTALL.EXE"), "INSTALL2.EXE");
  EXPECT_EQ(installerName("install.exe"), "INSTALL2.EXE");
  EXPECT_EQ(installerName("INSTALL"), "INSTALL.EXE");
}

TEST(ExpandedName, RestoresTheStoredLastCharacter) {
  struct Case {
    const char* name;
    const char* file;
    bool compressed;
    char lastChar;
    const char* expected;
  };
  const Case cases[] = {
      {"compressed_with_stored_character", "INSTALL.EX_", true, 'E', "INSTALL.EXE"},
      {"lower_case_name_gets_lower_case", "install.ex_", true, 'E', "install.exe"},
      {"upper_case_name_gets_upper_case", "SURVEY.DA_", true, 't', "SURVEY.DAT"},
      {"stored_digit_kept", "DISK.00_", true, '1', "DISK.001"},
      {"no_stored_character_keeps_name", "INSTALL.EX_", true, '\0', "INSTALL.EX_"},
      {"plain_file_keeps_name", "INSTALL.EX_", false, 'E', "INSTALL.EX_"},
      {"name_without_underscore_kept", "DATA.DAT", true, 'X', "DATA.DAT"},
      {"slash_would_make_a_path", "EVIL._", true, '/', "EVIL._"},
      {"dot_dot_would_leave_the_directory", "._", true, '.', "._"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expandedName(c.file, c.compressed, static_cast<std::uint8_t>(c.lastChar)),
              c.expected);
  }
  EXPECT_EQ(compressedName("VUVIDERO.HLP"), "VUVIDERO.HL_");
}

TEST(SplitUserFiles, CutsAndCountsNames) {
  EXPECT_EQ(splitUserFiles("*.dat;README.TXT"), (std::vector<std::string>{"*.DAT", "README.TXT"}));
  EXPECT_EQ(splitUserFiles(" ;; a.txt  b.txt;"), (std::vector<std::string>{"A.TXT", "B.TXT"}));
  EXPECT_EQ(splitUserFiles("VERYLONGNAME.TEXT"), (std::vector<std::string>{"VERYLONGNAME."}));
  std::string many;
  for (int i = 0; i < 40; ++i) many += "F" + std::to_string(i) + " ";
  std::vector<std::string> names = splitUserFiles(many);
  ASSERT_EQ(names.size(), kMaxUserFiles);
  EXPECT_EQ(names.back(), "F29");
}

}  // namespace
}  // namespace kenmo::setup
