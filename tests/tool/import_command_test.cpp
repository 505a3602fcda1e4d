/*
 * Imports comma-separated tables with the `import` command, then converts the binary result to
 * text so that it can be compared in readable form.
 */
#include <gtest/gtest.h>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(ImportCommand, TurnsATableIntoABinaryDataset) {
  TempDir dir;
  std::string table = dir.write("parts.cdf", "Part,Colour,Mass\r\nP1,red,-9999.00\r\nP2,---,0\r\n");
  ToolResult r = runTool({"import", table, "-o", dir.file("parts.duv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(runTool({"convert", dir.file("parts.duv"), dir.file("text.duv"), "--text"}).exitCode,
            0);
  // The first column supplies the description and is also kept as a pair. The cells "-9999.00" and
  // "---" produce no pair, but "0" is a real value, so P2 has a Mass and P1 has none.
  EXPECT_EQ(TempDir::read(dir.file("text.duv")),
            "Starter card 0\r\n  1, 0,0,,P1\r\n  2, 0,0,,P2\r\n-999\r\n"
            "Part,P1,1\r\nColour,red,1\r\nPart,P2,2\r\nMass,0,2\r\n-999\r\n# 0\r\n-999\r\n");
}

TEST(ImportCommand, RejectsAnEmptyTableAndBadUsage) {
  TempDir dir;
  std::string empty = dir.write("empty.cdf", "");
  ToolResult r = runTool({"import", empty, "-o", dir.file("out.duv")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("(11)"), std::string::npos);
  EXPECT_EQ(runTool({"import", empty}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
