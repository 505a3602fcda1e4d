/*
 * Links small trees by hand and then checks two separate repairs: treeCheck recomputes balances
 * and corrects the stored ones, while rebuildTreeIfDisordered refiles the keys when their order is
 * wrong. Both report through a trace log, which the fixture directs to a temporary directory and
 * reads back as text. The nodes bypass treeInsert, so links, roots and counts are as each test
 * sets them.
 */
#include "store/tree_check.h"

#include <gtest/gtest.h>

#include "store/records.h"
#include "store/tree_index.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;

class TreeCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.setEnabled(true);
    trace.setStartDirectory(dir.path().string());
    ds.attach(nullptr, &trace, nullptr);
  }
  std::string traced() const { return TempDir::read(dir.file("r-trace.txt")); }

  // A node for a new object linked by hand, with balance 0.
  std::int32_t objectNode(std::int32_t id, const char* description) {
    return newTreeNode(ds, newObj(ds, id, 0, "", 0, description, 0));
  }
  std::int32_t nameNode(const char* text) { return newTreeNode(ds, newAtt(ds, text, 0)); }

  // Members are destroyed in reverse order, so the dataset goes before the trace it points to, and
  // the directory goes last.
  TempDir dir;
  TraceLog trace;
  Dataset ds;
};

TEST_F(TreeCheckTest, CorrectsStoredBalancesAndReportsNodesOutOfBalance) {
  const std::int32_t n1 = objectNode(1, "d1");
  const std::int32_t n2 = objectNode(2, "d2");
  const std::int32_t n3 = objectNode(3, "d3");
  // A chain leaning right: node 1 has depth 0 on the left and 2 on the right, so its true balance
  // is 2, beyond the permitted 1. Node 2 has 0 and 1, which is permitted but not what is stored.
  ds.treeRoot[3] = n1;
  ds.trees[n1].right = n2;
  ds.trees[n2].right = n3;
  EXPECT_EQ(treeCheck(ds, kObjectsTree), kTreeOutOfBalance | kTreeBalanceCorrected);
  EXPECT_EQ(ds.trees[n1].balance, 2);
  EXPECT_EQ(ds.trees[n2].balance, 1);
  EXPECT_EQ(traced(),
            "Tree 3 balance error corrected - 0 at 1 (d1) l=0 r=2\r\n"
            "Tree 3 Invalid balance - 2 at 1 (d1)\r\n"
            "Tree 3 balance error corrected - 0 at 2 (d2) l=0 r=1\r\n");
  // The first call stored the right balances but moved no node, so the chain is still out of
  // balance and nothing is left to correct.
  EXPECT_EQ(treeCheck(ds, kObjectsTree), kTreeOutOfBalance);
  EXPECT_EQ(treeCheck(ds, 0), -1);
}

TEST_F(TreeCheckTest, NamesAreTracedByTheirText) {
  const std::int32_t a = nameNode("alpha");
  const std::int32_t b = nameNode("beta");
  ds.treeRoot[1] = a;
  ds.trees[a].right = b;
  EXPECT_EQ(treeCheck(ds, kNamesTree), kTreeBalanceCorrected);
  // A name's line shows its text and leaves out the ID and depths given for objects.
  EXPECT_EQ(traced(), "Tree 1 balance error corrected - 0 at alpha\r\n");
}

TEST_F(TreeCheckTest, TreeBuiltUnderAnotherOrderIsRebuiltAndSearchable) {
  // Capitals first, as another collation would have it: "Beta" < "alpha" < "gamma".
  const std::int32_t beta = nameNode("Beta");
  const std::int32_t alpha = nameNode("alpha");
  const std::int32_t gamma = nameNode("gamma");
  ds.treeRoot[1] = alpha;
  ds.trees[alpha].left = beta;
  ds.trees[alpha].right = gamma;
  // Set by hand, because the nodes were not counted when they were linked.
  ds.treeCount[1] = 3;
  EXPECT_EQ(treeFind(ds, kNamesTree, "Beta", 0, true), 0);  // the descent goes the wrong way
  EXPECT_TRUE(rebuildTreeIfDisordered(ds, kNamesTree));
  EXPECT_EQ(traced(), "Tree 1 keys out of order: rebuilt from 3 keys\r\n");
  for (const char* text : {"alpha", "Beta", "gamma"}) {
    EXPECT_NE(treeFind(ds, kNamesTree, text, 0, true), 0) << text;
  }
  EXPECT_EQ(treeCheck(ds, kNamesTree), 0);
  // The rebuild must not leave nodes of the old tree allocated.
  EXPECT_EQ(ds.treeNodesInUse, 3);
  EXPECT_FALSE(rebuildTreeIfDisordered(ds, kNamesTree));
}

TEST_F(TreeCheckTest, OrderedTreeIsLeftAlone) {
  const std::int32_t a = nameNode("a");
  const std::int32_t b = nameNode("b");
  ds.treeRoot[1] = b;
  ds.trees[b].left = a;
  ds.trees[b].balance = 5;  // wrong, but balances are treeCheck's business
  EXPECT_FALSE(rebuildTreeIfDisordered(ds, kNamesTree));
  EXPECT_EQ(ds.trees[b].balance, 5);
  EXPECT_EQ(traced(), "");
}

}  // namespace
}  // namespace kenmo
