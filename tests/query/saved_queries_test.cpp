// Saved queries: any text round-trips through KENMO.INI; one too long for the file is refused.
#include "query/saved_queries.h"

#include <gtest/gtest.h>

#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

TEST(SavedQueriesTest, TextsWithQuotesCommasBackslashesAndLineBreaksComeBack) {
  testing::TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  testing::ScriptedHost host;
  // Each text holds characters that an INI line could lose or misread: commas, quotes,
  // backslashes, a line feed, a value that is nothing but two quotes, and blanks at both ends.
  const std::string texts[] = {
      "Material = Steel",
      "Finish = \"Black oxide\", Supplier LIKE \"%ron%\"",
      "Path = \"C:\\\\DATA\\\\\" OR\nKind = Part",
      "\"\"",
      " leading and trailing blanks ",
  };
  int n = 0;
  for (const std::string& text : texts) {
    std::string name = "Query " + std::to_string(++n);
    ASSERT_TRUE(saveQuery(ini, name, text, host)) << text;
    EXPECT_EQ(savedQuery(ini, name), text) << text;
    // A second ProfileFile on the same path reads from disk, so this also shows that saveQuery has
    // written the file and not just changed ini.
    EXPECT_EQ(savedQuery(ProfileFile(dir.file("KENMO.INI")), "QUERY " + std::to_string(n)), text)
        << "names ignore case";
  }
  EXPECT_EQ(savedQueryNames(ini).size(), 5u);
  EXPECT_FALSE(savedQuery(ini, "Nothing"));
  EXPECT_TRUE(host.texts.empty());
}

TEST(SavedQueriesTest, AFormTooLongForTheFileOrABadNameIsRefused) {
  testing::TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  testing::ScriptedHost host;
  // The limit applies to the text as stored, not as typed: 898 plain letters fit, while 450
  // quotes, about half as many characters, do not, since a quote takes more room in the file.
  EXPECT_TRUE(saveQuery(ini, "Fits", std::string(898, 'a'), host));
  EXPECT_FALSE(saveQuery(ini, "Quotes", std::string(450, '"'), host));
  EXPECT_FALSE(saveQuery(ini, "", "x", host));
  EXPECT_FALSE(saveQuery(ini, "a=b", "x", host));
  // One text for each of the three refusals.
  EXPECT_EQ(host.texts.size(), 3u);
  EXPECT_FALSE(savedQuery(ini, "Quotes"));
}

}  // namespace
}  // namespace kenmo
