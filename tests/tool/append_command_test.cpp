/*
 * Runs the tool's append command on small datasets in a temporary directory and reads the result
 * back as text. The tests check that appended objects get new IDs after the existing ones, that
 * equal pairs become one, and that missing arguments are refused.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// Objects 1 and 2 share one pair; Gear names frame 1, and that frame's spot leads to object 2. All
// these numbers have to move when the dataset is appended.
const char* kParts =
    "Starter card 1\r\n  1, 1,0,,Gear\r\n  2, 0,0,,Shaft\r\n-999\r\nMaterial,Steel,1,2\r\n-999\r\n"
    "# 1 F.TXT\r\n1 0 1 1.000000 2.000000 3.000000 4.000000 0 0 0 {Go} 2 Shaft\r\n-1\r\n"
    "# 0\r\n-999\r\n";

TEST(AppendCommand, AppendsCopiesWithNewIdsAndSharedPairs) {
  TempDir dir;
  std::string base = dir.write("base.duv", kParts);
  // The same data in binary form is the second input, so one run reads text, binary and a table.
  ASSERT_EQ(runTool({"convert", base, dir.file("binary.duv")}).exitCode, 0);
  std::string table = dir.write("more.cdf", "Part,Material\r\nBolt,Steel\r\n");
  ToolResult r =
      runTool({"append", base, dir.file("binary.duv"), table, "-o", dir.file("all.duv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(runTool({"convert", dir.file("all.duv"), dir.file("all.txt.duv"), "--text"}).exitCode,
            0);
  const std::string text = TempDir::read(dir.file("all.txt.duv"));
  // Gear was object 1 with frame 1; after two objects and one frame it becomes object 3 with frame
  // 2.
  EXPECT_NE(text.find("  3, 2,0,,Gear\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  5, 1,0,,Bolt\r\n"), std::string::npos) << text;
  // The incoming pair's objects follow the existing ones; the table's object came last.
  EXPECT_NE(text.find("Material,Steel,3,4,1,2,5\r\n"), std::string::npos) << text;
  // The copied frame is number 2, and its spot now leads to object 4 instead of 2.
  EXPECT_NE(text.find("# 2 F.TXT\r\n1 0 1 1.000000 2.000000 3.000000 4.000000 0 0 0 {Go} 4 Shaft"),
            std::string::npos)
      << text;
}

TEST(AppendCommand, KeepsABaseWhoseObjectsHoldNoStrings) {
  TempDir dir;
  std::string bare = dir.write(
      "bare.duv", "Starter card 1\r\n  1, 0,0,,\r\n  2, 0,0,,\r\n-999\r\n-999\r\n# 0\r\n-999\r\n");
  ASSERT_EQ(runTool({"convert", dir.write("parts.duv", kParts), dir.file("binary.duv")}).exitCode,
            0);
  ToolResult r = runTool({"append", bare, dir.file("binary.duv"), "-o", dir.file("all.duv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ToolResult info = runTool({"objects", dir.file("all.duv")});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  // Both bare objects stay, the appended two follow them.
  std::vector<std::string> ids;
  std::istringstream lines(info.out);
  for (std::string line; std::getline(lines, line);) {
    // Only lines that start with an ID count; those that start with a tab are skipped.
    if (!line.empty() && line[0] != '\t') ids.push_back(line.substr(0, line.find('\t')));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4"})) << info.out;
}

TEST(AppendCommand, NeedsABaseAnOtherAndAnOutput) {
  // The first call lacks a second input, the next one lacks -o.
  EXPECT_EQ(runTool({"append", "a.duv", "-o", "out.duv"}).exitCode, 2);
  EXPECT_EQ(runTool({"append", "a.duv", "b.duv"}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
