/*
 * Pins the exact listing of the `objects` command and its answers to files it cannot load.
 */
#include <gtest/gtest.h>

#include "objects_dataset_fixture.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(ObjectsCommand, ListsObjectsInAscendingIdWithTheirPairsNewestFirst) {
  TempDir dir;
  ASSERT_TRUE(writeObjectsDataset(dir.file("set.duv")));
  ToolResult r = runTool({"objects", dir.file("set.duv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // An object's line holds its id, foreground, background type, background and description,
  // separated by tabs. Its pairs follow, indented by one tab.
  EXPECT_EQ(r.out,
            "3\t1\t257\tPLOTS\\PUMP.HPG\tPump\n"
            "\tcolour = blue\n"
            "12\t0\t257\tPLOTS\\VALVE.HPG\tValve\n"
            "\tsize = small\n"
            "\tcolour = red\n");
}

TEST(ObjectsCommand, UnreadableOrInvalidFileFailsWithItsMessage) {
  TempDir dir;
  ToolResult missing = runTool({"objects", dir.file("none.duv")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("(2)"), std::string::npos) << missing.err;

  // The content is nothing but the nine characters that a binary dataset starts with, so matching
  // them is not enough for a file to be accepted.
  ToolResult wrong = runTool({"objects", dir.write("set.txt", "BOSKAT900")});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("(25): Invalid dataset file."), std::string::npos) << wrong.err;

  EXPECT_EQ(runTool({"objects"}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing
