/*
 * Checks that compaction closes the holes left by deletions without changing what the dataset
 * means. Records from the end of a table move into free slots, list cells are renumbered chain by
 * chain and strings are packed from offset 1, so indexes taken before compact may be stale after
 * it. The tests therefore find objects by id and names by text, and compare contents. Unused names
 * and pairs go only if removeSpares runs before compact.
 */
#include "store/compaction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dataset_builder.h"
#include "store/list_algebra.h"
#include "store/records.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::objectIds;
using testing::objectWithId;
using testing::pairTexts;

// Records the object moves and refill requests that compaction reports, so that a test can count
// them.
struct RenumberObserver : DatasetObserver {
  std::map<std::int32_t, std::int32_t> moved;
  int refills = 0;
  void renumberCardObject(std::int32_t from, std::int32_t to) override { moved[from] = to; }
  void refillSearchWindow() override { ++refills; }
};

// Everything an object means, read through its index: ID, strings and pairs.
std::string describe(const Dataset& ds, std::int32_t obj) {
  const Obj& o = ds.objs[obj];
  std::string out = std::to_string(o.id) + "|" + std::string(heapString(ds, o.description)) + "|" +
                    std::string(heapString(ds, o.background));
  for (const auto& p : pairTexts(ds, o.pairs)) out += "|" + p;
  return out;
}

TEST(Compaction, MovedObjectsKeepEveryReferenceMeaningTheSameObject) {
  RenumberObserver observer;
  Dataset ds;
  ds.attach(nullptr, nullptr, &observer);
  DatasetBuilder b(ds);
  for (int id = 1; id <= 10; ++id) {
    b.object(id, "object " + std::to_string(id),
             {{"even", id % 2 ? "no" : "yes"}, {"id", std::to_string(id)}}, "FILE.HPG");
  }
  for (int id : {2, 3, 5}) deleteObjectById(ds, id);
  ds.starterObject = objectWithId(ds, 10);
  // listPush puts each item in front, so pushing 9 and then 4 gives the order 4, 9 expected below.
  for (int id : {9, 4}) listPush(ds, ds.searchList, objectWithId(ds, id));
  ds.searchCount = 2;
  listPush(ds, ds.reservedObjects, objectWithId(ds, 8));
  std::map<int, std::string> before;
  // Keyed by id, because the index of an object may change while its id does not.
  for (int id : {1, 4, 6, 7, 8, 9, 10}) before[id] = describe(ds, objectWithId(ds, id));

  compact(ds);

  EXPECT_EQ(ds.objs.header.count, 7);
  for (const auto& [id, meaning] : before) EXPECT_EQ(describe(ds, objectWithId(ds, id)), meaning);
  EXPECT_EQ(ds.objs[ds.starterObject].id, 10);
  EXPECT_EQ(objectIds(ds, ds.searchList), (std::vector<std::int32_t>{4, 9}));
  EXPECT_EQ(objectIds(ds, ds.reservedObjects), std::vector<std::int32_t>{8});
  const std::int32_t yes = b.pairOf("even", "yes");
  EXPECT_EQ(objectIds(ds, ds.pairs[yes].objects), (std::vector<std::int32_t>{10, 8, 6, 4}));
  // Ten objects less three leave seven, so those in slots 8, 9 and 10 fill the holes at 2, 3 and
  // 5, and the others stay.
  EXPECT_EQ(observer.moved.size(), 3u);
  EXPECT_EQ(observer.refills, 1);
}

TEST(Compaction, ListCellsAreRenumberedChainByChainAndStringsPacked) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "first", {{"a", "1"}});
  b.object(2, "second", {{"a", "2"}});
  deleteObjectById(ds, 1);
  ASSERT_GT(ds.lists.header.count, ds.listNodesInUse);  // the first object's cells left holes
  compact(ds);
  // Chains: a's pairs (2 cells), 1's (1), 2's (1), pair a=2's objects (1), object 2's pairs (1).
  EXPECT_EQ(ds.lists.header.count, 6);
  EXPECT_EQ(ds.listNodesInUse, 6);
  EXPECT_EQ(ds.lists[1].next, 2);
  // Only the first chain has two cells; the rest hold one each, so their links are all 0.
  for (std::int32_t c = 2; c <= 6; ++c) EXPECT_EQ(ds.lists[c].next, 0) << c;
  // Strings: the Att texts, then the remaining object's description, packed from offset 1.
  EXPECT_EQ(heapString(ds, 1), "a");
  // The dots stand for terminators. The 13 bytes start at offset 1, so the last terminator is at
  // 13, which is count.
  EXPECT_EQ(ds.chars.header.count, static_cast<std::int32_t>(std::string("a.1.2.second.").size()));
  EXPECT_EQ(describe(ds, objectWithId(ds, 2)), "2|second||a = 2");
}

TEST(Compaction, FreedAttsAndPairsAreFilledFromTheEnd) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}});
  // No object uses this pair, so removeSpares can drop it and leave a hole ahead of the entries
  // made next.
  b.pairOf("spare", "thing");
  b.object(2, "two", {{"size", "big"}, {"colour", "blue"}});
  deleteObjectById(ds, 1);
  removeSpares(ds);
  compact(ds);
  // Each table must end up exactly as long as the number of entries in its trees, which leaves no
  // room for a hole.
  EXPECT_EQ(ds.atts.header.count, ds.treeCount[1] + ds.treeCount[2]);
  EXPECT_EQ(ds.pairs.header.count, ds.treeCount[4]);
  EXPECT_EQ(describe(ds, objectWithId(ds, 2)), "2|two||colour = blue|size = big");
  for (const char* name : {"size", "colour"}) {
    // Searching by name goes through the tree, so this also shows that the tree points at the
    // moved entries.
    EXPECT_EQ(attText(ds, treeFindKey(ds, kNamesTree, name, 0)), name);
  }
}

TEST(Compaction, MovedAttsAndPairsKeepThePrimaryNamesAndTheBlackboard) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}});
  b.object(2, "two", {{"size", "big"}, {"shape", "round"}});
  const std::int32_t shape = treeFindKey(ds, kNamesTree, "shape", 0);
  listPush(ds, ds.primaryNames, shape);
  listPush(ds, ds.blackboard, b.pairOf("shape", "round"));
  deleteObjectById(ds, 1);
  removeSpares(ds);  // frees the first two Atts and the first pair
  compact(ds);
  // Without a real move the checks below would pass even if the lists were never updated.
  ASSERT_NE(treeFindKey(ds, kNamesTree, "shape", 0), shape);  // the name did move
  const std::vector<std::int32_t> primary = testing::listItems(ds, ds.primaryNames);
  ASSERT_EQ(primary.size(), 1u);
  EXPECT_EQ(attText(ds, primary[0]), "shape");
  EXPECT_EQ(pairTexts(ds, ds.blackboard), std::vector<std::string>{"shape = round"});
}

TEST(Compaction, BoundarySlotsStayAndAnEmptiedTableGivesUpItsBlock) {
  Dataset ds;
  DatasetBuilder b(ds);
  for (int id = 1; id <= 2731; ++id) b.object(id, "");
  // Count is the highest slot in use, so 2,731 objects plus the skipped slot give 2,732.
  EXPECT_EQ(ds.objs.header.count, 2732);  // slot 2,730 skipped
  deleteObjectById(ds, 5);
  compact(ds);
  EXPECT_EQ(ds.objs.header.count, 2731);  // 2,730 objects + the empty boundary slot
  // The last object moves into slot 5, not into the boundary slot, which must stay empty.
  EXPECT_EQ(ds.objs[2730].id, 0);
  for (int id = 1; id <= 2731; ++id) {
    if (id != 5) {
      ASSERT_EQ(ds.objs[objectWithId(ds, id)].id, id);
    }
  }
  // Object 5 is already gone, so the loop also covers deleting an id that no longer exists.
  for (int id = 1; id <= 2731; ++id) deleteObjectById(ds, id);
  compact(ds);
  EXPECT_EQ(ds.objs.header.count, 0);
  EXPECT_EQ(ds.objs.header.capacity, 0);
  EXPECT_EQ(ds.objs.header.handle, 0);
  EXPECT_EQ(ds.searchCount, 0);
}

}  // namespace
}  // namespace kenmo
