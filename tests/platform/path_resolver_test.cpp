/*
 * Checks how file names stored in DOS form are turned into names that exist on a case-sensitive
 * file system. resolveStoredPath looks up each component, the last included, while
 * resolveWritePath matches the directories and keeps the last name as given. The tests build small
 * trees in a TempDir and compare whole paths.
 */
#include "platform/path_resolver.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;

TEST(PathResolver, AbsoluteNamesHaveADriveOrALeadingSeparator) {
  EXPECT_TRUE(isAbsoluteStoredName("C:\\DATA\\A.DUV"));
  EXPECT_TRUE(isAbsoluteStoredName("\\PLOTS\\A.HPG"));
  EXPECT_TRUE(isAbsoluteStoredName("/home/a.duv"));
  EXPECT_FALSE(isAbsoluteStoredName("PLOTS\\A.HPG"));
  EXPECT_FALSE(isAbsoluteStoredName(""));
}

TEST(PathResolver, MatchesEachComponentWithoutRegardToCase) {
  TempDir dir;
  std::string base = dir.path().string();
  dir.write("Plots/Part1.hpg", "x");
  dir.write("Plots/sub dir/Image.GIF", "x");

  struct Case {
    const char* name;
    std::string stored;
    std::string expected;
  };
  // The base path is already in its true case, so only the parts after it test the matching. A
  // missing component ends the search, yet backslashes after it still become slashes.
  const Case cases[] = {
      {"dos_name_in_upper_case", base + "\\PLOTS\\PART1.HPG", base + "/Plots/Part1.hpg"},
      {"drive_dropped", "C:" + base + "\\plots\\part1.HPG", base + "/Plots/Part1.hpg"},
      {"existing_name_kept", base + "/Plots/Part1.hpg", base + "/Plots/Part1.hpg"},
      {"blank_in_a_directory", base + "\\PLOTS\\SUB DIR\\IMAGE.gif",
       base + "/Plots/sub dir/Image.GIF"},
      {"missing_file_kept_as_written", base + "\\PLOTS\\NONE.HPG", base + "/Plots/NONE.HPG"},
      {"missing_directory_stops_matching", base + "\\NOPE\\PART1.HPG",
       base + "/NOPE/PART1.HPG"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolveStoredPath(c.stored), c.expected) << c.name;
}

TEST(PathResolver, AWrittenFileKeepsItsNameAndFindsItsDirectory) {
  TempDir dir;
  std::string base = dir.path().string();
  dir.write("MixedDir/data.duv", "x");
  // data.duv exists, but the last name stays Data.duv, so a new file can differ from it in case
  // only.
  EXPECT_EQ(resolveWritePath(base + "/mixeddir/Data.duv"), base + "/MixedDir/Data.duv");
  EXPECT_EQ(resolveWritePath(base + "\\MIXEDDIR\\data.duv"), base + "/MixedDir/data.duv");
  EXPECT_EQ(resolveWritePath(base + "/New/Data.duv"), base + "/New/Data.duv");
  EXPECT_EQ(resolveWritePath("Plain.duv"), "Plain.duv");
}

TEST(PathResolver, ExactMatchWinsOverOtherCases) {
  TempDir dir;
  // Capitals sort before small letters, so A.txt, which matches neither file exactly, finds A.TXT.
  dir.write("a.txt", "lower");
  dir.write("A.TXT", "upper");
  EXPECT_EQ(resolveStoredPath(dir.file("A.TXT")), dir.file("A.TXT"));
  EXPECT_EQ(resolveStoredPath(dir.file("a.txt")), dir.file("a.txt"));
  // Neither written form: the first match in sorted order.
  EXPECT_EQ(resolveStoredPath(dir.file("A.txt")), dir.file("A.TXT"));
}

}  // namespace
}  // namespace kenmo
