/*
 * Runs the query command against a four-object dataset that is written afresh for each test, then
 * compares exit code, stdout and stderr. The objects found go to stdout as id, tab and label,
 * while the count and the messages go to stderr. The query helper points KENMO_INI into the test's
 * own temporary directory, so a test that needs saved queries has to write KENMO.INI there before
 * it calls the helper.
 */
#include <gtest/gtest.h>

#include "files/binary_dataset_writer.h"
#include "run_tool.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// Objects 1 Valve (colour red, size 10), 2 Pump (colour blue, size 5), 3 Pipe (colour Red,
// size 2), 4 Tank (material steel).
bool writeQueryDataset(const std::string& path) {
  Dataset ds;
  // Yields false when the pair cannot be made or linked, so the && chain at the end reaches the
  // write only if every pair went in.
  auto give = [&](std::int32_t obj, const char* name, const char* value) {
    std::int32_t n = findOrCreateName(ds, name, true, false);
    std::int32_t v = findOrCreateValue(ds, value, true, false);
    std::int32_t pair = findPair(ds, n, v);
    if (pair == 0) pair = createPair(ds, n, v, 0, true);
    return pair != 0 && linkObjectPair(ds, obj, pair) == 1;
  };
  std::int32_t valve = createObject(ds, 1, 0, {}, 0, "Valve", 0);
  std::int32_t pump = createObject(ds, 2, 0, {}, 0, "Pump", 0);
  std::int32_t pipe = createObject(ds, 3, 0, {}, 0, "Pipe", 0);
  std::int32_t tank = createObject(ds, 4, 0, {}, 0, "Tank", 0);
  ds.maxObjectId = 4;
  return give(valve, "colour", "red") && give(valve, "size", "10") &&
         give(pump, "colour", "blue") && give(pump, "size", "5") && give(pipe, "colour", "Red") &&
         give(pipe, "size", "2") && give(tank, "material", "steel") &&
         writeBinaryDataset(ds, Options{}, path) == 1;
}

class QueryCommand : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so no test queries a dataset that
  // was not written.
  void SetUp() override { ASSERT_TRUE(writeQueryDataset(dataset)); }
  // Puts the command name in front, so callers pass only what follows it. The ini path is handed
  // over even when the test wrote no such file.
  ToolResult query(std::vector<std::string> args) {
    std::vector<std::string> all{"query"};
    all.insert(all.end(), args.begin(), args.end());
    return runTool(all, "", {"KENMO_INI=" + dir.file("KENMO.INI")});
  }

  TempDir dir;
  // Must stay below dir: members are initialised in declaration order, and this path is computed
  // from dir.
  std::string dataset = dir.file("set.duv");
};

TEST_F(QueryCommand, PrintsTheSearchListInAscendingId) {
  ToolResult r = query({dataset, "colour = red OR colour = blue"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "1\tValve\n2\tPump\n");
  EXPECT_EQ(r.err, "2 out of 4 objects\n");
}

TEST_F(QueryCommand, ASavedQueryRunsInItsPlace) {
  dir.write("KENMO.INI", "[Saved Queries]\nNot steel=\"NOT material = steel\"\n");
  // NOT material = steel keeps 1, 2 and 3, and size < 6 then keeps the sizes 5 and 2. Valve drops
  // out only because sizes compare as numbers; as text, "10" would come before "6". The next call
  // shows that neither the order of the queries nor the letter case of the saved name matters.
  EXPECT_EQ(query({dataset, "--saved", "Not steel", "size < 6"}).out, "2\tPump\n3\tPipe\n");
  EXPECT_EQ(query({dataset, "size < 6", "--saved", "not STEEL"}).out, "2\tPump\n3\tPipe\n");
  ToolResult missing = query({dataset, "--saved", "Nothing"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("no saved query named Nothing"), std::string::npos) << missing.err;
}

TEST_F(QueryCommand, FurtherQueriesNarrowAndUndoStepsBack) {
  EXPECT_EQ(query({dataset, "NOT material = steel", "size < 6"}).out, "2\tPump\n3\tPipe\n");
  // Undoing one of the two queries returns to the list after the first, where Valve with size 10
  // is still present. Undoing 5, more than were run, stops at the full list of 4 objects.
  EXPECT_EQ(query({"--undo", "1", dataset, "NOT material = steel", "size < 6"}).out,
            "1\tValve\n2\tPump\n3\tPipe\n");
  EXPECT_EQ(query({"--undo", "5", dataset, "NOT material = steel", "size < 6"}).err,
            "4 out of 4 objects\n");
}

TEST_F(QueryCommand, CaseOptionCardAndBlackboard) {
  // Case counts by default, so red% matches Valve's "red" but not Pipe's "Red"; --no-case lets
  // both through.
  EXPECT_EQ(query({dataset, "colour LIKE \"red%\""}).out, "1\tValve\n");
  EXPECT_EQ(query({"--no-case", dataset, "colour LIKE \"red%\""}).out, "1\tValve\n3\tPipe\n");
  EXPECT_EQ(query({"--blackboard", "colour=blue", dataset, "??colour"}).out, "2\tPump\n");
  // Card 3 is Pipe, whose size is 2, so !size stands for 2 and no other object matches.
  EXPECT_EQ(query({"--card", "3", dataset, "size = !size"}).out, "3\tPipe\n");
  // No card: the question is answered OK and the blackboard value used.
  EXPECT_EQ(query({"--blackboard", "colour=Red", dataset, "!!colour"}).out, "3\tPipe\n");
  // Nothing on the blackboard either: the Values picker answers None, so nothing is narrowed.
  ToolResult none = query({dataset, "size = 5", "!!colour"});
  EXPECT_EQ(none.out, "2\tPump\n");
  EXPECT_EQ(none.exitCode, 0);
}

TEST_F(QueryCommand, FailuresReportTheirMessagesAndExitOne) {
  ToolResult syntax = query({dataset, "(colour = red"});
  EXPECT_EQ(syntax.exitCode, 1);
  EXPECT_NE(syntax.err.find("(66): Search syntax error"), std::string::npos) << syntax.err;
  EXPECT_EQ(syntax.out, "");  // a script must not take the unchanged list for the answer

  ToolResult nothing = query({dataset, "colour = green"});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_NE(nothing.err.find("(63)"), std::string::npos) << nothing.err;
  EXPECT_EQ(nothing.out, "");

  // The first query succeeds by itself, so the empty stdout shows that a later failure also holds
  // back the list found so far.
  ToolResult badName = query({dataset, "colour = red", "no-such-name = 1"});
  EXPECT_EQ(badName.exitCode, 1);
  EXPECT_NE(badName.err.find("(61)"), std::string::npos) << badName.err;
  EXPECT_EQ(badName.out, "");

  // Exit code 2 marks a command line that cannot be understood. Card 99 is well formed but not in
  // the dataset, so it ends with 1 like a failed query.
  EXPECT_EQ(query({dataset}).exitCode, 2);
  EXPECT_EQ(query({"--undo", "x", dataset, "a = 1"}).exitCode, 2);
  EXPECT_EQ(query({"--blackboard", "novalue", dataset, "a = 1"}).exitCode, 2);
  EXPECT_EQ(query({"--card", "99", dataset, "colour = red"}).exitCode, 1);
}

}  // namespace
}  // namespace kenmo::testing
