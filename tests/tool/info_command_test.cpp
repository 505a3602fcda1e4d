/*
 * Checks the tab-separated summary printed by the `info` command: the labels of its rows and their
 * order, and the values that follow from the small objects dataset.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "objects_dataset_fixture.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(InfoCommand, PrintsTheSummaryRowsInOrder) {
  TempDir dir;
  ASSERT_TRUE(writeObjectsDataset(dir.file("set.duv")));
  ToolResult r = runTool({"info", dir.file("set.duv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> labels;
  std::istringstream lines(r.out);
  // The label is what stands before the first tab. A line without a tab would be kept whole and so
  // fail the comparison.
  for (std::string line; std::getline(lines, line);) labels.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(labels, (std::vector<std::string>{"Dataset file", "Last updated", "Default path",
                                              "Current path", "Total objects", "Search objects",
                                              "Total foregrounds", "Total names", "Total values",
                                              "Total pairs", "List nodes", "Value use",
                                              "Objs/pair", "Pairs/obj"}));
  EXPECT_NE(r.out.find("Dataset file\t" + dir.file("set.duv") + "\n"), std::string::npos);
  // The names are colour and size, the values blue, red and small, and the pairs colour = blue,
  // colour = red and size = small. Rows such as the date are checked by label alone.
  EXPECT_NE(r.out.find("Total objects\t2\nSearch objects\t2\nTotal foregrounds\t1\n"
                       "Total names\t2\nTotal values\t3\nTotal pairs\t3\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace kenmo::testing
