/*
 * Checks how settings are read from the ini file and what applies when a key is missing or its
 * value is unusable. One table of keys supplies sections, names and defaults, and readOptions
 * gathers the values of one section into an Options object.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;

TEST(Settings, AFreshInstallationGetsTheDefaults) {
  TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  Options o = readOptions(ini);
  EXPECT_EQ(o, Options{});
  EXPECT_EQ(o.caseSensitive, 1);
  EXPECT_EQ(o.trace, 0);
  EXPECT_EQ(o.defaultFont, 528);
  EXPECT_EQ(o.defaultHeight, 455);
  EXPECT_EQ(readIntSetting(ini, "Options", "MaxBits"), 24);
  EXPECT_EQ(readIntSetting(ini, "Toolbar", "Details"), 1);
  EXPECT_EQ(readStringSetting(ini, "Options", "Dither"), "");
  // The product is 268,435,456, which still fits a 32-bit int.
  EXPECT_EQ(readIntSetting(ini, "Options", "MaxImagePixels"), 16384 * 16384);
}

TEST(Settings, StringKeysAreCutToTheirLengthLimit) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Options]\nDither=" + std::string(40, 'x') + "\n"));
  EXPECT_EQ(readStringSetting(ini, "Options", "Dither"), std::string(31, 'x'));
}

TEST(Settings, UnreadableValuesGiveTheDefault) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Options]\nCase=yes\nDefaultFont=\nTrace=1\n"));
  Options o = readOptions(ini);
  // Neither a word nor an empty value may turn into 0: both give the default, while the valid
  // Trace beside them is still read.
  EXPECT_EQ(o.caseSensitive, 1);
  EXPECT_EQ(o.defaultFont, 528);
  EXPECT_EQ(o.trace, 1);
}

TEST(Settings, TableListsEveryKeyInSectionOrder) {
  auto keys = settingKeys();
  // Stops the test before the fixed indexes below could run past a shorter table.
  ASSERT_EQ(keys.size(), 34u);
  EXPECT_EQ(keys.front().key, "Case");
  EXPECT_EQ(keys[19].key, "Dither");
  EXPECT_EQ(keys[20].key, "MaxImagePixels");
  EXPECT_EQ(keys[21].section, "Toolbar");
  EXPECT_EQ(keys.back().key, "File4");
  // The table spells this section "Toolbar", so the lookup has to ignore case.
  const SettingKey* plus = findSettingKey("toolbar", "plus&minus");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->intDefault, 1);
  EXPECT_EQ(findSettingKey("Options", "Nonsense"), nullptr);
}

}  // namespace
}  // namespace kenmo
