/*
 * Checks how setup looks up files in a directory: listing by pattern, finding one name in whatever
 * case, and resolving a name to the path that is opened. The three lookups are tested on the same
 * links, since a name refused by one must not get through another.
 */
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
  // Patterns ignore case but the result is sorted by byte value, which puts capitals before small
  // letters.
  EXPECT_EQ(matchingFiles(dir.path(), "*.DAT"), (Names{"A.DAT", "b.dat"}));
  EXPECT_EQ(matchingFiles(dir.path(), "*.*"), (Names{"A.DAT", "README.TXT", "b.dat"}));
  EXPECT_EQ(matchingFiles(dir.file("missing"), "*.*"), Names{});
}

TEST(FindFile, PrefersTheExactSpellingThenAnyCase) {
  testing::TestDir dir;
  dir.write("setupinf.inf", "");
  // Both spellings exist where the file system tells case apart, so the exact one has to win.
  dir.write("CTL3DV2.DLL", "");
  dir.write("ctl3dv2.dll", "");
  EXPECT_EQ(findFile(dir.path(), "SETUPINF.INF"), "setupinf.inf");
  EXPECT_EQ(findFile(dir.path(), "ctl3dv2.dll"), "ctl3dv2.dll");
  EXPECT_EQ(findFile(dir.path(), "MISSING.TXT"), std::nullopt);
  // A pattern is not a name, although it would match setupinf.inf.
  EXPECT_EQ(findFile(dir.path(), "*.INF"), std::nullopt);
}

TEST(MatchingFiles, FollowsOnlyLinksThatStayInTheDirectory) {
  testing::TestDir dir;
  namespace fs = std::filesystem;
  std::string secret = dir.write("outside/SECRET.TXT", "not for copying");
  dir.write("dist/sub/REAL.DAT", "inside");
  dir.write("dist/PLAIN.DAT", "plain");
  fs::create_symlink(secret, dir.file("dist/LEAK.DAT"));
  fs::create_symlink("../outside/SECRET.TXT", dir.file("dist/RELATIVE.DAT"));
  fs::create_symlink("sub/REAL.DAT", dir.file("dist/INSIDE.DAT"));
  // This target lies inside dist but is a directory, so the link isn't listed either.
  fs::create_symlink(dir.file("dist/sub"), dir.file("dist/FOLDER.DAT"));
  fs::create_symlink("missing", dir.file("dist/DANGLING.DAT"));
  const std::string dist = dir.file("dist");
  EXPECT_EQ(matchingFiles(dist, "*.DAT"), (Names{"INSIDE.DAT", "PLAIN.DAT"}));
  EXPECT_EQ(findFile(dist, "leak.dat"), std::nullopt);
  EXPECT_EQ(findFile(dist, "INSIDE.DAT"), "INSIDE.DAT");
  // What is opened is the target itself, every link resolved.
  EXPECT_EQ(pathInside(dist, "INSIDE.DAT"), dir.file("dist/sub/REAL.DAT"));
  EXPECT_EQ(pathInside(dist, "PLAIN.DAT"), dir.file("dist/PLAIN.DAT"));
  EXPECT_EQ(pathInside(dist, "LEAK.DAT"), std::nullopt);
  EXPECT_EQ(pathInside(dist, "RELATIVE.DAT"), std::nullopt);
}

}  // namespace
}  // namespace kenmo::setup
