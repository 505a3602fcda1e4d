#include <gtest/gtest.h>

#include <filesystem>

#include "objects_dataset_fixture.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// The dataset: 12 Valve (PLOTS\VALVE.HPG, colour = red, size = small) and 3 Pump
// (PLOTS\PUMP.HPG, colour = blue).
class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(writeObjectsDataset(dataset)); }

  ToolResult exportTo(std::vector<std::string> options) {
    std::vector<std::string> args{"export", dataset, "-o", output};
    args.insert(args.end(), options.begin(), options.end());
    return runTool(args, "", {"KENMO_INI=" + dir.file("KENMO.INI")});
  }
  std::string written() const { return TempDir::read(output); }
  bool outputExists() const { return std::filesystem::exists(output); }

  TempDir dir;
  std::string dataset = dir.file("set.duv");
  std::string output = dir.file("out.cdf");
};

TEST_F(ExportCommand, WritesTheWholeDatasetWithCrLfLineEnds) {
  ToolResult r = exportTo({"--layout", "C", "--all-names", "--description", "--background"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(written(),
            "\"DESCRIPTION\",\"BACKGROUND\",\"colour\",\"size\"\r\n"
            "\"Pump\",\"PLOTS\\PUMP.HPG\",\"blue\",\"\"\r\n"
            "\"Valve\",\"PLOTS\\VALVE.HPG\",\"red\",\"small\"\r\n");
}

TEST_F(ExportCommand, QueryNarrowsToItsObjectsAndNamesComeInNameOrder) {
  ToolResult r = exportTo({"--layout", "F", "--names", "size,colour", "--query", "colour = red"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(written(), "colour  size   \r\n\r\nred     small  \r\n");
}

TEST_F(ExportCommand, ParagraphWithoutAttributeNamesHasNoHeaderOrLabels) {
  ToolResult r =
      exportTo({"--layout", "p", "--names", "size", "--description", "--no-attribute-names"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(written(), "Pump\r\n-\r\n\r\nValve\r\nsmall\r\n\r\n");
}

TEST_F(ExportCommand, NothingToOutputIsMessage91AndWritesNoFile) {
  ToolResult r = exportTo({"--layout", "C"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("(91): You must select something from 'Which attributes ?' to output."),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(outputExists());
}

TEST_F(ExportCommand, UnknownNameOrFailedQueryWritesNoFile) {
  ToolResult unknown = exportTo({"--names", "colour,weight"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("weight"), std::string::npos) << unknown.err;

  ToolResult none = exportTo({"--all-names", "--query", "colour = green"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("(63)"), std::string::npos) << none.err;
  EXPECT_FALSE(outputExists());

  output = dir.file("missing/out.cdf");
  EXPECT_EQ(exportTo({"--all-names"}).exitCode, 1);
}

TEST_F(ExportCommand, BadUsageExitsWith2) {
  EXPECT_EQ(runTool({"export", dataset, "--all-names"}).exitCode, 2);  // no -o
  EXPECT_EQ(exportTo({"--layout", "W"}).exitCode, 2);
  EXPECT_EQ(exportTo({"--names", "size", "--all-names"}).exitCode, 2);
  EXPECT_EQ(exportTo({"--all-names", "other.duv"}).exitCode, 2);
  EXPECT_FALSE(outputExists());
}

}  // namespace
}  // namespace kenmo::testing
