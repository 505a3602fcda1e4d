#include "setup/directory_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_dir.h"

namespace kenmo::setup {
namespace {

using Names = std::vector<std::string>;

TEST(MatchingFiles, ListsMatchingRegularFilesButNoHiddenOnes) {
  testing::TestDir dir;
  for (const char* name : {"A.DAT", "b.dat", "README.TXT", ".hidden.dat", "._A.DAT"}) {
    dir.write(name, name);
  }
  std::filesystem::create_directory(dir.file("SUB.DAT"));
  EXPECT_EQ(matchingFiles(dir.path(), "*.DAT"), (Names{"A.DAT", "b.dat"}));
  EXPECT_EQ(matchingFiles(dir.path(), "*.*"), (Names{"A.DAT", "README.TXT", "b.dat"}));
  EXPECT_EQ(matchingFiles(dir.file("missing"), "*.*"), Names{});
}

TEST(FindFile, PrefersTheExactSpellingThenAnyCase) {
  testing::TestDir dir;
  dir.write("setupinf.inf", "");
  dir.write("CTL3DV2.DLL", "");
  dir.write("ctl3dv2.dll", "");
  EXPECT_EQ(findFile(dir.path(), "SETUPINF.INF"), "setupinf.inf");
  EXPECT_EQ(findFile(dir.path(), "ctl3dv2.dll"), "ctl3dv2.dll");
  EXPECT_EQ(findFile(dir.path(), "MISSING.TXT"), std::nullopt);
  EXPECT_EQ(findFile(dir.path(), "*.INF"), std::nullopt);
}

}  // namespace
}  // namespace kenmo::setup
