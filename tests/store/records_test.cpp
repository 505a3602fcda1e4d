/*
 * Tests the slot tables that hold a dataset's records: growth in fixed byte steps, the allocation
 * limit, reuse of freed slots, and the release of strings and list cells owned by a record. Slots
 * are numbered from 1, and 0 means failure or an empty link. Place 0 still takes room in the
 * block, which is why the last usable number is one below the capacity.
 */
#include "store/records.h"

#include <gtest/gtest.h>

#include "store/list_walk.h"

namespace kenmo {
namespace {

// The first field is the table's kind and the fourth its growth step in bytes. The zeros show that
// no block exists until a slot is asked for.
TEST(Records, NewDatasetHasEmptyHeadersWithKindsAndSteps) {
  Dataset ds;
  EXPECT_EQ(ds.atts.header, (TableHeader{1, 0, 0, 4096, 0}));
  EXPECT_EQ(ds.pairs.header, (TableHeader{2, 0, 0, 8192, 0}));
  EXPECT_EQ(ds.objs.header, (TableHeader{3, 0, 0, 2048, 0}));
  EXPECT_EQ(ds.lists.header, (TableHeader{4, 0, 0, 16384, 0}));
  EXPECT_EQ(ds.trees.header, (TableHeader{5, 0, 0, 8192, 0}));
  EXPECT_EQ(ds.chars.header, (TableHeader{6, 0, 0, 8192, 0}));
}

TEST(Records, AllocSlotGrowsByTheStepAndRecomputesCapacity) {
  Dataset ds;
  EXPECT_EQ(allocSlot(ds, ds.objs), 1);
  EXPECT_EQ(ds.objs.header.capacity, 2048 / 24);
  EXPECT_NE(ds.objs.header.handle, 0);
  // 2,048 bytes hold 85 records of 24 bytes. Place 0 uses one of them, so 84 is the last slot that
  // fits and 85 needs a second step.
  for (int i = 2; i < 85; ++i) ASSERT_EQ(allocSlot(ds, ds.objs), i);
  EXPECT_EQ(ds.objs.blockBytes, 2048);
  EXPECT_EQ(allocSlot(ds, ds.objs), 85);
  EXPECT_EQ(ds.objs.blockBytes, 4096);
}

TEST(Records, ObjectSlotAcrossTheFirstSegmentBoundaryIsLeftEmpty) {
  Dataset ds;
  for (int i = 1; i <= 2729; ++i) ASSERT_EQ(allocSlot(ds, ds.objs), i);
  EXPECT_EQ(ds.objs.blockBytes, 65536);
  // Slot 2730 would take bytes 65,520 to 65,543 and so cross 65,536. Its number is passed over and
  // 2731 is handed out.
  EXPECT_EQ(allocSlot(ds, ds.objs), 2731);
  EXPECT_EQ(ds.objs.blockBytes, 65536 + 2048);
  EXPECT_TRUE(objSlotStraddles(2730));
  EXPECT_FALSE(objSlotStraddles(2729));
  EXPECT_TRUE(objSlotStraddles(8191));  // ends exactly at 3 x 65,536: skipped as well
  EXPECT_FALSE(objSlotStraddles(8192));
}

TEST(Records, AllocationLimitFailsGrowthAndLeavesTheTable) {
  Dataset ds;
  ds.allocationLimit = 4096;
  // The limit allows one step of 4,096 bytes. Slots 1 to 511 fit beside place 0, and the next one
  // would need a second step.
  for (int i = 1; i < 512; ++i) ASSERT_EQ(allocSlot(ds, ds.atts), i);
  const TableHeader before = ds.atts.header;
  EXPECT_EQ(allocSlot(ds, ds.atts), 0);
  EXPECT_EQ(ds.atts.header, before);
}

TEST(Records, NewTreeNodeReusesTheFirstFreeNodeWhenCountsDisagree) {
  Dataset ds;
  for (int k = 1; k <= 3; ++k) ASSERT_EQ(newTreeNode(ds, k), k);
  // newTreeNode does not count keys, so the test raises the count by hand to agree with the three
  // nodes.
  ds.treeCount[3] = 3;
  EXPECT_EQ(newTreeNode(ds, 9), 4);  // counts 3 vs 3 slots: no scan
  ds.trees[2] = TreeNode{};
  ds.scratch.freeTreeNodeHint = 1;  // freed behind treeDelete's back
  // Now 3 counted keys stand against 4 slots, which starts the scan that finds the cleared node 2.
  EXPECT_EQ(newTreeNode(ds, 7), 2);
  EXPECT_EQ(ds.trees[2].key, 7);
  // Clearing the node by hand did not lower this number, so it goes from 4 to 5.
  EXPECT_EQ(ds.treeNodesInUse, 5);
}

TEST(Records, FreeListClearsCellsAndLowersCountPastTrailingFreeCells) {
  Dataset ds;
  std::int32_t keep = newListNode(ds, 5);
  std::int32_t head = newListNode(ds, 1);
  // The right side is evaluated first, so the reference into the table is taken after any growth.
  ds.lists[head].next = newListNode(ds, 2);
  EXPECT_EQ(ds.listNodesInUse, 3);
  freeList(ds, head);
  EXPECT_EQ(head, 0);
  EXPECT_EQ(ds.listNodesInUse, 1);
  // The freed cells 2 and 3 lie at the end of the table, so the count falls back to cell 1, which
  // is still in use.
  EXPECT_EQ(ds.lists.header.count, keep);
}

TEST(Records, FreeListStopsOnALoopingChain) {
  Dataset ds;
  std::int32_t a = newListNode(ds, 1);
  std::int32_t b = newListNode(ds, 2);
  ds.lists[a].next = b;
  ds.lists[b].next = a;
  // Neither cell has a next of 0, so the end of the chain cannot be what stops the walk.
  freeList(ds, a);
  EXPECT_EQ(ds.lists.header.count, 0);
}

TEST(Records, DeleteObjFreesItsStringsAndList) {
  Dataset ds;
  std::int32_t pairs = newListNode(ds, 1);
  std::int32_t obj = newObj(ds, 12, 3, "PLOT.HPG", 0x101, "A part", pairs);
  ASSERT_EQ(obj, 1);
  EXPECT_EQ(heapString(ds, ds.objs[obj].description), "A part");
  // The object owns its file name, its description and its pair list, so the heap and the list
  // cells must all be given back.
  deleteObj(ds, obj);
  EXPECT_EQ(ds.objs[obj], Obj{});
  EXPECT_EQ(ds.chars.header.count, 0);
  EXPECT_EQ(ds.listNodesInUse, 0);
}

TEST(Records, ConstructorFailsWhenItsTextCannotBeStored) {
  Dataset ds;
  newAtt(ds, "first", 0);
  ds.allocationLimit = blockBytesInUse(ds);
  // 9,000 characters exceed the heap's step of 8,192 bytes, and the limit forbids growth. The
  // attribute must not remain as a record without its text.
  EXPECT_EQ(newAtt(ds, std::string(9000, 'n'), 0), 0);
  EXPECT_EQ(ds.atts.header.count, 1);
}

TEST(Records, ClearDatasetFreesEverythingAndKeepsTheDefaultPath) {
  Dataset ds;
  ds.path = "/data/x.duv";
  ds.defaultPath = "/data";
  newObj(ds, 1, 0, "", 0, "d", newListNode(ds, 1));
  ds.treeCount = {0, 1, 2, 3, 4};
  ds.maxObjectId = 9;
  appendForeground(ds, 1, 0);
  clearDataset(ds);
  EXPECT_EQ(ds.path, "");
  EXPECT_EQ(ds.defaultPath, "/data");
  // Zero capacity and handle mean that the block itself was released, not just emptied.
  EXPECT_EQ(ds.objs.header.capacity, 0);
  EXPECT_EQ(ds.objs.header.handle, 0);
  EXPECT_EQ(ds.chars.header.count, 0);
  EXPECT_EQ(ds.listNodesInUse, 0);
  EXPECT_EQ(ds.treeCount[3], 0);
  EXPECT_EQ(ds.maxObjectId, 0);
  EXPECT_TRUE(ds.foregrounds.empty());
}

}  // namespace
}  // namespace kenmo

namespace kenmo {
namespace {

// A block read whole from a file is sized exactly; the first record added afterwards must not
// copy the table (the reserved room holds it), while the header keeps the block's own capacity.
TEST(Records, GrowingABlockAfterAnExactResizeCopiesNothing) {
  Dataset ds;
  ASSERT_TRUE(resizeBlock(ds, ds.lists, 100000 * 8));
  // With place 0 included, 99,999 used slots fill all 100,000 cells, so the next allocation has to
  // grow the block.
  ds.lists.header.count = 99999;
  const ListNode* before = ds.lists.slots.data();
  EXPECT_EQ(allocSlot(ds, ds.lists), 100000);
  EXPECT_EQ(ds.lists.slots.data(), before);
  EXPECT_EQ(ds.lists.header.capacity, 100000 + 16384 / 8);
  EXPECT_EQ(ds.lists.blockBytes, 100000 * 8 + 16384);
}

}  // namespace
}  // namespace kenmo
