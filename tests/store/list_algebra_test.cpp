/*
 * Checks the list operations on small lists of plain numbers, comparing the order of the result
 * and the number of cells still in use. The cell count shows which inputs an operation consumed,
 * and a list handed over that way must not be used again.
 */
#include "store/list_algebra.h"

#include <gtest/gtest.h>

#include "dataset_builder.h"
#include "scripted_host.h"
#include "store/records.h"

namespace kenmo {
namespace {

using testing::listItems;
using Items = std::vector<std::int32_t>;

class ListAlgebraTest : public ::testing::Test {
 protected:
  // listPush adds in front, so the items are pushed from last to first: {4, 2, 5} pushes 5, 2, 4
  // and reads back as written.
  std::int32_t list(std::initializer_list<std::int32_t> items) {
    std::int32_t head = 0;
    for (auto it = std::rbegin(items); it != std::rend(items); ++it) listPush(ds, head, *it);
    return head;
  }
  Dataset ds;
};

TEST_F(ListAlgebraTest, IntersectionWithTheWholeDatasetReturnsTheOtherListItself) {
  // A list as long as this count passes for the whole dataset. Its five cells are freed and the
  // three of the other list remain, whichever argument comes first.
  ds.treeCount[3] = 5;
  const std::int32_t all = list({1, 2, 3, 4, 5});
  const std::int32_t three = list({4, 2, 5});
  EXPECT_EQ(listIntersection(ds, all, three), three);
  EXPECT_EQ(listItems(ds, three), (Items{4, 2, 5}));
  EXPECT_EQ(ds.listNodesInUse, 3);
  const std::int32_t again = list({1, 2, 3, 4, 5});
  EXPECT_EQ(listIntersection(ds, three, again), three);
}

TEST_F(ListAlgebraTest, IntersectionKeepsItemsOfTheSecondListBackward) {
  // 10 is longer than either list, so the items really are compared. 9 is dropped, and each match
  // goes in front of the one before: 4, then 2 4, then 1 2 4.
  ds.treeCount[3] = 10;
  const std::int32_t result = listIntersection(ds, list({1, 2, 3, 4}), list({4, 9, 2, 1}));
  EXPECT_EQ(listItems(ds, result), (Items{1, 2, 4}));
  EXPECT_EQ(ds.listNodesInUse, 3);
}

TEST_F(ListAlgebraTest, UnionPutsMissingItemsInFrontAndConsumesOnRequest) {
  const std::int32_t a = list({1, 2});
  const std::int32_t b = list({3, 2, 4, 3});
  // 3 goes in front, 2 is already there, 4 goes in front, and the second 3 now counts as present.
  // With true the cells of b are used up, leaving 4.
  const std::int32_t u = listUnion(ds, a, b, true);
  EXPECT_EQ(u, listItems(ds, u).empty() ? 0 : u);
  EXPECT_EQ(listItems(ds, u), (Items{4, 3, 1, 2}));
  EXPECT_EQ(ds.listNodesInUse, 4);
  const std::int32_t keep = list({7, 8});
  // Without consuming, the items are copied one by one to the front and come out reversed.
  const std::int32_t copy = listUnion(ds, 0, keep, false);
  EXPECT_EQ(listItems(ds, copy), (Items{8, 7}));
  EXPECT_EQ(listUnion(ds, 0, keep, true), keep);
}

TEST_F(ListAlgebraTest, CopyPositionRemoveAndMoveToFront) {
  const std::int32_t l = list({5, 6, 7, 6});
  EXPECT_EQ(listItems(ds, listCopy(ds, l, true)), (Items{5, 6, 7, 6}));
  EXPECT_EQ(listItems(ds, listCopy(ds, l, false)), (Items{6, 7, 6, 5}));
  // Positions count from 1.
  EXPECT_EQ(listPosition(ds, l, 7), 3);
  EXPECT_EQ(listPosition(ds, l, 9), -1);
  std::int32_t m = listMoveToFront(ds, l, 7);
  EXPECT_EQ(listItems(ds, m), (Items{7, 5, 6, 6}));
  // One occurrence goes per call, and the head may change, so the returned list must be kept.
  m = listRemove(ds, m, 6);
  EXPECT_EQ(listItems(ds, m), (Items{7, 5, 6}));
  m = listRemove(ds, m, 7);
  EXPECT_EQ(listItems(ds, m), (Items{5, 6}));
  const std::int32_t tail = newListNode(ds, 9);
  EXPECT_EQ(listItems(ds, listAppend(ds, tail, m)), (Items{5, 6, 9}));
}

TEST_F(ListAlgebraTest, ObjectsSortByDescriptionIgnoringCaseAfterEqualOnes) {
  testing::DatasetBuilder b(ds);
  const std::int32_t pear = b.object(1, "pear");
  const std::int32_t apple = b.object(2, "Apple");
  const std::int32_t apple2 = b.object(3, "apple");
  std::int32_t sorted = 0;
  for (std::int32_t o : {pear, apple, apple2}) {
    sorted = listInsertSorted(ds, newListNode(ds, o), sorted, kSortObjectsByDescription, 0);
  }
  EXPECT_EQ(listItems(ds, sorted), (Items{apple, apple2, pear}));
}

TEST_F(ListAlgebraTest, CopyThatRunsOutOfCellsReportsAndLeavesNothingBehind) {
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  std::int32_t l = 0;
  for (int i = 1; i < 2047; ++i) ASSERT_NE(listPush(ds, l, i), 0);  // the first block is full
  // No further block fits under this limit, so the copy can't get a cell.
  ds.allocationLimit = blockBytesInUse(ds);
  const std::int32_t used = ds.listNodesInUse;
  EXPECT_EQ(listCopy(ds, l, true), 0);
  EXPECT_EQ(ds.listNodesInUse, used);
  EXPECT_EQ(host.messages, std::vector<int>{7});
}

}  // namespace
}  // namespace kenmo
