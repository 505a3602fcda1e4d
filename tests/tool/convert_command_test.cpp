/*
 * Drives the `convert` command between the text and binary forms of a dataset and compares the
 * resulting files byte for byte. A text dataset goes to binary and back, and an older binary file
 * is turned into text. The remaining tests tell a file that does not load (exit code 1) from a
 * wrong command line (2).
 */
#include <gtest/gtest.h>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// This must be spelt just as the tool writes text, with its padding, six decimals and CR LF,
// because the round trip compares against it unchanged. The name with a comma in it needs its
// quotes to stay one field.
const char* kIndex =
    "Starter card 2\r\n"
    "  1, 1,259,PLOTS\\A.HPG,Gear\r\n"
    "  2, 0,0,,Shaft\r\n"
    "-999\r\n"
    "Material,Steel,1,2\r\n"
    "\"Size, outer\",12,1\r\n"
    "-999\r\n"
    "# 1 F.TXT\r\n"
    "1 0 1 1.000000 2.000000 3.000000 4.000000 0 0 0 {Go} 2 Shaft\r\n"
    "-1\r\n"
    "# 0\r\n"
    "-999\r\n";

TEST(ConvertCommand, TextToBinaryAndBackKeepsTheDataset) {
  TempDir dir;
  std::string text = dir.write("parts.duv", kIndex);
  ToolResult toBinary = runTool({"convert", text, dir.file("binary.duv")});
  ASSERT_EQ(toBinary.exitCode, 0) << toBinary.err;
  EXPECT_EQ(TempDir::read(dir.file("binary.duv")).substr(0, 9), "BOSKAT900");

  ToolResult toText = runTool({"convert", dir.file("binary.duv"), dir.file("again.duv"), "--text"});
  ASSERT_EQ(toText.exitCode, 0) << toText.err;
  EXPECT_EQ(TempDir::read(dir.file("again.duv")), kIndex);
}

TEST(ConvertCommand, ReadsAnOlderBinaryFile) {
  // "BOSKAT800", starter 1, one object (frame 0, type index 5 = HP-GL, "P.HPG", "Gear"), the
  // pair Material = Steel for it, no frames.
  const std::string older(
      "BOSKAT800\0\1\0\0\0\1\0"
      "\0\0\5\0P.HPG\0Gear\0\x19\xfc"
      "\xff\xffMaterial\0\xfe\xffSteel\0\1\0\0\0\x19\xfc\x19\xfc"
      "\x19\xfc",
      62);
  TempDir dir;
  std::string file = dir.write("old.duv", older);
  ToolResult r = runTool({"convert", file, dir.file("text.duv"), "--text"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(TempDir::read(dir.file("text.duv")),
            "Starter card 1\r\n  1, 0,259,P.HPG,Gear\r\n-999\r\nMaterial,Steel,1\r\n-999\r\n"
            "# 0\r\n-999\r\n");
}

TEST(ConvertCommand, ReportsAFileThatDoesNotLoad) {
  TempDir dir;
  // The text breaks off after one object row, without the -999 lines that close the lists in
  // `kIndex`.
  std::string broken = dir.write("broken.duv", "Starter card 0\r\n1,0,0,,a\r\n");
  ToolResult r = runTool({"convert", broken, dir.file("out.duv")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("(11)"), std::string::npos);
}

TEST(ConvertCommand, NeedsTwoFiles) {
  EXPECT_EQ(runTool({"convert", "a.duv"}).exitCode, 2);
  EXPECT_EQ(runTool({"convert", "a.duv", "b.duv", "--binary"}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
