/*
 * Runs the save subcommand on real files and checks the bytes it writes, the backup it keeps, how
 * it rewrites file names and its exit codes. Each test works in its own temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "objects_dataset_fixture.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(SaveCommand, RewritesTheSameBytesAndKeepsTheOldFileAsBackup) {
  TempDir dir;
  ASSERT_TRUE(writeObjectsDataset(dir.file("in.duv")));
  ToolResult first = runTool({"save", dir.file("in.duv"), dir.file("out.duv")});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(TempDir::read(dir.file("out.duv")), TempDir::read(dir.file("in.duv")));

  // Cutting out.duv to 20 bytes makes the old file differ from the new one, so a matching backup
  // can only come from the old file.
  std::filesystem::resize_file(dir.file("out.duv"), 20);
  const std::string damaged = TempDir::read(dir.file("out.duv"));
  ASSERT_EQ(runTool({"save", dir.file("in.duv"), dir.file("out.duv")}).exitCode, 0);
  EXPECT_EQ(TempDir::read(dir.file("out.bak")), damaged);
  EXPECT_EQ(TempDir::read(dir.file("out.duv")), TempDir::read(dir.file("in.duv")));
}

TEST(SaveCommand, RebasesRelativeNamesIntoAnotherDirectory) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("elsewhere"));
  ASSERT_TRUE(writeObjectsDataset(dir.file("in.duv")));
  ASSERT_EQ(runTool({"save", dir.file("in.duv"), dir.file("elsewhere/out.duv")}).exitCode, 0);
  ToolResult listed = runTool({"objects", dir.file("elsewhere/out.duv")});
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  std::string base = dir.path().string();
  // The listing is expected to give names in DOS form, with backslashes and capitals: /tmp/ab
  // becomes \TMP\AB.
  for (char& c : base) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_NE(listed.out.find("\t" + base + "\\PLOTS\\PUMP.HPG\t"), std::string::npos) << listed.out;
}

TEST(SaveCommand, FailsWhenTheInputDoesNotLoad) {
  TempDir dir;
  ToolResult r = runTool({"save", dir.write("in.duv", "nonsense"), dir.file("out.duv")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.duv")));
  // A missing output name is a usage error and gives 2, while an input that does not load gives 1.
  EXPECT_EQ(runTool({"save", dir.file("in.duv")}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
