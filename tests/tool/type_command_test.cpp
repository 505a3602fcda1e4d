/*
 * Runs the type subcommand and checks its two output lines, one judged from the file's extension
 * and one from its content, and its exit codes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(TypeCommand, PrintsTheExtensionRuleAndTheRecognisedCode) {
  TempDir dir;
  std::string plot = dir.write("PLAN.HPGL", "IN;PU0,0;");
  ToolResult r = runTool({"type", plot});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "5\t259\tHPGL plot file\nrecognised\t0\n");

  // The extension says bitmap and the content starts as a GIF, so the two lines give different
  // codes, 769 and 774.
  std::string gif = dir.write("PIC.BMP", "GIF87a\x01\x00\x01\x00");
  EXPECT_EQ(runTool({"type", gif}).out, "3\t769\tWindows bitmap\nrecognised\t774\n");

  EXPECT_EQ(runTool({"type", dir.file("MISSING.TIFF")}).out, "0\t0\t\nrecognised\t0\n");
}

TEST(TypeCommand, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  const std::string pipe = dir.file("PLAN.HPG");
  // Opening a pipe for reading normally blocks until it has a writer, so a tool that simply opened
  // it would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, dir.path().string()}) {
    ToolResult r = runTool({"type", path});
    EXPECT_EQ(r.exitCode, 1) << path;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "KENMO : Error (2): The named file cannot be found. (" + path + ")\n");
  }
}

TEST(TypeCommand, NeedsExactlyOneFile) {
  EXPECT_EQ(runTool({"type"}).exitCode, 2);
  EXPECT_EQ(runTool({"type", "a", "b"}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
