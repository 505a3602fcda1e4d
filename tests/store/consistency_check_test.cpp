/*
 * Builds a sound dataset of three objects, damages it by writing straight into its tables, and
 * reads the outcome of checkDataset from its return value, the trace file and the host's message
 * numbers. The version stamp passed to the check decides whether damage is only reported or also
 * repaired. Because the expected texts contain exact slot numbers and counts, the tests depend on
 * the order in which SetUp creates the objects.
 */
#include "store/consistency_check.h"

#include <gtest/gtest.h>

#include "dataset_builder.h"
#include "scripted_host.h"
#include "store/compaction.h"
#include "store/objects.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::objectWithId;

// With this stamp wrong counts and balances are reported but left as they are.
constexpr VersionStamp kWritten{' ', 106};
// With this stamp the check also repairs counts, balances, the object ID counter and illegal
// characters.
constexpr VersionStamp kUnstamped{' ', 900};

// Gives each test its own directory, trace, host and dataset, so damage done by one test can't
// reach another.
class ConsistencyCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.setEnabled(true);
    trace.setStartDirectory(dir.path().string());
    ds.attach(&host, &trace, nullptr);
    DatasetBuilder b(ds);
    b.object(1, "one", {{"colour", "red"}, {"size", "10"}});
    b.object(2, "two", {{"colour", "blue"}, {"size", "9"}});
    b.object(3, "three", {{"colour", "red"}});
    // The header test compares allocated with used slots, so the tables are compacted once
    // everything is built.
    compact(ds);
  }
  std::string traced() const { return TempDir::read(dir.file("r-trace.txt")); }
  // The trace after the header's nine records.
  std::string traceBody() const {
    // "Chars:" begins the last header record; the text after its line end is the body. Lines
    // written before the header are cut off as well, so a test that expects one must read traced()
    // instead.
    const std::string all = traced();
    const std::size_t at = all.find("Chars:");
    return all.substr(all.find("\r\n", at) + 2);
  }

  // Members are destroyed in reverse order: the dataset goes before the host and trace attached to
  // it, and the directory holding the trace file goes last.
  testing::TempDir dir;
  TraceLog trace;
  testing::ScriptedHost host;
  Dataset ds;
  using TempDir = testing::TempDir;
};

TEST_F(ConsistencyCheckTest, SoundDatasetPassesWithOnlyTheHeader) {
  EXPECT_EQ(checkDataset(ds, kWritten), 1);
  // The sizes follow from SetUp: 2 names and 4 values make 6 Atts, and 2 + 4 + 3 objects make 9
  // tree nodes. The 4 pairs take 8 list cells under their names and values, and the 5 object-pair
  // links take 10 more, giving 18. The nine texts have 31 characters, plus one extra each, giving
  // 40.
  EXPECT_EQ(traced(),
            "(v106 )\r\n\r\n"
            "Array sizes\r\n\r\n"
            "       Allocated    Used\r\n"
            "Atts:        6         6\r\n"
            "Objs:        3         3\r\n"
            "Pairs:       4         4\r\n"
            "Trees:       9         9\r\n"
            "Lists:      18        18\r\n"
            "Chars:      40\r\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(checkDataset(ds, kUnstamped), 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ConsistencyCheckTest, FalsifiedObjectCountFails) {
  ds.treeCount[3] = 5;
  EXPECT_EQ(checkDataset(ds, kWritten), 0);
  // The tree count sums the objects count too; the walk of the objects tree finds 3 keys.
  EXPECT_EQ(traceBody(),
            "Mismatch in object count.\r\nMismatch in tree count.\r\n"
            "Damaged structure: tree holds another number of keys (3, 0)\r\n");
}

TEST_F(ConsistencyCheckTest, CountsCheckedWithoutTracingToo) {
  trace.setEnabled(false);
  // The right number here is 4. It is put back before the next case, so that the second failure
  // comes from the names count alone.
  ds.treeCount[4] = 3;
  EXPECT_EQ(checkDataset(ds, kWritten), 0);
  ds.treeCount[4] = 4;
  ds.treeCount[1] = 4;  // names + values no longer add up to the Att slots
  EXPECT_EQ(checkDataset(ds, kWritten), 0);
}

TEST_F(ConsistencyCheckTest, DuplicateObjectIdIsReportedWithBothObjects) {
  // newObj fills slot 4 without entering the object in the tree, so the tree still leads from ID 2
  // to slot 2. That is why the report reads 4<>2.
  const std::int32_t copy = newObj(ds, 2, 0, "", 0, "two again", 0);
  ASSERT_GT(copy, 0);
  EXPECT_EQ(checkDataset(ds, kWritten), 0);
  const std::string body = traceBody();
  EXPECT_NE(body.find("Mismatch in object count.\r\n"
                      "Duplicated object ID:     2 (4<>2)\r\n"
                      "********DIFFERENT DESCRIPTIONS**********\r\n"
                      "4:\r\n   Desc=two again\r\n   Fore=0\r\n   Back= (0)\r\n"
                      "2:\r\n   Desc=two\r\n   Fore=0\r\n   Back= (0)\r\n"
                      "   size = 9\r\n   colour = blue\r\n"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("Duplicate object entry:\r\n   obj=4\r\n   oID=2\r\n   Desc=two again"),
            std::string::npos);
}

TEST_F(ConsistencyCheckTest, DetailedReportNamesPairsAndAttsOutOfPlace) {
  const std::int32_t colour = treeFindKey(ds, kNamesTree, "colour", 0);
  // Pairs are sorted by value, so the cell skipped is that of "blue". The pair is still listed
  // under its value and its object, which makes the name's list the only one that disagrees.
  ds.atts[colour].pairs = ds.lists[ds.atts[colour].pairs].next;  // drop one pair from its name
  checkDataset(ds, kWritten);
  const std::string body = traceBody();
  EXPECT_NE(body.find("ERR. Pair not listed by name\r\n colour : blue\r\n"), std::string::npos)
      << body;
}

// An Att without pairs reads as a name; not found among the names but found among the values
// (here under another Att), it is taken as a value, not reported as a duplicate.
TEST_F(ConsistencyCheckTest, PairlessAttFoundAmongValuesIsTakenAsAValue) {
  // The new Att takes a slot but enters no tree, so there are 7 Atts against 2 names + 4 values.
  const std::int32_t stray = newAtt(ds, "red", 0);
  checkDataset(ds, kWritten);
  EXPECT_EQ(traceBody(), "Mismatch in attribute count.\r\nAttribute [" + std::to_string(stray) +
                             "] (type 2) : red has no pairs\r\n"
                             "Damaged structure: attribute in no tree (" +
                             std::to_string(stray) + ", 0)\r\n");
}

TEST_F(ConsistencyCheckTest, UnstampedFileGetsItsNamesCountAndBalancesRepaired) {
  // 1 + 5 still equals the 6 Atts in use, so the sum of both counts gives no hint; each tree has
  // to be counted by itself.
  ds.treeCount[1] = 1;  // the tree holds 2 names
  ds.treeCount[2] = 5;
  ds.trees[ds.treeRoot[3]].balance = 1;
  // Copied after the damage, so both stamps meet the same faults. The copy gets no trace, which
  // keeps its output out of the file read below.
  Dataset stamped = ds;
  stamped.attach(&host, nullptr, nullptr);
  checkDataset(stamped, kWritten);
  EXPECT_EQ(stamped.treeCount[1], 1);
  EXPECT_EQ(stamped.trees[stamped.treeRoot[3]].balance, 1);

  checkDataset(ds, kUnstamped);
  EXPECT_EQ(ds.treeCount[1], 2);
  EXPECT_EQ(ds.treeCount[2], 4);
  EXPECT_EQ(ds.trees[ds.treeRoot[3]].balance, 0);
  const std::string body = traceBody();
  // The trace numbers the counts from 0, so total_count[0] is treeCount[1].
  EXPECT_NE(body.find("\r\ntotal_count[0]=1 >>> 2(total_count[1]=5) \r\n"), std::string::npos)
      << body;
  EXPECT_NE(body.find("Tree 3 balance error corrected - 1 at 2 (two) l=1 r=1\r\n"),
            std::string::npos);
}

TEST_F(ConsistencyCheckTest, UnstampedFileRaisesTheObjectIdCounter) {
  // The highest ID in use is 3; a counter left at 1 would hand out an ID that is already taken.
  ds.maxObjectId = 1;
  checkDataset(ds, kUnstamped);
  EXPECT_EQ(ds.maxObjectId, 3);
  EXPECT_NE(traceBody().find("Max object ID corrected\r\n"), std::string::npos);
}

TEST_F(ConsistencyCheckTest, IllegalCharactersAreReplacedAndStayFindable) {
  const std::int32_t colour = treeFindKey(ds, kNamesTree, "colour", 0);
  // Offset 4 is the "u" of "colour". The text is overwritten in place, so the tree and the lists
  // keep their old arrangement until the check runs.
  ds.chars[ds.atts[colour].text + 4] = 0xE9;  // "colo\xE9r"
  const std::int32_t red = treeFindKey(ds, kValuesTree, "red", 0);
  ds.chars[ds.atts[red].text] = 0xD6;  // "\xD6ed" sorts as "Oed": after "blue"
  const std::int32_t one = objectWithId(ds, 1);
  ds.chars[ds.objs[one].description] = 0xF6;
  EXPECT_EQ(checkDataset(ds, kUnstamped), 1);
  EXPECT_EQ(attText(ds, colour), "coloer");
  // Finding the same Att under its new text shows that the index follows the replacement.
  EXPECT_EQ(treeFindKey(ds, kNamesTree, "coloer", 0), colour);
  EXPECT_EQ(treeFindKey(ds, kValuesTree, "Oed", 0), red);
  EXPECT_EQ(heapString(ds, ds.objs[one].description), "one");
  // Three texts were changed, yet the host hears of it once.
  EXPECT_EQ(host.messages, std::vector<int>{94});
  EXPECT_EQ(testing::pairTexts(ds, ds.atts[colour].pairs),
            (std::vector<std::string>{"coloer = blue", "coloer = Oed"}));
  EXPECT_NE(traceBody().find("Replace illegal characters...\r\n  colo\xE9r\r\n  coloer\r\n"),
            std::string::npos);
}

TEST_F(ConsistencyCheckTest, IllegalCharactersOutsideEveryTreeGiveMessage108) {
  const std::int32_t stray = newAtt(ds, "stray\xE9", 0);
  // 2 means the text has an illegal character but the Att was found in no tree, and the text stays
  // unchanged. The last line of this test shows 0 for a text with nothing to replace.
  EXPECT_EQ(repairAttText(ds, stray), 2);
  EXPECT_EQ(attText(ds, stray), "stray\xE9");
  checkDataset(ds, kUnstamped);
  EXPECT_EQ(host.messages, std::vector<int>{108});
  EXPECT_EQ(repairAttText(ds, treeFindKey(ds, kNamesTree, "size", 0)), 0);
}

TEST_F(ConsistencyCheckTest, TreeWrittenUnderAnotherOrderIsRebuiltBeforeTheCheck) {
  // Swap the names tree's two keys, as a file sorted capitals-first could have them.
  const std::int32_t root = ds.treeRoot[1];
  // With two keys the root has exactly one child, on either side.
  const std::int32_t child = ds.trees[root].left ? ds.trees[root].left : ds.trees[root].right;
  std::swap(ds.trees[root].key, ds.trees[child].key);
  EXPECT_EQ(checkDataset(ds, kWritten), 1);
  const std::string all = traced();
  // rfind with position 0 tests for a prefix: the rebuild is noted before the header is written.
  EXPECT_EQ(all.rfind("Tree 1 keys out of order: rebuilt from 2 keys\r\n", 0), 0u) << all;
  EXPECT_NE(treeFindKey(ds, kNamesTree, "colour", 0), 0);
  EXPECT_NE(treeFindKey(ds, kNamesTree, "size", 0), 0);
}

TEST_F(ConsistencyCheckTest, ObjectsTreeOutOfIdOrderIsDamageThoughRebuilt) {
  const std::int32_t root = ds.treeRoot[3];
  const std::int32_t child = ds.trees[root].left ? ds.trees[root].left : ds.trees[root].right;
  // The root now holds ID 1 and its left child ID 2, so a search for 2 would go right and miss it.
  // Unlike the names tree above, this one makes the check return 0, although both IDs can be found
  // afterwards.
  std::swap(ds.trees[root].key, ds.trees[child].key);
  EXPECT_EQ(checkDataset(ds, kWritten), 0);
  EXPECT_NE(treeFindKey(ds, kObjectsTree, {}, 1), 0);
  EXPECT_NE(treeFindKey(ds, kObjectsTree, {}, 2), 0);
}

// Found by the text-index work: from 8,192 objects on, the slot that ends exactly at the third
// boundary was handed out, so the boundary count no longer matched and every load said 46.
TEST(ConsistencyCheckSegments, DatasetsPastTheThirdBoundaryPassTheCheck) {
  testing::ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  for (std::int32_t id = 1; id <= 8300; ++id) ASSERT_NE(createObject(ds, id, 0, "", 0, "", 0), 0);
  // Slot 8191 is passed over and stays empty, and the check has to accept that gap.
  EXPECT_EQ(ds.objs[8191].id, 0);
  EXPECT_EQ(checkDataset(ds, kWritten), 1);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace kenmo
